/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a
 * rectangle, both directly on an 800 x 600 screen and inside a parent rectangle. The rect() helper
 * builds each case from a Layout, and ExpectCorners compares the resulting world corners. Later
 * tests change a parent, a pivot, a size or the parenting and read the corners again straight
 * away, so the values must follow without a tick or a layout pass.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "tests/platform/core/geometry_expect.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Rect;
using platform::RectTransform;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;
using platform::testing::ExpectNear;

// Takes edges and checks all four corners in the order GetWorldCorners returns them, clockwise
// from the bottom-left. Every corner is expected at z = 0, so it suits flat, unrotated rectangles.
void ExpectCorners(const RectTransform& rect, float left, float bottom, float right, float top) {
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    ExpectNear(corners[0], {left, bottom, 0.0f});
    ExpectNear(corners[1], {left, top, 0.0f});
    ExpectNear(corners[2], {right, top, 0.0f});
    ExpectNear(corners[3], {right, bottom, 0.0f});
}

// The tests fill this by position, so reordering the fields would silently swap values of the same
// type.
struct Layout {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
};

class RectTransformTest : public platform::testing::RuntimeTest {
protected:
    // A rectangle without a parent is laid out in this screen size.
    platform::testing::ScreenSize screen{800, 600};

    Ref<RectTransform> rect(const std::string& name, const Layout& layout, RectTransform* parent = nullptr) {
        Ref<RectTransform> r = GameObject::Create(name)->AddComponent<RectTransform>();
        // The parent comes first, so that the values set below are applied relative to it.
        if (parent) r->SetParent(parent, false);
        r->setAnchorMin(layout.anchorMin);
        r->setAnchorMax(layout.anchorMax);
        r->setPivot(layout.pivot);
        r->setSizeDelta(layout.sizeDelta);
        r->setAnchoredPosition(layout.anchoredPosition);
        return r;
    }

    // 400 x 400, centred on (200, 200) of the screen.
    Ref<RectTransform> panel() {
        return rect("panel", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {400, 400}});
    }
};

// Adding a RectTransform swaps the object's transform for the new component while its parent and
// local position carry over. Code must ask for transform() again afterwards. A second AddComponent
// returns the existing one.
TEST_F(RectTransformTest, ReplacesThePlainTransform) {
    Ref<GameObject> parent = GameObject::Create("parent");
    Ref<GameObject> object = GameObject::Create("object");
    object->transform().SetParent(&parent->transform());
    object->transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    Ref<RectTransform> r = object->AddComponent<RectTransform>();
    EXPECT_EQ(&object->transform(), r.get());
    EXPECT_EQ(object->GetComponent<RectTransform>(), r);
    EXPECT_EQ(r->parent(), &parent->transform());
    EXPECT_EQ(r->localPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(object->AddComponent<RectTransform>(), r);
}

TEST_F(RectTransformTest, LaysOutInTheParentRectangleOrOnTheScreen) {
    struct Row {
        const char* name;
        bool underPanel;
        Layout layout;
        Rect localRect;
        float left, bottom, right, top;
    };
    // The local rectangle is measured from the pivot, the corners from the screen. For the margin
    // row the size is 800 - 20 by 600 - 20, so with a central pivot it starts at (-390, -290) and
    // lands at (10, 10). For the last row, the pivot sits at (200, 200 + 10) and the size is 400 -
    // 100 by 30, giving 50 to 350 and 195 to 225.
    const Row rows[] = {
        {"pinned bottom-left on the screen",
         false,
         {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {200, 100}},
         {0, 0, 200, 100},
         100,
         50,
         300,
         150},
        {"stretched over the screen with a margin",
         false,
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}},
         {-390, -290, 780, 580},
         10,
         10,
         790,
         590},
        {"pinned top-right in the panel",
         true,
         {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}},
         {-50, -50, 50, 50},
         350,
         350,
         400,
         400},
        {"stretched across the panel's middle",
         true,
         {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 10}, {-100, 30}},
         {-150, -15, 300, 30},
         50,
         195,
         350,
         225},
    };
    Ref<RectTransform> container = panel();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ref<RectTransform> r = rect(row.name, row.layout, row.underPanel ? container.get() : nullptr);
        EXPECT_EQ(r->rect(), row.localRect);
        EXPECT_EQ(r->anchoredPosition(), row.layout.anchoredPosition);
        ExpectCorners(*r, row.left, row.bottom, row.right, row.top);
    }
}

TEST_F(RectTransformTest, ReshapingKeepsAnchoredPositionsBelow) {
    Ref<RectTransform> container = panel();
    Ref<RectTransform> corner =
        rect("corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}}, container.get());
    Ref<RectTransform> fill = rect("fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, corner.get());
    // The panel grows to the right and up about its centre: the corner follows its top-right.
    container->setSizeDelta({600, 500});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
    // The panel's top-right is now (200 + 300, 200 + 250) = (500, 450); the offset of -10 puts the
    // corner's pivot at (490, 440).
    ExpectCorners(*corner, 440, 390, 490, 440);
    // The corner grows: the rectangle that fills it grows with it.
    corner->setSizeDelta({80, 60});
    ExpectCorners(*fill, 410, 380, 490, 440);
    // A new pivot keeps the anchored position, so the rectangle moves.
    corner->setPivot({0, 0});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
    // The pivot point stays at (490, 440) but is now the bottom-left of the 80 x 60 rectangle
    // instead of its top-right.
    ExpectCorners(*corner, 490, 440, 570, 500);
    ExpectCorners(*fill, 490, 440, 570, 500);
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPositionOrTheWorldPosition) {
    Ref<RectTransform> container = panel();
    Ref<RectTransform> moved = rect("moved", {{0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 10}});
    moved->SetParent(container.get(), false);
    EXPECT_EQ(moved->anchoredPosition(), Vector2(30, 40));
    ExpectCorners(*moved, 30, 40, 40, 50);  // the panel's bottom-left is the screen's
    container->setAnchoredPosition({300, 300});
    // A 400 wide panel centred on 300 begins at 100, so the child's (30, 40) becomes (130, 140).
    ExpectCorners(*moved, 130, 140, 140, 150);
    // With true the world position is kept and the anchored position is worked out anew, here
    // against the screen's bottom-left.
    moved->SetParent(nullptr, true);
    ExpectCorners(*moved, 130, 140, 140, 150);
    EXPECT_EQ(moved->anchoredPosition(), Vector2(130, 140));
}

TEST_F(RectTransformTest, WorldCornersFollowRotationAndScale) {
    Ref<RectTransform> r = rect("turned", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {40, 20}});
    r->setLocalRotation(Quaternion::AngleAxis(90.0f, {0, 0, 1}));
    r->setLocalScale({2, 2, 1});
    const std::array<Vector3, 4> corners = r->GetWorldCorners();
    // Bottom-left (-20, -10) doubled and turned a quarter anticlockwise: (20, -40) from the centre.
    ExpectNear(corners[0], {120.0f, 60.0f, 0.0f});
    // The opposite corner (20, 10) doubles to (40, 20) and turns to (-20, 40), again added to the
    // centre (100, 100).
    ExpectNear(corners[2], {80.0f, 140.0f, 0.0f});
}

}  // namespace
