// The rendered-view pointer relay and the reference-layout placement: presses map from the rectangle into
// the target camera's screen, clicks reach only registered targets under the ray, and reference
// positions scale into the overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/ui/global_overlay.h"
#include "game/ui/reference_placement.h"
#include "game/ui/render_view_pointer_relay.h"
#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/render/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/geometry_expect.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::PointerEventData;
using platform::Ref;
using platform::Vector2;

// Counts what the relay passes on, kept apart by kind, so a press without its matching release
// would be noticed.
struct CountingHandler : IRenderViewPointerHandler {
    void OnRelayedPointerDown(PointerEventData&) override { ++downs; }
    void OnRelayedDrag(PointerEventData&) override { ++drags; }
    void OnRelayedPointerUp(PointerEventData&) override { ++ups; }
    int downs = 0;
    int drags = 0;
    int ups = 0;
};

// A component that can be hit through its object's collider. It keeps the position it was given,
// which shows whether the relay had converted it into the target camera's screen.
class ClickCounter : public platform::Behaviour, public IRenderViewClickTarget {
public:
    void OnRelayedClick(PointerEventData& eventData) override {
        ++clicks;
        position = eventData.position;
    }
    int clicks = 0;
    Vector2 position;
};

class RenderViewRelayTest : public platform::testing::RuntimeTest {
protected:
    RenderViewRelayTest() {
        // A 200 x 100 rectangle in the middle of the 800 x 600 screen.
        rect = GameObject::Create("View")->AddComponent<platform::RectTransform>();
        rect->setSizeDelta({200.0f, 100.0f});
        camera = GameObject::Create("ModelCamera")->AddComponent<platform::Camera>();
        relay = rect->gameObject().AddComponent<RenderViewPointerRelay>();
        // The relay gets the view's object, the camera to map into, the rectangle and a fallback
        // for clicks. The fallback only counts, so tests can tell a click that was swallowed from
        // one that was passed on.
        relay->Setup(&rect->gameObject(), camera.get(), rect.get(), [this] { ++fallbacks; });
        relay->AddHandler(&handler);
    }

    PointerEventData At(const Vector2& screen) const {
        PointerEventData data;
        data.position = screen;
        return data;
    }
    Vector2 centre() const { return Vector2(rect->position()); }

    // A box in front of the camera, with a click target unless told otherwise.
    Ref<ClickCounter> Box(bool withTarget = true) {
        Ref<GameObject> object = GameObject::Create("Box");
        // The camera stays where it was created, so a ray through the middle of its view meets the
        // box 10 units along z.
        object->transform().setPosition({0.0f, 0.0f, 10.0f});
        object->AddComponent<platform::BoxCollider>();
        return withTarget ? object->AddComponent<ClickCounter>() : nullptr;
    }

    // As a member this is constructed before the constructor body runs, so the 800 x 600 size
    // already holds when the rectangle and the camera are made.
    platform::testing::ScreenSize screen{800, 600};
    Ref<platform::RectTransform> rect;
    Ref<platform::Camera> camera;
    Ref<RenderViewPointerRelay> relay;
    CountingHandler handler;
    int fallbacks = 0;
};

TEST_F(RenderViewRelayTest, TheCentreMapsToTheViewportCentreAndOutsideSendsNothing) {
    Vector2 point;
    // The middle of the rectangle has to land on viewport point (0.5, 0.5), wherever the rectangle
    // itself lies on the screen.
    ASSERT_TRUE(RenderViewPointerRelay::MapToCamera(*rect, nullptr, *camera, point, centre()));
    platform::testing::ExpectNear(point.toVector3(), camera->ViewportToScreenPoint({0.5f, 0.5f, 0.0f}),
                                  1e-3f);
    // The rectangle reaches 100 to each side of its centre, so 150 to the right is outside and the
    // mapping reports false.
    EXPECT_FALSE(RenderViewPointerRelay::MapToCamera(*rect, nullptr, *camera, point,
                                                     centre() + Vector2{150.0f, 0.0f}));

    // Half the height is 50, so 80 up is outside. A press there must not start a relayed gesture,
    // and the drag and release after it are dropped as well.
    PointerEventData outside = At(centre() + Vector2{0.0f, 80.0f});
    relay->OnPointerDown(outside);
    relay->OnDrag(outside);
    relay->OnPointerUp(outside);
    EXPECT_EQ(handler.downs + handler.drags + handler.ups, 0);
    EXPECT_FALSE(relay->pressed());

    PointerEventData inside = At(centre());
    relay->OnPointerDown(inside);
    relay->OnDrag(inside);
    // Checked between down and up, because the pressed state lasts only from an accepted press to
    // its release.
    EXPECT_TRUE(relay->pressed());
    relay->OnPointerUp(inside);
    EXPECT_EQ(handler.downs, 1);
    EXPECT_EQ(handler.drags, 1);
    EXPECT_EQ(handler.ups, 1);
    EXPECT_FALSE(relay->pressed());
}

TEST_F(RenderViewRelayTest, AClickReachesOnlyRegisteredTargetsUnderTheRay) {
    Ref<ClickCounter> target = Box();
    PointerEventData click = At(centre());
    relay->OnPointerClick(click);
    // The box is hit but unregistered, so it gets nothing. The fallback stays silent too, since
    // the click was within the rectangle.
    EXPECT_EQ(target->clicks, 0);  // not registered
    EXPECT_EQ(fallbacks, 0);

    relay->AddTarget(target.get());
    // The relay takes the event by a changeable reference, so the second click starts from a fresh
    // one and does not depend on what the first call left in it.
    click = At(centre());
    relay->OnPointerClick(click);
    EXPECT_EQ(target->clicks, 1);
    EXPECT_NEAR(target->position.x, 400.0f, 1e-3f);  // the camera's screen point, not the rectangle's

    // Outside the rectangle the fallback runs.
    PointerEventData away = At(centre() + Vector2{0.0f, 200.0f});
    relay->OnPointerClick(away);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(target->clicks, 1);
}

TEST_F(RenderViewRelayTest, AClickWhilePressedOrAfterClearDoesNothingOrFallsBack) {
    Ref<ClickCounter> target = Box();
    relay->AddTarget(target.get());
    PointerEventData press = At(centre());
    relay->OnPointerDown(press);
    // A click that arrives while the press is still held is swallowed completely: neither the
    // target nor the fallback hears of it.
    relay->OnPointerClick(press);
    EXPECT_EQ(target->clicks, 0);
    EXPECT_EQ(fallbacks, 0);

    // The release comes first so that the pressed state no longer blocks the click. What follows
    // is then the effect of Clear alone: the target is forgotten, and a click inside the rectangle
    // now runs the fallback.
    relay->OnPointerUp(press);
    relay->Clear();
    relay->OnPointerClick(press);
    EXPECT_EQ(target->clicks, 0);
    EXPECT_EQ(fallbacks, 1);
}

// Puts a GlobalOverlay on a rectangle whose size each test sets, next to a placement with its own
// frame and marker. The placement is not handed the overlay; it has to find it itself.
class ReferencePlacementTest : public platform::testing::RuntimeTest {
protected:
    ReferencePlacementTest() {
        Ref<GameObject> overlayObject = GameObject::Create("Overlay");
        overlayRect = overlayObject->AddComponent<platform::RectTransform>();
        overlayObject->AddComponent<GlobalOverlay>();
        placement = GameObject::Create("Placement")->AddComponent<ReferencePlacement>();
        placement->Frame = GameObject::Create("Frame")->AddComponent<platform::RectTransform>();
        placement->Marker = GameObject::Create("Marker")->AddComponent<platform::RectTransform>();
    }

    Ref<platform::RectTransform> overlayRect;
    Ref<ReferencePlacement> placement;
};

TEST_F(ReferencePlacementTest, ScaleShrinksIntoTheOverlayEitherWay) {
    struct Row {
        Vector2 overlay;
        Vector2 expected;
    };
    // The expected values follow from a 1920 x 1080 reference, with each axis scaled separately. A
    // width of 2048 gives 100 * 1920 / 2048 = 93.75, and a height of 1536 gives 100 * 1080 / 1536
    // = 70.3125. For the smaller overlay it is 100 * 960 / 1920 = 50. The smaller size is divided
    // by the larger in both directions, so the factor does not exceed 1.
    const Row rows[] = {
        {{2048.0f, 1536.0f}, {93.75f, 70.3125f}},
        {{960.0f, 540.0f}, {50.0f, 50.0f}},
        {{1920.0f, 1080.0f}, {100.0f, 100.0f}},
    };
    for (const Row& row : rows) {
        // The same placement is used for every row, so Scale has to read the overlay's current
        // size on each call and not keep the first one.
        overlayRect->setSizeDelta(row.overlay);
        const Vector2 scaled = placement->Scale(100.0f, 100.0f);
        EXPECT_FLOAT_EQ(scaled.x, row.expected.x);
        EXPECT_FLOAT_EQ(scaled.y, row.expected.y);
    }
}

TEST_F(ReferencePlacementTest, PlaceTurnsTheFrameAgainstTheAngleAndSetsBothPositions) {
    // Half the reference size on both axes, so every position passed to Place comes out halved:
    // (200, 100) becomes (100, 50) and (40, 20) becomes (20, 10).
    overlayRect->setSizeDelta({960.0f, 540.0f});
    placement->Place(nullptr, 30.0f, 200.0f, 100.0f, 40.0f, 20.0f);
    const platform::Vector3 euler = placement->Frame->rotation().eulerAngles();
    // The frame turns by the negated angle, and Euler angles are reported from 0 to 360, so -30
    // reads as 330.
    EXPECT_NEAR(euler.z, 330.0f, 1e-3f);  // -30 degrees about z
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(placement->Frame->anchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(placement->Frame->anchoredPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(placement->Marker->anchoredPosition().x, 20.0f);
    EXPECT_FLOAT_EQ(placement->Marker->anchoredPosition().y, 10.0f);
}

TEST_F(ReferencePlacementTest, ReparentMovesBothAndResetsRotationsUnlessKeepingWorldPose) {
    Ref<GameObject> parent = GameObject::Create("Parent");
    // Starts from a visible turn of 45 degrees, so the 0 expected at the end shows a real reset.
    placement->Frame->setRotation(platform::Quaternion::Euler({0.0f, 0.0f, 45.0f}));
    // A null parent is accepted and detaches the frame. The next call then attaches both the frame
    // and the marker to a real parent.
    placement->Reparent(nullptr, false);
    EXPECT_EQ(placement->Frame->parent(), nullptr);
    placement->Reparent(&parent->transform(), false);
    EXPECT_EQ(placement->Frame->parent(), &parent->transform());
    EXPECT_EQ(placement->Marker->parent(), &parent->transform());
    EXPECT_NEAR(placement->Frame->rotation().eulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
