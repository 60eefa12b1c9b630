/*
 * Guides the player to the first open node of the story map in two clicks. Executing it loads the
 * popup, picks the node, locks the map's input and listens for the sub-view's item event and the
 * node's click. The item event moves the popup under the menu, and the node click hides it.
 * Stopping the task unlocks the map and drops any remaining listeners.
 */
#include "game/screens/story/story_node_focus_task.h"

#include "game/data/story_node.h"
#include "game/framework/debug_log.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/screens/story/story_names.h"
#include "game/screens/story/story_node_view.h"
#include "game/services/mode_behaviour_switch.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

// A view without a node counts as not open.
bool StoryNodeFocusTask::IsOpenNode(const StoryNodeView& view) {
    const StoryNode* node = view.GetStoryNode();
    return node && !node->get_IsLocked() && !node->get_IsCompleted();
}

void StoryNodeFocusTask::OnExecute() {
    LoadPopup();
    FindNodeTarget();
}

void StoryNodeFocusTask::FindNodeTarget() {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Find(StoryNames::kStoryMapObject);
    map_ = object ? object->GetComponent<ChapterMapView>() : nullptr;
    if (!map_) {
        DebugLog::Log(StoryNames::kNoStoryMap);
        return;
    }
    for (const platform::Ref<StoryNodeView>& view : map_->Nodes()) {
        if (view && IsOpenNode(*view)) {
            nodeView_ = view;
            break;
        }
    }
    if (!nodeView_) {
        DebugLog::Log(StoryNames::kNoOpenNode);
        return;
    }
    // Locked only once a node is found, so the early returns above leave the map's input as it
    // was.
    map_->SetRendererInput(false);
    Target = &nodeView_->gameObject();
    nodeView_->SetTutorialState(false);
    subView_ = nodeView_->SubView;
    if (subView_) {
        // Added before Select, so an item event raised during the selection is not missed.
        subView_->ItemEvent.Add({this, &StoryNodeFocusTask::OnNodeItemClicked});
        subView_->Select(*nodeView_);
    }
    nodeView_->NodeClicked.Add({this, &StoryNodeFocusTask::OnNodeClicked});
}

void StoryNodeFocusTask::OnNodeItemClicked(StoryNodeView&) {
    // Handles one item event only; clearing the sub-view then keeps Release from removing the
    // listener again.
    if (subView_) subView_->ItemEvent.Remove({this, &StoryNodeFocusTask::OnNodeItemClicked});
    subView_ = nullptr;
    const platform::Ref<ModeBehaviourSwitch> modes = ModeBehaviourSwitch::get_Instance();
    const platform::Ref<platform::Behaviour> menu =
        modes ? modes->Get(StoryNames::kRendererModeKind) : nullptr;
    if (menu && get_PopupObject()) get_PopupObject()->transform().SetParent(&menu->transform(), false);
    if (nodeView_) nodeView_->SetTutorialState(true);
}

void StoryNodeFocusTask::FindAndShow() {
    if (!Target || !isRunning()) return;
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    ShowPopup(stack ? stack->RootCamera() : nullptr);
}

void StoryNodeFocusTask::OnNodeClicked(StoryNodeView&) {
    // Drops the listeners but keeps map_, which OnStop needs to give the map its input back.
    Release();
    // The node keeps its raised sorting: the map is what the player moves on to.
    HidePopup(false);
}

void StoryNodeFocusTask::OnStop() {
    TutorialActionBase::OnStop();
    if (map_) map_->SetRendererInput(true);
    Release();
}

// Can run twice, after the node click and again on stop, because each reference is cleared once
// its listener is removed.
void StoryNodeFocusTask::Release() {
    if (subView_) subView_->ItemEvent.Remove({this, &StoryNodeFocusTask::OnNodeItemClicked});
    subView_ = nullptr;
    if (nodeView_) nodeView_->NodeClicked.Remove({this, &StoryNodeFocusTask::OnNodeClicked});
    nodeView_ = nullptr;
}
