// The interpolation camera: the linear steps of a blend in camera time, the landing on the target,
// a blend too short to step, the separate blending of target, direction, distance and field of
// view, and the zero-length direction of cameras looking from opposite sides.
#include "presentation/camera_interpolate.h"

#include <gtest/gtest.h>

namespace {

using BattleCore::Vector;
using zl::draw::Camera;
using zl::draw::CameraEnvironment;
using zl::draw::CameraInterpolate;

constexpr Vector kUp{0.0f, 1.0f, 0.0f, 0.0f};
constexpr Vector kOrigin{0.0f, 0.0f, 0.0f, 1.0f};

class CameraInterpolateTest : public testing::Test {
protected:
    CameraInterpolateTest() : source_(&environment_), target_(&environment_), blend_(&environment_) {
        source_.lookAt({0.0f, 0.0f, 4.0f, 1.0f}, kOrigin, kUp);
        source_.setFov(0.5f);
        target_.lookAt({6.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 0.0f, 1.0f}, kUp);
        target_.setFov(1.0f);
        blend_.setEnabled(true);
        blend_.setStyle(CameraInterpolate::kStyleLinear);
    }
    Vector eye() const {
        const Camera::Matrix& m = blend_.getMatrix();
        return {m[3][0], m[3][1], m[3][2], 1.0f};
    }

    CameraEnvironment environment_;
    Camera source_;
    Camera target_;
    CameraInterpolate blend_;
};

TEST_F(CameraInterpolateTest, AHundredMillisecondsRunFiveStepsAndLandOnTheSixth) {
    blend_.start(&source_, &target_, false, 100.0f);
    EXPECT_EQ(blend_.getMatrix(), source_.getMatrix());
    EXPECT_TRUE(blend_.isBlending());
    const float remaining[] = {83.32f, 66.63f, 49.95f, 33.27f, 16.58f};
    for (const float left : remaining) {
        blend_.update();
        EXPECT_NEAR(blend_.remainingTime(), left, 0.005f);
        EXPECT_TRUE(blend_.isBlending());
        EXPECT_NE(blend_.getMatrix(), target_.getMatrix());
    }
    blend_.update();
    EXPECT_EQ(blend_.stepCount(), 5);
    EXPECT_FALSE(blend_.isBlending());
    EXPECT_EQ(blend_.getMatrix(), target_.getMatrix());
    EXPECT_FLOAT_EQ(blend_.getFov(), 1.0f);
}

TEST_F(CameraInterpolateTest, AShortBlendCopiesTheTargetAtOnce) {
    for (const float time : {16.0f, 16.68335f, 0.0f}) {
        blend_.start(&source_, &target_, true, time);
        blend_.update();
        EXPECT_EQ(blend_.stepCount(), 0) << time;
        EXPECT_EQ(blend_.getMatrix(), target_.getMatrix()) << time;
    }
}

TEST_F(CameraInterpolateTest, AStepBlendsTargetDistanceAndFieldOfViewApart) {
    // Two frames of blend: the first step weighs both cameras equally.
    blend_.start(&source_, &target_, true, 2.0f * CameraEnvironment::kFrameTime);
    // The snapshot keeps the source as it was.
    source_.lookAt({0.0f, 9.0f, 9.0f, 1.0f}, kOrigin, kUp);
    blend_.update();
    const Vector look = blend_.getLookTarget();
    EXPECT_NEAR(look.x, 1.0f, 1e-5f);
    EXPECT_NEAR(look.z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(blend_.getDistance(), 4.0f);
    EXPECT_FLOAT_EQ(blend_.getFov(), 0.75f);
    // Halfway between looking from +z and from +x.
    const Vector e = eye();
    EXPECT_NEAR(e.x, 1.0f + 4.0f * 0.70710677f, 1e-4f);
    EXPECT_NEAR(e.z, 4.0f * 0.70710677f, 1e-4f);
}

// A 100 ms blend weighs the target by the time gone: 1/6 of it after the first step, 2/3 after the
// fourth. Source: distance 4, field of view 0.5; target: distance 8, field of view 1.
TEST_F(CameraInterpolateTest, EachStepWeighsTheTargetByTheTimeGone) {
    target_.lookAt({10.0f, 0.0f, 8.0f, 1.0f}, {10.0f, 0.0f, 0.0f, 1.0f}, kUp);
    blend_.start(&source_, &target_, false, 100.0f);
    struct Step {
        int step;
        float lookX;
        float distance;
        float fov;
    };
    const Step checked[] = {{1, 1.668f, 4.667f, 0.5834f}, {4, 6.673f, 6.669f, 0.8337f}};
    int steps = 0;
    for (const Step& expected : checked) {
        while (steps < expected.step) {
            blend_.update();
            ++steps;
        }
        SCOPED_TRACE(expected.step);
        EXPECT_NEAR(blend_.getLookTarget().x, expected.lookX, 2e-3f);
        EXPECT_NEAR(blend_.getDistance(), expected.distance, 2e-3f);
        EXPECT_NEAR(blend_.getFov(), expected.fov, 2e-4f);
    }
}

TEST_F(CameraInterpolateTest, OppositeCamerasMeetAtTheTargetHalfway) {
    target_.lookAt({0.0f, 0.0f, -4.0f, 1.0f}, kOrigin, kUp);
    blend_.start(&source_, &target_, false, 2.0f * CameraEnvironment::kFrameTime);
    blend_.update();
    const Vector e = eye();
    EXPECT_FLOAT_EQ(e.x, 0.0f);
    EXPECT_FLOAT_EQ(e.y, 0.0f);
    EXPECT_FLOAT_EQ(e.z, 0.0f);
    EXPECT_FLOAT_EQ(blend_.getDistance(), 4.0f);
}

TEST_F(CameraInterpolateTest, NothingBlendsWhileDisabledOrWithoutStyle) {
    blend_.start(&source_, &target_, false, 100.0f);
    blend_.setStyle(CameraInterpolate::kStyleNone);
    EXPECT_FALSE(blend_.isBlending());
    blend_.update();
    EXPECT_EQ(blend_.getMatrix(), target_.getMatrix());

    CameraInterpolate off(&environment_);
    off.setStyle(CameraInterpolate::kStyleLinear);
    off.start(&source_, &target_, false, 100.0f);
    off.update();
    EXPECT_FALSE(off.isBlending());
    EXPECT_EQ(off.getMatrix(), source_.getMatrix());
}

}  // namespace
