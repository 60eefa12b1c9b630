#pragma once
// The chapter slots of the story page, paged one slot at a time.
#include <functional>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/screens/story/story_node_item_view.h"
#include "platform/core/object.h"

class ChapterSlotPager : public BaseBehaviour {
public:
    // The slot views; assigned by the prefab or filled by the page.
    std::vector<platform::Ref<StoryNodeItemView>> Items;
    std::function<void(StoryNodeItemView&)> ItemClicked;

    // Pages to the slot (clamped to the items); nothing without items.
    void PageTo(int index);
    void ApplyTier(int tier);
    int get_Page() const { return page_; }

private:
    int page_ = 0;
};
