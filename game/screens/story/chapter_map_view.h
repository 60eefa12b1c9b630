#pragma once
// The 3-D chapter map: one node view per chapter node, placed and joined by the story map renderer,
// the player's story team beside it, and the chosen node reported to the owner.
#include <functional>
#include <memory>
#include <vector>

#include "game/screens/story/story_node_view.h"
#include "game/ui/ui_list_view.h"
#include "game/ui/ui_scroll_list_view.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class IStoryMapRenderer;
class StoryChapter;
class StoryNodeData;
class UnitItemData;

class ChapterMapView : public UIScrollListView<StoryNodeView> {
public:
    using NodeCallback = std::function<void(StoryNodeView*)>;
    using TeamListView = UIListView<UnitDetailView>;

    ChapterMapView();
    ~ChapterMapView() override;

    NodeCallback NodeSelected;
    std::shared_ptr<StoryChapter> Chapter;
    platform::Ref<platform::GameObject> RendererPrefab;
    // The node view each chapter node is made from (the node template, when set).
    platform::Ref<StoryNodeView> NodePrefab;
    platform::Ref<TeamListView> StoryTeamView;
    // The chapter's fights played against its node count.
    platform::Ref<platform::Text> PlayCountLabel;
    // Sits on the first node the player can fight next; hidden when there is none.
    platform::Ref<platform::GameObject> ReachableMarker;
    // Runs when a focus move of the renderer's camera has arrived.
    std::function<void()> FocusDone;

    // Throws without a renderer prefab, a renderer in it or the scene UI service.
    void Setup();
    void ShowTeam();
    void FocusOn(const std::vector<platform::Ref<StoryNodeView>>& views);
    void SetRendererInput(bool enabled);
    void SetPlayCount(int played);
    int get_PlayCount() const { return playCount_; }
    // The open nodes not passed by a branch already taken (GetPlayableNodeViews).
    std::vector<platform::Ref<StoryNodeView>> GetReachableNodeViews() const { return GetPlayableNodeViews(); }
    void MarkReachable(const std::vector<platform::Ref<StoryNodeView>>& views);
    void OnFocusDone();
    std::vector<platform::Ref<StoryNodeView>> GetPlayableNodeViews() const;
    std::vector<platform::Ref<class StoryPathSegment>> Segments() const;
    IStoryMapRenderer* get_Renderer() const;
    const platform::Ref<platform::GameObject>& get_RendererObject() const { return rendererObject_; }

    void OnNodeClicked(StoryNodeView& view);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The renderer's objects sit outside the map: they show and hide with it.
    void OnActivated() override;
    void OnDeactivated() override;
    // After the node views are created.
    void LayoutItems() override;
    // Clearing the node views (also when the map goes away).
    void CleanUp() override;

private:
    void DropRenderer();

    platform::Ref<platform::GameObject> rendererObject_;
    std::vector<std::unique_ptr<StoryNodeData>> nodeData_;
    std::vector<std::unique_ptr<UnitItemData>> teamData_;
    int playCount_ = 0;
};

// The flat chapter map of the canvas: node views anchored at their map coordinates.
class ChapterMapView2D : public UIScrollListView<StoryNodeView> {
public:
    ChapterMapView::NodeCallback NodeSelected;
    platform::Ref<platform::Object> Extra;

    void OnItemEvent(StoryNodeView& item);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LayoutItems() override;
};
