// The fighter's per-frame update: the physics step and launches, the turn tracker, the counters and
// combo state of the pre-update, and a scripted fighter that walks by root motion under its time
// scale, stays between the walls, falls and lands, and queues its motion and state events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "battle/battle_statistics.h"
#include "fighter/motion/player_status.h"
#include "scripted_fighter.h"

namespace {

using fighter_test::kWalkPerFrame;
using fighter_test::ScriptedFighterTest;
using testing::ElementsAre;
using Vector = BattleCore::Vector;

// Negative, as down is -y: adding it slows a rise, and -kGravity is its size per frame.
constexpr float kGravity = PlayerCharacter::kDefaultGravity;

// --- physics ---------------------------------------------------------------------------------------

TEST(FighterPhysics, CrossingTheTopOfTheArcFallsForTheRestOfTheStep) {
    PlayerCharacter fighter(0);
    fighter.physics.gravity = kGravity;
    fighter.physics.velocity = {0.0f, 0.01f, 0.0f, 1.0f};
    const Vector d = fighter.stepPhysics(10.0f);
    // Frames until gravity has used up the upward speed. The remainder of the ten frames is spent
    // falling from rest.
    const float rise = 0.01f / -kGravity;
    const float fallTime = 10.0f - rise;
    // Each part moves at the velocity it ends with: nothing up to the top, then the fall.
    EXPECT_NEAR(d.y, fallTime * fallTime * kGravity, 1e-6f);
    // The fall starts from zero at the top, so the final speed depends only on the time spent
    // falling, not on the launch speed.
    EXPECT_NEAR(fighter.physics.velocity.y, fallTime * kGravity, 1e-6f);
    EXPECT_LT(fighter.physics.velocity.y, 0.0f);
}

// Rising, the velocity loses plain gravity: 0.1 - 0.01 = 0.09. Falling, gravity is doubled by the
// factor: -0.1 - 0.02 = -0.12.
TEST(FighterPhysics, FallFactorActsOnlyWhileFalling) {
    PlayerCharacter fighter(0);
    fighter.physics.gravity = -0.01f;
    fighter.physics.fallFactor = 2.0f;
    fighter.physics.velocity = {0.0f, 0.1f, 0.0f, 1.0f};
    fighter.stepPhysics(1.0f);
    EXPECT_NEAR(fighter.physics.velocity.y, 0.09f, 1e-6f);
    fighter.physics.velocity.y = -0.1f;
    fighter.stepPhysics(1.0f);
    EXPECT_NEAR(fighter.physics.velocity.y, -0.12f, 1e-6f);
}

// Friction takes the size of gravity off the speed in each frame. Where less speed than that is
// left, the velocity becomes exactly 0; simulate below relies on this exact zero to notice that a
// slide has ended.
TEST(FighterPhysics, FrictionNeverReversesAHorizontalVelocity) {
    PlayerCharacter fighter(0);
    fighter.physics.gravity = kGravity;
    fighter.physics.grounded = 1;
    fighter.physics.frictionEnabled = 1;
    fighter.physics.velocity = {0.001f, 0.0f, -0.0005f, 1.0f};
    fighter.stepPhysics(1.0f);
    EXPECT_EQ(fighter.physics.velocity.x, 0.0f);
    EXPECT_EQ(fighter.physics.velocity.z, 0.0f);
    // A fast slide only slows down by |gravity| per frame along its direction.
    fighter.physics.velocity = {0.5f, 0.0f, 0.0f, 1.0f};
    fighter.stepPhysics(1.0f);
    // Gravity is negative, so this sum is the slower speed.
    EXPECT_NEAR(fighter.physics.velocity.x, 0.5f + kGravity, 1e-6f);
}

// A quarter turn points to +x and 0 to +z, so the two calls add up to 2 in x and 1 in z. With zero
// time the velocity adds nothing, and the second step returns zero because the first one used the
// displacement up.
TEST(FighterPhysics, PendingDisplacementIsAddedOnceEvenWithoutTime) {
    PlayerCharacter fighter(0);
    fighter.setPendingDisplacement(0.25f, 2.0f);
    fighter.addPendingDisplacement(0.0f, 1.0f);
    Vector d = fighter.stepPhysics(0.0f);
    EXPECT_NEAR(d.x, 2.0f, 1e-6f);
    EXPECT_NEAR(d.z, 1.0f, 1e-6f);
    d = fighter.stepPhysics(0.0f);
    EXPECT_EQ(d.x, 0.0f);
    EXPECT_EQ(d.z, 0.0f);
}

// Simulates the flight in small steps until the fighter comes back to its start height or stops.
Vector simulate(PlayerCharacter& fighter) {
    Vector at{0.0f, 0.0f, 0.0f, 1.0f};
    // At 0.01 frames a step this covers at most 2000 frames, so a flight that never comes down
    // still ends the loop and fails on its distance.
    for (int i = 0; i < 200000; ++i) {
        // The floor holds a sliding fighter up.
        if (fighter.physics.grounded) fighter.physics.velocity.y = 0.0f;
        const Vector d = fighter.stepPhysics(0.01f);
        // A sliding fighter's height is held at 0, so that the small downward part of a step does
        // not end the slide as if it had fallen.
        at = {at.x + d.x, fighter.physics.grounded ? 0.0f : at.y + d.y, at.z + d.z, 1.0f};
        if (at.y < 0.0f) break;
        // Only the exact zero that friction leaves counts as stopped; a small remaining speed
        // keeps the simulation going.
        if (fighter.physics.grounded && fighter.physics.velocity.x == 0.0f &&
            fighter.physics.velocity.z == 0.0f)
            break;
    }
    return at;
}

// The distance asked for is measured along the ground, whatever the slope. The directions are
// deliberately not of length 1, so a launch that used their length as a strength would land
// somewhere else.
TEST(FighterPhysics, LaunchesCarryTheFighterTheDistanceAsked) {
    struct Case {
        const char* what;
        Vector direction;
        float fallFactor;
        bool grounded;
    };
    const Case cases[] = {
        {"along a slope", {1.0f, 1.0f, 0.0f, 0.0f}, 1.0f, false},
        {"along a steep slope with a faster fall", {0.0f, 2.0f, 1.0f, 0.0f}, 2.0f, false},
        {"sliding on the floor", {0.0f, 0.0f, -1.0f, 0.0f}, 1.0f, true},
    };
    for (const Case& c : cases) {
        PlayerCharacter fighter(0);
        fighter.physics.gravity = kGravity;
        fighter.physics.fallFactor = c.fallFactor;
        // A slide needs friction to end; without it the horizontal speed would never reach 0. The
        // two flights end by falling below their start height.
        fighter.physics.grounded = c.grounded ? 1 : 0;
        fighter.physics.frictionEnabled = c.grounded ? 1 : 0;
        EXPECT_GT(fighter.launch(c.direction, 3.0f), 0.0f) << c.what;
        const Vector at = simulate(fighter);
        // The tolerance covers the step size of the simulation, as the last step may go slightly
        // past the landing point.
        EXPECT_NEAR(std::sqrt(at.x * at.x + at.z * at.z), 3.0f, 0.02f) << c.what;
    }
}

// A throw with speed v rises v * v / (2 * |gravity|), which must be the 2 asked for. The answer is
// the time to the top, v / |gravity|, not the time of the whole flight up and down.
TEST(FighterPhysics, AStraightLaunchRisesTheDistanceInTheFramesItAnswers) {
    PlayerCharacter fighter(0);
    fighter.physics.gravity = kGravity;
    const float frames = fighter.launch({0.0f, 1.0f, 0.0f, 0.0f}, 2.0f);
    const float v = fighter.physics.velocity.y;
    EXPECT_NEAR(v * v / (-2.0f * kGravity), 2.0f, 1e-4f);
    EXPECT_NEAR(frames * -kGravity, v, 1e-5f);
}

// A refused launch answers 0 frames and must leave the previous velocity as it was, which is why
// that starts at 0.5.
TEST(FighterPhysics, LaunchRefusesWhatCannotFly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float gravity;
        Vector direction;
        float distance;
    };
    // The not-a-number cases are listed separately because every comparison with such a value is
    // false: a plain check for "zero or less" would let it through.
    const Case cases[] = {
        {"no gravity", 0.0f, {0.0f, 1.0f, 0.0f, 0.0f}, 1.0f},
        {"upward gravity", 0.01f, {0.0f, 1.0f, 0.0f, 0.0f}, 1.0f},
        {"no distance", kGravity, {0.0f, 1.0f, 0.0f, 0.0f}, 0.0f},
        {"no direction", kGravity, {0.0f, 0.0f, 0.0f, 0.0f}, 1.0f},
        {"straight down", kGravity, {0.0f, -1.0f, 0.0f, 0.0f}, 1.0f},
        {"not-a-number distance", kGravity, {0.0f, 1.0f, 0.0f, 0.0f}, nan},
        {"not-a-number direction", kGravity, {nan, 1.0f, 0.0f, 0.0f}, 1.0f},
        {"not-a-number gravity", nan, {0.0f, 1.0f, 0.0f, 0.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        PlayerCharacter fighter(0);
        fighter.physics.gravity = c.gravity;
        fighter.physics.velocity = {0.5f, 0.5f, 0.5f, 1.0f};
        EXPECT_EQ(fighter.launch(c.direction, c.distance), 0.0f) << c.what;
        EXPECT_EQ(fighter.physics.velocity.x, 0.5f) << c.what;
        EXPECT_EQ(fighter.physics.velocity.y, 0.5f) << c.what;
    }
}

// The pitch is passed by reference and comes back corrected. 0.4 of a turn is cut to 0.25,
// straight up. 1.125 loses its whole turn and becomes 0.125, halfway between level and upright, so
// the forward and upward speeds are equal.
TEST(FighterPhysics, LaunchAtAngleWrapsAndLimitsThePitch) {
    PlayerCharacter fighter(0);
    fighter.physics.gravity = kGravity;
    float pitch = 0.4f;
    fighter.launchAtAngle(0.25f, pitch, 1.0f);
    EXPECT_EQ(pitch, 0.25f);
    // The cosine of a quarter turn is not exactly 0 in floats, so this needs a tolerance.
    EXPECT_NEAR(fighter.physics.velocity.x, 0.0f, 1e-6f);
    EXPECT_GT(fighter.physics.velocity.y, 0.0f);
    pitch = 1.125f;
    fighter.launchAtAngle(0.25f, pitch, 1.0f);
    EXPECT_NEAR(pitch, 0.125f, 1e-6f);
    EXPECT_NEAR(fighter.physics.velocity.x, fighter.physics.velocity.y, 1e-6f);
}

// A quarter turn is +x and 0 is +z. Setting replaces the horizontal velocity, while adding puts a
// second vector on top of it.
TEST(FighterPhysics, VelocityOperationsFollowTheAngleInTurns) {
    PlayerCharacter fighter(0);
    fighter.setHorizontalVelocity(0.25f, 2.0f);
    EXPECT_NEAR(fighter.physics.velocity.x, 2.0f, 1e-6f);
    EXPECT_NEAR(fighter.physics.velocity.z, 0.0f, 1e-6f);
    fighter.addHorizontalVelocity(0.0f, 1.0f);
    EXPECT_NEAR(fighter.physics.velocity.z, 1.0f, 1e-6f);
}

// --- turn tracker ------------------------------------------------------------------------------------

TEST(TurnTracker, TheLookPointFollowsTheTargetByTheRate) {
    PlayerCharacter::TurnTracker tracker;
    tracker.rate = 0.5f;
    tracker.targetPoint = {4.0f, 2.0f, 0.0f, 1.0f};
    // With rate 0.5 and one frame, the look point goes half the way from the origin to the target,
    // from (0, 0, 0) to (2, 1, 0).
    tracker.stepTracker({0.0f, 0.0f, 0.0f, 1.0f}, 1.0f);
    EXPECT_FLOAT_EQ(tracker.lookPoint.x, 2.0f);
    EXPECT_FLOAT_EQ(tracker.lookPoint.y, 1.0f);
    // Measured on the ground: with the height of 1 included it would be about 2.24.
    EXPECT_FLOAT_EQ(tracker.distanceToLook, 2.0f);
    EXPECT_FLOAT_EQ(tracker.angleToLook, 0.25f);
    // Too close to measure: the angle stays.
    tracker.stepTracker({2.0f, 0.0f, 0.005f, 1.0f}, 0.0f);
    EXPECT_FLOAT_EQ(tracker.angleToLook, 0.25f);

    // From here the target lies 4 along +x and 4 along -z, which is 0.375 of a turn. The second
    // call stands right below the target, where no direction exists, so the angle must keep its
    // value.
    tracker.aimTracker({0.0f, 0.0f, 4.0f, 1.0f});
    EXPECT_FLOAT_EQ(tracker.angleToTarget, 0.375f);
    tracker.aimTracker({4.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_FLOAT_EQ(tracker.angleToTarget, 0.375f);
}

// --- pre-update --------------------------------------------------------------------------------------

class PreUpdateTest : public ScriptedFighterTest {};

// The frame count goes up by 1 per call, the scaled count by the speed rate of 2, and the scaled
// time by rate times step, 2 * 0.5 = 1.
TEST_F(PreUpdateTest, CountsFramesAndRunsTheStunDown) {
    fighter_->speedRate = 2.0f;
    fighter_->status->setFloat(PlayerStatus::kStunFrames, 10.0f);
    fighter_->preUpdate(0.5f);
    EXPECT_EQ(fighter_->frameCount, 1.0f);
    EXPECT_EQ(fighter_->scaledFrameCount, 2.0f);
    EXPECT_EQ(fighter_->scaledTime, 1.0f);
    EXPECT_EQ(fighter_->status->getFloat(PlayerStatus::kStunFrames), 9.0f);
    // Running stun is enough to keep the combo active.
    EXPECT_EQ(fighter_->comboActive, 1);
    // Less stun is left than one step takes off, so it has to stop at 0 and not turn negative.
    fighter_->status->setFloat(PlayerStatus::kStunFrames, 0.5f);
    fighter_->preUpdate(1.0f);
    EXPECT_EQ(fighter_->status->getFloat(PlayerStatus::kStunFrames), 0.0f);
}

TEST_F(PreUpdateTest, AFrozenOrUnboundFighterCountsNothing) {
    // The fighter is checked for being active before anything is counted, so even the plain frame
    // count stays at 0.
    fighter_->active = 0;
    fighter_->preUpdate(1.0f);
    EXPECT_EQ(fighter_->frameCount, 0.0f);
}

TEST_F(PreUpdateTest, LowHpFillsTheGaugeOnceBelowTheThreshold) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float hp;
        uint8_t refillHp;
        SkillInfo::StatPair pair16;
        bool withStats;
        bool fills;
    };
    // A quarter left is 100, so full hit points are 400 and 30 percent is 120. A percent bonus of
    // 10 adds a tenth of the 30, giving 33 percent or 132: 128 fills the gauge and 136 does not. A
    // flat bonus is added to the threshold directly. A not-a-number bonus must not block the
    // filling.
    const Case cases[] = {
        {"a quarter left", 100.0f, 0, {0, 0}, false, true},
        {"just above 30 percent", 124.0f, 0, {0, 0}, false, false},
        {"never while hp refills", 100.0f, 1, {0, 0}, false, false},
        {"a flat bonus raises the threshold", 124.0f, 0, {10.0f, 0.0f}, true, true},
        {"a percent bonus raises it by its share of 30", 128.0f, 0, {0.0f, 10.0f}, true, true},
        {"but no further", 136.0f, 0, {0.0f, 10.0f}, true, false},
        {"broken stats keep 30", 100.0f, 0, {nan, 0.0f}, true, true},
    };
    // All cases share one fighter, so the marks of the previous case are cleared at the start of
    // each round.
    for (const Case& c : cases) {
        fighter_->pinchFilled = 0;
        fighter_->specialGauge = 0;
        fighter_->specialReady = 0;
        PlayerCharacter::RecordStats stats{};
        // Entry 16 is the pair that shifts the threshold: first the flat bonus, then the percent
        // bonus.
        stats[16] = c.pair16;
        fighter_->recordStats = c.withStats ? &stats : nullptr;
        fighter_->hp = c.hp;
        fighter_->refillHp = c.refillHp;
        fighter_->damaged = 1;
        // An unusual maximum, to show that the gauge is filled to this field and not to a fixed
        // number.
        fighter_->specialGaugeMax = 77;
        fighter_->preUpdate(1.0f);
        EXPECT_EQ(fighter_->pinchFilled, c.fills ? 1 : 0) << c.what;
        EXPECT_EQ(fighter_->specialGauge, c.fills ? 77 : 0) << c.what;
        if (c.fills) {
            // As if the player had spent the gauge. Hit points are still low, but the fill mark is
            // set, so a second fill must not happen.
            fighter_->specialGauge = 5;
            fighter_->preUpdate(1.0f);
            EXPECT_EQ(fighter_->specialGauge, 5) << c.what << ": only once";
        }
        // The fighter keeps a plain pointer to stats, which ends with this pass of the loop.
        fighter_->recordStats = nullptr;
    }
}

TEST_F(PreUpdateTest, ACombosEndGivesHpBackWhenItRefills) {
    BattleStatistics::createInstance()->setRecording(true);
    // Index 0, the other side from the fighter under test. The statistics below credit the combo
    // by the index of the opponent.
    PlayerCharacter opponent(0);
    fighter_->opponent = &opponent;
    fighter_->comboCount = 3;
    fighter_->airComboCount = 2;
    fighter_->skillHits = 4;
    fighter_->refillHp = 1;
    fighter_->hp = 50.0f;
    // Reeling and held in the combo: it goes on.
    fighter_->status->setBit(8, true);
    fighter_->status->setBit(PlayerStatus::kComboHold, true);
    fighter_->preUpdate(1.0f);
    EXPECT_EQ(fighter_->comboCount, 3);
    EXPECT_EQ(fighter_->comboActive, 1);
    // Released: the combo ends.
    fighter_->status->setBit(PlayerStatus::kComboHold, false);
    // The hit reaction bit is still set here; only the hold was released. Being hit therefore does
    // not keep a combo alive by itself once no stun is left.
    fighter_->preUpdate(1.0f);
    EXPECT_EQ(fighter_->comboActive, 0);
    EXPECT_EQ(fighter_->comboCount, 0);
    EXPECT_EQ(fighter_->airComboCount, 0);
    EXPECT_EQ(fighter_->skillHits, 0);
    EXPECT_EQ(fighter_->hp, fighter_->startHp);
    // The combo is counted for the side that dealt it.
    EXPECT_EQ(BattleStatistics::getInstance()->getSide(0).maxCombo, 3u);
    EXPECT_EQ(BattleStatistics::getInstance()->getSide(1).maxCombo, 0u);
    // The opponent lives on this function's stack and ends before the fixture's fighter, so the
    // pointer is taken back first.
    fighter_->opponent = nullptr;
    BattleStatistics::destroyInstance();
}

// Twenty frames of stun keep the combo running, so its count stays at 5 and its normal end has not
// come. At 0 hit points the count has to reach the statistics right away.
TEST_F(PreUpdateTest, AKnockedOutFighterReportsTheComboStillRunning) {
    BattleStatistics::createInstance()->setRecording(true);
    PlayerCharacter opponent(0);
    fighter_->opponent = &opponent;
    fighter_->comboCount = 5;
    fighter_->hp = 0.0f;
    fighter_->status->setFloat(PlayerStatus::kStunFrames, 20.0f);
    fighter_->preUpdate(1.0f);
    EXPECT_EQ(fighter_->comboCount, 5);
    // The fill mark is set at 0 hit points as well, but the special must not become ready for a
    // fighter who is down.
    EXPECT_EQ(fighter_->pinchFilled, 1);
    EXPECT_EQ(fighter_->specialReady, 0);
    EXPECT_EQ(BattleStatistics::getInstance()->getSide(0).maxCombo, 5u);
    fighter_->opponent = nullptr;
    BattleStatistics::destroyInstance();
}

// --- update ------------------------------------------------------------------------------------------

class FighterUpdateTest : public ScriptedFighterTest {};

TEST_F(FighterUpdateTest, TheScriptRunsEveryStepAndTheRootMotionMovesTheFighter) {
    // The first steps let the walk motion get going, so the distance below is measured from a
    // steady state.
    step(1.0f, 3);
    EXPECT_EQ(ticks(), 3);
    const float z = fighter_->position.z;
    step(1.0f, 10);
    EXPECT_EQ(ticks(), 13);
    EXPECT_NEAR(fighter_->position.z - z, 10 * kWalkPerFrame, 1e-4f);
    EXPECT_NEAR(fighter_->basePosition.z, fighter_->position.z, 1e-6f);
    EXPECT_NEAR(fighter_->position.x, 0.0f, 1e-6f);
    // The body stays on the floor while the root walks; the root bone sits on the ground reference.
    EXPECT_NEAR(fighter_->position.y, 0.0f, 1e-6f);
    const kvAnimation::vgMatrix44& root = fighter_->getBoneMatrices()[fighter_->rootBone];
    // Row 3 of a bone matrix holds its translation, and column 2 of it is z.
    EXPECT_NEAR(root.m[3][2], fighter_->basePosition.z, 1e-4f);
    // The velocity is the way covered in the step: the ground point now minus the anchor point.
    EXPECT_NEAR(fighter_->velocity.z, fighter_->basePosition.z - fighter_->anchorPosition.z, 1e-6f);
}

// Ten steps at half scale must cover the ground of five full ones. The skeleton has to receive the
// same scale, or feet and ground would drift apart.
TEST_F(FighterUpdateTest, TheTimeScaleSlowsTheRootMotion) {
    step(1.0f, 3);
    const float z = fighter_->position.z;
    step(0.5f, 10);
    EXPECT_NEAR(fighter_->position.z - z, 5 * kWalkPerFrame, 1e-4f);
    EXPECT_EQ(skeleton_->advanceScales.back(), 0.5f);
}

TEST_F(FighterUpdateTest, TheWallLimitBringsTheFighterBack) {
    struct Case {
        float x;
        float correction;
    };
    // The limit is 17 to each side: 18 is pulled back by 1, -19.5 by 2.5, and 16 is left alone.
    // The walk goes along z, so the correction is the only thing that changes x.
    for (const Case& c : {Case{18.0f, -1.0f}, Case{-19.5f, 2.5f}, Case{16.0f, 0.0f}}) {
        fighter_->rootFacing = 0;
        fighter_->setPosition({c.x, 0.0f, 0.0f, 1.0f});
        fighter_->update(1.0f);
        EXPECT_NEAR(fighter_->wallCorrection, c.correction, 1e-6f) << c.x;
        EXPECT_NEAR(fighter_->basePosition.x, c.x + c.correction, 1e-5f) << c.x;
        EXPECT_NEAR(fighter_->position.x, c.x + c.correction, 1e-5f) << c.x;
    }
}

TEST_F(FighterUpdateTest, AnAirborneFighterRisesFallsAndLandsOnTheFloor) {
    step(1.0f, 2);
    fighter_->physics.gravity = kGravity;
    fighter_->physics.velocity = {0.0f, 0.05f, 0.0f, 1.0f};
    fighter_->status->setBit(PlayerStatus::kAirborne, true);
    step(1.0f, 1);
    // Gravity acts on the velocity first and the fighter then moves with the result, so one step
    // already includes one share of gravity.
    EXPECT_NEAR(fighter_->position.y, 0.05f + kGravity, 1e-5f);
    EXPECT_EQ(fighter_->physics.grounded, 0);
    float highest = 0.0f;
    // The limit of 60 steps ends the loop if the fighter never comes down again.
    for (int i = 0; i < 60 && fighter_->position.y > 0.0f; ++i) {
        step(1.0f, 1);
        highest = std::max(highest, fighter_->position.y);
    }
    EXPECT_GT(highest, 0.3f);
    EXPECT_TRUE(fighter_->status->checkStatus(PlayerStatus::kFalling));
    // The landing request ends the flight at the following step.
    fighter_->landRequest = 1;
    fighter_->update(1.0f);
    EXPECT_FALSE(fighter_->status->checkStatus(PlayerStatus::kAirborne));
    EXPECT_EQ(fighter_->physics.grounded, 1);
    EXPECT_EQ(fighter_->physics.velocity.y, 0.0f);
    step(1.0f, 1);
    EXPECT_EQ(fighter_->position.y, 0.0f);
}

// At scale 0 neither the velocity of 0.3 nor the root motion may show. The pending displacement
// does not depend on time: a quarter turn and 0.5 give exactly that much in x.
TEST_F(FighterUpdateTest, ANonPositiveTimeScaleMovesOnlyByThePendingDisplacement) {
    step(1.0f, 3);
    fighter_->physics.gravity = kGravity;
    fighter_->physics.velocity = {0.3f, 0.0f, 0.0f, 1.0f};
    fighter_->setPendingDisplacement(0.25f, 0.5f);
    const Vector before = fighter_->position;
    fighter_->update(0.0f);
    EXPECT_NEAR(fighter_->position.x - before.x, 0.5f, 1e-5f);
    EXPECT_NEAR(fighter_->position.z - before.z, 0.0f, 1e-5f);
}

TEST_F(FighterUpdateTest, AMotionChangeQueuesTheEndedAndTheStartedMotion) {
    step(1.0f, 2);
    // Throws away the events of the start-up, so that only those of the change are compared.
    flush();
    fighter_->shiftEffectPending = 1;
    fighter_->changeMotHead("stand");
    step(1.0f, 2);
    const fighter_test::EventNames host = flush();
    // The order matters to the host: the old motion has to end before the new one starts, and the
    // effect shift follows both. The names arrive in the same order, "walk" for the end and
    // "stand" for the start.
    EXPECT_THAT(host.sent, ElementsAre("battle_player_end_mothead 1", "battle_player_start_mothead 1",
                                       "evt_eff_header_shift 1"));
    EXPECT_THAT(host.names, ElementsAre("walk", "stand"));
    EXPECT_EQ(fighter_->shiftEffectPending, 0);
    EXPECT_EQ(fighter_->motionChanged, 0);
}

TEST_F(FighterUpdateTest, RecoveryFramesOfAnEndlessMotionStayInRange) {
    step(1.0f, 2);
    fighter_->measureRecovery = 1;
    // Converting infinity to an integer has no defined result, so the frames must be limited to
    // the largest int32_t before the conversion.
    fighter_->status->setFloat(PlayerStatus::kStunFrames, std::numeric_limits<float>::infinity());
    fighter_->changeMotHead("stand");
    fighter_->update(1.0f);
    EXPECT_EQ(fighter_->motionChanged, 1);
    EXPECT_EQ(fighter_->recoveryFrames, std::numeric_limits<int32_t>::max());
    fighter_->status->setFloat(PlayerStatus::kStunFrames, 0.0f);
    fighter_->changeMotHead("walk");
    fighter_->update(1.0f);
    // With the stun gone the count comes from finite values again and has to be a plausible
    // positive length.
    EXPECT_GT(fighter_->recoveryFrames, 0);
    EXPECT_LE(fighter_->recoveryFrames, 60);
}

TEST_F(FighterUpdateTest, StateBitsQueueTheirEdgeEvents) {
    step(1.0f, 2);
    flush();
    fighter_->status->setBit(PlayerStatus::kGuardLoop, true);
    fighter_->update(1.0f);
    // The bit is still set in this second update. Events are queued on the change of a bit, so
    // nothing new may be added here.
    fighter_->update(1.0f);
    fighter_->status->setBit(PlayerStatus::kGuardLoop, false);
    // One bit falls and another rises within the same update. Surge blow announces only its end,
    // so its rise adds nothing to the list.
    fighter_->status->setBit(PlayerStatus::kSurgeBlow, true);
    fighter_->update(1.0f);
    fighter_->status->setBit(PlayerStatus::kSurgeBlow, false);
    fighter_->update(1.0f);
    EXPECT_THAT(flush().sent,
                ElementsAre("evt_guard_loop_start 1", "evt_guard_loop_end 1", "evt_surgeblow_end 1"));
}

TEST_F(FighterUpdateTest, AFrozenFighterKeepsItsState) {
    step(1.0f, 3);
    const Vector before = fighter_->position;
    const int ticksBefore = ticks();
    fighter_->active = 0;
    // The script must not tick either, so the position can be compared exactly and not just
    // closely.
    step(1.0f, 5);
    EXPECT_EQ(ticks(), ticksBefore);
    EXPECT_EQ(fighter_->position.z, before.z);
}

TEST_F(FighterUpdateTest, TheTrackerFollowsTheOpponentUnlessHeldOrHolding) {
    struct Case {
        const char* what;
        uint8_t autoTurn;
        uint32_t bit;
        bool follows;
    };
    // Bit 0 in the table means that no status bit is set for that case. Only the first case
    // fulfils every condition; each of the others breaks one.
    const Case cases[] = {{"free", 1, 0, true},
                          {"auto turn off", 0, 0, false},
                          {"held", 1, PlayerStatus::kHeld, false},
                          {"holding", 1, PlayerStatus::kHolding, false}};
    for (const Case& c : cases) {
        fighter_->turnTracker = PlayerCharacter::TurnTracker{};
        fighter_->turnTracker.targetPoint = {3.0f, 0.0f, 4.0f, 1.0f};
        fighter_->turnTracker.rate = 0.5f;
        fighter_->turnTracker.yaws = {0.3f, 0.9f, 0.3f};
        fighter_->facing = 0.25f;
        fighter_->autoTurn = c.autoTurn;
        if (c.bit) fighter_->status->setBit(c.bit, true);
        fighter_->update(1.0f);
        // Taken back right away, as the next case uses the same fighter.
        if (c.bit) fighter_->status->setBit(c.bit, false);
        if (c.follows) {
            // Rate 0.5 over one frame takes the look point halfway to x = 3. The outer yaw takes
            // the facing, and the middle one goes from 0.9 to -0.1, the same direction a whole
            // turn lower.
            EXPECT_FLOAT_EQ(fighter_->turnTracker.lookPoint.x, 1.5f) << c.what;
            EXPECT_NEAR(fighter_->turnTracker.yaws[0], 0.25f, 1e-6f) << c.what;
            EXPECT_NEAR(fighter_->turnTracker.yaws[1], -0.1f, 1e-5f) << c.what;
        } else {
            EXPECT_EQ(fighter_->turnTracker.lookPoint.x, 0.0f) << c.what;
        }
    }
}

// A quarter turn about the upright axis makes the cosine entry 0 and the sine entry 1 in size; the
// direction of the turn is left open by the fabs. The root must stay above its ground point, so
// the body may not swing around the world origin.
TEST_F(FighterUpdateTest, AnExtraRotationTurnsTheBodyAboutItsGroundPoint) {
    step(1.0f, 3);
    fighter_->extraRotation = {0.0f, 0.25f, 0.0f};
    fighter_->update(1.0f);
    const kvAnimation::vgMatrix44& root = fighter_->getBoneMatrices()[fighter_->rootBone];
    EXPECT_NEAR(root.m[0][0], 0.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(root.m[0][2]), 1.0f, 1e-5f);
    EXPECT_NEAR(root.m[3][0], fighter_->basePosition.x, 1e-5f);
    EXPECT_NEAR(root.m[3][2], fighter_->basePosition.z, 1e-5f);
    EXPECT_NEAR(fighter_->position.z, fighter_->basePosition.z, 1e-6f);
}

TEST_F(FighterUpdateTest, ThePoseGoesToTheModelAndSettlesAfterAReset) {
    step(1.0f, 2);
    // The first output lets the skeleton settle for 60 rounds, because there is no earlier pose to
    // continue from; a running fighter needs just one.
    EXPECT_EQ(skeleton_->settleCounts.front(), 60);
    EXPECT_EQ(skeleton_->settleCounts.back(), 1);
    int count = 0;
    const kvAnimation::vgMatrix44* matrices = set_.model->getBoneMatrices(&count);
    ASSERT_EQ(count, static_cast<int>(fighter_test::centreRootedBones().size()));
    // The model must receive the finished pose, the same one the fighter itself answers with.
    EXPECT_EQ(matrices[0].m[3][2], fighter_->getBoneMatrices()[0].m[3][2]);
    EXPECT_EQ(fighter_->previousPose.size(), fighter_test::centreRootedBones().size());
    EXPECT_EQ(skeleton_->weaponBones, std::make_pair(3, 4));
}

// A blend source of the pose before the switch, taken from this frame while the weight rises; the
// component copies its matrices out (false) or hands out a held secondary buffer (true).
class FighterBlendTest : public ScriptedFighterTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        blend_ = 10;
        ScriptedFighterTest::SetUp();
        skeleton_->shareSecondary = GetParam();
        // The child bones sit 1 above the root while walking, 2 while standing.
        skeleton_->setPose([](const std::string&, const std::string& motion, float frame, int bone) {
            kvAnimation::vgMatrix44 m;
            if (motion == "walk") m.m[3][2] = kWalkPerFrame * frame;
            if (bone != 0) m.m[3][1] = motion == "walk" ? 1.0f : 2.0f;
            return m;
        });
    }
    // The height of bone 1 over the root in the blended pose.
    float childHeight() const { return skeleton_->lines()[1].m[3][1] - skeleton_->lines()[0].m[3][1]; }
};

TEST_P(FighterBlendTest, ARisingWeightTakesThisFramesPoseAsTheSource) {
    // Twenty steps are longer than the blend of 10, so no blend from the start is still running.
    step(1.0f, 20);
    ASSERT_EQ(fighter_->blendWeight, 0.0f);
    // The pose the last output before the switch gave.
    const std::vector<kvAnimation::vgMatrix44> lastWalk = skeleton_->lines();
    fighter_->changeMotHead("stand");
    step(1.0f, 1);
    ASSERT_GT(fighter_->blendWeight, 0.0f);
    // The stand pose blends from the walking one: the root lies between the two.
    ASSERT_EQ(fighter_->previousPose.size(), lastWalk.size());
    // Compared byte by byte: the source has to be the very pose that was last put out, not one
    // computed again that comes close to it.
    for (size_t bone = 0; bone < lastWalk.size(); ++bone)
        EXPECT_EQ(std::memcmp(&fighter_->previousPose[bone], &lastWalk[bone], sizeof lastWalk[bone]), 0)
            << bone;
    const float walked = fighter_->previousPose[0].m[3][2];
    EXPECT_GT(walked, 0.0f);
    step(1.0f, 1);
    // A falling weight keeps the source it had.
    EXPECT_EQ(fighter_->previousPose[0].m[3][2], walked);
    const float weight = fighter_->blendWeight;
    EXPECT_GT(weight, 0.0f);
    EXPECT_LT(weight, 1.0f);
    // The weight is the share of the old pose. Walking gives 1 and standing 2, so the height is 1
    // * weight + 2 * (1 - weight) = 2 - weight.
    EXPECT_NEAR(childHeight(), 2.0f - weight, 1e-4f);
    // Long enough for the blend to run out; the standing pose must then be there unmixed.
    step(1.0f, 20);
    EXPECT_EQ(fighter_->blendWeight, 0.0f);
    EXPECT_NEAR(childHeight(), 2.0f, 1e-5f);
}

// The source's bones relative to their parents are kept between frames only while the source stays
// the same: one written during the blend is blended from as it now stands.
TEST_P(FighterBlendTest, ASourceWrittenDuringTheBlendIsTakenAsItStands) {
    step(1.0f, 20);
    fighter_->changeMotHead("stand");
    step(1.0f, 2);
    ASSERT_GT(fighter_->blendWeight, 0.0f);
    // A function and not a stored copy, so that each use sees the lines of the latest step.
    const auto lines = [&] { return skeleton_->lines(); };
    // weapon01 hangs from Neck: level with it in both motions, 4 above it in the written source.
    EXPECT_NEAR(lines()[3].m[3][1] - lines()[1].m[3][1], 0.0f, 1e-5f);
    // The write happens in the middle of the blend. Relative bones kept from the frame before
    // would still hold the old height of 0 and miss it.
    fighter_->previousPose[3].m[3][1] = fighter_->previousPose[1].m[3][1] + 4.0f;
    step(1.0f, 1);
    const float weight = fighter_->blendWeight;
    ASSERT_GT(weight, 0.0f);
    // The written source has 4 and the standing pose 0, so only the share of the source remains: 4
    // * weight.
    EXPECT_NEAR(lines()[3].m[3][1] - lines()[1].m[3][1], 4.0f * weight, 1e-4f);
}

// Runs each blend test for both ways of handing out the pose, with a readable ending in place of
// an index.
INSTANTIATE_TEST_SUITE_P(Source, FighterBlendTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Held" : "Copied";
                         });

}  // namespace

namespace {

// A call of the motion-script API with V standing for the value it is fed.
struct NonFiniteCall {
    // Both pointers refer to string literals, which last for the whole run. Text built at run time
    // would be gone by the time the tests use it.
    const char* call;
    const char* value;
};

// Replaces every capital V, so "SetPosition(V, 0, 0)" with "(0/0)" becomes "SetPosition((0/0), 0,
// 0)". The search goes on behind the inserted text, so a value that contained a V itself would not
// be replaced again and again. Function names in the calls must not contain a capital V.
std::string withValue(std::string text, const std::string& value) {
    for (size_t at = text.find('V'); at != std::string::npos; at = text.find('V', at + value.size()))
        text.replace(at, 1, value);
    return text;
}

class FighterNonFiniteScriptTest : public fighter_test::ScriptedFighterTest,
                                   public testing::WithParamInterface<NonFiniteCall> {
protected:
    void SetUp() override {
        // There is no capital V in this script, so the empty value leaves it as it stands.
        script_ = withValue(R"(
TICKS = 0
script = {}
function script.hdrOnTick___common_script__() SetInitShift("walk") end
function script.hdrOnTick_walk() TICKS = TICKS + 1 CALL end
function script.hdrOnTick_stand() TICKS = TICKS + 1 end
)",
                            "");
        const std::string call = withValue(GetParam().call, GetParam().value);
        // The base SetUp comes after this, so that it finds the script complete with the call
        // under test in it.
        script_.replace(script_.find("CALL"), 4, call);
        fighter_test::ScriptedFighterTest::SetUp();
    }
};

// Every float the script API takes is checked where it enters: the call raises a script error and
// the fighter keeps finite positions and hit points.
TEST_P(FighterNonFiniteScriptTest, IsRefusedAndTheFighterStaysFinite) {
    step(1.0f, 12);
    // The walk handler counts before it makes the call, so a refused call does not lose its tick.
    // Enough ticks show that the script keeps running after an error and is not switched off by
    // it.
    EXPECT_GE(ticks(), 10);
    const CharacterMotHead::ScriptEngine& engine = fighter_->motHead->engine();
    EXPECT_GT(engine.errorCount(), 0u);
    // The text is checked as well, because a misspelled function or a wrong argument would raise
    // an error too, and the test would pass without reaching the check it is about.
    EXPECT_NE(engine.lastError().find("not a finite number"), std::string::npos) << engine.lastError();
    for (const Vector& v : {fighter_->position, fighter_->basePosition, fighter_->getPosition()}) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << v.x << " " << v.y;
    }
    EXPECT_TRUE(std::isfinite(fighter_->hp));
    EXPECT_TRUE(std::isfinite(fighter_->facing));
    for (int32_t bone = 0; bone < fighter_->poseBoneCount(); ++bone) {
        // Row 3 is the bone's translation, where a broken position would arrive in the pose.
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(fighter_->getBoneMatrices()[bone].m[3][i]));
    }
}

std::vector<NonFiniteCall> nonFiniteCalls() {
    // Functions with several float arguments are listed once per argument, with usable values in
    // the other places, so each argument is shown to be checked by itself.
    const char* calls[] = {
        "SetState(0x3000, V)",
        "SetPosition(V, 0, 0)",
        "SetPosition(0, V, 0)",
        "SetPosition(0, 0, V)",
        "Shift('stand', V)",
        "Shift('stand', 0, V)",
        "RequestShift('stand', V)",
        "RequestShift('stand', 0, V, 0)",
        "ShiftImmediate('stand', V)",
        "CheckFrame(V)",
        "CheckFrame(0, V)",
        "ChangeSpeed(V)",
        "ChangeSpeed(1, V)",
        "IsLastFrame(V)",
        "CreateSub('stand', true, V)",
        "CreateSub('stand', true, 0, V)",
        "SetBlendRate(V)",
        "SetMotionBlendRate(0, V)",
        "ChangeMotionSpeed(0, V)",
        "SetSpeedRate(V)",
        "SetSpeedRate(GetMyID(), V)",
    };
    std::vector<NonFiniteCall> all;
    for (const char* call : calls) {
        // The first three are not-a-number and the two infinities. 1e300 is finite in the script
        // but too large for a float, so it would turn into infinity on the way in. The last is
        // text that the script language converts to a number, again an infinite one. The brackets
        // keep each expression together wherever it is inserted.
        for (const char* value : {"(0/0)", "math.huge", "(-math.huge)", "1e300", "'1e999'"})
            all.push_back({call, value});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryFloatTakingFunction, FighterNonFiniteScriptTest,
                         testing::ValuesIn(nonFiniteCalls()));

}  // namespace
