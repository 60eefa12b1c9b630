/*
 * Checks how CanvasSortingHelper::SetSorting adds, reuses and removes the canvas and raycaster of
 * an object. The fixture builds one bare object with only a RectTransform, and each test switches
 * sorting on or off and then reads the components back. The optional arguments after the on/off
 * flag choose the raycaster and the sorting order.
 */
#include "game/ui/canvas_sorting_helper.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Canvas;
using platform::GraphicRaycaster;

class CanvasSortingHelperTest : public platform::testing::RuntimeTest {
protected:
    CanvasSortingHelperTest() {
        object = platform::GameObject::Create("Button");
        object->AddComponent<platform::RectTransform>();
    }
    platform::Ref<platform::GameObject> object;
};

TEST_F(CanvasSortingHelperTest, DisablingAnObjectWithoutCanvasOrRaycasterDoesNothing) {
    // Counting every component, not just canvases, also catches a stray component added while
    // switching off.
    const auto componentsBefore = object->GetComponents<platform::Component>().size();
    CanvasSortingHelper::SetSorting(*object, false);
    EXPECT_EQ(object->GetComponents<platform::Component>().size(), componentsBefore);
}

TEST_F(CanvasSortingHelperTest, EnablingAddsAnOverridingCanvasAndTheRaycasterDisablingRemovesBoth) {
    CanvasSortingHelper::SetSorting(*object, true, true, 7);
    const auto canvas = object->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 7);
    EXPECT_TRUE(object->GetComponent<GraphicRaycaster>());

    // The object began without either component, so switching off has to bring it back to that
    // state.
    CanvasSortingHelper::SetSorting(*object, false);
    EXPECT_FALSE(object->GetComponent<GraphicRaycaster>());
    EXPECT_FALSE(object->GetComponent<Canvas>());
}

TEST_F(CanvasSortingHelperTest, WithoutTheRaycasterFlagOnlyACanvasIsAddedAndALiftAgainReusesIt) {
    CanvasSortingHelper::SetSorting(*object, true, false, 3);
    EXPECT_FALSE(object->GetComponent<GraphicRaycaster>());
    CanvasSortingHelper::SetSorting(*object, true, false, 5);
    // Two canvases would mean the second call added one instead of changing the order from 3 to 5.
    ASSERT_EQ(object->GetComponents<Canvas>().size(), 1u);
    EXPECT_EQ(object->GetComponent<Canvas>()->sortingOrder(), 5);
}

}  // namespace
