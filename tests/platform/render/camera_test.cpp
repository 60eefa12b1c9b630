/*
 * Checks how a camera converts between world, screen and viewport space, how it picks its aspect,
 * and which cameras the static lookups return. The fixture sets an 800 x 600 screen and puts
 * cameras on new objects, so expected pixels follow from plain geometry. Conversions are compared
 * with worked positions and then sent out and back through the inverse call. The camera list and
 * the main camera are static state that enabling, activation, destruction and a restart alter, so
 * the steps of those tests depend on their order.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "tests/platform/core/geometry_expect.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Camera;
using platform::GameObject;
using platform::Object;
using platform::Quaternion;
using platform::Ray;
using platform::Ref;
using platform::Screen;
using platform::Vector3;
using platform::testing::ExpectNear;

class CameraTest : public platform::testing::RuntimeTest {
protected:
    platform::testing::ScreenSize screen{800, 600};

    // Puts a camera on a new, unparented object, so a test starts from the default pose: at the
    // origin, looking along +z.
    Ref<Camera> camera(const std::string& name = "camera") {
        return GameObject::Create(name)->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, PerspectiveMapsTheViewFrustumOntoTheScreen) {
    Ref<Camera> cam = camera();
    EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
    // Half the view's height at depth 10 is 10 · tan 30° = 5.77, and the 4:3 aspect makes the half
    // width 7.70. A point at those offsets must land exactly on the screen's corner.
    const float halfHeight = 10.0f * std::tan(30.0f * Quaternion::kDegToRad);  // 60 degrees vertical
    const float halfWidth = halfHeight * 800.0f / 600.0f;
    // The z that comes back is the distance along the view in world units, here 10, not a
    // normalised depth. The inverse conversions rely on it.
    ExpectNear(cam->WorldToScreenPoint({0.0f, 0.0f, 10.0f}), {400.0f, 300.0f, 10.0f});
    ExpectNear(cam->WorldToScreenPoint({halfWidth, halfHeight, 10.0f}), {800.0f, 600.0f, 10.0f});
    ExpectNear(cam->WorldToScreenPoint({-halfWidth, -halfHeight, 10.0f}), {0.0f, 0.0f, 10.0f});

    const Ray centre = cam->ScreenPointToRay({400.0f, 300.0f, 0.0f});
    // The ray starts 0.3 in front of the camera, not at its position, so distances along it are
    // measured from there.
    ExpectNear(centre.origin, {0.0f, 0.0f, 0.3f});
    ExpectNear(centre.direction, {0.0f, 0.0f, 1.0f});
    // A corner ray runs from the camera's position through the frustum's corner.
    const Ray corner = cam->ScreenPointToRay({800.0f, 600.0f, 0.0f});
    // GetPoint takes a distance from the ray's origin. Passing the length from that origin to the
    // frustum's corner reaches the corner only if the direction has unit length and the right
    // heading.
    ExpectNear(corner.GetPoint((Vector3{halfWidth, halfHeight, 10.0f} - corner.origin).magnitude()),
               {halfWidth, halfHeight, 10.0f});
}

TEST_F(CameraTest, OrthographicKeepsSizeWithDepth) {
    Ref<Camera> cam = camera();
    cam->setOrthographic(true);
    // The orthographic size is half the view's height. With the camera at y = 2 the view reaches
    // from y = -3 to y = 7, and its half width is 5 · 4/3 = 6.67.
    cam->setOrthographicSize(5.0f);
    cam->transform().setPosition({1.0f, 2.0f, 0.0f});
    const float halfWidth = 5.0f * 800.0f / 600.0f;
    ExpectNear(cam->WorldToScreenPoint({1.0f + halfWidth, 7.0f, 3.0f}), {800.0f, 600.0f, 3.0f});
    // A hundred times deeper than the point above, with the same x and y on screen: no division by
    // depth takes place.
    ExpectNear(cam->WorldToScreenPoint({1.0f + halfWidth, 7.0f, 300.0f}), {800.0f, 600.0f, 300.0f});

    const Ray ray = cam->ScreenPointToRay({0.0f, 0.0f, 0.0f});
    // Pixel (0, 0) shifts the ray's origin to the view's lower left corner, while the direction
    // stays that of the view. In perspective it is the direction that varies with the pixel.
    ExpectNear(ray.origin, {1.0f - halfWidth, -3.0f, 0.3f});
    ExpectNear(ray.direction, {0.0f, 0.0f, 1.0f});
}

TEST_F(CameraTest, ConversionsFollowThePoseAndRoundTrip) {
    struct Row {
        const char* name;
        bool orthographic;
        Vector3 position;
        Quaternion rotation;
    };
    // The rows turn about the vertical axis, tilt about a slanted one and move off the origin, so
    // a mix-up in the order of rotation and translation shows up in at least one of them.
    const Row rows[] = {
        {"perspective, turned right", false, {0, 0, 0}, Quaternion::AngleAxis(90.0f, {0, 1, 0})},
        {"perspective, moved and tilted", false, {3, -2, 5}, Quaternion::AngleAxis(-20.0f, {1, 0.5f, 0})},
        {"orthographic, turned back", true, {0, 1, 0}, Quaternion::AngleAxis(180.0f, {0, 1, 0})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ref<Camera> cam = camera(row.name);
        cam->setOrthographic(row.orthographic);
        cam->transform().setPosition(row.position);
        cam->transform().setRotation(row.rotation);
        // Straight ahead lands at the centre, at its distance.
        const Vector3 ahead = row.position + row.rotation * Vector3{0.0f, 0.0f, 7.0f};
        ExpectNear(cam->WorldToScreenPoint(ahead), {400.0f, 300.0f, 7.0f});
        for (const Vector3 screen : {Vector3{0, 0, 0}, Vector3{123, 456, 0}, Vector3{800, 600, 0}}) {
            const Ray ray = cam->ScreenPointToRay(screen);
            // Any distance along the ray must project back to the starting pixel. The depth is
            // left unchecked because 25 is measured along the ray, and for a slanted perspective
            // ray the depth along the view is smaller.
            const Vector3 back = cam->WorldToScreenPoint(ray.GetPoint(25.0f));
            EXPECT_NEAR(back.x, screen.x, 0.05f);
            EXPECT_NEAR(back.y, screen.y, 0.05f);
        }
        // Removes this row's camera at once, without waiting for a frame, so that it does not live
        // on into the next row.
        Object::DestroyImmediate(&cam->gameObject());
    }
}

TEST_F(CameraTest, AnExplicitAspectWinsUntilReset) {
    Ref<Camera> cam = camera();
    cam->setAspect(2.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    cam->ResetAspect();
    Screen::SetResolution(1000, 500);
    // 1000 x 500 gives the same 2.0 that was set by hand, so this value alone cannot tell the two
    // apart. The 0.5 from 500 x 1000 below shows that the aspect follows the screen again.
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    Screen::SetResolution(500, 1000);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
}

TEST_F(CameraTest, AllCamerasHoldsTheEnabledOnesOnActiveObjects) {
    Ref<Camera> a = camera("a");
    Ref<Camera> b = camera("b");
    Ref<Camera> c = camera("c");
    EXPECT_EQ(Camera::allCameras(), (std::vector<Ref<Camera>>{a, b, c}));
    a->setEnabled(false);
    // The component on b stays enabled; the inactive object alone takes it off the list.
    b->gameObject().SetActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Ref<Camera>>{c}));
    a->setEnabled(true);  // back at the end: the list is in enabling order
    EXPECT_EQ(Camera::allCameras(), (std::vector<Ref<Camera>>{c, a}));
    Object::Destroy(c->gameObject());
    // Destroy takes effect in the course of a frame, so the list is read after the tick.
    tick();
    EXPECT_EQ(Camera::allCameras(), (std::vector<Ref<Camera>>{a}));
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    // A restart empties the static list, so cameras of one run do not leak into the next.
    restart();
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraWithTheTag) {
    EXPECT_EQ(Camera::main(), nullptr);
    Ref<Camera> plain = camera("plain");
    Ref<Camera> first = camera("first");
    Ref<Camera> second = camera("second");
    // Three enabled cameras exist by now, but without the tag none of them counts as the main one.
    EXPECT_EQ(Camera::main(), nullptr);
    first->gameObject().setTag(Camera::kMainCameraTag);
    second->gameObject().setTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), first);
    // Disabling the first tagged camera passes the role to the next tagged one. The untagged
    // camera is older than both and is still passed over.
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    EXPECT_NE(Camera::main(), plain);
}

}  // namespace

namespace {

TEST_F(CameraTest, ViewportPointsScaleIntoTheViewportPixels) {
    struct Row {
        platform::Rect viewport;
        Vector3 point;
        Vector3 expected;
    };
    // The viewport's corner is the offset and its size the scale. For the last row the pixels
    // start at (400, 300) and span 400 x 300, so (0.5, 0.5) gives 400 + 200 = 600 and 300 + 150 =
    // 450. The second row shows z passing through unchanged.
    const Row rows[] = {
        {{0.0f, 0.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.0f}, {400.0f, 300.0f, 0.0f}},
        {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 3.0f}, {800.0f, 0.0f, 3.0f}},
        {{0.5f, 0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.0f}, {400.0f, 300.0f, 0.0f}},
        {{0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.0f}, {600.0f, 450.0f, 0.0f}},
    };
    Ref<Camera> cam = camera();
    for (const Row& row : rows) {
        cam->setRect(row.viewport);
        ExpectNear(cam->ViewportToScreenPoint(row.point), row.expected, 1e-3f);
    }
}

}  // namespace

namespace {

// A point keeps its viewport position and depth from one camera to another; behind a camera it comes
// out mirrored, and back through the same camera it lands where it was.
TEST_F(CameraTest, ViewportPointsCarryAPointBetweenCameras) {
    Ref<Camera> world = camera("world");
    world->transform().setPosition({0.0f, 0.0f, -10.0f});
    Ref<Camera> viewer = camera("viewer");
    viewer->transform().setPosition({100.0f, 0.0f, 0.0f});
    // Turned a quarter about y, the viewer looks along +x. A point in the middle of the view at
    // depth 10 therefore comes out at (110, 0, 0).
    viewer->transform().setRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    struct Row {
        Vector3 target;
        Vector3 viewport;
    };
    // 800 x 600, 60° field: at depth d the half height is d·tan 30°, the half width 4/3 of it.
    const float halfH = std::tan(30.0f * 3.14159265f / 180.0f);
    // Depth counts from the camera at z = -10, so a target at z = 0 is 10 deep and one at z = -15
    // is -5 deep. In the last row x equals the half width at depth 5, and dividing by -5 turns it
    // into the left edge, 0, where a point in front would give 1.
    const Row rows[] = {
        {{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 10.0f}},
        {{10.0f * halfH * 4.0f / 3.0f, 10.0f * halfH, 0.0f}, {1.0f, 1.0f, 10.0f}},
        // Behind the camera: the projection mirrors the side.
        {{5.0f * halfH * 4.0f / 3.0f, 0.0f, -15.0f}, {0.0f, 0.5f, -5.0f}},
    };
    for (const Row& row : rows) {
        const Vector3 v = world->WorldToViewportPoint(row.target);
        ExpectNear(v, row.viewport, 1e-4f);
        ExpectNear(world->ViewportToWorldPoint(v), row.target, 1e-3f);
        const Vector3 p = viewer->ViewportToWorldPoint(v);
        ExpectNear(viewer->WorldToViewportPoint(p), row.viewport, 1e-4f);
    }
}

}  // namespace
