// Shot generators started by name through the attack manager: they emit their number of shots at
// their interval with growing spreads, stop on a cancel, on a hit taken or at the end of their
// motion state, forward placement changes to the shots still out, and never hang a step on an
// endless record.
#include "combat/attack/player_shot_generator_interval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "player_shot_fixture.h"

namespace {

using shottest::json;
using shottest::kDegree;

json attacks() {
    return {{"records",
             {
                 {{"name", "shot"}, {"kind", 2}, {"hitCount", 1}, {"shotEndurance", 1}, {"targetFlags", 1}},
                 {{"name", "area"}, {"kind", 4}, {"hitCount", 1}, {"shotEndurance", 1}, {"targetFlags", 1}},
             }}};
}

// A straight shot record with the generator fields given.
json shotHit(const char* name, int32_t count, float interval, json extra = json::object()) {
    json hit = {{"name", name},        {"size0", 0.5},       {"activeFrames", 200},      {"maxDistance", -1},
                {"aimMode", 5},        {"shotCount", count}, {"shotInterval", interval}, {"speed", 60},
                {"speedLimit", 60},    {"homingDelay", -1},  {"homingMaxTime", -1},      {"homingRange", -1},
                {"homingEndRange", -1}};
    for (auto& [key, value] : extra.items()) hit[key] = value;
    return hit;
}

class ShotGenerator : public shottest::ShotFixture {
protected:
    // Starts the attack with one hit record and answers its generator.
    std::shared_ptr<PlayerShotGeneratorInterval> start(const json& hit, const char* attack = "shot") {
        loadFiles(attacks(), {{"records", {hit}}});
        const int32_t id = manager->createAttack(owner, attack, hit["name"].get<std::string>().c_str(), 0.0f);
        EXPECT_NE(id, PlayerAttackObjectManager::kNoAttack);
        return std::dynamic_pointer_cast<PlayerShotGeneratorInterval>(manager->findObject(id));
    }
};

TEST_F(ShotGenerator, EmitsItsNumberOfShotsAtItsInterval) {
    struct Case {
        int32_t count;
        float interval;
        int steps;
        size_t emitted;
    };
    // The generator waits one post-check pass before its first update; each update takes a frame
    // off the timer.
    const Case cases[] = {
        {3, 0.0f, 0, 3},    // all at once at creation
        {1, 5.0f, 20, 1},   //
        {3, 10.0f, 0, 1},   // the first at once
        {3, 10.0f, 10, 1},  // the timer reaches 0 at the generator's tenth update
        {3, 10.0f, 11, 2},  //
        {3, 10.0f, 21, 3},  //
        {3, 10.0f, 60, 3},  // and no more
        {0, 1.0f, 5, 0},    // a count of 0 emits nothing
    };
    for (const Case& c : cases) {
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        auto generator = start(shotHit("h_gen", c.count, c.interval));
        ASSERT_TRUE(generator);
        for (int i = 0; i < c.steps; ++i) step();
        EXPECT_EQ(running<PlayerShotTracking>().size(), c.emitted)
            << "count " << c.count << " interval " << c.interval << " after " << c.steps;
    }
}

TEST_F(ShotGenerator, SpreadsEachShotByItsNumber) {
    auto generator = start(shotHit("h_gen", 3, 0.0f, {{"spreadYaw", 10}, {"spreadPitch", 5}}));
    ASSERT_TRUE(generator);
    const auto shots = running<PlayerShotTracking>();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(generator->getShotIds().size(), 3u);
    for (size_t k = 0; k < shots.size(); ++k) {
        EXPECT_NEAR(shots[k]->getOrientation().y, k * 10.0f * kDegree, 1e-6f) << k;
        EXPECT_NEAR(shots[k]->getOrientation().z, k * 5.0f * kDegree, 1e-6f) << k;
    }
}

TEST_F(ShotGenerator, EndlessCountWithoutIntervalEmitsOneShotPerStep) {
    // Left unbounded this record would emit without end inside one step.
    auto generator = start(shotHit("h_gen", -1, 0.0f, {{"spreadYaw", 1}}));
    ASSERT_TRUE(generator);
    EXPECT_EQ(running<PlayerShotTracking>().size(), 1u);
    step();  // the generator starts running at this step's post-check pass
    for (size_t expected = 2; expected <= 6; ++expected) {
        step();
        EXPECT_EQ(running<PlayerShotTracking>().size(), expected);
    }
    const auto shots = running<PlayerShotTracking>();
    for (size_t k = 0; k < shots.size(); ++k) EXPECT_NEAR(shots[k]->getOrientation().y, k * kDegree, 1e-6f);
    EXPECT_LT(generator->getShotsLeft(), 0);
}

TEST_F(ShotGenerator, EndlessCountWithIntervalRunsUntilCancelled) {
    auto generator = start(shotHit("h_gen", -1, 2.0f));
    ASSERT_TRUE(generator);
    for (int i = 0; i < 11; ++i) step();
    EXPECT_EQ(running<PlayerShotTracking>().size(), 6u);
    generator->cancel();
    for (int i = 0; i < 10; ++i) step();
    // Cancelling stops only the emission; the shots out keep flying.
    const auto shots = running<PlayerShotTracking>();
    EXPECT_EQ(shots.size(), 6u);
    EXPECT_GT(shots.back()->getPosition().x, 5.0f);
    EXPECT_TRUE(manager->findObject(generator->getId()));
}

TEST_F(ShotGenerator, HugeCountWithoutIntervalIsSpreadOverSteps) {
    auto generator = start(shotHit("h_gen", 1000000, 0.0f));
    ASSERT_TRUE(generator);
    EXPECT_EQ(running<PlayerShotTracking>().size(),
              static_cast<size_t>(PlayerShotGeneratorInterval::kMaxShotsPerStep));
    EXPECT_EQ(generator->getShotsLeft(), 1000000 - PlayerShotGeneratorInterval::kMaxShotsPerStep);
}

// Live shots are capped per generator and per fighter: shots due past a cap are not made but
// count as emitted, and a cap frees up again as shots end.
TEST_F(ShotGenerator, LiveShotsStayWithinTheGeneratorAndFighterCaps) {
    using Gen = PlayerShotGeneratorInterval;
    constexpr int32_t kCount = 4210688;
    auto first = start(shotHit("h_gen", kCount, 0.0f), "area");
    ASSERT_TRUE(first);
    EXPECT_EQ(running<PlayerShotArea>().size(), size_t(Gen::kMaxLiveShotsPerGenerator));
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(running<PlayerShotArea>().size(), size_t(Gen::kMaxLiveShotsPerGenerator));
    // Creation and four updates (the generator starts running at the first step's post-check pass).
    EXPECT_EQ(first->getShotsLeft(), kCount - 5 * Gen::kMaxShotsPerStep) << "capped shots still count";

    // A second generator of the same fighter gets only what the fighter's cap leaves.
    const int32_t second = manager->createAttack(owner, "area", "h_gen", 0.0f);
    ASSERT_NE(second, PlayerAttackObjectManager::kNoAttack);
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(manager->countLiveShots(), Gen::kMaxLiveShotsPerFighter);
    EXPECT_EQ(running<PlayerShotArea>().size(), size_t(Gen::kMaxLiveShotsPerFighter));
}

TEST_F(ShotGenerator, CappedGeneratorMakesShotsAgainAsOldOnesEnd) {
    using Gen = PlayerShotGeneratorInterval;
    // One shot a step, each living 100 frames: the cap is reached before the first one ends.
    auto generator = start(shotHit("h_gen", -1, 0.0f, {{"activeFrames", 100}}));
    ASSERT_TRUE(generator);
    size_t most = 0;
    for (int i = 0; i < 90; ++i) {
        step();
        most = std::max(most, running<PlayerShotTracking>().size());
    }
    EXPECT_EQ(running<PlayerShotTracking>().size(), size_t(Gen::kMaxLiveShotsPerGenerator));
    const int32_t newestBefore = generator->getShotIds().back();
    for (int i = 0; i < 60; ++i) {
        step();
        most = std::max(most, running<PlayerShotTracking>().size());
    }
    EXPECT_LE(most, size_t(Gen::kMaxLiveShotsPerGenerator));
    ASSERT_FALSE(generator->getShotIds().empty());
    EXPECT_NE(generator->getShotIds().back(), newestBefore) << "no new shot once old ones ended";
}

TEST_F(ShotGenerator, StopsEmittingWhenItsFighterIsHit) {
    auto generator = start(shotHit("h_gen", 5, 1.0f, {{"stopOnOwnerHit", 1}}));
    ASSERT_TRUE(generator);
    step();
    step();
    EXPECT_EQ(running<PlayerShotTracking>().size(), 2u);
    fighter->getStatus()->setBit(PlayerStatus::kDamageFirst, true);
    step();
    EXPECT_EQ(generator->getShotsLeft(), 0);
    EXPECT_EQ(running<PlayerShotTracking>().size(), 2u);
    // It stays while its shots fly.
    EXPECT_TRUE(manager->findObject(generator->getId()));
}

TEST_F(ShotGenerator, EndsWhenItsMotionStateChangesHeader) {
    auto generator = start(shotHit("h_gen", 5, 1.0f));
    ASSERT_TRUE(generator);
    step();
    owner->shiftCount += 1;
    step();
    EXPECT_FALSE(manager->findObject(generator->getId()));
    EXPECT_EQ(running<PlayerShotTracking>().size(), 1u) << "no further shot left after the change";
}

TEST_F(ShotGenerator, EndsWhenItHasEmittedAllAndItsShotsAreGone) {
    auto generator = start(shotHit("h_gen", 2, 0.0f, {{"activeFrames", 3}}));
    ASSERT_TRUE(generator);
    int steps = 0;
    while (manager->findObject(generator->getId()) && steps < 20) {
        step();
        ++steps;
    }
    EXPECT_LT(steps, 20);
    EXPECT_TRUE(running<PlayerShotTracking>().empty());
    EXPECT_TRUE(generator->getShotIds().empty());
}

TEST_F(ShotGenerator, EmitsAreaShotsForKindFour) {
    auto generator = start(shotHit("h_gen", 2, 0.0f), "area");
    ASSERT_TRUE(generator);
    EXPECT_EQ(running<PlayerShotArea>().size(), 2u);
    EXPECT_TRUE(running<PlayerShotTracking>().empty());
}

TEST_F(ShotGenerator, QueuesTheSpawnEventOfTrackingShots) {
    const size_t before = EventQueue::getInstance()->size();
    start(shotHit("h_gen", 2, 0.0f, {{"spawnEventName", "evt_shot"}}));
    EXPECT_EQ(EventQueue::getInstance()->size(), before + 2);
}

TEST_F(ShotGenerator, ForwardsPlacementToItsShotsAndLaterOnes) {
    auto generator = start(shotHit("h_gen", 2, 5.0f));
    ASSERT_TRUE(generator);
    generator->setPosition({0.0f, 3.0f, 4.0f, 1.0f});
    auto first = running<PlayerShotTracking>().at(0);
    EXPECT_FLOAT_EQ(first->getPosition().y, 3.0f);
    EXPECT_FLOAT_EQ(first->getOrigin().z, 4.0f);
    generator->setFlag0(true);
    EXPECT_TRUE(first->getFlag0());
    for (int i = 0; i < 6; ++i) step();
    auto shots = running<PlayerShotTracking>();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FLOAT_EQ(shots[1]->getOrigin().y, 3.0f) << "the override is the spawn point of later shots";
    EXPECT_TRUE(shots[1]->getFlag0());
}

TEST_F(ShotGenerator, SwitchesItsShotsOffWhenRemoved) {
    auto generator = start(shotHit("h_gen", 1, 0.0f));
    ASSERT_TRUE(generator);
    auto shot = running<PlayerShotTracking>().at(0);
    step();
    manager->removeObject(generator->getId());
    EXPECT_FALSE(shot->getActiveFlag());
}

TEST_F(ShotGenerator, RunsWithoutAFighter) {
    // A manager without its fighter (as before the fighter exists) still knows its side.
    manager = std::make_unique<PlayerAttackObjectManager>(nullptr);
    manager->setSide(1);
    for (const char* attack : {"shot", "area"}) {
        auto generator = start(shotHit("h_gen", 2, 1.0f, {{"aimMode", 2}, {"stopOnOwnerHit", 1}}), attack);
        ASSERT_TRUE(generator) << attack;
        for (int i = 0; i < 4; ++i) step();
        size_t shots = 0;
        for (const auto& running : manager->getActiveList()) {
            if (running.get() == generator.get()) continue;
            ++shots;
            EXPECT_TRUE(shottest::isFinite(running->getPosition())) << attack;
            EXPECT_EQ(
                running->getChronometer()->getParent(),
                ChronometerManager::getInstance()->getChronometer(ChronometerManager::kPlayer1ShotSlot));
        }
        EXPECT_EQ(shots, 2u) << attack;
        manager->clear();
    }
}

TEST_F(ShotGenerator, SnapshotRestoresItsState) {
    auto generator = start(shotHit("h_gen", -1, 3.0f));
    ASSERT_TRUE(generator);
    generator->setPosition({1.0f, 2.0f, 3.0f, 1.0f});
    for (int i = 0; i < 5; ++i) step();
    auto snapshot = generator->createSerializer();
    ASSERT_TRUE(snapshot);
    auto restored = std::dynamic_pointer_cast<PlayerShotGeneratorInterval>(snapshot->create());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getId(), generator->getId());
    EXPECT_EQ(restored->getShotsLeft(), generator->getShotsLeft());
    EXPECT_FLOAT_EQ(restored->getEmitTimer(), generator->getEmitTimer());
    EXPECT_EQ(restored->getShotIds(), generator->getShotIds());
}

}  // namespace
