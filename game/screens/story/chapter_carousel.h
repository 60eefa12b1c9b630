#pragma once
// The chapter groups of a story arc as a paged carousel, one item per group; the tier chosen on the
// page switches every item to its chapter of that tier.
#include <functional>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/screens/story/story_node_item_view.h"
#include "platform/core/object.h"

class PagedScrollView;

class ChapterCarousel : public BaseBehaviour {
public:
    // The item views; assigned by the prefab or filled by the page (then SetItems).
    std::vector<platform::Ref<StoryNodeItemView>> Items;
    std::function<void(StoryNodeItemView&)> ItemClicked;
    platform::Ref<PagedScrollView> Pager;

    // Replaces the items, then the page step follows their count.
    void SetItems(std::vector<platform::Ref<StoryNodeItemView>> items);
    // Clamped to the items; the pager's pages are rebuilt and it moves there. Nothing without items.
    void ScrollTo(int index);
    void SelectTier(int tier);
    void SetMarkersVisible(bool visible);
    int get_Page() const { return page_; }
    float get_PageStep() const { return pageStep_; }

private:
    void OnItemsSet();

    int page_ = 0;
    float pageStep_ = 1.0f;
};
