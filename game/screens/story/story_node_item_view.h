#pragma once
// A chapter slot of the story page: one chapter per difficulty tier, showing the chapter of the tier
// chosen on the page. Its state (locked, completed, open) plays as an animator trigger once it changes.
#include <memory>
#include <vector>

#include "game/data/story_chapter.h"
#include "game/ui/list_item_view.h"

class StoryNodeItemView : public ListItemView {
public:
    // The names are the animator triggers.
    enum class NodeState { Locked = 0, Completed = 1, Open = 2 };
    static const char* StateName(NodeState state);

    // The slot's chapters, tier 0 first.
    std::vector<std::shared_ptr<StoryChapter>> Chapters;

    // The chapter of the tier shown; null when the slot has none for it.
    const std::shared_ptr<StoryChapter>& get_StoryNode() const { return shown_; }
    void ApplyTier(int tier);
    // Recomputes the state from the shown chapter and marks it pending for the state animation.
    void RefreshState();

    NodeState get_State() const { return state_; }
    bool get_StatePending() const { return statePending_; }
    void ClearStatePending() { statePending_ = false; }

private:
    std::shared_ptr<StoryChapter> shown_;
    NodeState state_ = NodeState::Locked;
    bool statePending_ = false;
};
