// Story node views, path segments and the chapter maps over a six-node chapter with a branch whose one
// follow-up is completed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/chapter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/story_chapter.h"
#include "game/debug/visual/procedural_mesh_builder.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/screens/story/story_map_renderer.h"
#include "game/screens/story/story_node_data.h"
#include "game/screens/story/story_node_view.h"
#include "game/screens/story/story_path_segment.h"
#include "game/services/sound_manager.h"
#include "game/ui/scene_ui_service.h"
#include "game/ui/ui_types.h"
#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// A node: id, next ids, locked, completed.
struct NodeSpec {
    int id;
    std::vector<int> next;
    bool locked;
    bool completed;
};

// 1 -> 2 -> {3, 4}; 3 -> 5; 4 -> 5; 5 -> 6 (and to 99, which the chapter lacks).
const std::vector<NodeSpec> kBranch = {
    {1, {2}, false, true},     {2, {3, 4}, false, true}, {3, {5}, false, true},
    {4, {5}, false, false},    {5, {6, 99}, false, false}, {6, {}, true, false},
};

// Writes the chapter and its node rows to the shared master data store, then lets Init build the
// nodes from there. The store keeps the rows afterwards, which is why the fixture resets it before
// and after each test.
std::shared_ptr<StoryChapter> MakeChapter(const std::vector<NodeSpec>& specs) {
    MasterDataStore& store = MasterDataStore::Instance();
    ChapterRow chapterRow;
    chapterRow.id = 7;
    auto definition = std::make_shared<ChapterDefinition>(chapterRow);
    store.Chapters.Set(7, definition);
    for (const NodeSpec& spec : specs) {
        StoryNodeRow row;
        row.nodeId = spec.id;
        // This must equal the chapter's id, 7, because it is what ties the row to the chapter.
        row.chapterId = 7;
        row.followingNodeIds = spec.next;
        store.StoryNodes.Set(spec.id, std::make_shared<StoryNodeDefinition>(row));
    }
    auto chapter = std::make_shared<StoryChapter>(definition);
    chapter->Init(store);
    for (const NodeSpec& spec : specs) {
        StoryNode* node = chapter->FindNode(spec.id);
        // The flags belong to the built nodes and not to the rows, so they can be set only after
        // Init. FindNode must succeed for each spec, since its result is used unchecked.
        node->set_IsLocked(spec.locked);
        node->set_IsCompleted(spec.completed);
    }
    return chapter;
}

// Stands in for the drawing side of the map: it draws nothing and notes the calls in order, so a
// test can check what was placed and when.
class TestRenderer : public BaseBehaviour, public IStoryMapRenderer {
public:
    void SetOwner(ChapterMapView* owner) override { this->owner = owner; }
    void SetInput(bool enabled) override { input = enabled; }
    // The name is copied at the moment of the call, so a later renaming of the object does not
    // show in the log.
    void PlaceNode(StoryNodeView& node) override { calls.push_back("place " + node.gameObject().name()); }
    void PlacePath(StoryPathSegment&) override { calls.emplace_back("path"); }
    void ComputeBounds() override { calls.emplace_back("bounds"); }
    void ClearMap() override { calls.emplace_back("clear"); }
    // Keeps the number of views handed in, not the views themselves.
    void FocusOnCentre(const std::vector<Ref<StoryNodeView>>& views) override { focused = views.size(); }

    ChapterMapView* owner = nullptr;
    bool input = false;
    std::size_t focused = 0;
    std::vector<std::string> calls;
};

class StoryMapTest : public platform::testing::RuntimeTest {
protected:
    StoryMapTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        registry.add<StoryNodeView>("StoryNodeView").base<ListGroupItemView>();
        registry.add<StoryPathSegment>("StoryPathSegment").base<NodeLinkView>();
        registry.add<TestRenderer>("StoryMapTestRenderer");
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        SoundManager::get_Instance();
    }
    void TearDown() override {
        // The runtime is torn down first, while the services and the master data are still in
        // place for whatever runs during it.
        RuntimeTest::TearDown();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // A node view with every decoration.
    Ref<StoryNodeView> DecoratedView(const std::shared_ptr<StoryNode>& node) {
        const Ref<StoryNodeView> view = GameObject::Create("Node")->AddComponent<StoryNodeView>();
        view->LockedEffectA = GameObject::Create("LockedA")->AddComponent<platform::Image>();
        for (Ref<GameObject>* object :
             {&view->AvailableObject, &view->CompletedObject, &view->OpenMarker, &view->EndNodeObject,
              &view->LockedObject, &view->CompletedNowObject, &view->CompletedMarker, &view->AvailableNowObject,
              &view->AvailableMarker, &view->EndNodeAvailableObject, &view->EndNodeOtherObject})
            *object = GameObject::Create("Decoration");
        view->SetNode(node);
        return view;
    }

    // Looks the node up as a shared pointer, which SetNode takes, whereas the chapter's FindNode
    // gives a raw one. The result is null for an id the chapter lacks.
    std::shared_ptr<StoryNode> Node(const std::shared_ptr<StoryChapter>& chapter, int id) {
        for (const auto& node : chapter->get_Nodes())
            if (node->NodeId == id) return node;
        return nullptr;
    }
};

// -- Node states --

TEST_F(StoryMapTest, TheNodeStateFollowsLockCompletionAndTheTakenBranch) {
    const auto chapter = MakeChapter(kBranch);
    // id, state
    const std::vector<std::tuple<int, int>> cases = {
        {1, StoryNodeView::kCompleted}, {3, StoryNodeView::kCompleted},  // 3 though its sibling 4 is open
        {4, StoryNodeView::kBypassed},  {5, StoryNodeView::kAvailable},
        {6, StoryNodeView::kLocked},
    };
    for (const auto& [id, state] : cases)
        EXPECT_EQ(StoryNodeView::ComputeState(chapter.get(), *chapter->FindNode(id)), state) << "node " << id;

    // A root has no predecessors: available once unlocked.
    chapter->FindNode(1)->set_IsCompleted(false);
    EXPECT_EQ(StoryNodeView::ComputeState(chapter.get(), *chapter->FindNode(1)), StoryNodeView::kAvailable);
}

TEST_F(StoryMapTest, DecorationsFollowTheStateAndTheChangedNowObjectsOnlyTheChangingCall) {
    const auto chapter = MakeChapter(kBranch);
    const Ref<StoryNodeView> view = DecoratedView(Node(chapter, 5));
    // The state is set directly here, so the decorations are tested apart from the rules that
    // compute a state.
    view->SetState(StoryNodeView::kAvailable);
    EXPECT_TRUE(view->AvailableNowObject->activeSelf());
    EXPECT_TRUE(view->AvailableMarker->activeSelf());
    EXPECT_TRUE(view->AvailableObject->activeSelf());
    EXPECT_FALSE(view->OpenMarker->activeSelf());
    // Node 5 leads on to 6, so it is not an end node and its end decoration stays off.
    EXPECT_FALSE(view->EndNodeObject->activeSelf());
    view->SetState(StoryNodeView::kAvailable);
    // The repeated state is no change, so the object that marks the moment of becoming available
    // goes off, while AvailableObject and AvailableMarker belong to the state itself.
    EXPECT_FALSE(view->AvailableNowObject->activeSelf());

    view->SetState(StoryNodeView::kBypassed);
    EXPECT_TRUE(view->OpenMarker->activeSelf());
    view->SetState(StoryNodeView::kCompleted);
    EXPECT_TRUE(view->CompletedNowObject->activeSelf());
    EXPECT_TRUE(view->CompletedMarker->activeSelf());
    view->SetState(StoryNodeView::kLocked);
    EXPECT_FALSE(view->CompletedNowObject->activeSelf());
    EXPECT_TRUE(view->LockedObject->activeSelf());
    EXPECT_TRUE(view->LockedEffectA->enabled());
    // The open marker is on for a locked node as well as for a bypassed one; it is off while the
    // node is available.
    EXPECT_TRUE(view->OpenMarker->activeSelf());
}

TEST_F(StoryMapTest, AnAvailableEndNodeShowsItsEndObjectAndNoAvailableMarker) {
    const auto chapter = MakeChapter(kBranch);
    // Node 6 has no follow-ups, which makes it the end node. Its own lock does not matter here,
    // because SetState takes the state it is given.
    const Ref<StoryNodeView> view = DecoratedView(Node(chapter, 6));
    view->SetState(StoryNodeView::kAvailable);
    EXPECT_TRUE(view->EndNodeAvailableObject->activeSelf());
    EXPECT_FALSE(view->AvailableMarker->activeSelf());
    EXPECT_FALSE(view->EndNodeOtherObject->activeSelf());
    EXPECT_TRUE(view->EndNodeObject->activeSelf());
    EXPECT_FALSE(view->OpenMarker->activeSelf());
    view->SetState(StoryNodeView::kCompleted);
    // The end node swaps one object for another: EndNodeAvailableObject while it is available,
    // EndNodeOtherObject once it is completed.
    EXPECT_TRUE(view->EndNodeOtherObject->activeSelf());
}

TEST_F(StoryMapTest, OnlyAnAvailableInteractiveNodeWithASubscriberReportsItsClick) {
    const auto chapter = MakeChapter(kBranch);
    const Ref<StoryNodeView> view = DecoratedView(Node(chapter, 5));
    EXPECT_TRUE(view->get_Interactive());
    view->SetState(StoryNodeView::kAvailable);
    view->OnClick();  // no subscriber yet: nothing
    int clicks = 0;
    view->NodeClicked.Add([&](StoryNodeView&) { ++clicks; });
    // With a subscriber in place, the three other states must each swallow the click, so the count
    // is checked once after the loop.
    for (const int state : {StoryNodeView::kLocked, StoryNodeView::kBypassed, StoryNodeView::kCompleted}) {
        view->SetState(state);
        view->OnClick();
    }
    EXPECT_EQ(clicks, 0);
    view->SetState(StoryNodeView::kAvailable);
    // The state is available again, so the interactive flag alone holds this click back. Switching
    // it on again lets exactly one click through.
    view->set_Interactive(false);
    view->OnClick();
    EXPECT_EQ(clicks, 0);
    view->set_Interactive(true);
    view->OnClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(StoryMapTest, AnEndNodesOpponentViewGrowsOnEveryBind) {
    const auto chapter = MakeChapter(kBranch);
    const Ref<StoryNodeView> end = DecoratedView(Node(chapter, 6));
    end->OpponentView = GameObject::Create("Opponent")->AddComponent<UnitDetailView>();
    end->BindOpponent();
    EXPECT_NEAR(end->OpponentView->transform().localScale().x, 1.1f, 1e-5f);
    end->BindOpponent();
    // Each bind multiplies the current scale by 1.1 instead of setting a fixed one: 1.0 becomes
    // 1.1, then 1.21. The size therefore depends on how often BindOpponent has run.
    EXPECT_NEAR(end->OpponentView->transform().localScale().x, 1.21f, 1e-5f);

    const Ref<StoryNodeView> inner = DecoratedView(Node(chapter, 5));
    inner->OpponentView = GameObject::Create("Opponent")->AddComponent<UnitDetailView>();
    inner->BindOpponent();
    // Node 5 has a follow-up, so binding leaves its opponent view at the original scale.
    EXPECT_FLOAT_EQ(inner->OpponentView->transform().localScale().x, 1.0f);
}

// -- Path segments --

TEST_F(StoryMapTest, TheSegmentLookFollowsBothEnds) {
    const auto chapter = MakeChapter(kBranch);
    const Ref<StoryNodeView> from = DecoratedView(Node(chapter, 2));
    const Ref<StoryNodeView> to = DecoratedView(Node(chapter, 4));
    const Ref<GameObject> path = GameObject::Create("Path");
    const Ref<platform::MeshRenderer> renderer = path->AddComponent<platform::MeshRenderer>();
    path->AddComponent<platform::MeshFilter>();
    const Ref<ProceduralMeshBuilder> ribbon = path->AddComponent<ProceduralMeshBuilder>();
    // Two points on one line, 10 units apart, give a straight ribbon, so its width can be read off
    // the mesh without any effect of a bend.
    ribbon->AddPoint({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    ribbon->AddPoint({10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    const Ref<StoryPathSegment> segment = path->AddComponent<StoryPathSegment>();
    // Each slot gets its own material object, so comparing pointers shows which index the look has
    // chosen.
    for (auto& material : segment->Materials) material = platform::Material::Create(platform::Shader::Find("Standard"));
    segment->set_FromView(from.get());
    segment->set_ToView(to.get());
    using Look = StoryPathSegment::Look;
    // from state, to state, segment state, look
    const std::vector<std::tuple<int, int, int, Look>> cases = {
        {3, 1, 1, {1, -5.0f, 27.0f}}, {3, 2, 3, {2, -0.5f, 22.0f}}, {3, 3, 2, {4, -0.5f, 22.0f}},
        {3, 0, 2, {4, -0.5f, 22.0f}},  // a locked end keeps what was there
        {1, 1, 0, {2, -0.5f, 22.0f}},
    };
    for (const auto& [fromState, toState, segmentState, look] : cases) {
        from->SetState(fromState);
        to->SetState(toState);
        // The view states are set by hand just before, and Refresh derives the segment state, the
        // look and the mesh from them.
        segment->Refresh(nullptr);
        EXPECT_EQ(segment->SegmentState, segmentState) << fromState << "->" << toState;
        EXPECT_EQ(segment->get_AppliedLook(), look) << fromState << "->" << toState;
        // The segment's own mesh builder draws the look: scroll, material, a ribbon of that width.
        EXPECT_EQ(ribbon->scrollSpeed, look.scrollSpeed);
        EXPECT_EQ(renderer->sharedMaterial(), segment->Materials[static_cast<std::size_t>(look.material)]);
        const auto& mesh = path->GetComponent<platform::MeshFilter>()->sharedMesh();
        ASSERT_TRUE(mesh);
        // The first two vertices are the two edges of the ribbon at its first point, so their
        // distance is the width, 27 in the first row.
        EXPECT_NEAR((mesh->vertices[1] - mesh->vertices[0]).magnitude(), look.width, 1e-3f);
    }
    Node(chapter, 2)->set_IsOnPath(true);
    // With both end nodes on the path, the look no longer follows the states. The last row left 1
    // and 1, which gave material 2 and width 22; now it is material 3 and width 10.
    Node(chapter, 4)->set_IsOnPath(true);
    segment->Refresh(nullptr);
    EXPECT_EQ(segment->get_AppliedLook(), (Look{3, -1.0f, 10.0f}));
    // A segment state without a look of its own falls back to material 0 with the usual speed and
    // width.
    EXPECT_EQ(segment->LookFor(9), (Look{0, -0.5f, 22.0f}));
}

// -- Chapter maps --

class ChapterMapTest : public StoryMapTest {
protected:
    // Builds a map with all its templates but does not set it up. A test first assigns a chapter
    // and then calls Setup, which makes the views and the renderer.
    ChapterMapTest() {
        SceneUiService::get_Instance();  // cached across tests when found
        GameObject::Create("SceneUi")->AddComponent<SceneUiService>();
        const Ref<GameObject> object = GameObject::Create("Map");
        object->AddComponent<platform::RectTransform>();
        map = object->AddComponent<ChapterMapView>();
        const Ref<GameObject> node = GameObject::Create("Node");
        node->AddComponent<platform::RectTransform>();
        map->SetNodeTemplate(node->AddComponent<StoryNodeView>());
        map->LinkPrefab = GameObject::Create("Path")->AddComponent<StoryPathSegment>();
        const Ref<GameObject> renderer = GameObject::Create("Renderer");
        renderer->AddComponent<TestRenderer>();
        // The map works with its own copy of this object, so the recorded calls are found on the
        // map's renderer and not on this one.
        map->RendererPrefab = renderer;
        map->StoryTeamView = GameObject::Create("Team")->AddComponent<ChapterMapView::TeamListView>();
    }
    // Valid only after Setup, when the map has its renderer; the cast result is used unchecked.
    TestRenderer& Renderer() const { return *dynamic_cast<TestRenderer*>(map->get_Renderer()); }
    // Keeps the order of the views, so the comparisons also check the order in which the map
    // returns them.
    std::vector<int> Ids(const std::vector<Ref<StoryNodeView>>& views) const {
        std::vector<int> ids;
        for (const auto& view : views) ids.push_back(view->GetStoryNode()->NodeId);
        return ids;
    }

    Ref<ChapterMapView> map;
};

TEST_F(ChapterMapTest, SetupMakesOneNamedViewPerNodeUnderTheRendererAndJoinsThem) {
    map->Chapter = MakeChapter(kBranch);
    map->Setup();
    const auto views = map->Nodes();
    ASSERT_EQ(views.size(), 6u);
    EXPECT_EQ(Renderer().owner, map.get());
    // The copy's name gets the view's index in the chapter appended, counting from 0, so node 1 is
    // _0 and node 6 is _5.
    EXPECT_EQ(views[0]->gameObject().name(), "Node(Clone)_0");
    EXPECT_EQ(views[5]->gameObject().name(), "Node(Clone)_5");
    EXPECT_EQ(views[2]->transform().parent(), &map->get_RendererObject()->transform());
    EXPECT_EQ(views[3]->get_Map(), map.get());
    // 1-2, 2-3, 2-4, 3-5, 4-5, 5-6; the link to 99 is skipped.
    EXPECT_EQ(map->Segments().size(), 6u);
    const std::vector<std::string>& calls = Renderer().calls;
    // Six nodes, six paths and one call for the bounds make 13 entries. The exact count also shows
    // that a first set-up does not clear the map.
    ASSERT_EQ(calls.size(), 6u + 6u + 1u);
    // The logged name still lacks the index, because a view is placed before it is renamed.
    EXPECT_EQ(calls.front(), "place Node(Clone)");
    // The bounds come last, when all nodes and paths have been placed and can be taken into
    // account.
    EXPECT_EQ(calls.back(), "bounds");
    EXPECT_TRUE(map->StoryTeamView->gameObject().activeSelf());

    // A second set-up rebuilds from the current chapter with a fresh renderer.
    const Ref<GameObject> first = map->get_RendererObject();
    map->Setup();
    // The old renderer object is not gone until the frame has run. After that the reference to it
    // tests false, although the variable still exists.
    tick(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(map->Nodes().size(), 6u);
}

TEST_F(ChapterMapTest, PlayableNodesLeaveOutTheBypassedFollowUp) {
    map->Chapter = MakeChapter(kBranch);
    map->Setup();
    // Node 4 is unlocked and follows the completed node 2, yet it is left out because the player
    // went on to 3 instead. Node 6 waits for 5, so 5 is all that remains.
    EXPECT_EQ(Ids(map->GetPlayableNodeViews()), (std::vector<int>{5}));
}

TEST_F(ChapterMapTest, ANodeWithTwoTakenPredecessorsIsRemovedOnce) {
    // 1 -> {2, 3}; 4 -> {5, 3}; 5 -> 6; 1, 2, 4 and 5 completed.
    map->Chapter = MakeChapter({{1, {2, 3}, false, true},
                                {2, {}, false, true},
                                {3, {}, false, false},
                                {4, {5, 3}, false, true},
                                {5, {6}, false, true},
                                {6, {}, false, false}});
    map->Setup();
    // Node 3 is bypassed twice, since 1 went on to 2 and 4 went on to 5. The second removal finds
    // it already gone and must not take out another node; 6 stays, as its predecessor 5 is
    // completed.
    EXPECT_EQ(Ids(map->GetPlayableNodeViews()), (std::vector<int>{6}));
}

TEST_F(ChapterMapTest, ANodeClickHidesTheTeamBeforeTheOwnerHearsOfIt) {
    map->Chapter = MakeChapter(kBranch);
    map->Setup();
    // Starts as true so that the check below also fails if the callback never runs.
    bool teamShown = true;
    StoryNodeView* chosen = nullptr;
    map->NodeSelected = [&](StoryNodeView* view) {
        // The flag has to be read inside the callback. After the click the team is hidden either
        // way, and the order could no longer be told.
        teamShown = map->StoryTeamView->gameObject().activeSelf();
        chosen = view;
    };
    const Ref<StoryNodeView> view = map->Nodes()[4];
    // Computes the state from the chapter's nodes. Index 4 is node 5, which comes out as
    // available, and a view in another state would not report the click.
    view->UpdateState(map.get());
    ASSERT_EQ(view->get_State(), StoryNodeView::kAvailable);
    view->OnClick();
    EXPECT_EQ(chosen, view.get());
    EXPECT_FALSE(teamShown);
    // The map does not bring the team back by itself after a click; the owner asks for it.
    map->ShowTeam();
    EXPECT_TRUE(map->StoryTeamView->gameObject().activeSelf());
}

TEST_F(ChapterMapTest, SetupWithoutARendererPrefabIsAProgrammingError) {
    // A map cannot place its nodes without a renderer, so Setup throws instead of building a part
    // of the map.
    map->RendererPrefab = nullptr;
    EXPECT_THROW(map->Setup(), std::logic_error);
}

TEST_F(ChapterMapTest, TheFlatMapAnchorsEachNodeAtItsMapCoordinates) {
    const auto chapter = MakeChapter(kBranch);
    // The coordinates live in the node's definition and are set before SetItems, which positions
    // the views.
    chapter->FindNode(3)->Definition->MapU = 0.25f;
    chapter->FindNode(3)->Definition->MapV = 0.75f;
    const Ref<GameObject> object = GameObject::Create("Flat");
    object->AddComponent<platform::RectTransform>();
    const Ref<ChapterMapView2D> flat = object->AddComponent<ChapterMapView2D>();
    flat->SetNodeTemplate(map->NodeTemplate());
    // This vector owns the data while the list holds plain pointers to it, so it has to outlive
    // the use of the list. Its growth moves the unique pointers but not the objects, so pointers
    // already in the list stay valid.
    std::vector<std::unique_ptr<StoryNodeData>> data;
    UIScrollListViewBase::DataList list;
    for (const auto& node : chapter->get_Nodes()) {
        data.push_back(std::make_unique<StoryNodeData>(node));
        list.emplace_back(data.back().get());
    }
    flat->SetItems(list);
    const Ref<StoryNodeView> third = flat->Nodes()[2];
    EXPECT_EQ(third->RectTransform->anchorMin(), platform::Vector2(0.25f, 0.75f));
    // Equal minimum and maximum anchors pin the view to one point of its parent, a quarter along
    // its width and three quarters along its height. With an offset of 0 it follows that point
    // when the parent is resized.
    EXPECT_EQ(third->RectTransform->anchorMax(), platform::Vector2(0.25f, 0.75f));
    EXPECT_EQ(third->RectTransform->anchoredPosition(), platform::Vector2(0.0f, 0.0f));
    StoryNodeView* chosen = nullptr;
    flat->NodeSelected = [&](StoryNodeView* view) { chosen = view; };
    // The flat map passes the click on to its NodeSelected callback with the view that was
    // clicked.
    third->OnClick();
    EXPECT_EQ(chosen, third.get());
}

}  // namespace
