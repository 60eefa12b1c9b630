/*
 * Drags a cell by feeding it pointer events in screen coordinates. Beginning a drag moves the cell
 * onto the drag layer, stops it from blocking raycasts and takes one drag step before the begin
 * callback; later steps follow the pointer within the axis mode and on the plane of a hovered
 * rectangle. Ending it restores the raycasts and runs the end callback, but leaves the cell on the
 * layer. Without a layer, the begin and the steps do no more than keep the pointer data.
 */
#include "game/ui/list_view_cell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/math/quaternion.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

// A 100 x 50 cell in the middle of a 1280 x 720 screen, with a full-screen drag layer.
class ListViewCellTest : public platform::testing::RuntimeTest {
protected:
    ListViewCellTest() {
        // Comes before the rectangles, whose size and centre the tests work out from 1280 x 720.
        platform::Screen::SetResolution(1280, 720);
        layer = fullScreen("DragLayer");
        panel = fullScreen("Panel");
        Ref<platform::RectTransform> rect =
            GameObject::Create("Cell")->AddComponent<platform::RectTransform>();
        rect->SetParent(panel.get(), false);
        rect->setSizeDelta({100.0f, 50.0f});
        // Zero offset in the full-screen panel puts the cell's centre at (640, 360), the start
        // position the axis tests count on.
        rect->setAnchoredPosition({0.0f, 0.0f});
        group = rect->gameObject().AddComponent<platform::CanvasGroup>();
        cell = rect->gameObject().AddComponent<ListViewCell>();
        cell->DragLayer = layer;
        // The three callbacks write into one list, so the tests can check their order against each
        // other.
        cell->BeginCallback = [this](ListViewCell&) { calls.push_back("begin"); };
        cell->DragCallback = [this](ListViewCell&) { calls.push_back("drag"); };
        cell->EndCallback = [this](ListViewCell&) { calls.push_back("end"); };
        tick();
    }
    ~ListViewCellTest() override {
        // The resolution is global state, so it goes back to the defaults for the tests that run
        // later.
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }

    Ref<platform::RectTransform> fullScreen(const char* name) {
        Ref<platform::RectTransform> rect = GameObject::Create(name)->AddComponent<platform::RectTransform>();
        // Anchors from 0 to 1 with a zero size delta stretch the rectangle over its whole area,
        // whatever the resolution is.
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({1.0f, 1.0f});
        rect->setSizeDelta({0.0f, 0.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
        return rect;
    }

    // Sets the position alone. pointerEnter keeps its default, so such an event hovers over no
    // rectangle unless a test adds one.
    platform::PointerEventData at(Vector2 position) const {
        platform::PointerEventData data;
        data.position = position;
        return data;
    }

    Ref<platform::RectTransform> layer;
    Ref<platform::RectTransform> panel;
    Ref<platform::CanvasGroup> group;
    Ref<ListViewCell> cell;
    std::vector<std::string> calls;
};

TEST_F(ListViewCellTest, BeginLiftsTheCellOntoTheLayerAndStepsBeforeTheBeginCallback) {
    auto press = at({700.0f, 400.0f});
    cell->OnBeginDrag(press);
    // The step comes first, so a begin callback already finds the cell at the pointer.
    EXPECT_EQ(calls, (std::vector<std::string>{"drag", "begin"}));
    EXPECT_EQ(cell->transform().parent(), layer.get());
    EXPECT_EQ(cell->ParentBeforeDrag(), panel.get());
    // While it is dragged, the cell lies right under the pointer and would otherwise catch the
    // raycasts meant for what is below it.
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_TRUE(cell->Dragging());
    EXPECT_NEAR(cell->transform().position().x, 700.0f, 1e-3f);
    EXPECT_NEAR(cell->transform().position().y, 400.0f, 1e-3f);

    auto release = at({710.0f, 420.0f});
    cell->OnEndDrag(release);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FALSE(cell->Dragging());
    EXPECT_EQ(calls.back(), "end");
    EXPECT_EQ(cell->transform().parent(), layer.get());  // putting it back is the list's work
}

TEST_F(ListViewCellTest, WithoutADragLayerOnlyTheEndRuns) {
    cell->DragLayer = nullptr;
    // Starts at false so that both halves show: begin and drag leave it alone, and the end sets it
    // to true even though no drag took hold.
    group->blocksRaycasts = false;
    auto press = at({700.0f, 400.0f});
    cell->OnBeginDrag(press);
    cell->OnDrag(press);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(cell->PointerData().position, Vector2(700.0f, 400.0f));
    EXPECT_EQ(cell->transform().parent(), panel.get());
    cell->OnEndDrag(press);
    EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
    EXPECT_TRUE(group->blocksRaycasts);
}

// An axis mode with the coordinates that are expected to follow the pointer in it.
struct AxisCase {
    int mode;
    bool followsX;
    bool followsY;
};

class ListViewCellAxisTest : public ListViewCellTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(ListViewCellAxisTest, TheAxisModeKeepsTheLockedCoordinates) {
    cell->AxisMode = GetParam().mode;
    // Read before the drag begins, because a locked coordinate must keep this value through the
    // move onto the layer as well.
    const Vector3 start = cell->transform().position();  // (640, 360)
    auto press = at({700.0f, 400.0f});
    cell->OnBeginDrag(press);
    auto move = at({800.0f, 500.0f});
    cell->OnDrag(move);
    const Vector3 now = cell->transform().position();
    // In the horizontal mode, for example, the cell ends at x = 800 with y still 360.
    EXPECT_NEAR(now.x, GetParam().followsX ? 800.0f : start.x, 1e-3f);
    EXPECT_NEAR(now.y, GetParam().followsY ? 500.0f : start.y, 1e-3f);
}

// The last case passes a bare 3 and expects neither coordinate to follow, so the cell stays at
// (640, 360).
INSTANTIATE_TEST_SUITE_P(Modes, ListViewCellAxisTest,
                         ::testing::Values(AxisCase{ListViewCell::kAxisFree, true, true},
                                           AxisCase{ListViewCell::kAxisHorizontalOnly, true, false},
                                           AxisCase{ListViewCell::kAxisVerticalOnly, false, true},
                                           AxisCase{3, false, false}));

TEST_F(ListViewCellTest, AHoveredRectangleBecomesTheDragPlane) {
    Ref<platform::RectTransform> tilted = fullScreen("Tilted");
    tilted->setLocalRotation(platform::Quaternion::Euler({0.0f, 0.0f, 30.0f}));
    auto press = at({700.0f, 400.0f});
    cell->OnBeginDrag(press);
    // Nothing is hovered at the press, so the cell takes the rotation of the unrotated layer. This
    // is the baseline for the 30 degrees below.
    EXPECT_NEAR(cell->transform().eulerAngles().z, 0.0f, 1e-3f);
    auto over = at({640.0f, 360.0f});
    over.pointerEnter = &tilted->gameObject();
    cell->OnDrag(over);
    EXPECT_NEAR(cell->transform().eulerAngles().z, 30.0f, 1e-2f);

    cell->FollowHoveredRect = false;
    cell->OnDrag(over);  // the plane stays the one taken before
    EXPECT_NEAR(cell->transform().eulerAngles().z, 30.0f, 1e-2f);
}

TEST_F(ListViewCellTest, OnlyADropOnAListIsLogged) {
    platform::testing::LogCapture log;
    auto press = at({700.0f, 400.0f});
    cell->OnBeginDrag(press);
    cell->OnEndDrag(press);
    EXPECT_FALSE(log.contains(ListViewCell::kDroppedOn));
    const Ref<GameObject> list = GameObject::Create("CardList");
    // The first drag left the cell on the layer, so this one starts from there instead of from the
    // panel.
    cell->OnBeginDrag(press);
    // Set between the begin and the end of the drag; the end reads it and logs the owner's name
    // after the fixed text.
    cell->DropOwner = list;
    cell->OnEndDrag(press);
    EXPECT_TRUE(log.contains(std::string(ListViewCell::kDroppedOn) + "CardList"));
}

}  // namespace
