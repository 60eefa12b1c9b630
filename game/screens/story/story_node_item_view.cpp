#include "game/screens/story/story_node_item_view.h"

const char* StoryNodeItemView::StateName(NodeState state) {
    switch (state) {
        case NodeState::Locked:
            return "Locked";
        case NodeState::Completed:
            return "Completed";
        case NodeState::Open:
            return "Open";
    }
    return "Locked";
}

void StoryNodeItemView::ApplyTier(int tier) {
    shown_ = tier >= 0 && tier < static_cast<int>(Chapters.size()) ? Chapters[static_cast<std::size_t>(tier)]
                                                                   : nullptr;
    RefreshState();
}

void StoryNodeItemView::RefreshState() {
    if (!shown_ || shown_->get_IsLocked())
        state_ = NodeState::Locked;
    else if (shown_->get_IsCompleted())
        state_ = NodeState::Completed;
    else
        state_ = NodeState::Open;
    statePending_ = true;
}
