// The camera base: look-at poses, field-of-view conversions at the aspect, the view matrix as the
// pose's inverse, the look target and what a camera reads from its environment.
#include "presentation/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using BattleCore::Vector;
using zl::draw::Camera;
using zl::draw::CameraEnvironment;

// Pi / 180, to write angles in degrees while the camera works in radians.
constexpr float kDegree = 0.017453292f;
constexpr Vector kUp{0.0f, 1.0f, 0.0f, 0.0f};

// A point (w = 1) through a row-vector matrix.
Vector transformed(const Vector& p, const Camera::Matrix& m) {
    // With w = 1 the translation row m[3] is added in full. No division by w follows, so this
    // suits rigid matrices but not projections.
    return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
            p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
            p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2], 1.0f};
}

// Compares x, y and z only; w is ignored, so it serves points and directions alike.
void expectNear(const Vector& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

// The eye is (3, 0, 4) from the target, length 5, so back is (0.6, 0, 0.8). Up cross back gives
// right as (0.8, 0, -0.6).
TEST(Camera, LookAtBuildsARigidPoseBackFromTheTarget) {
    Camera camera;
    camera.lookAt({3.0f, 1.0f, 4.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, kUp);
    EXPECT_FLOAT_EQ(camera.getDistance(), 5.0f);
    const Camera::Matrix& pose = camera.getMatrix();
    // Back points from the target to the eye; right and up complete it.
    expectNear({pose[2][0], pose[2][1], pose[2][2], 0.0f}, 0.6f, 0.0f, 0.8f);
    expectNear({pose[0][0], pose[0][1], pose[0][2], 0.0f}, 0.8f, 0.0f, -0.6f);
    expectNear({pose[1][0], pose[1][1], pose[1][2], 0.0f}, 0.0f, 1.0f, 0.0f);
    expectNear(camera.getLookTarget(), 0.0f, 1.0f, 0.0f);

    // The view matrix takes the eye to the origin and the target onto -z.
    Camera::Matrix view;
    camera.getViewMatrix(&view);
    expectNear(transformed({3.0f, 1.0f, 4.0f, 1.0f}, view), 0.0f, 0.0f, 0.0f);
    // The target lands at minus the distance, because the camera looks along its negative z axis.
    expectNear(transformed({0.0f, 1.0f, 0.0f, 1.0f}, view), 0.0f, 0.0f, -5.0f);
    // A null destination must be accepted; the call only has to return.
    camera.getViewMatrix(nullptr);
}

// Eye and target coincide, so there is no direction to normalise. Back becomes +z and the distance
// 1; the eye stays put and the look target moves to z = 2 - 1.
TEST(Camera, AnEyeOnTheTargetLooksFromOneUnitAlongZ) {
    Camera camera;
    camera.lookAt({2.0f, 2.0f, 2.0f, 1.0f}, {2.0f, 2.0f, 2.0f, 1.0f}, kUp);
    EXPECT_FLOAT_EQ(camera.getDistance(), 1.0f);
    const Camera::Matrix& pose = camera.getMatrix();
    expectNear({pose[2][0], pose[2][1], pose[2][2], 0.0f}, 0.0f, 0.0f, 1.0f);
    expectNear(camera.getLookTarget(), 2.0f, 2.0f, 1.0f);
}

TEST(Camera, FieldsOfViewConvertAtTheAspect) {
    Camera camera;
    EXPECT_FLOAT_EQ(camera.getFov(), 36.0f * kDegree);
    // The conversion scales the half angle's tangent: tan(18 degrees) = 0.3249, times 16/9 is
    // 0.5776, whose arc tangent doubled is 60.02 degrees.
    EXPECT_NEAR(camera.getHorizontalFov() / kDegree, 60.02f, 0.01f);
    for (const float degrees : {10.0f, 36.0f, 70.0f}) {
        const float vertical = degrees * kDegree;
        // setHorizontalFov answers the vertical angle it stored, so converting there and back must
        // return the start value.
        EXPECT_NEAR(camera.setHorizontalFov(camera.toHorizontalFov(vertical)), vertical, 1e-6f) << degrees;
    }
    // A square view keeps the angle.
    CameraEnvironment square;
    square.aspect = 1.0f;
    // At aspect 1 the tangent is multiplied by one, leaving both angles equal.
    EXPECT_NEAR(Camera(&square).toHorizontalFov(0.5f), 0.5f, 1e-6f);
}

TEST(Camera, TheEnvironmentGivesScaleClipAndFocus) {
    CameraEnvironment environment(2.0f);
    Camera inside(&environment);
    Camera alone;
    EXPECT_FLOAT_EQ(inside.getDistance(), 4.0f);
    EXPECT_FLOAT_EQ(inside.getNearClip(), 0.2f);
    EXPECT_FLOAT_EQ(alone.getNearClip(), 2.0f);
    Vector a{}, b{};
    float scale = 0.0f;
    inside.getFocus(&a, &b, &scale);
    EXPECT_FLOAT_EQ(a.x, -2.0f);
    EXPECT_FLOAT_EQ(b.x, 2.0f);
    EXPECT_FLOAT_EQ(scale, 2.0f);
    Vector untouched{7.0f, 7.0f, 7.0f, 7.0f};
    // Without an environment the focus points are not written and the scale is answered as 1. The
    // 7s would expose a stray write, and a null second point is allowed.
    alone.getFocus(&untouched, nullptr, &scale);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_FLOAT_EQ(untouched.x, 7.0f);
}

TEST(Camera, CopyFromTakesThePoseNotTheFlagOrEnvironment) {
    CameraEnvironment environment;
    Camera source(&environment);
    source.lookAt({0.0f, 0.0f, 3.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, kUp);
    source.setFov(1.0f);
    source.setEnabled(true);
    // Starts disabled and without an environment, the opposite of the source, so copying either by
    // mistake would show in the last two checks.
    Camera copy;
    copy.copyFrom(source);
    EXPECT_EQ(copy.getMatrix(), source.getMatrix());
    EXPECT_FLOAT_EQ(copy.getFov(), 1.0f);
    EXPECT_FLOAT_EQ(copy.getDistance(), 3.0f);
    EXPECT_FALSE(copy.isEnabled());
    EXPECT_EQ(copy.environment(), nullptr);
}

}  // namespace
