/*
 * Turns a story node's progress into a state, and the state into the set of decorations shown.
 * UpdateState asks ComputeState, which works from the node and its neighbours in the chapter, and
 * hands the result to SetState, which stores it and switches the objects. ResetTree puts a whole
 * branch back to locked, and OnClicked lets a click through only in the available state. A node is
 * bound with SetNode first: UpdateState and BindOpponent return quietly without one, while
 * GetDefinition throws.
 */
#include "game/screens/story/story_node_view.h"

#include <stdexcept>

#include "game/data/master_data_store.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/screens/story/story_names.h"
#include "game/screens/story/story_node_data.h"
#include "game/screens/story/story_path_segment.h"
#include "game/services/sound_manager.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {

void Show(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Enable(const platform::Ref<platform::Behaviour>& behaviour, bool enabled) {
    if (behaviour) behaviour->setEnabled(enabled);
}

}  // namespace

// Both are defined here because the header only forward-declares StoryNodeData, and ownData_ needs
// the full type to delete it.
StoryNodeView::StoryNodeView() = default;
StoryNodeView::~StoryNodeView() = default;

void StoryNodeSubView::Select(StoryNodeView& view) {
    selected_ = platform::Ref<StoryNodeView>(&view);
}

void StoryNodeView::Awake() {
    ListGroupItemView::Awake();
    // interactive_ starts false, so OnClicked drops clicks until this has run or
    // set_Interactive(true) is called.
    interactive_ = true;
}

void StoryNodeView::SetNode(std::shared_ptr<StoryNode> node) {
    ownData_ = std::make_unique<StoryNodeData>(std::move(node));
    SetData(platform::Ref<platform::Object>(ownData_.get()));
}

StoryNode* StoryNodeView::GetStoryNode() const {
    const auto* data = dynamic_cast<const StoryNodeData*>(Data().get());
    return data ? data->Node.get() : nullptr;
}

const StoryNodeDefinition& StoryNodeView::GetDefinition() const {
    const StoryNode* node = GetStoryNode();
    if (!node || !node->Definition) throw std::logic_error(StoryNames::kNodeViewWithoutNode);
    return *node->Definition;
}

void StoryNodeView::set_Map(ChapterMapView* map) { map_ = platform::Ref<ChapterMapView>(map); }

void StoryNodeView::SetState(int state) {
    // The old state is needed for the two objects that mark a change. Going from available to
    // completed shows CompletedNowObject; a second SetState(kCompleted) hides it again. Since a
    // new or reset view is locked, its first step to completed counts as a change too.
    const int previous = state_;
    state_ = state;
    const StoryNode* node = GetStoryNode();
    const bool end = node && node->get_IsEndNode();
    Enable(LockedEffectA, state == kLocked);
    Enable(LockedEffectB, state == kLocked);
    Enable(CompletedEffect, state == kCompleted);
    Show(AvailableObject, state == kAvailable);
    Show(CompletedObject, state == kCompleted);
    Show(OpenMarker, !end && (state == kLocked || state == kBypassed));
    Show(EndNodeObject, end);
    Show(LockedObject, state == kLocked);
    Show(CompletedNowObject, state == kCompleted && previous != kCompleted);
    Show(CompletedMarker, state == kCompleted);
    Show(AvailableNowObject, state == kAvailable && previous != kAvailable);
    Show(AvailableMarker, !end && state == kAvailable);
    Show(EndNodeAvailableObject, end && state == kAvailable);
    Show(EndNodeOtherObject, end && state != kAvailable);
}

// Example: A is completed and links on to B and C. If C is completed, the call for B returns C, so
// an open B is bypassed; if C is not, the call returns null and B stays available. Predecessors
// that the chapter lacks or that are not completed are passed over.
const StoryNode* StoryNodeView::FindTakenNode(const StoryChapter* chapter, const StoryNode& node) {
    if (!chapter || !node.Definition) return nullptr;
    for (const std::int32_t previousId : node.Definition->get_PreviousLinks()) {
        const StoryNode* previous = chapter->FindNode(previousId);
        if (!previous || !previous->get_IsCompleted() || !previous->Definition) continue;
        for (const std::int32_t nextId : previous->Definition->get_NextLinks()) {
            const StoryNode* sibling = chapter->FindNode(nextId);
            if (sibling && sibling->NodeId != node.NodeId && sibling->get_IsCompleted()) return sibling;
        }
    }
    return nullptr;
}

int StoryNodeView::ComputeState(const StoryChapter* chapter, const StoryNode& node) {
    if (node.get_IsLocked()) return kLocked;
    // Settled before the sibling search, so a completed node never reads as bypassed, even when a
    // sibling is completed too.
    if (node.get_IsCompleted()) return kCompleted;
    return FindTakenNode(chapter, node) ? kBypassed : kAvailable;
}

void StoryNodeView::UpdateState(const ChapterMapView* map) {
    StoryNode* node = GetStoryNode();
    if (!node) return;
    const StoryChapter* chapter = map && map->Chapter ? map->Chapter.get() : node->get_Chapter();
    SetState(ComputeState(chapter, *node));
    node->SetVisited(false);
}

void StoryNodeView::ResetTree() {
    SetState(kLocked);
    const StoryNode* node = GetStoryNode();
    if (OpponentView && node) OpponentView->SetUnit(node->get_Opponent());
    for (const platform::Ref<ListGroupItemView>& child : ShownChildren) {
        // Each child resets its own children in turn, so ShownChildren must not lead back to an
        // ancestor or the recursion would not end.
        if (const platform::Ref<StoryNodeView> view = child.as<StoryNodeView>()) view->ResetTree();
    }
    // The children are reset by now, but a locked node leaves its ribbons as they are.
    if (!node || node->get_IsLocked()) return;
    // The ribbons between this node and its follow-ups, whichever of the two holds them.
    for (const platform::Ref<ListGroupItemView>& child : ShownChildren) {
        if (!child) continue;
        for (const auto* connectors : {&child->ChildViews, &ChildViews}) {
            for (const platform::Ref<platform::Component>& connector : *connectors) {
                const platform::Ref<StoryPathSegment> segment = connector.as<StoryPathSegment>();
                if (!segment) continue;
                // A ribbon counts in either direction; one that leads to some other node is left
                // alone.
                const bool joins = (segment->get_ToView() == this && segment->get_FromView() == child.get()) ||
                                   (segment->get_FromView() == this && segment->get_ToView() == child.get());
                if (joins) segment->gameObject().SetActive(true);
            }
        }
    }
}

void StoryNodeView::BindOpponent() {
    StoryNode* node = GetStoryNode();
    if (!node) return;
    if (!node->get_Opponent()) {
        if (node->Definition) node->set_OpponentFighterId(node->Definition->OpponentFighterId);
        node->BuildOpponent(MasterDataStore::Instance());
    }
    if (!OpponentView) return;
    OpponentView->SetUnit(node->get_Opponent());
    if (node->get_IsEndNode()) {
        platform::Transform& opponent = OpponentView->transform();
        opponent.setLocalScale(opponent.localScale() * kEndNodeOpponentScale);
    }
}

void StoryNodeView::OnClicked() {
    // A click without a listener ends here too, so the cue is played only after a click that was
    // reported.
    if (state_ != kAvailable || NodeClicked.size() == 0 || !interactive_) return;
    NodeClicked.Invoke(*this);
    if (platform::Ref<SoundManager> sound = SoundManager::get_Instance()) sound->PlayCue(StoryNames::kNodeClickCue);
}
