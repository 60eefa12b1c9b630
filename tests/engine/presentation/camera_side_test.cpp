// The side camera: the ground angle of the fighters' line (kept while they stand on one spot, turned
// by half a turn when they swap), yaw steps of the parameter block's limit with the snap once close,
// the snap flag, and the pose it looks from.
#include "presentation/camera_side.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "presentation/battle_camera_param.h"

namespace {

using BattleCore::Vector;
using zl::draw::CameraEnvironment;
using zl::draw::CameraSide;

constexpr float kPi = 3.1415927f;

// Shared start for the cases: an enabled camera and two fighters two units apart on the x axis at
// depth zero, which gives a ground angle of 0.
class CameraSideTest : public testing::Test {
protected:
    // The parameter block is a single shared instance, so its defaults are restored for each case;
    // otherwise step limits changed elsewhere would alter the expected yaw and offset steps.
    CameraSideTest() : camera_(&environment_) {
        BattleCameraParam::instance().setDefaults();
        camera_.setEnabled(true);
        place({-1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    }
    // Writes only the environment. The camera does not react until its next update().
    void place(const Vector& a, const Vector& b) {
        environment_.focusA = a;
        environment_.focusB = b;
    }
    // The pose is a row-vector matrix, so its fourth row is the camera position.
    Vector eye() const {
        const auto& m = camera_.getMatrix();
        return {m[3][0], m[3][1], m[3][2], 1.0f};
    }

    // Must be declared before camera_, which is constructed with its address and reads the
    // fighters through it.
    CameraEnvironment environment_;
    CameraSide camera_;
};

// With both fighters on the ground the target is their midpoint raised by 0.5. The eye lies d
// behind it: sin(pitch) * d higher and cos(pitch) * d along z, with no x part because the ground
// angle is 0.
TEST_F(CameraSideTest, LooksAtTheMidpointFromTheSideAtItsPitch) {
    camera_.update();
    const Vector target = camera_.getLookTarget();
    EXPECT_NEAR(target.x, 0.0f, 1e-5f);
    EXPECT_NEAR(target.y, 0.5f, 1e-5f);
    EXPECT_NEAR(target.z, 0.0f, 1e-5f);
    const float d = camera_.getDistance();
    const Vector e = eye();
    EXPECT_NEAR(e.x, 0.0f, 1e-5f);
    EXPECT_NEAR(e.y, 0.5f + std::sin(CameraSide::kDefaultPitch) * d, 1e-5f);
    EXPECT_NEAR(e.z, std::cos(CameraSide::kDefaultPitch) * d, 1e-5f);
}

TEST_F(CameraSideTest, TheGroundAngleStaysOnOneSpotAndTurnsWhenTheFightersSwap) {
    // From A to B is dx = 1, dz = -1, and the angle measures -dz against dx, so it is pi/4.
    place({0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, -1.0f, 1.0f});
    camera_.update();
    EXPECT_NEAR(camera_.groundAngle(), kPi / 4.0f, 1e-6f);
    // Only 0.05 apart, the fighters count as standing on one spot. Their line would give an angle
    // of 0, but the earlier pi/4 has to survive.
    place({2.0f, 0.0f, 2.0f, 1.0f}, {2.05f, 0.0f, 2.0f, 1.0f});
    camera_.update();
    EXPECT_NEAR(camera_.groundAngle(), kPi / 4.0f, 1e-6f);
    // The first line with its ends exchanged: dx = -1, dz = 1 gives -3pi/4, which is pi/4 less
    // half a turn.
    place({1.0f, 0.0f, -1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    camera_.update();
    EXPECT_NEAR(camera_.groundAngle(), kPi / 4.0f - kPi, 1e-6f);
    // On one depth: no turn from left to right, half a turn from right to left.
    place({-1.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    camera_.update();
    EXPECT_EQ(camera_.groundAngle(), 0.0f);
    place({1.0f, 0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 0.0f, 1.0f});
    camera_.update();
    // Compared without its sign, as pi and -pi are the same direction.
    EXPECT_NEAR(std::fabs(camera_.groundAngle()), kPi, 1e-6f);
}

TEST_F(CameraSideTest, TheYawStepsByItsLimitAndSnapsOnceClose) {
    // Not flipped: the camera turns to the negated target.
    camera_.setYawTarget(-0.5f);
    // Each update adds 0.01, so the yaw is 0.47 after the last pass. The loop ends there, before
    // the snap can replace a step; the tolerance covers rounding that builds up over the
    // additions.
    for (int update = 1; update <= 47; ++update) {
        camera_.update();
        EXPECT_NEAR(camera_.currentYaw(), 0.01f * static_cast<float>(update), 1e-4f) << update;
    }
    camera_.update();
    camera_.update();
    camera_.update();
    // Three more updates cover the remaining 0.03. The tight comparison asks for the target
    // itself, not a sum of 50 rounded steps.
    EXPECT_FLOAT_EQ(camera_.currentYaw(), 0.5f);
}

// One update must land yaw, pitch and offset together. Yaw and pitch arrive negated (-0.5 becomes
// 0.5, -0.3 becomes 0.3), while the offset keeps its sign without the mirror. Its y of 2.0 on top
// of the usual 0.5 puts the look target at 2.5.
TEST_F(CameraSideTest, TheSnapFlagTakesEveryTargetAtOnce) {
    camera_.setSnap(true);
    camera_.setYawTarget(-0.5f);
    camera_.setPitch(-0.3f);
    camera_.setTargetOffset({1.0f, 2.0f, 0.0f, 0.0f});
    camera_.update();
    EXPECT_FLOAT_EQ(camera_.currentYaw(), 0.5f);
    EXPECT_FLOAT_EQ(camera_.currentPitch(), 0.3f);
    EXPECT_FLOAT_EQ(camera_.currentOffset().x, 1.0f);
    EXPECT_NEAR(camera_.getLookTarget().y, 2.5f, 1e-5f);
}

TEST_F(CameraSideTest, TheOffsetSlidesByItsLimit) {
    camera_.setTargetOffset({0.0f, 1.0f, 0.0f, 0.0f});
    camera_.update();
    // The target is a whole unit away, so the first update covers just one step of 0.05.
    EXPECT_NEAR(camera_.currentOffset().y, 0.05f, 1e-6f);
    // The mirror flips the offset's x.
    camera_.setSnap(true);
    camera_.setMirror(true);
    camera_.setTargetOffset({1.0f, 0.0f, 0.0f, 0.0f});
    camera_.update();
    EXPECT_FLOAT_EQ(camera_.currentOffset().x, -1.0f);
}

// Snapping, the camera's pose depends on its settings only, so a camera that updated with other
// settings must, after one change, stand where a fresh camera with the new settings stands.
struct SideChange {
    // Becomes the suffix of the generated test name, so it may hold only letters, digits and
    // underscores, and must be unique within the suite.
    const char* name;
    // A plain function pointer, which admits only lambdas without captures. That keeps a change
    // free of state, so applying it to two cameras does the same to both.
    void (*change)(CameraEnvironment&, CameraSide&);
};

class CameraSideChange : public testing::TestWithParam<SideChange> {};

TEST_P(CameraSideChange, OneUpdateLaterTheCameraStandsWhereAFreshOneDoes) {
    BattleCameraParam::instance().setDefaults();
    // Gives both cameras identical settings. Snapping is essential here: without it the kept
    // camera would be one step further along than the fresh one.
    const auto settle = [](CameraEnvironment& environment, CameraSide& camera) {
        environment.focusA = {-1.0f, 0.0f, 0.0f, 1.0f};
        environment.focusB = {1.0f, 0.0f, 0.0f, 1.0f};
        camera.setEnabled(true);
        camera.setSnap(true);
        camera.setYawTarget(0.2f);
        camera.setPitch(0.3f);
    };
    // Each camera gets its own environment, so a change that moves the fighters reaches only the
    // camera it is applied to.
    CameraEnvironment keptEnvironment;
    CameraSide kept(&keptEnvironment);
    settle(keptEnvironment, kept);
    kept.update();
    // A copy, not a reference, since the next update overwrites the camera's matrix.
    const auto before = kept.getMatrix();
    GetParam().change(keptEnvironment, kept);
    kept.update();

    CameraEnvironment freshEnvironment;
    CameraSide fresh(&freshEnvironment);
    settle(freshEnvironment, fresh);
    GetParam().change(freshEnvironment, fresh);
    fresh.update();
    // Guards the comparison below: a change without effect would leave both poses equal and prove
    // nothing about stale state.
    EXPECT_NE(fresh.getMatrix(), before) << "the change moves the camera";
    // Exact equality is intended, as both cameras should run the same arithmetic on the same
    // inputs. A difference means something from the first update leaked into the second.
    EXPECT_EQ(kept.getMatrix(), fresh.getMatrix());
    EXPECT_EQ(kept.getDistance(), fresh.getDistance());
}

// Each entry changes one input of the pose. The diagonal one moves B to z = -2, so dx = 2 and dz =
// -2 turn the ground angle from 0 to pi/4.
INSTANTIATE_TEST_SUITE_P(
    Settings, CameraSideChange,
    testing::Values(SideChange{"swap",
                               [](CameraEnvironment& e, CameraSide&) {
                                   e.focusA = {1.0f, 0.0f, 0.0f, 1.0f};
                                   e.focusB = {-1.0f, 0.0f, 0.0f, 1.0f};
                               }},
                    SideChange{"diagonal",
                               [](CameraEnvironment& e, CameraSide&) { e.focusB = {1.0f, 0.0f, -2.0f, 1.0f}; }},
                    SideChange{"pitch", [](CameraEnvironment&, CameraSide& c) { c.setPitch(-0.4f); }},
                    SideChange{"yaw", [](CameraEnvironment&, CameraSide& c) { c.setYawTarget(-0.6f); }},
                    SideChange{"side", [](CameraEnvironment&, CameraSide& c) { c.setSide(false); }}),
    [](const testing::TestParamInfo<SideChange>& info) { return std::string(info.param.name); });

TEST_F(CameraSideTest, ADisabledCameraStaysWhereItWas) {
    // Disabled before its first update, so the pose compared is the one from construction.
    camera_.setEnabled(false);
    const auto before = camera_.getMatrix();
    camera_.update();
    EXPECT_EQ(camera_.getMatrix(), before);
}

}  // namespace
