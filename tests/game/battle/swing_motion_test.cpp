// The swing motion: speed scaling, the frozen phase and the late follower.
#include "game/battle/swing_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fake_battle_core.h"
#include "game/battle/battle_scene_controller.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

class SwingMotionTest : public platform::testing::RuntimeTest {
protected:
    SwingMotionTest() {
        // A fixed seed makes the random draws of the motion the same on each run.
        platform::Random::InitState(7);
        motion = GameObject::Create("Swing")->AddComponent<SwingMotion>();
    }

    // The motion is never handed this controller: creating it in the runtime is enough for Step to
    // follow its speed and phase.
    platform::Ref<BattleSceneController> Scene(float speed, bool done) {
        auto scene = GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        scene->set_GameSpeed(speed);
        scene->set_PhaseDone(done);
        return scene;
    }

    // Clears the angles first, so the returned x is the turn of a single Step and not a running
    // sum.
    static float SpinAfterOneFrame(SwingMotion& motion) {
        motion.angles = {};
        motion.Step();
        return motion.angles.x;
    }

    FakeBattleCore engine;
    platform::Ref<SwingMotion> motion;
};

TEST_F(SwingMotionTest, StartDrawsThePauseAndTheRateInTheirRanges) {
    motion->swinger = GameObject::Create("Swinger");
    // Set before the first tick, because the motion takes its starting angles from the swinger
    // when it starts.
    motion->swinger->transform().setLocalEulerAngles({0, 90, 0});
    tick();
    EXPECT_GE(motion->pause, 499.0f) << "drawn in [500, 1800], one frame run";
    EXPECT_LE(motion->pause, 1800.0f);
    EXPECT_GE(motion->rate, 0.56f - 1e-5f);
    EXPECT_LE(motion->rate, 0.72f + 1e-5f);
    EXPECT_NEAR(motion->angles.y, 90.0f, 1e-3f);
}

TEST_F(SwingMotionTest, GameSpeedTwoTurnsTheSpinnerTwiceAsFar) {
    motion->spinner = GameObject::Create("Spinner");
    // Measured before Scene is called, since the controller's mere presence changes the speed
    // used.
    EXPECT_FLOAT_EQ(SpinAfterOneFrame(*motion), SwingMotion::kSpinPerFrame) << "no battle scene: speed 1";
    const auto scene = Scene(2.0f, false);
    EXPECT_FLOAT_EQ(SpinAfterOneFrame(*motion), 2.0f * SwingMotion::kSpinPerFrame);
}

TEST_F(SwingMotionTest, NothingMovesWhileThePhaseIsDone) {
    motion->spinner = GameObject::Create("Spinner");
    motion->swinger = GameObject::Create("Swinger");
    // Speed 1 would normally let things move, so the finished phase alone accounts for the
    // standstill.
    const auto scene = Scene(1.0f, true);
    const float amplitude = motion->amplitude;
    motion->Step();
    EXPECT_EQ(motion->angles, Vector3{});
    EXPECT_EQ(motion->amplitude, amplitude);
    EXPECT_EQ(motion->spinner->transform().localRotation(), Quaternion::identity());
}

TEST_F(SwingMotionTest, TheFollowerShowsTheSwingOfTwentyFramesBeforeWithinTwentyFiveDegrees) {
    motion->swinger = GameObject::Create("Swinger");
    motion->follower = GameObject::Create("Follower");
    // Replaces the random start values with a swing wide enough to pass 25 degrees, so that the
    // clamp is exercised.
    motion->amplitude = 60.0f;
    motion->rate = 1.0f;
    motion->phase = 1.0f;
    std::vector<float> swung;
    for (int frame = 0; frame < 60; ++frame) {
        // Until this frame the recorded history is too short to look back on. The first frame
        // checked is compared with swung[0].
        if (frame >= SwingMotion::kHistoryFrames) {
            const float expected = std::clamp(swung[frame - SwingMotion::kHistoryFrames], -25.0f, 25.0f);
            motion->Step();
            // A turn about x alone is fully described by x and w of the quaternion; at the 25
            // degree limit they are about 0.216 and 0.976.
            const Quaternion now = motion->follower->transform().localRotation();
            const Quaternion want = Quaternion::Euler(expected, 0, 0);
            EXPECT_NEAR(now.x, want.x, 1e-5f) << "frame " << frame;
            EXPECT_NEAR(now.w, want.w, 1e-5f) << "frame " << frame;
        } else {
            motion->Step();
        }
        // Pushed after Step, so swung[n] holds the angle that frame n ended with.
        swung.push_back(motion->angles.x);
    }
    // Without a swing above 25 degrees the comparisons above would pass even if the follower were
    // not limited at all.
    EXPECT_GT(swung[10], 25.0f) << "the swing goes beyond the follower's limit";
}

}  // namespace
