#include "game/screens/story/chapter_map_view.h"

#include <algorithm>
#include <stdexcept>

#include "game/backend/services/story_service.h"
#include "game/data/story_chapter.h"
#include "game/framework/component_lookup.h"
#include "game/screens/story/story_map_renderer.h"
#include "game/screens/story/story_names.h"
#include "game/screens/story/story_node_data.h"
#include "game/screens/story/story_path_segment.h"
#include "game/services/mode_behaviour_switch.h"
#include "game/ui/global_overlay.h"
#include "game/ui/scene_ui_service.h"
#include "game/ui/unit_item_data.h"
#include "game/ui/view_stack_manager.h"
#include "game/ui/world_marker.h"
#include "platform/core/text_format.h"
#include "platform/ui/rect_transform.h"

ChapterMapView::ChapterMapView() = default;
ChapterMapView::~ChapterMapView() = default;

IStoryMapRenderer* ChapterMapView::get_Renderer() const {
    return rendererObject_ ? ComponentLookup::Find<IStoryMapRenderer>(*rendererObject_) : nullptr;
}

void ChapterMapView::DropRenderer() {
    if (!rendererObject_) return;
    if (const platform::Ref<SceneUiService> sceneUi = SceneUiService::get_Instance()) {
        if (IWorldMarker* marker = ComponentLookup::Find<IWorldMarker>(*rendererObject_))
            sceneUi->UnregisterMarker(*marker);
    }
    rendererObject_->transform().SetParent(nullptr);
    platform::Object::Destroy(rendererObject_);
    rendererObject_ = nullptr;
}

void ChapterMapView::Setup() {
    if (!RendererPrefab) throw std::logic_error(StoryNames::kMapWithoutRendererPrefab);
    const platform::Ref<SceneUiService> sceneUi = SceneUiService::get_Instance();
    if (!sceneUi) throw std::logic_error(StoryNames::kMapWithoutSceneUi);
    CleanUp();
    DropRenderer();
    if (NodePrefab) SetNodeTemplate(NodePrefab);

    rendererObject_ = platform::Object::Instantiate(RendererPrefab);
    IStoryMapRenderer* renderer = get_Renderer();
    if (!renderer) {
        platform::Object::Destroy(rendererObject_);
        rendererObject_ = nullptr;
        throw std::logic_error(StoryNames::kMapRendererMissing);
    }
    renderer->SetOwner(this);
    rendererObject_->SetActive(gameObject().activeInHierarchy());
    if (auto* behaviour = dynamic_cast<platform::Behaviour*>(renderer))
        ModeBehaviourSwitch::get_Instance()->Register(StoryNames::kRendererModeKind,
                                                      platform::Ref<platform::Behaviour>(behaviour));
    if (IWorldMarker* marker = ComponentLookup::Find<IWorldMarker>(*rendererObject_)) sceneUi->RegisterMarker(*marker);

    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        set_Camera(platform::Ref<platform::Camera>(stack->RootCamera()));
    if (const platform::Ref<GlobalOverlay> overlay = GlobalOverlay::get_Instance())
        set_SceneReference(overlay->get_Panel());

    nodeData_.clear();
    DataList data;
    if (Chapter) {
        for (const std::shared_ptr<StoryNode>& node : Chapter->get_Nodes()) {
            nodeData_.push_back(std::make_unique<StoryNodeData>(node));
            data.emplace_back(nodeData_.back().get());
        }
        // Each node's links lead to its follow-ups that the chapter holds; others are skipped.
        for (const std::unique_ptr<StoryNodeData>& entry : nodeData_) {
            if (!entry->Node || !entry->Node->Definition) continue;
            for (const std::int32_t id : entry->Node->Definition->get_NextLinks()) {
                const auto next = std::find_if(nodeData_.begin(), nodeData_.end(), [id](const auto& other) {
                    return other->Node && other->Node->NodeId == id;
                });
                if (next != nodeData_.end()) entry->Next.emplace_back(next->get());
            }
        }
    }
    SetItems(data);
    ShowTeam();
}

void ChapterMapView::LayoutItems() {
    IStoryMapRenderer* renderer = get_Renderer();
    const std::vector<platform::Ref<StoryNodeView>> views = Nodes();
    for (const platform::Ref<StoryNodeView>& view : views) {
        if (rendererObject_) view->transform().SetParent(&rendererObject_->transform(), false);
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        StoryNodeView& view = *views[i];
        view.set_Map(this);
        if (renderer) renderer->PlaceNode(view);
        view.NodeClicked.Add({this, &ChapterMapView::OnNodeClicked});
        view.gameObject().setName(platform::Format(StoryNames::kNodeViewName, {view.gameObject().name(), i}));
    }
    LinkNodes();
    if (!renderer) return;
    for (const platform::Ref<StoryPathSegment>& segment : Segments()) renderer->PlacePath(*segment);
    renderer->ComputeBounds();
}

std::vector<platform::Ref<StoryPathSegment>> ChapterMapView::Segments() const {
    std::vector<platform::Ref<StoryPathSegment>> segments;
    for (const platform::Ref<NodeLinkView>& link : Links()) {
        if (const platform::Ref<StoryPathSegment> segment = link.as<StoryPathSegment>()) segments.push_back(segment);
    }
    return segments;
}

void ChapterMapView::CleanUp() {
    for (const platform::Ref<StoryNodeView>& view : Nodes()) view->NodeClicked.Remove({this, &ChapterMapView::OnNodeClicked});
    if (IStoryMapRenderer* renderer = get_Renderer()) renderer->ClearMap();
}

void ChapterMapView::ShowTeam() {
    if (!StoryTeamView) return;
    StoryTeamView->gameObject().SetActive(true);
    teamData_.clear();
    DataList data;
    if (const StoryService* story = StoryService::Instance()) {
        for (const std::shared_ptr<OwnedUnitModel>& unit : story->GetTeam()) {
            teamData_.push_back(std::make_unique<UnitItemData>(unit));
            data.emplace_back(teamData_.back().get());
        }
    }
    StoryTeamView->SetItems(data, nullptr, 0, true, [] {});
}

void ChapterMapView::FocusOn(const std::vector<platform::Ref<StoryNodeView>>& views) {
    if (IStoryMapRenderer* renderer = get_Renderer()) renderer->FocusOnCentre(views);
}

void ChapterMapView::SetRendererInput(bool enabled) {
    if (IStoryMapRenderer* renderer = get_Renderer()) renderer->SetInput(enabled);
}

void ChapterMapView::SetPlayCount(int played) {
    playCount_ = played;
    if (PlayCountLabel)
        PlayCountLabel->setText(platform::Format(StoryNames::kPlayCountFormat,
                                                 {played, Chapter ? Chapter->get_Nodes().size() : 0u}));
}

void ChapterMapView::MarkReachable(const std::vector<platform::Ref<StoryNodeView>>& views) {
    if (!ReachableMarker) return;
    const auto first = std::find_if(views.begin(), views.end(), [](const auto& view) { return bool(view); });
    ReachableMarker->SetActive(first != views.end());
    if (first != views.end()) ReachableMarker->transform().setPosition((*first)->transform().position());
}

void ChapterMapView::OnFocusDone() {
    if (FocusDone) FocusDone();
}

std::vector<platform::Ref<StoryNodeView>> ChapterMapView::GetPlayableNodeViews() const {
    std::vector<platform::Ref<StoryNodeView>> playable;
    for (const platform::Ref<StoryNodeView>& view : Nodes()) {
        const StoryNode* node = view->GetStoryNode();
        if (!node) throw std::logic_error(StoryNames::kNodeViewWithoutNode);
        if (!node->get_IsLocked() && !node->get_IsCompleted()) playable.push_back(view);
    }
    // From the end, so that removing a view leaves the ones still to look at in place.
    for (std::size_t i = playable.size(); i-- > 0;) {
        if (StoryNodeView::FindTakenNode(Chapter.get(), *playable[i]->GetStoryNode()))
            playable.erase(playable.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return playable;
}

void ChapterMapView::OnNodeClicked(StoryNodeView& view) {
    if (StoryTeamView) StoryTeamView->gameObject().SetActive(false);
    if (NodeSelected) NodeSelected(&view);
}

void ChapterMapView::Awake() {
    UIScrollListView<StoryNodeView>::Awake();
    if (rendererObject_) rendererObject_->SetActive(true);
}

void ChapterMapView::OnActivated() {
    UIScrollListView<StoryNodeView>::OnActivated();
    if (rendererObject_) rendererObject_->SetActive(true);
}

void ChapterMapView::OnDeactivated() {
    UIScrollListView<StoryNodeView>::OnDeactivated();
    if (rendererObject_) rendererObject_->SetActive(false);
}

void ChapterMapView::OnDestroy() {
    UIScrollListView<StoryNodeView>::OnDestroy();
    if (rendererObject_) rendererObject_->SetActive(false);
}

// -- The flat map --

void ChapterMapView2D::Awake() {
    UIScrollListView<StoryNodeView>::Awake();
    ItemEvent.Add({this, &ChapterMapView2D::OnItemEvent});
}

void ChapterMapView2D::OnDestroy() {
    UIScrollListView<StoryNodeView>::OnDestroy();
    ItemEvent.Remove({this, &ChapterMapView2D::OnItemEvent});
}

void ChapterMapView2D::LayoutItems() {
    for (const platform::Ref<StoryNodeView>& view : Nodes()) {
        AttachToContent(*view);
        platform::RectTransform* rect = view->RectTransform.get();
        const StoryNode* node = view->GetStoryNode();
        if (!rect || !node || !node->Definition) continue;
        const platform::Vector2 anchor(node->Definition->MapU, node->Definition->MapV);
        rect->setAnchorMin(anchor);
        rect->setAnchorMax(anchor);
        rect->setAnchoredPosition({0.0f, 0.0f});
    }
}

void ChapterMapView2D::OnItemEvent(StoryNodeView& item) {
    if (NodeSelected) NodeSelected(&item);
}
