// Area shots: the front advances from a fixed origin and the shape stretches between them; the shot
// ends by reach or life as its record combines them, holds its front at its reach, starts its
// follow-ups at its origin for the endings its end flags select, and keeps a free-timing window on
// its own age.
#include "combat/attack/player_shot_area.h"

#include <gtest/gtest.h>

#include <cstring>

#include "player_shot_fixture.h"

namespace {

using shottest::json;
using shottest::Vector;

constexpr Vector kSpawn{2.0f, 1.0f, 0.0f, 1.0f};
constexpr Vector kTarget{10.0f, 0.0f, 0.0f, 1.0f};

class AreaShot : public shottest::ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        loadFiles({{"records", {{{"name", "burst"}, {"kind", 2}, {"hitCount", 1}, {"shotEndurance", 1}}}}},
                  {{"records",
                    {{{"name", "h_burst"},
                      {"aimMode", 5},
                      {"shotCount", 1},
                      {"activeFrames", 50},
                      {"maxDistance", -1}}}}});
    }

    std::shared_ptr<PlayerShotArea> makeArea(const PlayerAttackHitData& hit,
                                             const PlayerAttackData& attack = shottest::shotAttack(4)) {
        auto shot = std::make_shared<PlayerShotArea>(fighter.get(), owner, manager.get(), hit, attack, kSpawn,
                                                     kTarget, 1);
        shot->setup(attack, hit, 0.0f);
        return shot;
    }

    // Updates answered true before the first false, up to the limit.
    int flyOut(PlayerShotArea& shot, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (!shot.update(hitCheck)) return i;
        }
        return limit;
    }

    static PlayerAttackHitData withFollowUp(PlayerAttackHitData hit, uint8_t endFlags) {
        hit.followAttackName = "burst";
        hit.followHitName = "h_burst";
        hit.endFlags = endFlags;
        return hit;
    }

    // The one shot a follow-up generator emitted.
    std::shared_ptr<PlayerShotTracking> followUpShot(int32_t id) {
        auto generator = std::dynamic_pointer_cast<PlayerShotGeneratorInterval>(manager->findObject(id));
        if (!generator || generator->getShotIds().empty()) return nullptr;
        return std::dynamic_pointer_cast<PlayerShotTracking>(manager->findObject(generator->getShotIds()[0]));
    }

    static float areaLength(const PlayerShotArea& shot) {
        return shotmath::distance(shot.getFront(), shot.getOrigin());
    }
};

TEST_F(AreaShot, EndsByReachOrLifeAsItsRecordCombinesThem) {
    struct Case {
        float maxDistance;
        float activeFrames;
        int steps;        // updates that answer true
        float maxLength;  // of the area when it ends
    };
    // The front advances one unit per frame from the origin.
    const Case cases[] = {
        {0.0f, 5.0f, 5, 6.0f},    // unlimited reach: the life alone ends it
        {3.5f, -1.0f, 3, 3.5f},   // no life: ends when the front reaches 3.5
        {0.0f, -1.0f, 0, 1.0f},   // neither: ends at its first flying step
        {-1.0f, 5.0f, 5, 6.0f},   // negative reach: only the life, the front never held
        {3.5f, 10.0f, 10, 3.5f},  // reach and life: held at 3.5 until the life ends
    };
    for (const Case& c : cases) {
        PlayerAttackHitData hit = shottest::straightHit();
        hit.size0 = 0.0f;
        hit.maxDistance = c.maxDistance;
        hit.activeFrames = c.activeFrames;
        auto shot = makeArea(hit);
        EXPECT_EQ(flyOut(*shot, 100), c.steps) << c.maxDistance << " " << c.activeFrames;
        EXPECT_NEAR(areaLength(*shot), c.maxLength, 1e-5f) << c.maxDistance << " " << c.activeFrames;
    }
}

TEST_F(AreaShot, StretchesItsShapeFromTheOrigin) {
    PlayerAttackHitData hit = shottest::straightHit();
    hit.size0 = 0.5f;
    hit.offset = {0.0f, 0.5f, 0.0f};
    hit.rotation = {0.0f, 1.5707964f, 0.0f};  // the area reaches along -z
    auto shot = makeArea(hit);
    EXPECT_FLOAT_EQ(areaLength(*shot), 0.5f);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(shot->update(hitCheck));
    const PlayerAttackObject::Matrix& m = *shot->getShotMatrix(0);
    EXPECT_NEAR(m.m[0][0], 0.0f, 1e-5f);
    EXPECT_NEAR(m.m[0][2], -3.5f, 1e-5f) << "first row scaled by the length";
    EXPECT_FLOAT_EQ(m.m[3][0], kSpawn.x);
    EXPECT_FLOAT_EQ(m.m[3][1], kSpawn.y + 0.5f) << "placed at origin plus offset";
    EXPECT_EQ(shot->getShotMatrix(5), shot->getShotMatrix(0));
}

TEST_F(AreaShot, SpentHitsEndItAndStartFollowUpsOnlyWhenFlagged) {
    for (uint8_t flags : {0x00, 0x04}) {
        auto shot = makeArea(withFollowUp(shottest::straightHit(), flags));
        ASSERT_TRUE(shot->update(hitCheck));
        shot->onHit();
        EXPECT_TRUE(shot->hasLanded());
        EXPECT_EQ(shot->update(hitCheck), flags != 0) << int(flags);
        EXPECT_EQ(shot->getFollowUpIds()[0] != -1, flags != 0) << int(flags);
    }
}

TEST_F(AreaShot, CancelStartsFollowUpsAtItsOrigin) {
    auto shot = makeArea(withFollowUp(shottest::straightHit(), 0x08));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(shot->update(hitCheck));
    shot->cancel();
    EXPECT_FALSE(shot->isAlive());
    EXPECT_TRUE(shot->update(hitCheck));
    const int32_t id = shot->getFollowUpIds()[0];
    auto follow = followUpShot(id);
    ASSERT_TRUE(follow);
    EXPECT_FLOAT_EQ(follow->getPosition().x, kSpawn.x);
    EXPECT_FLOAT_EQ(follow->getPosition().y, kSpawn.y);
    // It stays listed while its follow-up exists.
    EXPECT_TRUE(shot->update(hitCheck));
    manager->removeObject(id);
    EXPECT_FALSE(shot->update(hitCheck));
}

TEST_F(AreaShot, EndsOnTheFloor) {
    for (uint8_t flags : {0x00, 0x02}) {
        PlayerAttackHitData hit = withFollowUp(shottest::straightHit(), flags);
        hit.groundStop = 1;
        hit.gravity = 30.0f;
        hit.speedLimit = 6000.0f;
        auto shot = makeArea(hit);
        EXPECT_TRUE(shot->update(hitCheck));
        EXPECT_TRUE(shot->update(hitCheck));
        EXPECT_EQ(shot->update(hitCheck), flags != 0) << "the front dips below the floor at the third step";
        EXPECT_EQ(shot->getFollowUpIds()[0] != -1, flags != 0);
    }
}

TEST_F(AreaShot, DeceleratesToItsLowestSpeedOrStops) {
    struct Case {
        float speedLimit;
        float finalSpeed;
    };
    const Case cases[] = {{30.0f, 0.5f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        PlayerAttackHitData hit = shottest::straightHit();
        hit.acceleration = -12.0f;  // 0.2 a frame
        hit.speedLimit = c.speedLimit;
        auto shot = makeArea(hit);
        for (int i = 0; i < 10; ++i) shot->update(hitCheck);
        EXPECT_NEAR(shotmath::length(shot->getVelocity()), c.finalSpeed, 1e-5f);
        EXPECT_FLOAT_EQ(shot->getAcceleration().x, 0.0f);
    }
}

TEST_F(AreaShot, SetPositionMovesTheOriginToo) {
    auto shot = makeArea(shottest::straightHit());
    for (int i = 0; i < 3; ++i) shot->update(hitCheck);
    shot->setPosition({5.0f, 0.0f, 5.0f, 1.0f});
    EXPECT_FLOAT_EQ(areaLength(*shot), 0.0f);
    shot->update(hitCheck);
    EXPECT_FLOAT_EQ(areaLength(*shot), 1.0f);
    EXPECT_FLOAT_EQ(shot->getOrigin().x, 5.0f);
}

TEST_F(AreaShot, FreeTimingRunsTheWindowOnItsOwnAge) {
    PlayerAttackHitData hit = shottest::straightHit();
    hit.startFrame = 2.0f;
    hit.activeFrames = 3.0f;
    hit.maxDistance = 0.0f;
    for (uint8_t freeTiming : {0, 1}) {
        PlayerAttackData attack = shottest::shotAttack(4);
        attack.freeTiming = freeTiming;
        auto shot = makeArea(hit, attack);
        std::vector<bool> active;
        for (int i = 0; i < 6; ++i) {
            shot->update(hitCheck);
            active.push_back(shot->isActive());
        }
        // The motion state stands at frame 0: only the shot's own age opens the window.
        const std::vector<bool> expected = freeTiming
                                               ? std::vector<bool>{false, true, true, true, false, false}
                                               : std::vector<bool>(6, false);
        EXPECT_EQ(active, expected) << int(freeTiming);
    }
    PlayerAttackData attack = shottest::shotAttack(4);
    attack.freeTiming = 1;
    hit.activeFrames = -1.0f;
    hit.maxDistance = 100.0f;
    auto endless = makeArea(hit, attack);
    EXPECT_FLOAT_EQ(endless->getEndFrame(), 3.4028235e38f);
    EXPECT_TRUE(endless->update(hitCheck));
    // Its own window does not keep it alive past its motion state.
    owner->shiftCount += 1;
    EXPECT_FALSE(endless->update(hitCheck));
}

TEST_F(AreaShot, AdvancesByItsOwnChronometer) {
    ChronometerManager::getInstance()->getChronometer(ChronometerManager::kPlayer0ShotSlot)->setSpeed(0.25f);
    PlayerAttackHitData hit = shottest::straightHit();
    hit.size0 = 0.0f;
    auto shot = makeArea(hit);
    for (int i = 0; i < 4; ++i) shot->update(hitCheck);
    EXPECT_NEAR(areaLength(*shot), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(shot->getAge(), 1.0f);
}

TEST_F(AreaShot, SnapshotCarriesItsFields) {
    auto shot = makeArea(withFollowUp(shottest::straightHit(), 0x08));
    for (int i = 0; i < 3; ++i) shot->update(hitCheck);
    auto restored = std::dynamic_pointer_cast<PlayerShotArea>(shot->createSerializer()->create());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getId(), shot->getId());
    EXPECT_FLOAT_EQ(restored->getFront().x, shot->getFront().x);
    EXPECT_FLOAT_EQ(restored->getLifeLeft(), shot->getLifeLeft());
    EXPECT_EQ(restored->getFollowUpIds(), shot->getFollowUpIds());
    EXPECT_EQ(
        std::memcmp(restored->getShotMatrix(0), shot->getShotMatrix(0), sizeof(PlayerAttackObject::Matrix)),
        0);
    ASSERT_TRUE(restored->getHitData());
    EXPECT_STREQ(restored->getHitData()->followAttackName, "burst");
}

}  // namespace
