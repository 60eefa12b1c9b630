#pragma once
// One node of a chapter map: its opponent, decorations by state (locked, available, bypassed, completed)
// and by whether it ends the chapter, and clicks reported only while it is available.
#include <memory>

#include "game/framework/delegate.h"
#include "game/ui/list_group_item_view.h"
#include "platform/core/object.h"

class ChapterMapView;
class StoryChapter;
class StoryNode;
class StoryNodeData;
class StoryNodeDefinition;
class UnitDetailView;

class StoryNodeView;

// The node's list sub-view, as far as the tutorial's focus step uses it: an item event and the
// selection it is handed.
class StoryNodeSubView : public platform::Behaviour {
public:
    MulticastDelegate<StoryNodeView&> ItemEvent;

    void Select(StoryNodeView& view);
    StoryNodeView* get_Selected() const { return selected_.get(); }

private:
    platform::Ref<StoryNodeView> selected_;
};

class StoryNodeView : public ListGroupItemView {
public:
    static constexpr int kLocked = 0;
    static constexpr int kAvailable = 1;
    static constexpr int kBypassed = 2;
    static constexpr int kCompleted = 3;
    static constexpr float kEndNodeOpponentScale = 1.1f;

    StoryNodeView();
    ~StoryNodeView() override;

    MulticastDelegate<StoryNodeView&> NodeClicked;

    platform::Ref<UnitDetailView> OpponentView;
    platform::Ref<platform::Behaviour> LockedEffectA;
    platform::Ref<platform::Behaviour> LockedEffectB;
    platform::Ref<platform::Behaviour> CompletedEffect;
    platform::Ref<platform::GameObject> AvailableObject;
    platform::Ref<platform::GameObject> CompletedObject;
    platform::Ref<platform::GameObject> OpenMarker;
    platform::Ref<platform::GameObject> EndNodeObject;
    platform::Ref<platform::GameObject> LockedObject;
    platform::Ref<platform::GameObject> CompletedNowObject;
    platform::Ref<platform::GameObject> CompletedMarker;
    platform::Ref<platform::GameObject> AvailableNowObject;
    platform::Ref<platform::GameObject> AvailableMarker;
    platform::Ref<platform::GameObject> EndNodeAvailableObject;
    platform::Ref<platform::GameObject> EndNodeOtherObject;
    platform::Ref<StoryNodeSubView> SubView;

    // Binds a node through data of the view's own.
    void SetNode(std::shared_ptr<StoryNode> node);
    StoryNode* GetStoryNode() const;
    const StoryNodeDefinition& GetDefinition() const;
    ChapterMapView* get_Map() const { return map_.get(); }
    void set_Map(ChapterMapView* map);
    bool get_Interactive() const { return interactive_; }
    void set_Interactive(bool interactive) { interactive_ = interactive; }
    int get_State() const { return state_; }
    StoryNodeSubView* get_SubView() const { return SubView.get(); }
    // Set while the tutorial has the player act on the node's sub-view.
    void SetTutorialState(bool active) { tutorialState_ = active; }
    bool get_TutorialState() const { return tutorialState_; }

    void SetState(int state);
    // The state from the chapter (the map's, else the node's own), then the node's news flag cleared.
    void UpdateState(const ChapterMapView* map);
    static int ComputeState(const StoryChapter* chapter, const StoryNode& node);
    // A completed follow-up, other than the node, of one of its completed predecessors. Null when the
    // node's branch is still open.
    static const StoryNode* FindTakenNode(const StoryChapter* chapter, const StoryNode& node);
    void ResetTree();
    void BindOpponent();

    void OnClicked() override;

protected:
    void Awake() override;

private:
    platform::Ref<ChapterMapView> map_;
    std::unique_ptr<StoryNodeData> ownData_;
    bool interactive_ = false;
    bool tutorialState_ = false;
    int state_ = kLocked;
};
