/*
 * Checks the conversions between screen points and points in a rectangle's local plane. With a
 * null camera, screen pixels and world units coincide; with a camera, a ray through the pixel is
 * met with the rectangle's plane. When there is no meeting point the result is an empty optional,
 * which the local ExpectNear treats as a failure.
 */
#include "platform/ui/rect_transform_utility.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/core/geometry_expect.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Camera;
using platform::GameObject;
using platform::Quaternion;
using platform::RectTransform;
using platform::RectTransformUtility;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

constexpr float kTolerance = 1e-2f;

// The ASSERT leaves this helper before an empty optional is dereferenced; the calling test itself
// carries on.
void ExpectNear(const std::optional<Vector2>& actual, const Vector2& expected) {
    ASSERT_TRUE(actual.has_value());
    platform::testing::ExpectNear(*actual, expected, kTolerance);
}

class RectTransformUtilityTest : public platform::testing::RuntimeTest {
protected:
    platform::testing::ScreenSize screen{800, 600};

    // Declared after screen, so the target is created once the 800 x 600 size is in place.
    Ref<RectTransform> target = GameObject::Create("target")->AddComponent<RectTransform>();
};

TEST_F(RectTransformUtilityTest, WithoutACameraScreenPixelsAreWorldUnits) {
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12.0f, 34.0f, 56.0f}),
              Vector2(12.0f, 34.0f));
    target->transform().setPosition({200.0f, 200.0f, 0.0f});
    ExpectNear(RectTransformUtility::ScreenPointToLocalPointInRectangle(*target, {200, 100}, nullptr),
               {0, -100});
    // Depth does not matter straight on; a turned rectangle turns the local point.
    target->transform().setPosition({200.0f, 200.0f, -500.0f});
    target->transform().setRotation(Quaternion::AngleAxis(90.0f, {0, 0, 1}));
    // The screen point lies at (0, -100) from the target. Undoing the quarter turn anticlockwise
    // gives (-100, 0) in local axes.
    ExpectNear(RectTransformUtility::ScreenPointToLocalPointInRectangle(*target, {200, 100}, nullptr),
               {-100, 0});
    // Seen edge on, the screen point meets no point of the rectangle.
    target->transform().setRotation(Quaternion::AngleAxis(90.0f, {0, 1, 0}));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*target, {200, 100}, nullptr));
}

TEST_F(RectTransformUtilityTest, WithACameraTheRayMeetsTheRectanglePlane) {
    Ref<Camera> camera = GameObject::Create("camera")->AddComponent<Camera>();
    target->transform().setPosition({1.0f, 2.0f, 10.0f});
    target->transform().setRotation(Quaternion::AngleAxis(30.0f, {0, 1, 0}));
    // Each point goes from local to world to screen and must come back unchanged. The 30 degree
    // turn puts points off the centre at another depth, 0.75 for x = 1.5, so a conversion that
    // assumed one depth for the whole rectangle would miss them.
    for (const Vector3 local : {Vector3{0, 0, 0}, Vector3{1.5f, -0.5f, 0}, Vector3{-2, 1, 0}}) {
        const Vector2 screen =
            RectTransformUtility::WorldToScreenPoint(camera.get(), target->TransformPoint(local));
        ExpectNear(RectTransformUtility::ScreenPointToLocalPointInRectangle(*target, screen, camera.get()),
                   Vector2(local));
    }
    // Behind the camera there is nothing to meet.
    target->transform().setPosition({0.0f, 0.0f, -10.0f});
    // The pixel is the middle of the screen, so its ray points straight ahead, away from the
    // target.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*target, {400, 300}, camera.get()));
}

}  // namespace
