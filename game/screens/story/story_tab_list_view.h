#pragma once
// A list of the story page shown as one page of a tabbed set: its panel plays in when its page is
// chosen and out otherwise.
#include "game/screens/story/story_node_item_view.h"
#include "game/ui/animated_panel.h"
#include "game/ui/ui_list_view.h"
#include "platform/core/object.h"

class StoryTabListView : public UIListView<StoryNodeItemView> {
public:
    int get_PageIndex() const { return pageIndex_; }
    void set_PageIndex(int index) { pageIndex_ = index; }
    const platform::Ref<AnimatedPanel>& get_PagePanel() const { return pagePanel_; }
    void set_PagePanel(platform::Ref<AnimatedPanel> panel) { pagePanel_ = std::move(panel); }

    void ShowPage(int page) const {
        if (pagePanel_) pagePanel_->Play(page != pageIndex_);
    }

private:
    int pageIndex_ = 0;
    platform::Ref<AnimatedPanel> pagePanel_;
};
