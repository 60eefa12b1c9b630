// The story map view (placement, paths, decorations, pan bounds, focus, drag and height), the chapter
// binder over a chapter map, and the tutorial step that points at the first open node.
#include "game/screens/story/story_map_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/chapter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/story_chapter.h"
#include "game/debug/visual/procedural_mesh_builder.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/chapter_map_view.h"
#include "game/screens/story/story_chapter_binder.h"
#include "game/screens/story/story_names.h"
#include "game/screens/story/story_node_focus_task.h"
#include "game/screens/story/story_node_view.h"
#include "game/screens/story/story_path_segment.h"
#include "game/screens/tutorial/tutorial_pointer_popup.h"
#include "game/services/mode_behaviour_switch.h"
#include "game/services/sound_manager.h"
#include "game/ui/scene_ui_service.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

// A node: id, next ids, locked, completed, map u (z), map v (x).
struct MapNode {
    // Node ids key one table in the shared store, so two chapters built with the same ids write to
    // the same entries.
    int id;
    std::vector<int> next;
    bool locked;
    bool completed;
    // Fractions of the map's extent, not world units. With the limits Bind sets, u 0.1 gives z =
    // -50 + 0.1 * 100 = -40 and v 0.5 gives x = 0.5 * 400 = 200.
    float u;
    float v;
};

// Fills the shared store first and builds the chapter from it second, because Init takes the store
// as its source. Each call returns a new StoryChapter, even for an id used before, and the binder
// test relies on that to offer a second object for chapter 7.
std::shared_ptr<StoryChapter> Chapter(int chapterId, const std::vector<MapNode>& nodes) {
    MasterDataStore& store = MasterDataStore::Instance();
    ChapterRow chapterRow;
    chapterRow.id = chapterId;
    auto definition = std::make_shared<ChapterDefinition>(chapterRow);
    store.Chapters.Set(chapterId, definition);
    for (const MapNode& spec : nodes) {
        StoryNodeRow row;
        row.nodeId = spec.id;
        row.chapterId = chapterId;
        row.followingNodeIds = spec.next;
        auto node = std::make_shared<StoryNodeDefinition>(row);
        node->MapU = spec.u;
        node->MapV = spec.v;
        // The same height for each node, so the y of 2 in the placement test comes from here, and
        // the y of 12 on the paths is this plus a lift of 10.
        node->MapHeight = 2.0f;
        store.StoryNodes.Set(spec.id, node);
    }
    auto chapter = std::make_shared<StoryChapter>(definition);
    chapter->Init(store);
    for (const MapNode& spec : nodes) {
        // The locked and completed flags belong to the chapter's own nodes rather than the store
        // rows, so they can be set only after Init has made those nodes. An id that FindNode
        // doesn't know would break this line.
        chapter->FindNode(spec.id)->set_IsLocked(spec.locked);
        chapter->FindNode(spec.id)->set_IsCompleted(spec.completed);
    }
    return chapter;
}

// 1 (done) -> 2 (open) -> 3 (locked); z from -40 to 40 on a map of z -50..50: a span of 80 units.
const std::vector<MapNode> kLine = {
    {1, {2}, false, true, 0.1f, 0.0f}, {2, {3}, false, false, 0.5f, 0.5f}, {3, {}, true, false, 0.9f, 1.0f}};

// Builds a small scene by hand: a map with its node, path and renderer templates, and a binder
// pointing at that map. Nothing is bound yet when a test starts. Tests that need nodes call Bind,
// which fills in the rest.
class StoryMapViewTest : public platform::testing::RuntimeTest {
protected:
    StoryMapViewTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        registry.add<StoryNodeView>("StoryNodeView").base<ListGroupItemView>();
        registry.add<StoryPathSegment>("StoryPathSegment").base<NodeLinkView>();
        registry.add<StoryMapView>("StoryMapView");
        registry.add<ProceduralMeshBuilder>("ProceduralMeshBuilder");
        // The service locator and the data store outlive a single test, so both are emptied before
        // anything here is created. Rows or services left by an earlier test would otherwise show
        // up in this one.
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        SoundManager::get_Instance();
        SceneUiService::get_Instance();
        GameObject::Create("SceneUi")->AddComponent<SceneUiService>();
        // The object's name matters: the focus step finds the map by it. The test for a missing
        // map hides the map just by renaming this object.
        const Ref<GameObject> object = GameObject::Create(StoryNames::kStoryMapObject);
        object->AddComponent<platform::RectTransform>();
        map = object->AddComponent<ChapterMapView>();
        const Ref<GameObject> node = GameObject::Create("Node");
        node->AddComponent<platform::RectTransform>();
        map->SetNodeTemplate(node->AddComponent<StoryNodeView>());
        const Ref<GameObject> path = GameObject::Create("Path");
        path->AddComponent<ProceduralMeshBuilder>();
        map->LinkPrefab = path->AddComponent<StoryPathSegment>();
        // The renderer template must carry a StoryMapView, since Bind casts the map's renderer to
        // that type and dereferences the result without a check.
        map->RendererPrefab = GameObject::Create("Renderer");
        map->RendererPrefab->AddComponent<StoryMapView>();
        binder = GameObject::Create("Binder")->AddComponent<StoryChapterBinder>();
        binder->set_Map(map);
    }
    void TearDown() override {
        // The base teardown runs first, while the services and the store are still in place. They
        // are cleared only afterwards, so objects that go down with the runtime can still reach
        // them.
        RuntimeTest::TearDown();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // The chapter bound and the map view set up as the scene has it, nodes placed again.
    StoryMapView& Bind(const std::vector<MapNode>& nodes) {
        // Always chapter id 7, which is why a test that wants the bound chapter again asks for 7
        // and one that wants a rebuild asks for 8. SetChapter also creates the renderer and the
        // node views used below.
        binder->SetChapter(Chapter(7, nodes));
        StoryMapView& view = *dynamic_cast<StoryMapView*>(map->get_Renderer());
        view.contentRoot = &GameObject::Create("Content")->transform();
        view.cameraRig = GameObject::Create("Rig")->AddComponent<platform::MeshFilter>();
        view.mapMinX = 0.0f;
        view.mapMaxX = 400.0f;
        view.mapMinZ = -50.0f;
        view.mapMaxZ = 50.0f;
        view.limitMinY = 5.0f;
        view.limitMaxY = 50.0f;
        // The content root and the map limits were assigned only after SetChapter had already
        // created the nodes, so nodes and paths are placed a second time with the real values.
        for (const Ref<StoryNodeView>& node : map->Nodes()) view.PlaceNode(*node);
        for (const Ref<StoryPathSegment>& segment : map->Segments()) view.PlacePath(*segment);
        // Needs the limits and the nodes to be in place, because the pan bounds come from the
        // nodes' extent: the lowest z used is the node at -40, not the map edge at -50.
        view.ComputeBounds();
        // Without this call the view ignores drags, as the test with a fresh view shows.
        view.SubscribeInput();
        return view;
    }
    Vector3 Rig(const StoryMapView& view) const { return view.cameraRig->transform().position(); }

    Ref<ChapterMapView> map;
    Ref<StoryChapterBinder> binder;
};

// Compares with a small tolerance, since the positions come from float products such as 0.1 * 100
// that need not be exact.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// -- The map view --

TEST_F(StoryMapViewTest, NodesArePlacedFromTheirMapFloatsAndPathsJoinThemLifted) {
    StoryMapView& view = Bind(kLine);
    const auto nodes = map->Nodes();
    ASSERT_EQ(nodes.size(), 3u);
    // Node 2 has u 0.5 and v 0.5: x = 0.5 * 400 = 200 and z = -50 + 0.5 * 100 = 0.
    ExpectNear(nodes[1]->transform().position(), {200.0f, 2.0f, 0.0f});
    ExpectNear(nodes[2]->transform().position(), {400.0f, 2.0f, 40.0f});
    // Placing a node also moves it under the content root, which ClearMap later empties.
    EXPECT_EQ(nodes[0]->transform().parent(), view.contentRoot.get());
    const auto segments = map->Segments();
    ASSERT_EQ(segments.size(), 2u);
    const auto& points = segments[0]->GetComponent<ProceduralMeshBuilder>()->points();
    ASSERT_EQ(points.size(), 2u);
    ExpectNear(points[0].position, Vector3{0.0f, 12.0f, -40.0f});
    ExpectNear(points[1].position, Vector3{200.0f, 12.0f, 0.0f});
    // The direction is the plain difference between the two ends, not a unit vector: 200 - 0 in x,
    // no change in y and 0 - (-40) = 40 in z.
    ExpectNear(points[0].direction, Vector3{200.0f, 0.0f, 40.0f});
}

TEST_F(StoryMapViewTest, BoundsTakeTheMarginsAndANarrowChapterInvertsTheZBounds) {
    StoryMapView& view = Bind(kLine);
    // The margins differ by side: the low x bound moves 300 outwards from the nodes, while the
    // high one moves 60 inwards.
    EXPECT_FLOAT_EQ(view.boundsMinX, 0.0f - 300.0f);
    EXPECT_FLOAT_EQ(view.boundsMaxX, 400.0f - 60.0f);
    // 80 units in z, less than twice the 55 margin.
    EXPECT_FLOAT_EQ(view.boundsMinZ, -40.0f + 55.0f);
    EXPECT_FLOAT_EQ(view.boundsMaxZ, 40.0f - 55.0f);
    // The rows below only make sense with inverted bounds, here 15 and -15, so the test stops if
    // they come out in the normal order.
    ASSERT_GT(view.boundsMinZ, view.boundsMaxZ);
    // Clamp with the minimum above the maximum: below the minimum gives it, all else the maximum.
    struct Row {
        float startZ;
        float dragX;
        float endZ;
    };
    // With 15 as minimum and -15 as maximum, no z between them can be held; each drag ends on one
    // of the two. A start at 0 is below 15 and jumps to 15, and a start at 20 jumps to -15. The
    // row at 14 shows that the pan comes before the clamp: unmoved it would give 15, but a drag of
    // 2 carries it past 15 and it lands on -15.
    for (const Row row : {Row{0.0f, 0.0f, 15.0f}, Row{-100.0f, 0.0f, 15.0f}, Row{20.0f, 0.0f, -15.0f},
                          Row{14.0f, 2.0f, -15.0f}, Row{100.0f, 0.0f, -15.0f}}) {
        view.cameraRig->transform().setPosition({10.0f, 20.0f, row.startZ});
        view.OnDragBegin({0.0f, 0.0f});
        view.OnDrag({row.dragX, 0.0f});
        EXPECT_FLOAT_EQ(Rig(view).z, row.endZ) << row.startZ << " " << row.dragX;
        EXPECT_TRUE(view.dragging);
        view.OnDragEnd();
        EXPECT_FALSE(view.dragging);
    }
    // x: the drag's y against the pan speed, inside the bounds.
    view.cameraRig->transform().setPosition({10.0f, 20.0f, 0.0f});
    view.OnDragBegin({0.0f, 0.0f});
    view.OnDrag({0.0f, -4.0f});
    // A drag from 0 to -4 in y moves the rig by +20 in x, the opposite sign, at 5 units per drag
    // unit. The result of 30 lies between -300 and 340, so the clamp leaves it alone.
    EXPECT_FLOAT_EQ(Rig(view).x, 10.0f + 4.0f * 5.0f);
}

// The minimum is tested first and wins. With 15 and -15, the value 14 is under the minimum and
// gives 15 although it is also over the maximum, while 20 passes the first test and is cut to -15.
// Swapping the two tests would change where a narrow chapter's camera comes to rest.
TEST_F(StoryMapViewTest, MathfClampRules) {
    struct Row {
        float value, minimum, maximum, clamped;
    };
    for (const Row row : {Row{5, 0, 10, 5}, Row{-1, 0, 10, 0}, Row{11, 0, 10, 10}, Row{3, 15, -15, 15},
                          Row{20, 15, -15, -15}, Row{14, 15, -15, 15}})
        EXPECT_FLOAT_EQ(StoryMapView::Clamp(row.value, row.minimum, row.maximum), row.clamped) << row.value;
}

// Focus and drag obey different ranges. A focus may end where a drag could not, and the rig stays
// there until the next drag applies the pan bounds, even if that drag has no length.
TEST_F(StoryMapViewTest, FocusKeepsToTheHardLimitsOnlyAndTheNextDragSnapsBack) {
    StoryMapView& view = Bind(kLine);
    view.cameraRig->transform().setPosition({0.0f, 20.0f, -15.0f});
    // Outside the hard limits: clamped to them.
    view.FocusOnPoint({500.0f, 100.0f, -300.0f});
    tick(4);  // 1 s, past the 0.75 s focus
    // Each axis is cut on its own: 500 becomes 200, 100 becomes the 50 of limitMaxY, and -300
    // becomes -160. The x and z limits belong to the view and are not set by Bind.
    ExpectNear(Rig(view), {200.0f, 50.0f, -160.0f});
    // Inside the limits, outside the pan bounds (x above 340 is not; z -100 is): reached.
    view.FocusOnPoint({100.0f, 20.0f, -100.0f});
    tick(4);
    ExpectNear(Rig(view), {100.0f, 20.0f, -100.0f});
    view.OnDragBegin({0.0f, 0.0f});
    view.OnDrag({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(Rig(view).z, 15.0f);  // below boundsMinZ: back to it
    // The focus tween runs on the rig; a new focus cancels the running one.
    view.FocusOnPoint({0.0f, 20.0f, 0.0f});
    view.FocusOnPoint({50.0f, 20.0f, 0.0f});
    // Two tweens on one rig would both write its position each frame, so the count must be 1 right
    // after the second call, before time moves on.
    EXPECT_EQ(platform::Tween::TweensOf(view.cameraRig->transform()).size(), 1u);
    tick(4);
    ExpectNear(Rig(view), {50.0f, 20.0f, 0.0f});
}

TEST_F(StoryMapViewTest, AMapDestroyedWhileItsFocusRunsLeavesTheTweenNothingToMove) {
    StoryMapView& view = Bind(kLine);
    // Copied into a Ref before the objects go, because the view reference can't be used once its
    // object is destroyed.
    const Ref<platform::Component> rig = view.cameraRig;
    view.FocusOnPoint({50.0f, 20.0f, 0.0f});
    tick();
    platform::Object::Destroy(&map->gameObject());
    platform::Object::Destroy(&view.gameObject());
    platform::Object::Destroy(&rig->gameObject());
    // Runs well past the 0.75 s of the focus. A tween still writing to the destroyed rig would
    // fail here, and the Ref then reads as empty.
    tick(4);
    EXPECT_FALSE(rig);
}

TEST_F(StoryMapViewTest, TheMapHearsOfAFocusOnceItArrivesAndNotAfterItIsGone) {
    StoryMapView& view = Bind(kLine);
    int arrived = 0;
    // The handler counts calls rather than setting a flag, so a second report for the same focus
    // would be noticed too.
    map->FocusDone = [&] { ++arrived; };
    view.FocusOnPoint({50.0f, 20.0f, 0.0f});
    tick(2);  // 0.5 s of 0.75
    EXPECT_EQ(arrived, 0);
    tick(2);
    EXPECT_EQ(arrived, 1);
    view.FocusOnPoint({0.0f, 20.0f, 0.0f});
    tick();
    // Destroyed a quarter of a second into the second focus, while the view and its rig live on.
    // The focus time then runs out with no map to tell, so the count stays at the 1 from the first
    // focus.
    platform::Object::Destroy(&map->gameObject());
    tick(4);
    EXPECT_EQ(arrived, 1);
}

TEST_F(StoryMapViewTest, TheHeightFollowsTheScaleInsideItsLimits) {
    StoryMapView& view = Bind(kLine);
    view.cameraRig->transform().setPosition({0.0f, 20.0f, 0.0f});
    view.OnScale(2.0f);
    // Each unit of scale changes the height by 5: 20 + 2 * 5 = 30. The next call asks for 30 - 50
    // = -20 and is held at the lower limit of 5.
    EXPECT_FLOAT_EQ(Rig(view).y, 30.0f);
    view.OnScale(-10.0f);
    EXPECT_FLOAT_EQ(Rig(view).y, 5.0f);
}

TEST_F(StoryMapViewTest, ADragBeforeTheInputIsSubscribedMovesNothing) {
    const Ref<StoryMapView> view = GameObject::Create("Fresh")->AddComponent<StoryMapView>();
    view->cameraRig = GameObject::Create("Rig")->AddComponent<platform::MeshFilter>();
    // Wide bounds in the normal order around the rig's start at the origin. The clamp alone can't
    // move the rig, so a change of position has to come from the drag.
    view->boundsMinX = view->boundsMinZ = -100.0f;
    view->boundsMaxX = view->boundsMaxZ = 100.0f;
    view->OnDragBegin({0.0f, 0.0f});
    view->OnDrag({5.0f, 5.0f});
    ExpectNear(view->cameraRig->transform().position(), {0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(view->dragging);
    view->SubscribeInput();
    // No new OnDragBegin is sent after subscribing; the drag event alone is enough to move the
    // rig.
    view->OnDrag({6.0f, 6.0f});
    EXPECT_NE(view->cameraRig->transform().position().z, 0.0f);
}

TEST_F(StoryMapViewTest, DecorationsArePickedPerObjectAndAnEmptyListLogsOnce) {
    auto random = std::make_shared<RandomSource>(3);
    ServiceLocator::Register(random);
    const Ref<StoryMapView> view = GameObject::Create("Fresh")->AddComponent<StoryMapView>();
    view->contentRoot = &GameObject::Create("Content")->transform();
    const Ref<GameObject> node = GameObject::Create("Node");
    {
        platform::testing::LogCapture log;
        // The second argument asks for a decoration. With nothing to pick from, the node is still
        // moved under the content root, gets no child, and a single error is logged.
        view->AttachToMap(node->transform(), true);
        EXPECT_EQ(node->transform().parent(), view->contentRoot.get());
        EXPECT_EQ(node->transform().childCount(), 0);
        EXPECT_EQ(log.count(platform::LogType::Error), 1u);
        EXPECT_TRUE(log.contains(StoryNames::kNoDecoration));
    }
    view->decorationPrefabs = {GameObject::Create("Tree"), GameObject::Create("Rock")};
    view->AttachToMap(node->transform(), true);
    view->AttachToMap(node->transform(), false);
    // Two calls but one child, since the call with false attaches the node and adds no decoration.
    ASSERT_EQ(node->transform().childCount(), 1);
    const std::string name = node->transform().GetChild(0).gameObject().name();
    // Which of the two is picked depends on the random source, so either name is accepted. The
    // suffix shows that a copy was attached and not the template itself.
    EXPECT_TRUE(name == "Tree(Clone)" || name == "Rock(Clone)") << name;
    view->ClearMap();
    // The children are counted a tick later, which leaves room for a removal that completes at the
    // end of the frame.
    tick();
    EXPECT_EQ(view->contentRoot->childCount(), 0);
}

// -- The chapter binder --

TEST_F(StoryMapViewTest, ANewObjectOfTheBoundChapterKeepsTheOldOneAndOnlyRefreshes) {
    Bind(kLine);
    const std::shared_ptr<StoryChapter> bound = binder->get_Chapter();
    const Ref<GameObject> renderer = map->get_RendererObject();
    auto same = Chapter(7, kLine);
    same->FindNode(2)->set_IsCompleted(true);
    // Set on the bound object as well as the new one, because the binder keeps the bound chapter
    // and the node views go on reading it. The completed state checked below therefore comes from
    // this object through the refresh.
    bound->FindNode(2)->set_IsCompleted(true);
    binder->SetChapter(same);
    EXPECT_EQ(binder->get_Chapter(), bound);
    EXPECT_EQ(map->Chapter, bound);
    EXPECT_EQ(map->get_RendererObject(), renderer);  // not rebuilt
    EXPECT_EQ(map->Nodes()[1]->get_State(), StoryNodeView::kCompleted);
    // Another chapter rebuilds the map.
    binder->SetChapter(Chapter(8, kLine));
    EXPECT_EQ(map->Chapter->get_ChapterId(), 8);
    EXPECT_NE(map->get_RendererObject(), renderer);
}

TEST_F(StoryMapViewTest, ARefreshShowsThePlayCountAndMarksTheFirstReachableNode) {
    Bind(kLine);
    map->PlayCountLabel = GameObject::Create("Count")->AddComponent<platform::Text>();
    map->ReachableMarker = GameObject::Create("Marker");
    binder->Refresh();
    EXPECT_EQ(map->get_PlayCount(), 1);
    // Node 1 is the one completed node out of three. The marker goes to node 2, the first that is
    // neither locked nor completed.
    EXPECT_EQ(map->PlayCountLabel->text(), "1/3");
    ASSERT_TRUE(map->ReachableMarker->activeSelf());
    ExpectNear(map->ReachableMarker->transform().position(), map->Nodes()[1]->transform().position());
    // All done: the count is full and nothing is left to reach.
    for (const std::shared_ptr<StoryNode>& node : binder->get_Chapter()->get_Nodes())
        node->set_IsCompleted(true);
    binder->Refresh();
    // Node 3 was never unlocked here, yet it counts, so the label goes by completion alone.
    EXPECT_EQ(map->PlayCountLabel->text(), "3/3");
    EXPECT_FALSE(map->ReachableMarker->activeSelf());
}

TEST_F(StoryMapViewTest, OnlyUnlockedNodesReachTheBindersCallback) {
    Bind(kLine);
    std::vector<int> clicked;
    binder->set_NodeClicked([&](StoryNodeView* view) { clicked.push_back(view->GetStoryNode()->NodeId); });
    // Selects all three nodes by hand. Node 3 is locked and is filtered out, while node 1 gets
    // through although it is completed, so finished nodes stay selectable.
    for (const Ref<StoryNodeView>& view : map->Nodes()) map->NodeSelected(view.get());
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
}

// -- The story-node focus step --

class StoryNodeFocusTest : public StoryMapViewTest {
protected:
    StoryNodeFocusTest() {
        const Ref<GameObject> popup = GameObject::Create("Pointer");
        pointer = popup->AddComponent<TutorialPointerPopup>();
        pointer->PrimaryText = GameObject::Create("Primary")->AddComponent<platform::Text>();
        task.PrimaryText = "Pick a fight";
    }
    // Plays the part of the behaviour tree and the popup system: start, popup handed over, then
    // two updates. Bind has to come first, otherwise the step finds no open node and shows
    // nothing.
    void Run() {
        task.Execute();
        task.OnPopupCreated(&pointer->gameObject());
        task.Update();
        task.Update();
    }

    StoryNodeFocusTask task;
    Ref<TutorialPointerPopup> pointer;
};

TEST_F(StoryNodeFocusTest, OpenMeansNeitherLockedNorCompleted) {
    Bind(kLine);
    const auto nodes = map->Nodes();
    EXPECT_FALSE(StoryNodeFocusTask::IsOpenNode(*nodes[0]));  // completed
    EXPECT_TRUE(StoryNodeFocusTask::IsOpenNode(*nodes[1]));
    EXPECT_FALSE(StoryNodeFocusTask::IsOpenNode(*nodes[2]));  // locked
}

TEST_F(StoryNodeFocusTest, ThePointerShowsOnceOnTheOpenNodeRaisedAndTheMapStaysLockedUntilStop) {
    StoryMapView& view = Bind(kLine);
    Run();
    ASSERT_EQ(task.get_NodeView(), map->Nodes()[1].get());
    EXPECT_EQ(task.Target.get(), &map->Nodes()[1]->gameObject());
    EXPECT_TRUE(task.get_Shown());
    EXPECT_EQ(pointer->PrimaryText->text(), "Pick a fight");
    const Ref<platform::Canvas> canvas = map->Nodes()[1]->GetComponent<platform::Canvas>();
    // The fixture puts no Canvas on the node template, so finding one here means it was added
    // along the way to raise the node above its neighbours.
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->sortingOrder(), TutorialActionBase::kRaisedSortingOrder);
    EXPECT_FALSE(view.inputEnabled);
    // Overwrites the text so that a second showing would give itself away by putting the original
    // words back.
    pointer->PrimaryText->setText("changed");
    task.Update();
    EXPECT_EQ(pointer->PrimaryText->text(), "changed");  // shown once
    task.Stop();
    EXPECT_TRUE(view.inputEnabled);
    EXPECT_EQ(task.get_NodeView(), nullptr);
}

TEST_F(StoryNodeFocusTest, ClickingTheNodeEndsTheStepAfterThePointerFades) {
    Bind(kLine);
    Run();
    // Kept in a local because the step drops its own reference as soon as the click arrives, well
    // before the step ends.
    const Ref<StoryNodeView> node = map->Nodes()[1];
    node->NodeClicked.Invoke(*node);
    EXPECT_EQ(task.get_NodeView(), nullptr);
    tick(4);
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    // The node keeps its raised sorting.
    EXPECT_EQ(node->GetComponent<platform::Canvas>()->sortingOrder(), TutorialActionBase::kRaisedSortingOrder);
}

TEST_F(StoryNodeFocusTest, TheSubViewsItemMovesThePointerUnderTheMenuBehaviourOnce) {
    Bind(kLine);
    const Ref<StoryNodeView> node = map->Nodes()[1];
    node->SubView = node->gameObject().AddComponent<StoryNodeSubView>();
    // Set to true beforehand so that the false expected after Run proves that the step itself
    // clears it.
    node->SetTutorialState(true);
    Run();
    EXPECT_FALSE(node->get_TutorialState());
    EXPECT_EQ(node->SubView->get_Selected(), node.get());
    const Ref<platform::Behaviour> menu =
        ModeBehaviourSwitch::get_Instance()->Get(StoryNames::kRendererModeKind);
    ASSERT_TRUE(menu);
    node->SubView->ItemEvent.Invoke(*node);
    EXPECT_EQ(pointer->transform().parent(), &menu->transform());
    EXPECT_TRUE(node->get_TutorialState());
    // Heard once: the handler is gone.
    node->SetTutorialState(false);
    node->SubView->ItemEvent.Invoke(*node);
    EXPECT_FALSE(node->get_TutorialState());
}

TEST_F(StoryNodeFocusTest, AStoppedStepNoLongerHearsTheSubView) {
    Bind(kLine);
    const Ref<StoryNodeView> node = map->Nodes()[1];
    node->SubView = node->gameObject().AddComponent<StoryNodeSubView>();
    Run();
    task.Stop();
    // In the test above the same event sets the tutorial state to true, so a state that stays
    // false shows that Stop removed the handler.
    node->SubView->ItemEvent.Invoke(*node);
    EXPECT_FALSE(node->get_TutorialState());
    EXPECT_NE(pointer->transform().parent(), &map->get_RendererObject()->transform());
}

TEST_F(StoryNodeFocusTest, WithoutTheMapOrAnOpenNodeOneLineAndNoPointer) {
    struct Row {
        bool mapThere;
        const char* line;
    };
    // A fresh step for each row. The first runs with no chapter bound and the map renamed, the
    // second with one completed and one locked node, so neither counts as open.
    for (const Row row : {Row{false, StoryNames::kNoStoryMap}, Row{true, StoryNames::kNoOpenNode}}) {
        if (row.mapThere) {
            Bind({{1, {}, false, true, 0.0f, 0.0f}, {2, {}, true, false, 1.0f, 1.0f}});
            map->gameObject().SetActive(true);
        } else {
            map->gameObject().setName("Elsewhere");
        }
        // Starts after the binding, so messages logged while the map is set up don't enter the
        // count.
        platform::testing::LogCapture log;
        StoryNodeFocusTask step;
        step.Execute();
        step.OnPopupCreated(&pointer->gameObject());
        step.Update();
        int lines = 0;
        // Adds 1 for each message that names the task and ignores other log lines. Three calls on
        // the step must still give one line in total.
        for (const auto& entry : log.entries()) lines += entry.message.find("StoryNodeFocusTask") != std::string::npos;
        EXPECT_EQ(lines, 1) << row.line;
        EXPECT_TRUE(log.contains(row.line));
        EXPECT_FALSE(step.get_Shown());
        EXPECT_EQ(step.get_NodeView(), nullptr);
        step.Stop();
        map->gameObject().setName(StoryNames::kStoryMapObject);
    }
}

TEST_F(StoryNodeFocusTest, ANodeDestroyedWhileTheStepHoldsItIsLetGo) {
    Bind(kLine);
    Run();
    // Destroyed at once, with no tick in between, so the step has to notice the loss when asked.
    // Stop must then cope with a node it can no longer restore.
    platform::Object::DestroyImmediate(&map->Nodes()[1]->gameObject());
    EXPECT_EQ(task.get_NodeView(), nullptr);
    task.Stop();
}

}  // namespace
