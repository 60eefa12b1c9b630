#pragma once
// The tutorial step that points the player at the first open node of the story map: it locks the
// map's scrolling, raises the node above the tutorial overlay, shows the pointer once and ends after
// the node is clicked. Stopping it unlocks the map.
#include "game/screens/tutorial/tutorial_action_base.h"
#include "platform/core/object.h"

class ChapterMapView;
class StoryNodeSubView;
class StoryNodeView;

class StoryNodeFocusTask : public TutorialActionBase {
public:
    // Neither locked nor completed.
    static bool IsOpenNode(const StoryNodeView& view);

    StoryNodeFocusTask() = default;
    // The node view's click event holds the task: it lets go here at the latest.
    ~StoryNodeFocusTask() override { Release(); }

    StoryNodeView* get_NodeView() const { return nodeView_.get(); }
    bool get_Shown() const { return get_PopupShown(); }

    void OnNodeClicked(StoryNodeView& view);
    // The node's sub-view item: the pointer moves under the menu behaviour.
    void OnNodeItemClicked(StoryNodeView& view);

protected:
    void OnExecute() override;
    void OnStop() override;
    // The target is found once, at execute; the pointer shows as soon as it has loaded.
    void FindAndShow() override;

private:
    void FindNodeTarget();
    void Release();

    platform::Ref<ChapterMapView> map_;
    platform::Ref<StoryNodeView> nodeView_;
    platform::Ref<StoryNodeSubView> subView_;
};
