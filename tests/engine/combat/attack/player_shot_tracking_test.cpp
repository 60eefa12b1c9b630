// Tracking shots: their aim modes and the scatter drawn from the fighter's seed, degenerate aims
// that must not turn into NaN, homing that ends outside its window, the endings that start and place
// follow-up attacks, beams, stops and their own time source.
#include "combat/attack/player_shot_tracking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "player_shot_fixture.h"

namespace {

using shottest::isFinite;
using shottest::json;
using shottest::kDegree;
using shottest::Vector;

// Positions and directions carry w = 1, so that component is left out of the comparisons in these
// tests.
constexpr Vector kOrigin{0.0f, 0.0f, 0.0f, 1.0f};
// A spread holds angles, not a direction: y is added to the yaw and z to the pitch, both in turns,
// so 0.1 in y turns the shot by 36 degrees.
constexpr Vector kNoSpread{0.0f, 0.0f, 0.0f, 1.0f};

// A follow-up generator per placement aim mode, each emitting one shot with a speed of one unit
// per frame.
json followUpFiles(std::vector<json>* hits) {
    json attacks = {{"records", {{{"name", "burst"}, {"kind", 2}, {"hitCount", 1}, {"shotEndurance", 1}}}}};
    // The mode becomes part of the record's name, so a test picks a placement simply by asking for
    // "h_burst" plus the number. Mode 11 gets speed 0, because its case checks that a follow-up
    // without speed keeps a finite orientation.
    for (int mode : {0, 5, 9, 10, 11, 12}) {
        hits->push_back({{"name", "h_burst" + std::to_string(mode)},
                         {"aimMode", mode},
                         {"shotCount", 1},
                         {"speed", mode == 11 ? 0 : 60},
                         {"speedLimit", mode == 11 ? 0 : 60},
                         {"activeFrames", 50},
                         {"maxDistance", -1}});
    }
    return attacks;
}

// Fixture for single tracking shots that a test builds and steps by hand. The follow-ups they
// start do go through the manager, which is why tests look those up by id.
class TrackingShot : public shottest::ShotFixture {
protected:
    // The follow-up records are loaded before a shot is made, since an ending looks them up by
    // name. An unknown name would leave a follow-up id of -1 and look like an ending that starts
    // nothing.
    void SetUp() override {
        ShotFixture::SetUp();
        std::vector<json> hits;
        const json attacks = followUpFiles(&hits);
        loadFiles(attacks, {{"records", hits}});
    }

    // Builds a shot outside the manager and runs its setup, so it moves only when the test calls
    // update. The target is the opponent's basePosition at the time of the call: a test that wants
    // another aim must move the opponent first.
    std::shared_ptr<PlayerShotTracking> makeShot(const PlayerAttackHitData& hit, uint8_t kind = 2,
                                                 Vector spawn = kOrigin, Vector spread = kNoSpread) {
        const PlayerAttackData attack = shottest::shotAttack(kind);
        auto shot = std::make_shared<PlayerShotTracking>(fighter.get(), owner, manager.get(), hit, attack,
                                                         spawn, opponent->basePosition, spread, 1);
        shot->setup(attack, hit, 0.0f);
        return shot;
    }

    // Steps a shot on its own until it answers false or the limit is reached; the steps taken.
    int flyOut(PlayerShotTracking& shot, int limit) {
        // The result counts the updates that answered true, so the step that ends a shot is
        // included. A shot still going after the last allowed step gives the limit itself, so the
        // limit must lie above the expected count to prove an ending.
        for (int i = 0; i < limit; ++i) {
            if (!shot.update(hitCheck)) return i;
        }
        return limit;
    }

    // The one shot a follow-up generator emitted.
    std::shared_ptr<PlayerShotTracking> followUpShot(int32_t id) {
        // The id in a shot's follow-up list names a generator, and the generator in turn holds the
        // ids of what it emitted. A missing object, another type or an empty list gives null,
        // which callers must assert on before use.
        auto generator = std::dynamic_pointer_cast<PlayerShotGeneratorInterval>(manager->findObject(id));
        if (!generator || generator->getShotIds().empty()) return nullptr;
        return std::dynamic_pointer_cast<PlayerShotTracking>(manager->findObject(generator->getShotIds()[0]));
    }

    // Takes the record by value, so the caller's copy stays as it was. The flags choose which
    // endings start the follow-up; the tests below use 0x02 for the floor, 0x04 for spent hits,
    // 0x10 for the end of life, 0x20 for a trigger and 0x40 for the end of homing.
    static PlayerAttackHitData withFollowUp(PlayerAttackHitData hit, uint8_t endFlags, const char* hitName) {
        hit.followAttackName = "burst";
        hit.followHitName = hitName;
        hit.endFlags = endFlags;
        return hit;
    }
};

// Orientation is in turns, yaw in y and pitch in z. Yaw 0 is +x and grows toward -z, so a target
// at (10, 0, -10) lies at 45 degrees, or 0.125, and +z is -0.25.
TEST_F(TrackingShot, AimsByItsAimMode) {
    struct Case {
        uint8_t aimMode;
        Vector target;
        float yaw;
        float pitch;
    };
    // The fighter stands at the origin facing +z (yaw -0.25 in the shot's terms).
    const Case cases[] = {
        {1, {10.0f, 0.0f, 0.0f, 1.0f}, -0.25f, 0.0f},
        {2, {10.0f, 0.0f, -10.0f, 1.0f}, 0.125f, 0.0f},
        {2, {10.0f, 10.0f, 0.0f, 1.0f}, 0.0f, 0.125f},
        {3, {10.0f, 10.0f, 0.0f, 1.0f}, 0.0f, 0.0f},
        {5, {10.0f, 0.0f, -10.0f, 1.0f}, 0.0f, 0.0f},
        {6, {10.0f, 0.0f, -10.0f, 1.0f}, 0.125f, 0.0f},
        // Limited to 30 degrees either side of the facing.
        {7, {0.0f, 0.0f, -10.0f, 1.0f}, -0.25f - 30.0f * kDegree, 0.0f},
        {7, {10.0f, 0.0f, 0.0f, 1.0f}, -0.25f + 30.0f * kDegree, 0.0f},
        {8, {10.0f, 0.0f, 0.0f, 1.0f}, 0.0f, -0.25f},
    };
    for (const Case& c : cases) {
        // The move has to come before makeShot, which reads the target while building the shot.
        opponent->setPosition(c.target);
        PlayerAttackHitData hit = shottest::straightHit();
        hit.aimMode = c.aimMode;
        // Every mode gets the same window, but only mode 7 is held to it. Mode 2 reaches yaw 0.125
        // from a facing of -0.25, a turn of 135 degrees, while mode 7 stops at 30 degrees: -0.25 +
        // 0.0833 = -0.1667 for the target on +x.
        hit.homingYawMin = hit.homingPitchMin = -30.0f;
        hit.homingYawMax = hit.homingPitchMax = 30.0f;
        auto shot = makeShot(hit);
        EXPECT_NEAR(shot->getOrientation().y, c.yaw, 1e-5f) << int(c.aimMode);
        EXPECT_NEAR(shot->getOrientation().z, c.pitch, 1e-5f) << int(c.aimMode);
        // The velocity is compared with a unit direction because the straight hit flies one unit
        // per frame. This catches an orientation that is right while the motion goes elsewhere.
        const Vector expected = shotmath::directionOf(c.yaw, c.pitch);
        const Vector velocity = shot->getVelocity();
        EXPECT_NEAR(velocity.x, expected.x, 1e-5f) << int(c.aimMode);
        EXPECT_NEAR(velocity.y, expected.y, 1e-5f) << int(c.aimMode);
        EXPECT_NEAR(velocity.z, expected.z, 1e-5f) << int(c.aimMode);
    }
}

TEST_F(TrackingShot, DegenerateAimsFallBackToTheFacing) {
    // The target stands exactly at the shot's origin: no direction to aim along.
    opponent->setPosition(kOrigin);
    // These modes all depend on the target's place, so a target at zero distance leaves them
    // nothing to normalise. The expected yaw of -0.25 is the fighter's facing along +z.
    for (uint8_t mode : {2, 3, 6, 7}) {
        PlayerAttackHitData hit = shottest::straightHit();
        hit.aimMode = mode;
        hit.homingYawMin = hit.homingPitchMin = -30.0f;
        hit.homingYawMax = hit.homingPitchMax = 30.0f;
        auto shot = makeShot(hit);
        EXPECT_TRUE(isFinite(shot->getVelocity())) << int(mode);
        EXPECT_TRUE(isFinite(shot->getOrientation())) << int(mode);
        EXPECT_NEAR(shot->getOrientation().y, -0.25f, 1e-5f) << int(mode);
        // A bad velocity reaches the position only when the shot steps, so the aim checks alone
        // would not show it.
        for (int i = 0; i < 3; ++i) shot->update(hitCheck);
        EXPECT_TRUE(isFinite(shot->getPosition())) << int(mode);
    }
}

TEST_F(TrackingShot, ZeroVelocityKeepsAFiniteHeading) {
    auto shot = makeShot(shottest::straightHit());
    shot->setHeading({0.0f, 0.0f, 0.0f, 1.0f});
    // Setting a velocity also derives the orientation from it, which for a zero vector would mean
    // dividing by a length of 0.
    shot->setVelocity({0.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(isFinite(shot->getOrientation()));
    EXPECT_TRUE(isFinite(shot->getAcceleration()));
    // A fast velocity is a direction too, not a sine.
    shot->setVelocity({0.0f, 3.0f, 0.0f, 1.0f});
    // The pitch is the arc sine of y over the length, here 3 / 3 = 1, a quarter turn. Taking y
    // itself as the sine would ask for the arc sine of 3, which is NaN.
    EXPECT_NEAR(shot->getOrientation().z, 0.25f, 1e-6f);
    // A follow-up aimed from a standing shot takes its heading.
    const Vector flight = shot->flightDirection();
    EXPECT_TRUE(isFinite(flight));
    EXPECT_NEAR(shotmath::length(flight), 1.0f, 1e-5f);
}

TEST_F(TrackingShot, ScatterIsReproducibleFromTheSeed) {
    PlayerAttackHitData hit = shottest::straightHit();
    hit.scatter = 10;
    auto orientations = [&](int32_t seed) {
        // Building a shot draws from the fighter's generator, so each run seeds it anew. The
        // twenty shots then share one running sequence, and the order in which they are made is
        // part of the result.
        fighter->random.seed(seed);
        std::vector<std::pair<float, float>> out;
        for (int i = 0; i < 20; ++i) {
            auto shot = makeShot(hit);
            out.emplace_back(shot->getOrientation().y, shot->getOrientation().z);
        }
        return out;
    };
    const auto first = orientations(1234);
    EXPECT_EQ(first, orientations(1234));
    EXPECT_NE(first, orientations(99));
    bool varied = false;
    for (const auto& [yaw, pitch] : first) {
        // The straight hit aims at yaw 0 and pitch 0, so these angles are the scatter alone.
        EXPECT_LE(std::fabs(yaw), 60.0f * kDegree + 1e-6f);
        EXPECT_LE(std::fabs(pitch), 60.0f * kDegree + 1e-6f);
        // Equal runs would also come from a scatter that is the same for every shot, so at least
        // one yaw has to differ from the first.
        varied = varied || yaw != first[0].first;
    }
    EXPECT_TRUE(varied);

    // Without scatter the shot flies exactly along its aim plus spread, and still takes two draws.
    hit.scatter = 0;
    fighter->random.seed(7);
    auto exact = makeShot(hit, 2, kOrigin, {0.0f, 0.1f, 0.05f, 1.0f});
    EXPECT_FLOAT_EQ(exact->getOrientation().y, 0.1f);
    EXPECT_FLOAT_EQ(exact->getOrientation().z, 0.05f);
    // A second generator with the same seed is moved on by two draws. If the shot had taken
    // another number of draws, the next values would part. A fixed count keeps later random
    // results from shifting when a record's scatter is set to 0.
    RandomGenerator reference(7);
    reference.next();
    reference.next();
    EXPECT_EQ(fighter->random.next(), reference.next());
}

TEST_F(TrackingShot, ShapeLiesAlongTheFlight) {
    struct Case {
        uint32_t shape;
        uint8_t kind;
        int axis;  // the matrix row that must lie along the flight
    };
    // A sphere's x axis, a capsule's y axis (it is pitched a further quarter turn), a beam's
    // stretched y axis.
    const Case cases[] = {{0, 2, 0}, {1, 2, 1}, {1, 3, 1}};
    for (const Case& c : cases) {
        PlayerAttackHitData hit = shottest::straightHit();
        hit.shape = c.shape;
        // The biases turn the flight away from the world axes. Along plain +x an unrotated matrix
        // would already pass for the sphere.
        hit.yawBias = 40;
        hit.pitchBias = 30;
        auto shot = makeShot(hit, c.kind);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(shot->update(hitCheck));
        const PlayerAttackObject::Matrix& m = *shot->getShotMatrix(0);
        const Vector axis = shotmath::rowOf(m, c.axis);
        const Vector flight = shot->flightDirection();
        const float len = shotmath::length(axis);
        // The flight has length 1, so the dot product equals the axis length only when the two are
        // parallel. The absolute value accepts an axis that points backward, as the shape is the
        // same either way.
        EXPECT_NEAR(std::fabs(shotmath::dot(axis, flight)), len, 1e-4f) << c.shape << " " << int(c.kind);
        const Vector at = shotmath::translationOf(m);
        if (c.kind == 3) {
            // Three steps of one unit put the front 3 units from the origin. The beam's centre is
            // halfway, so its x is half the shot's x, while the other shapes keep unit axes and
            // sit at the shot itself.
            EXPECT_NEAR(len, 3.0f, 1e-4f) << "a beam stretches from origin to front";
            EXPECT_NEAR(at.x, shot->getPosition().x * 0.5f, 1e-4f);
        } else {
            EXPECT_NEAR(len, 1.0f, 1e-5f);
            EXPECT_NEAR(at.x, shot->getPosition().x, 1e-5f);
        }
    }
}

// The end of homing ends this shot only because its record has 0x40 set.
// HomingEndsByTimeAndTheShotFliesOn covers the same event without that flag.
TEST_F(TrackingShot, HomingOutsideItsWindowEndsAndStartsItsFollowUps) {
    PlayerAttackHitData hit = withFollowUp(shottest::straightHit(), 0x40, "h_burst0");
    hit.homingAxes = 3;
    hit.homingYawGain = hit.homingPitchGain = 100.0f;
    hit.homingYawMin = hit.homingPitchMin = -10.0f;
    hit.homingYawMax = hit.homingPitchMax = 10.0f;
    auto shot = makeShot(hit);
    shot->update(hitCheck);
    EXPECT_EQ(shot->getHomingState(), PlayerShotTracking::kHoming);
    EXPECT_TRUE(shot->isHoming());
    // The target swings far to the side.
    opponent->setPosition({0.0f, 0.0f, 10.0f, 1.0f});
    shot->update(hitCheck);
    EXPECT_EQ(shot->getHomingState(), PlayerShotTracking::kHomingOver);
    EXPECT_EQ(shot->getState(), PlayerShotTracking::kFinishing);
    EXPECT_FLOAT_EQ(shot->getEndurance(), 0.0f);
    const int32_t followUp = shot->getFollowUpIds()[0];
    ASSERT_NE(followUp, -1);
    EXPECT_TRUE(manager->findObject(followUp));
    // It waits for its follow-up, and never homes again.
    opponent->setPosition({10.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(shot->update(hitCheck));
    EXPECT_EQ(shot->getHomingState(), PlayerShotTracking::kHomingOver);
    // The shot answers true for as long as its follow-up can be found in the manager. Once that
    // object is gone, the next update lets the shot go.
    manager->removeObject(followUp);
    EXPECT_FALSE(shot->update(hitCheck));
}

TEST_F(TrackingShot, HomingTurnsTowardTheTargetWithinItsWindow) {
    PlayerAttackHitData hit = shottest::straightHit();
    hit.homingAxes = 3;
    hit.homingYawGain = 50.0f;
    hit.homingYawMin = hit.homingPitchMin = -45.0f;
    hit.homingYawMax = hit.homingPitchMax = 45.0f;
    // The bearing is atan(2 / 10), about 11 degrees toward -z, well inside the window of 45. That
    // side is positive yaw, so each step has to raise the yaw.
    opponent->setPosition({10.0f, 0.0f, -2.0f, 1.0f});
    auto shot = makeShot(hit);
    float lastYaw = shot->getOrientation().y;
    for (int i = 0; i < 4; ++i) {
        shot->update(hitCheck);
        EXPECT_GT(shot->getOrientation().y, lastYaw) << "turning toward -z, step " << i;
        lastYaw = shot->getOrientation().y;
    }
    EXPECT_TRUE(shot->isHoming());
    EXPECT_NEAR(shotmath::length(shot->getVelocity()), 1.0f, 1e-4f) << "homing keeps the speed";
}

TEST_F(TrackingShot, HomingEndsByTimeAndTheShotFliesOn) {
    PlayerAttackHitData hit = shottest::straightHit();
    hit.homingAxes = 0;
    hit.homingYawGain = 10.0f;
    hit.homingYawMin = hit.homingPitchMin = -45.0f;
    hit.homingYawMax = hit.homingPitchMax = 45.0f;
    // At normal speed each update adds one frame, so the limit of 3 is met during the third
    // update.
    hit.homingMaxTime = 3.0f;
    auto shot = makeShot(hit);
    for (int i = 0; i < 3; ++i) shot->update(hitCheck);
    EXPECT_EQ(shot->getHomingState(), PlayerShotTracking::kHomingOver);
    EXPECT_EQ(shot->getState(), PlayerShotTracking::kFlying) << "without end-flag bit 6 it keeps flying";
    EXPECT_TRUE(shot->update(hitCheck));
}

TEST_F(TrackingShot, EndsByLifeOrRangeAsItsRecordCombinesThem) {
    struct Case {
        // A negative distance or life switches that limit off. Life 5 counts down to 0 at the
        // fifth step and falls below it at the sixth, hence 6. Reach 3.5 is passed at the fourth
        // step, when the shot is 4 units out.
        uint8_t kind;
        float maxDistance;
        float activeFrames;
        int steps;  // updates that answer true
    };
    // One unit per frame; the step that ends a shot still answers true, the one after false.
    const Case cases[] = {
        {2, -1.0f, 5.0f, 6},     // life only: below 0 at the sixth step
        {2, 3.5f, 100.0f, 4},    // reach: at 4 units
        {2, 3.5f, -1.0f, 4},     // reach without life
        {2, 0.0f, 100.0f, 1},    // no reach at all: ends at its first step
        {3, 3.5f, 100.0f, 101},  // a beam: held at its reach, ended by life
        {3, 3.5f, -1.0f, 4},     // a beam without life ends by reach
    };
    for (const Case& c : cases) {
        PlayerAttackHitData hit = shottest::straightHit();
        hit.maxDistance = c.maxDistance;
        hit.activeFrames = c.activeFrames;
        auto shot = makeShot(hit, c.kind);
        // The limit of 200 is above the longest case of 101 steps, so a shot that never ended
        // would show up as 200.
        EXPECT_EQ(flyOut(*shot, 200), c.steps)
            << int(c.kind) << " " << c.maxDistance << " " << c.activeFrames;
        if (c.kind == 3) {
            // Reach does not end a beam that still has life; it holds the front in place. Without
            // the hold the front would be about 100 units out by the end.
            EXPECT_LE(shotmath::distance(shot->getPosition(), shot->getOrigin()), 3.5f + 1e-5f);
        }
    }
}

TEST_F(TrackingShot, PlacesFollowUpsByTheirAimMode) {
    struct Case {
        const char* hitName;
        Vector velocity;  // of the follow-up's shot
    };
    // The shot flies along +x and upward; its target (the opponent) stands at (10, 0, -10).
    const float s = std::sqrt(0.5f);
    // The aim is taken from where the shot ends, not from where it started. Life 3 runs out at the
    // fourth step, and four units at 45 degrees upward lead to (4s, 4s, 0).
    const Vector toTarget = shotmath::unitOr(
        shotmath::sub({10.0f, 0.0f, -10.0f, 1.0f}, {4.0f * s, 4.0f * s, 0, 1}), shotmath::kFallbackDirection);
    const Case cases[] = {
        {"h_burst0", {1.0f, 0.0f, 0.0f, 1.0f}},  // placed only: flies its own aim
        {"h_burst5", toTarget},
        {"h_burst10", {s, s, 0.0f, 1.0f}},
        {"h_burst12", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"h_burst11", {0.0f, 0.0f, 0.0f, 1.0f}},  // no speed of its own: keeps the orientation
    };
    for (const Case& c : cases) {
        opponent->setPosition({10.0f, 0.0f, -10.0f, 1.0f});
        PlayerAttackHitData hit = withFollowUp(shottest::straightHit(), 0x10, c.hitName);
        hit.activeFrames = 3.0f;
        // Tilts the flight from +x to (s, s, 0), so that a follow-up along the flight can be told
        // from one that flies its own level aim.
        hit.pitchBias = 45;
        auto shot = makeShot(hit);
        // Four steps stop exactly at the ending that places the follow-up. The count is not
        // checked here, since the follow-up id shows whether the ending came.
        flyOut(*shot, 4);
        ASSERT_NE(shot->getFollowUpIds()[0], -1) << c.hitName;
        auto follow = followUpShot(shot->getFollowUpIds()[0]);
        ASSERT_TRUE(follow) << c.hitName;
        // The test does not update the manager, so the emitted shot is still where the ending
        // placed it.
        EXPECT_NEAR(follow->getPosition().x, shot->getPosition().x, 1e-4f) << c.hitName;
        EXPECT_NEAR(follow->getPosition().y, shot->getPosition().y, 1e-4f) << c.hitName;
        const Vector v = follow->getVelocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-4f) << c.hitName;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-4f) << c.hitName;
        EXPECT_NEAR(v.z, c.velocity.z, 1e-4f) << c.hitName;
        EXPECT_TRUE(isFinite(follow->getOrientation())) << c.hitName;
    }
}

TEST_F(TrackingShot, FloorContactPlacesFollowUpsOnTheFloor) {
    PlayerAttackHitData hit = withFollowUp(shottest::straightHit(), 0x02, "h_burst0");
    hit.aimMode = 8;  // straight down
    hit.groundStop = 1;
    // From 2.5 the shot falls to 1.5, 0.5 and -0.5, so the third step is the one that crosses the
    // floor. The follow-up is lifted to y = 0, while the shot keeps its place below.
    auto shot = makeShot(hit, 2, {0.0f, 2.5f, 0.0f, 1.0f});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shot->update(hitCheck));
    EXPECT_EQ(shot->getState(), PlayerShotTracking::kEnded);
    auto follow = followUpShot(shot->getFollowUpIds()[0]);
    ASSERT_TRUE(follow);
    EXPECT_FLOAT_EQ(follow->getPosition().y, 0.0f);
    EXPECT_LT(shot->getPosition().y, 0.0f);
}

TEST_F(TrackingShot, SpentHitsStartOnlyTheirFollowUps) {
    // Both flags end the shot in the same state; only 0x04 matches the spent ending, so 0x10 must
    // leave the follow-up id at -1.
    for (uint8_t flags : {0x04, 0x10}) {
        PlayerAttackHitData hit = withFollowUp(shottest::straightHit(), flags, "h_burst0");
        auto shot = makeShot(hit);
        shot->update(hitCheck);
        // The hit uses up the endurance at once, but the ending is carried out by the next update,
        // which still answers true.
        shot->onHit();
        EXPECT_TRUE(shot->hasLanded());
        EXPECT_TRUE(shot->update(hitCheck));
        EXPECT_EQ(shot->getState(), PlayerShotTracking::kEndedSpentOrCancelled);
        EXPECT_EQ(shot->getFollowUpIds()[0] != -1, flags == 0x04) << int(flags);
    }
}

TEST_F(TrackingShot, TriggeredFollowUpsMatchTheirTag) {
    PlayerAttackHitData hit = withFollowUp(shottest::straightHit(), 0x20, "h_burst0");
    hit.followTag = 7;
    auto shot = makeShot(hit);
    // A tag that does not match leaves the shot untouched. The matching one starts the follow-up
    // and moves the state to finishing inside the call, without waiting for an update.
    shot->triggerFollowUps(3);
    EXPECT_EQ(shot->getFollowUpIds()[0], -1);
    shot->triggerFollowUps(7);
    EXPECT_NE(shot->getFollowUpIds()[0], -1);
    EXPECT_EQ(shot->getState(), PlayerShotTracking::kFinishing);
}

TEST_F(TrackingShot, StopsUnlessResistant) {
    struct Case {
        uint8_t resistant;
        bool resistible;
        bool flies;
    };
    // A shot flies on only if its record resists stops and the stop itself can be resisted; either
    // one missing ends it.
    const Case cases[] = {{1, true, true}, {1, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        PlayerAttackHitData hit = shottest::straightHit();
        hit.stopResistant = c.resistant;
        auto shot = makeShot(hit);
        shot->stop(c.resistible);
        // The stop takes effect on isAlive immediately, while the state changes only when the shot
        // is next updated, so the two are checked on either side of that step.
        EXPECT_EQ(shot->isAlive(), c.flies);
        shot->update(hitCheck);
        EXPECT_EQ(shot->getState() == PlayerShotTracking::kFlying, c.flies);
    }
}

TEST_F(TrackingShot, BarriersEndShotsButNotBeams) {
    // Kind 3 is the beam. Everything else about the two shots is equal, so the kind alone decides
    // whether a barrier ends them.
    for (uint8_t kind : {2, 3}) {
        auto shot = makeShot(shottest::straightHit(), kind);
        shot->onBarrierHit();
        EXPECT_EQ(shot->isAlive(), kind == 3);
        shot->update(hitCheck);
        EXPECT_EQ(shot->getState() == PlayerShotTracking::kFlying, kind == 3);
    }
}

TEST_F(TrackingShot, FliesOnItsOwnTimeSource) {
    struct Case {
        uint32_t timeBase;
        int slot;
    };
    const Case cases[] = {{0, ChronometerManager::kPlayer0ShotSlot},
                          {1, ChronometerManager::kPlayer1ShotSlot},
                          {3, ChronometerManager::kShotGameSlot},
                          {2, ChronometerManager::kShotSlot}};
    for (const Case& c : cases) {
        ChronometerManager* chronometers = ChronometerManager::getInstance();
        // The chronometers belong to a shared instance and keep their speeds between cases.
        // Without the reset, a slot slowed by an earlier case could make a wrong choice of time
        // source pass.
        for (int slot = 0; slot < ChronometerManager::kChronometerCount; ++slot)
            chronometers->getChronometer(slot)->setSpeed(1.0f);
        chronometers->getChronometer(c.slot)->setSpeed(0.5f);
        PlayerAttackHitData hit = shottest::straightHit();
        hit.timeBase = c.timeBase;
        auto shot = makeShot(hit);
        for (int i = 0; i < 4; ++i) shot->update(hitCheck);
        // Four steps at half speed give 2 units and an age of 2 frames. A shot on any other slot
        // would reach 4.
        EXPECT_NEAR(shot->getPosition().x, 2.0f, 1e-5f) << c.timeBase;
        EXPECT_FLOAT_EQ(shot->getAge(), 2.0f) << c.timeBase;
    }
}

TEST_F(TrackingShot, EndsWithItsMotionState) {
    auto shot = makeShot(shottest::straightHit());
    shot->getChronometer()->setSpeed(0.0f);  // as a hit stop leaves it
    // A changed count tells the shot that its owner has left the motion state that fired it. The
    // ending must come although the shot's own clock stands still, and the local speed must return
    // to 1.
    owner->shiftCount += 1;
    EXPECT_TRUE(shot->update(hitCheck));
    EXPECT_EQ(shot->getState(), PlayerShotTracking::kFinishing);
    EXPECT_FLOAT_EQ(shot->getChronometer()->getLocalSpeed(), 1.0f);
    // No follow-up was started, so there is nothing to wait for and the second update is the last.
    EXPECT_FALSE(shot->update(hitCheck));
}

TEST_F(TrackingShot, SnapshotRestoresItsFlight) {
    PlayerAttackHitData hit = shottest::straightHit();
    // The drift pushes the shot off the x axis, so the z comparisons below work on values other
    // than zero.
    hit.driftSide = 6.0f;
    auto shot = makeShot(hit);
    for (int i = 0; i < 3; ++i) shot->update(hitCheck);
    shot->cancel();
    auto restored = std::dynamic_pointer_cast<PlayerShotTracking>(shot->createSerializer()->create());
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->isAlive()) << "a restored shot is not cancelled";
    // The first shot was cancelled, so the comparison of the flight needs a new one stepped the
    // same way.
    shot = makeShot(hit);
    for (int i = 0; i < 3; ++i) shot->update(hitCheck);
    restored = std::dynamic_pointer_cast<PlayerShotTracking>(shot->createSerializer()->create());
    EXPECT_EQ(restored->getId(), shot->getId());
    EXPECT_FLOAT_EQ(restored->getVelocity().z, shot->getVelocity().z);
    EXPECT_FLOAT_EQ(restored->getOrientation().y, shot->getOrientation().y);
    EXPECT_FLOAT_EQ(restored->getPosition().x, shot->getPosition().x);
    EXPECT_FLOAT_EQ(restored->getPosition().z, shot->getPosition().z);
    EXPECT_FLOAT_EQ(restored->getAge(), shot->getAge());
    // The matrix is compared byte by byte, with no rounding allowed, as the restored shot must
    // carry on from the same bits.
    EXPECT_EQ(
        std::memcmp(restored->getShotMatrix(0), shot->getShotMatrix(0), sizeof(PlayerAttackObject::Matrix)),
        0);
}

}  // namespace

// A 64-bit FNV-1a digest over the bytes of plain values.
class Fnv1a {
public:
    // Hashes the object's memory as it stands, so a value must be plain data without padding,
    // whose bytes would be undefined. The width of the type counts too: the same index as a 32-bit
    // or a 64-bit integer gives a different digest.
    template <class T>
    void addValue(const T& value) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }
    std::string text() const {
        // Sixteen hexadecimal digits and the terminator. Leading zeros are kept, so the text has
        // the same length for every hash.
        char digits[17];
        std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash_));
        return digits;
    }

private:
    // The standard 64-bit starting value. The multiplication above wraps modulo 2^64, which is
    // defined for unsigned types and part of the algorithm.
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Eighty shots of four kinds (homing with drift, falling, accelerating and turned), fired at an
// opponent that circles the shooter, for 240 steps with the hit checks: a digest of every shot's
// matrix and of every hit. The value was taken before the shot step was made cheaper; it holds the
// bits of every position, heading and contact that the step computes.
class ShotScene : public shottest::ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        json attacks = {
            {"records",
             {{{"name", "volley"}, {"kind", 2}, {"hitCount", 1}, {"shotEndurance", 1}, {"targetFlags", 1}}}}};
        // Shared by the four records. With so long a life and no reach limit, neither of the two
        // can end a shot within the 240 steps.
        const json common = {
            {"part", 4294967295u}, {"size0", 0.3},        {"activeFrames", 1e9},   {"maxDistance", -1},
            {"scatter", 3},        {"shotCount", 20},     {"shotInterval", 0},     {"spreadYaw", 4},
            {"homingYawMin", -90}, {"homingYawMax", 90},  {"homingPitchMin", -90}, {"homingPitchMax", 90},
            {"homingDelay", -1},   {"homingMaxTime", -1}, {"homingRange", -1},     {"homingEndRange", -1}};
        const json kinds[] = {
            {{"name", "h_drift"},
             {"aimMode", 2},
             {"speed", 30},
             {"speedLimit", 30},
             {"homingYawGain", 20},
             {"homingPitchGain", 20},
             {"driftSide", 1}},
            {{"name", "h_fall"},
             {"aimMode", 1},
             {"speed", 12},
             {"speedLimit", 40},
             {"gravity", 1},
             {"fallAccel", 2},
             {"maxFallSpeed", 9},
             {"homingYawGain", 5},
             {"homingPitchGain", 5}},
            {{"name", "h_accel"},
             {"aimMode", 3},
             {"speed", 6},
             {"speedLimit", 50},
             {"acceleration", 20},
             {"homingYawGain", 35},
             {"homingPitchGain", 10},
             {"driftUp", 2}},
            {{"name", "h_turned"},
             {"aimMode", 7},
             {"speed", 20},
             {"speedLimit", 20},
             {"rotation", {0.3, 0.2, 0.1}},
             {"shape", 3},
             {"homingYawGain", 15},
             {"homingPitchGain", 15},
             {"homingYawMin", -30},
             {"homingYawMax", 30}},
        };
        json hits = {{"records", json::array()}};
        for (const json& kind : kinds) {
            json record = common;
            // Keys of the kind replace the shared ones: h_turned narrows the yaw window from 90 to
            // 30 degrees and keeps the shared pitch window.
            record.update(kind);
            hits["records"].push_back(record);
        }
        loadFiles(attacks, hits);
        body = attacktest::sphereGroup(1, 1.0f);
        body->setCheckMask(0x3);
        body->setSideMask(8);  // the second fighter's body
        body->setCallback(&bodyHits, 0);
        body->setCallbackEnabled(true);
        // The checker gets a plain pointer and the fixture keeps ownership, so the body has to
        // outlive every attack pass.
        hitCheck->addBodyGroup(body.get());
    }

    std::unique_ptr<CHitGroup> body;
    attacktest::BodyRecorder bodyHits;
};

TEST_F(ShotScene, EightyShotsKeepTheirDigest) {
    // Each of the four attacks emits 20 shots, which makes the 80 expected below. The order of
    // creation matters, as scatter draws and list positions follow from it.
    for (const char* hit : {"h_drift", "h_fall", "h_accel", "h_turned"})
        ASSERT_NE(manager->createAttack(owner, "volley", hit, 0.0f), PlayerAttackObjectManager::kNoAttack)
            << hit;
    Fnv1a digest;
    int hits = 0;
    size_t mostShots = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // At 0.02 radians a frame the opponent covers about 4.8 radians, some three quarters of a
        // circle of radius 8. Homing thus has to keep correcting its course.
        const float angle = static_cast<float>(frame) * 0.02f;
        opponent->setPosition({8.0f * std::cos(angle), 0.5f, 8.0f * std::sin(angle) + 1.0f, 1.0f});
        kvAnimation::vgMatrix44 at;
        at.m[3][0] = opponent->position.x;
        at.m[3][1] = opponent->position.y;
        at.m[3][2] = opponent->position.z;
        body->setMatrix(at);
        // The body must be in this frame's place before the attack pass, or contacts would be
        // tested against the previous one.
        body->updateWorldMatrices();
        // The recorder collects contacts from pass to pass, so last frame's hits are dropped
        // first; otherwise they would be hashed and applied again.
        bodyHits.hits.clear();
        manager->update();
        hitCheck->runAttackPass(1.0f);
        for (PlayerAttackObject* attack : bodyHits.hits) {
            digest.addValue(frame);
            digest.addValue(attack->getListIndex());
            // Hits are applied after the pass, from the recorded list, and in its order. Frame and
            // index go into the digest first, so both the time and the sequence of contacts count.
            attack->onHit();
            ++hits;
        }
        manager->postUpdate();
        attacktest::advance(*owner, owner->frame + 1.0f);
        const auto shots = running<PlayerShotTracking>();
        mostShots = std::max(mostShots, shots.size());
        for (const auto& shot : shots) {
            // The index is hashed with the matrix, so a change in the order of the running shots
            // alters the digest even when every matrix is the same.
            digest.addValue(shot->getListIndex());
            digest.addValue(*shot->getShotMatrix(0));
        }
    }
    // These two checks show that the digest covers a full scene: all shots were in flight together
    // at some point, and contacts did happen.
    EXPECT_EQ(mostShots, 80u);
    EXPECT_GT(hits, 0);
    // One differing bit in a matrix changes this text. The opponent's path uses std::cos and
    // std::sin, so the value also rests on the bits that the maths library returns.
    EXPECT_EQ(digest.text(), "d8d7390d3bad53da");
}
