/*
 * Checks a scrollable map of nodes: where nodes are placed by level, how links join them, how
 * selection works and how far the content can be moved. Positions and offsets are anchor fractions
 * of the view, so a shift of 1 is one whole view size. The fixture makes node and link templates
 * and a map with a content child; tests either add nodes one by one and call the layout, or run
 * the bulk build. That build also starts a timed glide, so offsets are read after enough frames
 * have passed.
 */
#include "game/ui/ui_scroll_list_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/node_link_line.h"
#include "game/ui/node_map_data.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;

// Being an Object lets the data be held by Ref, and NodeMapData supplies the level and the links.
// The links are public and filled after construction, because they point at other entries that
// must exist first.
class NodeData : public platform::Object, public NodeMapData {
public:
    explicit NodeData(int level) : level_(level) {}
    int NodeLevel() const override { return level_; }
    std::vector<Ref<platform::Object>> LinkedNodeData() const override { return links; }
    std::vector<Ref<platform::Object>> links;

private:
    int level_;
};

class TestNode : public ListGroupItemView {};

class TestMap : public UIScrollListView<TestNode> {
public:
    std::vector<Ref<TestNode>> focused;

protected:
    // Records the node and then calls the base, so that a test sees the order of focus calls
    // without replacing what focusing does.
    void FocusItem(TestNode& node) override {
        focused.emplace_back(&node);
        UIScrollListView<TestNode>::FocusItem(node);
    }
};

class UIScrollListViewTest : public platform::testing::RuntimeTest {
protected:
    UIScrollListViewTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        registry.add<TestNode>("TestNode").base<ListGroupItemView>();

        Ref<GameObject> prototype = GameObject::Create("Node");
        prototype->AddComponent<platform::RectTransform>();
        nodeTemplate = prototype->AddComponent<TestNode>();
        Ref<GameObject> linkPrototype = GameObject::Create("Link");
        linkPrototype->AddComponent<NodeLinkLine>();

        Ref<GameObject> view = GameObject::Create("Map");
        view->AddComponent<platform::RectTransform>();
        map = view->AddComponent<TestMap>();
        Ref<GameObject> content = GameObject::Create("Content");
        map->Content = content->AddComponent<platform::RectTransform>();
        map->Content->SetParent(&view->transform(), false);
        // The link template carries the line component as well as the view, so each link made from
        // it has a NodeLinkLine to check.
        map->LinkPrefab = linkPrototype->AddComponent<NodeLinkView>();
        map->SetNodeTemplate(nodeTemplate);
    }

    // Content anchors at offset zero, as the bulk build takes them.
    void setContent(Vector2 min, Vector2 max) {
        map->Content->setAnchorMin(min);
        map->Content->setAnchorMax(max);
        // An empty build creates no nodes but takes the anchors just set as the base. A tick is a
        // quarter second, so the three below outlast the half-second glide.
        map->SetItems({}, 0, true);
        tick(3);  // the build's glide to the centre
    }

    // Appends one node. The data is passed by address and belongs to the test, so it has to stay
    // alive as long as the map uses it.
    Ref<TestNode> add(NodeData& data) { return map->AddItem(nodeTemplate, &data, -1); }

    Ref<TestNode> nodeTemplate;
    Ref<TestMap> map;
};

TEST_F(UIScrollListViewTest, NodesSpreadAcrossTheWidthAndStackUpByLevel) {
    NodeData root(0), a(1), b(1), c(1);
    for (NodeData* data : {&root, &a, &b, &c}) add(*data);
    EXPECT_EQ(map->MaximumLevel(), 1);
    ASSERT_EQ(map->RootNodes().size(), 1u);
    map->LayoutNodes();
    const std::vector<Ref<TestNode>> nodes = map->Nodes();
    // A row of n nodes is divided into n equal slots with a node in the middle of each: for three
    // nodes (0.5 / 3, 1.5 / 3, 2.5 / 3). The height is level over maximum level, so level 0 sits
    // at 0 and level 1 at 1.
    const float expectedX[] = {0.5f, 1.0f / 6.0f, 0.5f, 5.0f / 6.0f};
    const float expectedY[] = {0.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_NEAR(nodes[i]->RectTransform->anchorMin().x, expectedX[i], 1e-6f) << i;
        EXPECT_NEAR(nodes[i]->RectTransform->anchorMax().y, expectedY[i], 1e-6f) << i;
    }

    // Margins are totals, split evenly between both sides. Horizontally 0.4 leaves 0.2 to 0.8, and
    // the first of three slots, each 0.2 wide, has its middle at 0.2 + 0.1 = 0.3. Vertically 0.2
    // leaves 0.1 to 0.9.
    map->HorizontalMargin = 0.4f;
    map->VerticalMargin = 0.2f;
    map->LayoutNodes();
    EXPECT_NEAR(nodes[1]->RectTransform->anchorMin().x, 0.2f + 0.1f, 1e-6f);
    EXPECT_NEAR(nodes[0]->RectTransform->anchorMin().y, 0.1f, 1e-6f);
    EXPECT_NEAR(nodes[1]->RectTransform->anchorMin().y, 0.9f, 1e-6f);
}

TEST_F(UIScrollListViewTest, WithEveryNodeAtLevelZeroAllSitOnTheBottomRow) {
    NodeData a(0), b(0);
    add(a);
    add(b);
    map->VerticalMargin = 0.2f;
    // The maximum level is 0 here, so level over maximum would divide zero by zero. The row must
    // come out at the bottom margin, 0.2 / 2 = 0.1.
    map->LayoutNodes();
    for (const Ref<TestNode>& node : map->Nodes())
        EXPECT_NEAR(node->RectTransform->anchorMin().y, 0.1f, 1e-6f);
}

// A drag and the offset it may reach, both in view fractions. Axis 0 scrolls horizontally, 1
// vertically and 2 both ways; another value does not scroll.
struct DragCase {
    const char* name;
    int axis;
    Vector2 delta;   // content offset asked for
    Vector2 offset;  // content offset reached
};

class UIScrollListViewDragTest : public UIScrollListViewTest,
                                 public ::testing::WithParamInterface<DragCase> {};

TEST_P(UIScrollListViewDragTest, TheContentKeepsCoveringTheView) {
    const DragCase& c = GetParam();
    map->ScrollAxis = c.axis;
    // Centred content needs no shift, so it has 0.5 of reach on each side. A drag of 0.8 to the
    // right would put the left edge at 0.3 inside the view; it stops at 0.5, where that edge is at
    // 0.
    setContent({-0.5f, -0.5f}, {1.5f, 1.5f});  // twice the view, centred
    const Vector2 start = map->Offset();
    // DragBy multiplies by the sensitivity, so dividing first makes the case's delta the offset
    // that is asked for.
    map->DragBy(c.delta / map->DragSensitivity);
    EXPECT_NEAR(map->Offset().x - start.x, c.offset.x, 1e-5f);
    EXPECT_NEAR(map->Offset().y - start.y, c.offset.y, 1e-5f);
    EXPECT_NEAR(map->Content->anchorMin().x, map->BaseAnchorMin().x + map->Offset().x, 1e-5f);
    EXPECT_LE(map->Content->anchorMin().x, 0.0f);
    EXPECT_GE(map->Content->anchorMax().x, 1.0f);
}

// Each axis is cut on its own: in the BothAxes case y stops at 0.5 of the wanted 0.6, while x gets
// its full -0.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIScrollListViewDragTest,
    ::testing::Values(DragCase{"WithinReach", 0, {0.3f, 0.3f}, {0.3f, 0.0f}},
                      DragCase{"UncoveringTheLeftEdgeIsCut", 0, {0.8f, 0.0f}, {0.5f, 0.0f}},
                      DragCase{"UncoveringTheRightEdgeIsCut", 0, {-0.9f, 0.0f}, {-0.5f, 0.0f}},
                      DragCase{"VerticalOnlyIgnoresAHorizontalDrag", 1, {0.3f, 0.0f}, {0.0f, 0.0f}},
                      DragCase{"VerticalOnlyCutsAtTheTop", 1, {0.0f, -0.7f}, {0.0f, -0.5f}},
                      DragCase{"BothAxes", 2, {-0.2f, 0.6f}, {-0.2f, 0.5f}},
                      DragCase{"AnyOtherAxisDoesNotScroll", 7, {0.2f, 0.2f}, {0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(UIScrollListViewTest, APointerDragMovesTheContentByTheScreenFractionTimesTheSensitivity) {
    map->ScrollAxis = UIScrollListViewBase::kScrollHorizontal;
    // The content is three views wide and centred, which leaves one view width of travel to each
    // side, so the limit does not interfere with this drag.
    setContent({-1.0f, 0.0f}, {2.0f, 1.0f});
    const float start = map->Offset().x;
    platform::PointerEventData pointer;
    // The pointer delta is in pixels. One hundredth of the screen width becomes 0.01 before the
    // sensitivity is applied.
    pointer.delta = {platform::Screen::width() * 0.01f, 0.0f};
    map->OnDrag(pointer);
    EXPECT_NEAR(map->Offset().x - start, 0.01f * map->DragSensitivity, 1e-5f);
}

TEST_F(UIScrollListViewTest, ScrollingToTheCentreKeepsTheOffsetAndFinishesAfterTheGlide) {
    setContent({0.0f, 0.0f}, {1.0f, 1.0f});
    int finished = 0;
    // Added after setContent, so the end of the build's own glide is not counted.
    map->ScrollFinished.Add([&] { ++finished; });
    // The content equals the view and its centre is already in place. The glide still runs its
    // full time and reports its end once, so callers can wait for it even when nothing moves.
    map->ScrollTo(0.5f, 0.5f);
    tick();  // a quarter second of the half-second glide
    EXPECT_EQ(finished, 0);
    tick(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(map->Offset(), Vector2::zero());
}

TEST_F(UIScrollListViewTest, ScrollingToAPointBringsItToTheViewCentre) {
    map->ScrollAxis = UIScrollListViewBase::kScrollBoth;
    setContent({0.0f, 0.0f}, {2.0f, 2.0f});  // the build glides its centre (1, 1) to (0.5, 0.5)
    EXPECT_NEAR(map->Offset().x, -0.5f, 1e-5f);
    // The arguments are fractions of the content: 0.75 and 0.25 of a size of 2 give (1.5, 0.5).
    // Bringing that to (0.5, 0.5) needs an offset of (-1, 0), at which the content spans -1 to 1
    // in x and just covers the view.
    map->ScrollTo(0.75f, 0.25f);  // content point (1.5, 0.5)
    tick(3);
    EXPECT_NEAR(map->Offset().x, -1.0f, 1e-5f);
    EXPECT_NEAR(map->Offset().y, 0.0f, 1e-5f);
}

TEST_F(UIScrollListViewTest, LinksJoinShownNodesOnlyAndDrawBehindThem) {
    NodeData a(0), b(1), hidden(1);
    // The hidden entry is linked but never added to the map, so it has no node, and one link is
    // made instead of two.
    a.links = {&b, &hidden};
    const Ref<TestNode> nodeA = add(a);
    const Ref<TestNode> nodeB = add(b);
    const Ref<GameObject> stage = GameObject::Create("Stage");
    // Set before the layout, so that the link made there carries the reference on to its line
    // component.
    map->set_SceneReference(stage);
    map->LayoutItems();
    ASSERT_EQ(map->Links().size(), 1u);
    const Ref<NodeLinkView> link = map->Links().front();
    EXPECT_EQ(link->Source, nodeA);
    EXPECT_EQ(link->Target, nodeB);
    // Siblings draw in order, so a link at place 0 is drawn before the nodes and lies behind them.
    EXPECT_EQ(link->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(nodeA->transform().parent(), map->Content.get());
    // The two lists run in opposite directions: Children of the link's target holds the source
    // node, while ShownChildren of the source holds the target. The link view itself is kept by
    // the source.
    EXPECT_EQ(nodeB->Children.size(), 1u);
    EXPECT_EQ(nodeB->Children.front().get(), nodeA.get());
    EXPECT_EQ(nodeA->ShownChildren.front().get(), nodeB.get());
    EXPECT_EQ(nodeA->ChildViews.front().get(), link.get());
    EXPECT_TRUE(nodeB->ShownChildren.empty());
    EXPECT_EQ(link->gameObject().GetComponent<NodeLinkLine>()->SceneReference.get(), stage.get());
}

TEST_F(UIScrollListViewTest, ClicksRaiseTheEventAndExclusiveSelectionClearsTheOthers) {
    NodeData a(0), b(0);
    const Ref<TestNode> nodeA = add(a);
    const Ref<TestNode> nodeB = add(b);
    std::vector<TestNode*> clicked;
    map->ItemEvent.Add([&](TestNode& node) { clicked.push_back(&node); });
    map->ExclusiveSelection = true;
    // Selecting directly raises no event, so the click on the other node is the only entry in the
    // log.
    nodeA->Selected().set_Value(true);
    nodeB->OnClick();
    EXPECT_EQ(clicked, (std::vector<TestNode*>{nodeB.get()}));
    EXPECT_FALSE(nodeA->Selected().get_Value());

    // SelectByData respects Clickable: the matching node is found but stays unselected.
    nodeA->Clickable = false;
    map->SelectByData(&a);
    EXPECT_FALSE(nodeA->Selected().get_Value());
    map->SelectByData(&b);
    EXPECT_TRUE(nodeB->Selected().get_Value());
}

TEST_F(UIScrollListViewTest, SettingTheLevelFocusesItsFirstNode) {
    NodeData a(0), b(1), c(1);
    add(a);
    const Ref<TestNode> first = add(b);
    add(c);
    // Both b and c are on level 1, and b was added first, so it gets the focus.
    map->SetCurrentLevel(1);
    EXPECT_EQ(map->CurrentLevel(), 1);
    ASSERT_EQ(map->focused.size(), 1u);
    EXPECT_EQ(map->focused.front(), first);
    // No node has level 5, so nothing is focused and the log keeps its single entry.
    map->SetCurrentLevel(5);
    EXPECT_EQ(map->focused.size(), 1u);
}

TEST_F(UIScrollListViewTest, TheBulkBuildMakesANodePerSlotAndGlidesToTheCentre) {
    map->Content->setAnchorMin({0.0f, 0.0f});
    map->Content->setAnchorMax({1.0f, 3.0f});
    NodeData a(0), b(2);
    // Three slots for two entries; the maximum level comes from b, which is at level 2.
    map->SetItems({&a, &b}, 3, true);
    ASSERT_EQ(map->get_Count(), 3);
    EXPECT_FALSE(map->Nodes()[2]->Data());  // the missing element: a node without data
    EXPECT_EQ(map->MaximumLevel(), 2);
    EXPECT_EQ(map->ContentRect(), platform::Rect(0.0f, 0.0f, 1.0f, 3.0f));
    for (const Ref<TestNode>& node : map->Nodes()) EXPECT_EQ(node->transform().parent(), map->Content.get());
    tick(3);
    // The content is three views tall with its centre at 1.5, so reaching 0.5 takes an offset of
    // -1.
    EXPECT_NEAR(map->Offset().y, -1.0f, 1e-5f);

    map->SetItems({&b}, 0, true);
    // The old nodes are destroyed with the frame, so the child count is right only after this
    // tick.
    tick();
    EXPECT_EQ(map->get_Count(), 1);
    EXPECT_EQ(map->MaximumLevel(), 2);
    // The remaining node is at level 2 and therefore not a root, so a map can have nodes and no
    // root at all.
    EXPECT_TRUE(map->RootNodes().empty());
    EXPECT_EQ(map->Content->childCount(), 1);
}

}  // namespace
