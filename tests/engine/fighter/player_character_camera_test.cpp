// The fighter's state number as the battle camera reads it: the status its motion script writes
// (0x2002), 0 until the script sets it; from 10 on the camera keeps the fighter where it last
// smoothed it, and follows again once the script sets it back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "fighter/motion/player_status.h"
#include "presentation/battle_camera_manager.h"
#include "scripted_fighter.h"

namespace {

using namespace fighter_test;

// Every tick of the fighter's script writes HOLD into the camera's state number.
class CameraStateNumberTest : public ScriptedFighterTest {
protected:
    CameraStateNumberTest() {
        script_ = R"(
HOLD = 0
script = {}
function script.hdrOnTick___common_script__() SetInitShift("walk") end
function script.hdrOnTick_walk() SetState(0x2002, HOLD) end
)";
    }
    void setHold(int value) {
        lua_State* L = fighter_->motHead->engine().luaState();
        lua_pushinteger(L, value);
        lua_setglobal(L, "HOLD");
    }
    // Non-owning: the fixture owns the fighter.
    std::shared_ptr<const CameraTarget> target() const {
        return std::shared_ptr<const CameraTarget>(fighter_.get(), [](const CameraTarget*) {});
    }
};

TEST_F(CameraStateNumberTest, TheScriptSetsTheStateNumberAndOnlyTheScript) {
    EXPECT_EQ(fighter_->getCameraStateNumber(), 0);
    step();
    EXPECT_EQ(fighter_->getCameraStateNumber(), 0);
    setHold(10);
    step();
    EXPECT_EQ(fighter_->getCameraStateNumber(), 10);
    EXPECT_EQ(fighter_->getStatus()->getInt2(PlayerStatus::kCameraState), 10);
    fighter_->resetState();
    EXPECT_EQ(fighter_->getCameraStateNumber(), 0) << "a reset clears it with the rest of the status";
}

TEST_F(CameraStateNumberTest, TheCameraKeepsAHoldingFightersSmoothedPositionAndFollowsAgainBelowTen) {
    PlayerCharacter other(0);
    other.setPosition({-1.0f, 0.0f, 0.0f, 1.0f});
    const std::shared_ptr<const CameraTarget> first(&other, [](const CameraTarget*) {});
    const std::shared_ptr<const CameraTarget> second = target();  // the camera holds weak references
    BattleCameraManager camera(first, second, CameraParamDataResourceHandle{}, vesk::BoneResourceHandle{},
                               false);
    camera.update();
    ASSERT_TRUE(camera.isRunning());
    // The fighter's script runs each frame while the test moves it along x, the axis the camera
    // frames the fighters on.
    float x = 1.0f;
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            x += 0.1f;
            fighter_->setPosition({x, 0.0f, 0.0f, 1.0f});
            camera.update();
        }
    };
    run(30);
    EXPECT_GT(camera.smoothedPosition(1).x, 1.5f) << "the camera follows it";

    setHold(10);
    run(1);
    const BattleCore::Vector kept = camera.smoothedPosition(1);
    run(40);
    EXPECT_EQ(camera.smoothedPosition(1).x, kept.x) << "the camera keeps it where it was";
    EXPECT_EQ(camera.smoothedPosition(1).y, kept.y);

    setHold(9);
    run(2);
    EXPECT_GT(camera.smoothedPosition(1).x, kept.x) << "below 10 the camera follows again";
}

}  // namespace
