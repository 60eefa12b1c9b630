/*
 * Runs FighterPair::step on two real fighters and checks what one step leaves in them, in the
 * clocks and in the statistics. ScriptedHooks stands between the pair and its fight queries: a
 * test fills its arrays by player index, steps, then reads the fighters or the list of applied hit
 * records. The fixture links the fighters as opponents and creates the chronometer singleton the
 * pair writes its slow motion and hit stop into. State carries over between steps and between the
 * cases of a loop, so loops put back whatever a case changed before they step again.
 */
#include "fighter/fighter_pair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/chronometer.h"
#include "battle/battle_statistics.h"
#include "battle/game_parameter_manager.h"
#include "combat/attack/attack_data.h"
#include "combat/attack/attack_hit_data.h"
#include "combat/attack/player_attack_object.h"
#include "fighter/fighter_pair_hooks.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/player_status.h"
#include "fighter/player_character.h"
#include "presentation/chara_model_controller.h"

namespace {

// An attack with no manager behind it, so a test can build one on the stack. Damage and hit stop
// class go in through the attack data that setup receives; the hit data keeps its defaults.
class TestAttack : public PlayerAttackObject {
public:
    explicit TestAttack(PlayerCharacter* owner, float damage = 0.0f, int32_t hitStopClass = 0)
        : PlayerAttackObject(owner, nullptr, nullptr) {
        PlayerAttackData attack;
        attack.damage = damage;
        attack.hitStopClass = hitStopClass;
        setup(attack, PlayerAttackHitData{}, 0.0f);
    }
};

// Answers the fighter queries the test sets and records the hit records applied.
class ScriptedHooks : public FighterPairHooks {
public:
    // The low bit of the player index picks the slot here and in the other queries, so the
    // two-element arrays cannot be overrun.
    const PlayerAttackObject* hitAttackOf(const PlayerCharacter& fighter) override {
        return hitBy[fighter.playerIndex & 1];
    }
    // Each fighter has at most one running attack, at index 0; any other index answers null.
    std::shared_ptr<PlayerAttackObject> activeAttackOf(PlayerCharacter& fighter, int32_t index) override {
        return index == 0 ? running[fighter.playerIndex & 1] : nullptr;
    }
    CharacterMotHead* motionOf(PlayerCharacter& fighter) override { return motion[fighter.playerIndex & 1]; }
    size_t receivedHitCount(const PlayerCharacter& fighter) override {
        return received[fighter.playerIndex & 1].size();
    }
    // The bounds-checked at() makes a step that asks past receivedHitCount throw instead of
    // reading stray memory.
    const PlayerAttackObject* receivedHit(const PlayerCharacter& fighter, size_t index) override {
        return received[fighter.playerIndex & 1].at(index);
    }
    bool hasReactingHit(const PlayerCharacter& fighter) override { return reacting[fighter.playerIndex & 1]; }
    // Records the call and changes nothing on the fighter, so the order and the index of the calls
    // can be compared afterwards.
    void applyYarare(PlayerCharacter& fighter, int32_t index) override {
        applied.push_back({fighter.playerIndex, index});
    }

    // The defaulted equality lets whole vectors of calls be compared, which checks their order and
    // number as well as their contents.
    struct Applied {
        int32_t player;
        int32_t index;
        bool operator==(const Applied&) const = default;
    };
    // Raw pointers here are borrowed: the attack or motion must live through each step that may
    // ask for it. Running attacks are shared, so the hooks keep those alive themselves.
    const PlayerAttackObject* hitBy[2] = {nullptr, nullptr};
    CharacterMotHead* motion[2] = {nullptr, nullptr};
    std::vector<const PlayerAttackObject*> received[2];
    std::shared_ptr<PlayerAttackObject> running[2];
    bool reacting[2] = {false, false};
    std::vector<Applied> applied;
};

// Shared setup of the pair tests. The members are built before SetUp runs, so the chronometer
// manager does not exist yet when the pair is constructed.
class FighterPairTest : public ::testing::Test {
protected:
    void SetUp() override {
        clocks = ChronometerManager::createInstance();
        a.opponent = &b;
        b.opponent = &a;
        pair.setHooks(&hooks);
    }
    // Destroys the game parameters too, although this fixture does not create them: the hit stop
    // fixture does and relies on this teardown.
    void TearDown() override {
        ChronometerManager::destroyInstance();
        GameParameterManager::destroyInstance();
    }

    // Moves by the difference to the current centre, so the centre lands on x and z wherever the
    // fighter stood before. Height is left alone.
    static void placeAt(PlayerCharacter& fighter, float x, float z = 0.0f) {
        fighter.translate({x - fighter.centrePosition[0], 0.0f, z - fighter.centrePosition[2], 0.0f});
    }
    // Deals one card from a one-card deck and turns on card points by time. Tests that want points
    // from another source must set timeCardPoints back to 0.
    static void giveCard(PlayerCharacter& fighter) {
        fighter.hand.resize(1);
        fighter.setDeck({SkillInfo(7, 1)});
        fighter.deckReadPosition = 0;
        fighter.refillHand();
        fighter.timeCardPoints = 1;
    }
    // Needs giveCard first: at(0) throws on an empty hand.
    int32_t charge(const PlayerCharacter& fighter) const { return fighter.hand.at(0).charge; }

public:
    // Public because the case tables hold captureless lambdas that reach these members through a
    // FighterPairTest reference, which protected access would not allow from a derived test.
    ChronometerManager* clocks = nullptr;
    PlayerCharacter a{0};
    PlayerCharacter b{1};
    ScriptedHooks hooks;
    // Declared after the fighters and the hooks it points to, so it is destroyed before them.
    FighterPair pair{&a, &b, 0, nullptr};
};

// Start positions along x, the centre the pair is given, and where both fighters must stand after
// one step.
struct DistanceCase {
    const char* name;
    float ax, bx, centreX;
    float expectedAx, expectedBx;
};

class FighterPairDistanceTest : public FighterPairTest, public ::testing::WithParamInterface<DistanceCase> {};

// The limit starts at 64, so each case begins 70 apart and has 6 units to lose. The centre is set
// by hand because the share of each fighter depends on its distance from it.
TEST_P(FighterPairDistanceTest, PullsTheFightersWithinTheLimit) {
    const DistanceCase& c = GetParam();
    placeAt(a, c.ax);
    placeAt(b, c.bx);
    pair.centre = {c.centreX, 0.0f, 0.0f, 1.0f};
    pair.step(0);
    EXPECT_NEAR(a.centrePosition[0], c.expectedAx, 1e-4f);
    EXPECT_NEAR(b.centrePosition[0], c.expectedBx, 1e-4f);
    EXPECT_NEAR(a.basePosition.x, c.expectedAx, 1e-4f);
    EXPECT_NEAR(pair.distanceLimit, 64.0f, 1e-4f);
    // The centre ends midway between the corrected positions. In the split case that is (-30 + 34)
    // / 2 = 2, where it began.
    EXPECT_NEAR(pair.centre.x, (c.expectedAx + c.expectedBx) * 0.5f, 1e-4f);
}

// In the split case the fighters lie 37 and 33 from the centre, so 5 and 1 beyond half the limit.
// The 6 units divide the same way: -35 + 5 = -30 and 35 - 1 = 34.
INSTANTIATE_TEST_SUITE_P(Limit, FighterPairDistanceTest,
                         ::testing::Values(
                             // A within half the limit of the centre: B alone moves the 6 units.
                             DistanceCase{"second_moves", 0.0f, 70.0f, 20.0f, 0.0f, 64.0f},
                             // B within half the limit: A alone moves.
                             DistanceCase{"first_moves", -70.0f, 0.0f, -20.0f, -64.0f, 0.0f},
                             // Both beyond 32: shares in proportion to how far each lies beyond (5 : 1).
                             DistanceCase{"split", -35.0f, 35.0f, 2.0f, -30.0f, 34.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit shrinks to the fighters' distance but stops at 9: at 5 apart it is 9, not 5. A fighter
// then put at 20 is pulled back to 9.
TEST_F(FighterPairTest, DistanceLimitFollowsTheDistanceButNotBelowTheParameter) {
    placeAt(a, 0.0f);
    placeAt(b, 5.0f);
    pair.step(0);
    EXPECT_FLOAT_EQ(pair.distanceLimit, 9.0f);
    // A knockback carries them beyond the limit: the limit takes the new distance.
    placeAt(b, 20.0f);
    pair.step(0);
    EXPECT_FLOAT_EQ(b.centrePosition[0], 9.0f);
    // With the limit raised by hand the distance of 20 is allowed, so nobody is pulled and the
    // limit comes down to 20.
    pair.distanceLimit = 64.0f;
    placeAt(b, 20.0f);
    pair.step(0);
    EXPECT_FLOAT_EQ(b.centrePosition[0], 20.0f);
    EXPECT_FLOAT_EQ(pair.distanceLimit, 20.0f);
}

// Each case sets one condition that must suspend the rule. At 70 apart with a limit of 64 a
// working rule would move B and rewrite the limit, so both values staying put shows that it
// rested.
TEST_F(FighterPairTest, DistanceLimitRestsWhileSwitchedOffOrHolding) {
    struct Case {
        const char* name;
        void (*prepare)(FighterPairTest&);
    };
    const Case cases[] = {
        {"limit off", [](FighterPairTest& t) { t.pair.distanceLimitOn = 0; }},
        {"push off", [](FighterPairTest& t) { t.pair.pushEnabled = 0; }},
        {"holding", [](FighterPairTest& t) { t.a.getStatus()->setBit(PlayerStatus::kHolding, true); }},
        {"time stop", [](FighterPairTest& t) { t.b.getStatus()->setBit(PlayerStatus::kTimeStop, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switches, status bits and limit are restored first, since an earlier case would
        // otherwise still suspend the rule for this one.
        pair.distanceLimitOn = 1;
        pair.pushEnabled = 1;
        a.getStatus()->reset();
        b.getStatus()->reset();
        pair.distanceLimit = 64.0f;
        placeAt(a, 0.0f);
        placeAt(b, 70.0f);
        c.prepare(*this);
        pair.step(0);
        EXPECT_FLOAT_EQ(b.centrePosition[0], 70.0f);
        EXPECT_FLOAT_EQ(pair.distanceLimit, 64.0f);
    }
}

// Comparisons with NaN are false, so a plain range check would let it through and spoil the limit
// for later steps. The limit must return to its default and the other fighter must not be dragged
// along.
TEST_F(FighterPairTest, DistanceLimitNotANumberFallsBackToTheDefault) {
    placeAt(a, 0.0f);
    placeAt(b, std::nanf(""));
    pair.step(0);
    EXPECT_FLOAT_EQ(pair.distanceLimit, FighterPair::kDefaultDistanceLimit);
    EXPECT_FLOAT_EQ(a.centrePosition[0], 0.0f);
}

TEST_F(FighterPairTest, TimeStopFreezesTheOtherAndHaltsCardPointsByTime) {
    giveCard(a);
    giveCard(b);
    a.getStatus()->setBit(PlayerStatus::kTimeStop, true);
    // Normal time earns 3 points in 60 steps, as the second half shows, so 120 steps that counted
    // would be plain to see. Neither the frozen fighter nor the one that stopped time gains any.
    for (int i = 0; i < 120; ++i) pair.step(0);
    EXPECT_EQ(a.active, 1);
    EXPECT_EQ(b.active, 0);
    EXPECT_EQ(clocks->getLayout(), ChronometerManager::kLayoutPlayer0Alone);
    EXPECT_EQ(charge(a), 0);
    EXPECT_EQ(charge(b), 0);

    a.getStatus()->setBit(PlayerStatus::kTimeStop, false);
    for (int i = 0; i < 60; ++i) pair.step(0);
    EXPECT_EQ(b.active, 1);
    EXPECT_EQ(clocks->getLayout(), ChronometerManager::kLayoutNormal);
    EXPECT_EQ(charge(a), 3);
    EXPECT_EQ(charge(b), 3);
}

// B is made inactive beforehand: without the lock, A's time stop would switch the clock layout,
// and here the step must touch neither the flag nor the layout.
TEST_F(FighterPairTest, LockedTimeStopLeavesLayoutAndActiveFlags) {
    pair.timeStopLocked = 1;
    b.active = 0;
    a.getStatus()->setBit(PlayerStatus::kTimeStop, true);
    giveCard(a);
    for (int i = 0; i < 60; ++i) pair.step(0);
    EXPECT_EQ(b.active, 0);
    EXPECT_EQ(clocks->getLayout(), ChronometerManager::kLayoutNormal);
    // A locked step does not count as frozen.
    EXPECT_EQ(charge(a), 3);
}

// The barrier and damage given to B, and what must be left of its barrier and of its 400 hit
// points.
struct DamageCase {
    const char* name;
    float barrier, damage;
    float expectedBarrier, expectedHp;
};

class FighterPairDamageTest : public FighterPairTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(FighterPairDamageTest, BarrierAbsorbsFirstAndCardPointsMove) {
    const DamageCase& c = GetParam();
    giveCard(a);
    giveCard(b);
    // Points by time are off for both, so the 5 for the damaged fighter and the 10 for its
    // opponent come from the damage alone. They are the same whether or not the barrier absorbs
    // it.
    b.timeCardPoints = 0;
    a.timeCardPoints = 0;
    b.barrier = c.barrier;
    b.pendingDamage = c.damage;
    pair.step(0);
    EXPECT_FLOAT_EQ(b.barrier, c.expectedBarrier);
    EXPECT_FLOAT_EQ(b.hp, c.expectedHp);
    EXPECT_EQ(charge(b), 5);
    EXPECT_EQ(charge(a), 10);
}

// A barrier of 30 takes 30 of 50 damage and the other 20 reach the hit points: 400 - 20 = 380. Hit
// points are not held at zero: 400 - 450 = -50.
INSTANTIATE_TEST_SUITE_P(Damage, FighterPairDamageTest,
                         ::testing::Values(DamageCase{"barrier_holds", 80.0f, 50.0f, 30.0f, 400.0f},
                                           DamageCase{"barrier_breaks", 30.0f, 50.0f, 0.0f, 380.0f},
                                           DamageCase{"no_barrier", 0.0f, 450.0f, 0.0f, -50.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second step must find no damage left over: 400 - 50 = 350, where a repeat would give 300.
TEST_F(FighterPairTest, DamageAndHitRecordsApplyOnce) {
    b.pendingDamage = 50.0f;
    pair.step(0);
    pair.step(0);
    EXPECT_FLOAT_EQ(b.hp, 350.0f);
}

// Hits received by player 1 count for player 0, one per entry, so the attack listed twice gives 2.
// The attack with flag 1 goes to the receiver's flagged count instead, and the one with flag 11 is
// in neither figure.
TEST_F(FighterPairTest, HitsTheOpponentReceivedAreCountedForTheirSide) {
    BattleStatistics* statistics = BattleStatistics::createInstance();
    statistics->reset();
    statistics->setRecording(true);
    TestAttack plain(&a);
    TestAttack flagged(&a);
    flagged.setFlag(1, true);
    TestAttack shapeless(&a);
    shapeless.setFlag(11, true);
    hooks.received[1] = {&plain, &flagged, &shapeless, &plain};
    pair.step(0);
    EXPECT_EQ(statistics->getSide(0).hitCount, 2);
    EXPECT_EQ(statistics->getSide(1).flaggedHitCount, 1);
    EXPECT_EQ(statistics->getSide(1).hitCount, 0);
    BattleStatistics::destroyInstance();
}

// While A stops time, B takes neither its pending damage nor a hit record, even though it reports
// a reacting hit. A still gets one record per step, hence 5 in 5 steps.
TEST_F(FighterPairTest, FrozenFighterGetsNoStaleHitOrDamage) {
    a.getStatus()->setBit(PlayerStatus::kTimeStop, true);
    b.pendingDamage = 50.0f;
    hooks.reacting[1] = true;
    for (int i = 0; i < 5; ++i) pair.step(0);
    EXPECT_FLOAT_EQ(b.hp, 400.0f);
    for (const auto& applied : hooks.applied) EXPECT_EQ(applied.player, 0);
    EXPECT_EQ(hooks.applied.size(), 5u);
}

// Index 1 goes to the thrown fighter, and only when exactly one fighter throws and both react. All
// other cases give index 0 to both.
TEST_F(FighterPairTest, HitRecordIndexFollowsTheThrowHolder) {
    struct Case {
        const char* name;
        bool firstHolds, secondHolds, firstReacts, secondReacts;
        int32_t expectedFirst, expectedSecond;
    };
    const Case cases[] = {
        {"no throw", false, false, true, true, 0, 0},
        {"first throws, both react", true, false, true, true, 0, 1},
        {"second throws, both react", false, true, true, true, 1, 0},
        {"first throws, one reacts", true, false, true, false, 0, 0},
        {"both throw", true, true, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks.applied.clear();
        a.grabLink.holderMotion = c.firstHolds ? "hold" : "";
        b.grabLink.holderMotion = c.secondHolds ? "hold" : "";
        hooks.reacting[0] = c.firstReacts;
        hooks.reacting[1] = c.secondReacts;
        pair.step(0);
        // Player 0 is handled before player 1, and both get a call even if one has no reacting
        // hit.
        const std::vector<ScriptedHooks::Applied> expected{{0, c.expectedFirst}, {1, c.expectedSecond}};
        EXPECT_EQ(hooks.applied, expected);
        // A throw link lives one step.
        EXPECT_TRUE(a.grabLink.holderMotion.empty());
        EXPECT_TRUE(b.grabLink.holderMotion.empty());
    }
}

// A link that holds its own fighter's attack passes it to the opponent. With both passing at once,
// each must be read before either is overwritten, or one attack would end up on both sides. The
// local shared pointers keep the attacks alive, since the links hold weak references.
TEST_F(FighterPairTest, HoldingAttacksMovingBothWaysKeepBoth) {
    auto fromFirst = std::make_shared<TestAttack>(&a);
    auto fromSecond = std::make_shared<TestAttack>(&b);
    a.grabLink.holdingAttack = fromFirst;
    b.grabLink.holdingAttack = fromSecond;
    b.grabLink.damagePercent = 30.0f;
    pair.step(0);
    EXPECT_EQ(b.grabLink.holdingAttack.lock(), fromFirst);
    EXPECT_EQ(a.grabLink.holdingAttack.lock(), fromSecond);
    EXPECT_EQ(a.grabLink.held, 1);
    EXPECT_EQ(b.grabLink.held, 1);
    EXPECT_FLOAT_EQ(b.grabLink.damagePercent, 0.0f);
}

// Nothing changes hands here, so held stays 0: it marks an attack that arrived in this step.
TEST_F(FighterPairTest, HoldingAttackStaysWithItsVictim) {
    // B's reference to player 0's attack is where it belongs: it stays.
    auto attack = std::make_shared<TestAttack>(&a);
    b.grabLink.holdingAttack = attack;
    pair.step(0);
    EXPECT_EQ(b.grabLink.holdingAttack.lock(), attack);
    EXPECT_TRUE(a.grabLink.holdingAttack.expired());
    EXPECT_EQ(b.grabLink.held, 0);
}

// The victim's correction of -0.5 shifts the holder from 0 to -0.5. It must not shift again while
// the holder's push lock is set, nor once the victim is no longer held, so the position stays the
// same through both later steps.
TEST_F(FighterPairTest, WallCorrectionOfAHeldFighterMovesItsHolder) {
    b.getStatus()->setBit(PlayerStatus::kHeld, true);
    b.wallCorrection = -0.5f;
    placeAt(a, 0.0f);
    placeAt(b, 1.0f);
    pair.step(0);
    EXPECT_FLOAT_EQ(a.position.x, -0.5f);

    a.getStatus()->setInt(PlayerStatus::kWallPushLock, 1);
    pair.step(0);
    EXPECT_FLOAT_EQ(a.position.x, -0.5f);

    b.getStatus()->setBit(PlayerStatus::kHeld, false);
    a.getStatus()->setInt(PlayerStatus::kWallPushLock, 0);
    pair.step(0);
    EXPECT_FLOAT_EQ(a.position.x, -0.5f);
}

// Counts the slow motion entries that card uses make in the battle slot. Exact float comparison
// works as the values are stored as given, and the priority tells them from the lethal slow
// motion, which has 2.
size_t cardSlowEntries(const ChronometerManager& clocks) {
    size_t count = 0;
    for (const SpeedEntry& entry : clocks.getEntries(ChronometerManager::kBattleSlot)) {
        if (entry.priority == 3 && entry.speed == 0.1f && entry.duration == 30.0f) ++count;
    }
    return count;
}

// Uses 10 steps apart still slow the game; 11 steps apart is too late.
TEST_F(FighterPairTest, CardUsesCloseTogetherSlowTheGame) {
    struct Case {
        int apart;
        size_t expected;
    };
    for (const Case c : {Case{10, 1}, Case{11, 0}}) {
        SCOPED_TRACE(c.apart);
        ChronometerManager::destroyInstance();
        // Recreating the manager drops the previous case's entries. The old pointer is dead by
        // then, so clocks must be assigned again.
        clocks = ChronometerManager::createInstance();
        pair.lastCardUseTime[0] = pair.lastCardUseTime[1] = -1.0f;
        for (int i = 0; i < 20; ++i) pair.step(0);
        a.cardUsed = 0;
        pair.step(0);
        // The pair and the fighters live through both cases, so the use count goes on from 1 to 2.
        // The step also consumes the request by setting cardUsed back to -1.
        EXPECT_EQ(a.cardUseCount, c.apart == 10 ? 1 : 2);
        EXPECT_EQ(a.cardUsed, -1);
        // Starts at 1 because B's own step below is the last of the gap: A's use, apart - 1 idle
        // steps, then B's use.
        for (int i = 1; i < c.apart; ++i) pair.step(0);
        b.cardUsed = 2;
        pair.step(0);
        EXPECT_EQ(cardSlowEntries(*clocks), c.expected);
    }
}

// Time stamps count steps, so a use in the first step is stamped 1.
TEST_F(FighterPairTest, OneCardUseAloneGivesNoSlowMotion) {
    a.cardUsed = 0;
    pair.step(0);
    EXPECT_FLOAT_EQ(pair.lastCardUseTime[0], 1.0f);
    EXPECT_EQ(cardSlowEntries(*clocks), 0u);
}

// Stamping player 1 with the current time makes the two uses close in time, which leaves the
// distance of 3 as the reason for no slow motion.
TEST_F(FighterPairTest, DistantCardUsesGiveNoSlowMotion) {
    placeAt(b, 3.0f);
    b.basePosition.x = 3.0f;
    pair.lastCardUseTime[1] = pair.elapsed;
    a.cardUsed = 0;
    pair.step(0);
    EXPECT_EQ(cardSlowEntries(*clocks), 0u);
}

// Both running attacks must do more damage than the target has left. With 400 hit points each, 400
// damage is not enough, so the comparison is strict.
TEST_F(FighterPairTest, MutuallyLethalAttacksSlowTheGameForAStep) {
    struct Case {
        const char* name;
        float damageA, damageB;
        bool expected;
    };
    for (const Case& c :
         {Case{"both lethal", 500.0f, 500.0f, true}, Case{"one lethal", 500.0f, 100.0f, false},
          Case{"exactly the hit points", 400.0f, 500.0f, false}}) {
        SCOPED_TRACE(c.name);
        ChronometerManager::destroyInstance();
        clocks = ChronometerManager::createInstance();
        hooks.running[0] = std::make_shared<TestAttack>(&a, c.damageA);
        hooks.running[1] = std::make_shared<TestAttack>(&b, c.damageB);
        a.cardUsed = 0;
        pair.step(0);
        size_t lethal = 0;
        for (const SpeedEntry& entry : clocks->getEntries(ChronometerManager::kBattleSlot)) {
            if (entry.priority == 2 && entry.speed == 0.1f && entry.duration == 1.0f) ++lethal;
        }
        EXPECT_EQ(lethal, c.expected ? 1u : 0u);
        // The lethal slow motion ends the rule: the card use waits for a later step.
        EXPECT_EQ(a.cardUsed, c.expected ? 0 : -1);
    }
}

// Adds the game parameters to the pair setup for the tests that check hit stop entries.
class FighterPairHitStopTest : public FighterPairTest {
protected:
    void SetUp() override {
        FighterPairTest::SetUp();
        GameParameterManager::createInstance();
    }
    const std::vector<SpeedEntry>& entries(int key) const { return clocks->getEntries(key); }
};

// Keys 4 and 5 are the chronometers of players 0 and 1. A hit on one fighter arms both, and an
// entry is added even though this plain attack gives a duration of 0.
TEST_F(FighterPairHitStopTest, OneHitStopsBothSides) {
    TestAttack attack(&a);
    hooks.hitBy[1] = &attack;
    pair.step(0);
    ASSERT_EQ(entries(4).size(), 1u);
    ASSERT_EQ(entries(5).size(), 1u);
    EXPECT_FLOAT_EQ(entries(5)[0].duration, 0.0f);
    EXPECT_EQ(pair.hitStop[0].key, 4);
    EXPECT_EQ(pair.hitStop[1].key, 5);
    EXPECT_EQ(pair.hitStop[0].active, 1);
    EXPECT_EQ(pair.hitStop[1].active, 1);
}

// Either flag alone selects the armor hit stop: speed 0 for 30, on attacker and victim alike.
TEST_F(FighterPairHitStopTest, ArmoredAttackUsesTheArmorHitStop) {
    for (int flag : {5, 15}) {
        SCOPED_TRACE(flag);
        ChronometerManager::destroyInstance();
        clocks = ChronometerManager::createInstance();
        TestAttack attack(&b);
        attack.setFlag(flag, true);
        hooks.hitBy[0] = &attack;
        pair.step(0);
        for (int key : {4, 5}) {
            ASSERT_EQ(entries(key).size(), 1u);
            EXPECT_FLOAT_EQ(entries(key)[0].duration, 30.0f);
            EXPECT_FLOAT_EQ(entries(key)[0].speed, 0.0f);
        }
        // The attack lives on this iteration's stack, so the hooks must let go of it before it is
        // destroyed.
        hooks.hitBy[0] = nullptr;
    }
}

// An attack with a chronometer of its own takes the attacker's share of the stop: the entry goes
// to the target key and key 4 stays empty, so the fighter who shot is not slowed. The victim stops
// as usual.
TEST_F(FighterPairHitStopTest, ShotSlowsItsOwnChronometer) {
    TestAttack shot(&a);
    shot.setChronometer(clocks->createShotChronometer(0));
    hooks.hitBy[1] = &shot;
    pair.step(0);
    EXPECT_EQ(entries(5).size(), 1u);
    EXPECT_TRUE(entries(4).empty());
    EXPECT_EQ(entries(ChronometerManager::kTargetKey).size(), 1u);
    EXPECT_EQ(pair.hitStop[0].key, ChronometerManager::kTargetKey);
    // The target entry is not one of the side's: that slot is inactive at the end of the step.
    EXPECT_EQ(pair.hitStop[0].active, 0);
    EXPECT_EQ(pair.hitStop[1].active, 1);
}

// Each side is stopped by the attack that hit it: player 0 by the plain one (0), player 1 by the
// flagged one (30).
TEST_F(FighterPairHitStopTest, BothHitArmEachSideWithItsOwnAttack) {
    TestAttack strong(&a);
    strong.setFlag(5, true);
    TestAttack plain(&b);
    hooks.hitBy[0] = &plain;
    hooks.hitBy[1] = &strong;
    pair.step(0);
    ASSERT_EQ(entries(4).size(), 1u);
    ASSERT_EQ(entries(5).size(), 1u);
    EXPECT_FLOAT_EQ(entries(4)[0].duration, 0.0f);
    EXPECT_FLOAT_EQ(entries(5)[0].duration, 30.0f);
}

// The same exchange, except that the flagged attack has class 3. Its stop of 30 then also replaces
// the plain attack's 0 on its own attacker.
TEST_F(FighterPairHitStopTest, ClassThreeAttackStopsBothWhenBothHit) {
    TestAttack strong(&a, 0.0f, 3);
    strong.setFlag(5, true);
    TestAttack plain(&b);
    hooks.hitBy[0] = &plain;
    hooks.hitBy[1] = &strong;
    pair.step(0);
    ASSERT_EQ(entries(4).size(), 1u);
    ASSERT_EQ(entries(5).size(), 1u);
    EXPECT_FLOAT_EQ(entries(4)[0].duration, 30.0f);
    EXPECT_FLOAT_EQ(entries(5)[0].duration, 30.0f);
}

// Guard value 4 gives white and outranks a ready special. Red needs the special to be both ready
// and enabled; everything else, guard value 3 included, is black.
TEST_F(FighterPairTest, HighlightShowsGuardValueFourThenReadySpecial) {
    using Colour = std::array<float, 4>;
    struct Case {
        const char* name;
        int32_t guardValue;
        uint8_t ready, enabled;
        Colour expected;
    };
    const Case cases[] = {
        {"guard value 4", 4, 1, 1, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"special ready", 0, 1, 1, {1.0f, 0.0f, 0.0f, 1.0f}},
        {"special disabled", 0, 1, 0, {0.0f, 0.0f, 0.0f, 1.0f}},
        {"nothing", 3, 0, 1, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    // The highlight is stored on the model, so the fighter needs one before the step.
    a.resources.model = std::make_shared<CharaModelController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.getStatus()->setInt(PlayerStatus::kGuardValue0, c.guardValue);
        a.specialReady = c.ready;
        a.specialEnabled = c.enabled;
        pair.step(0);
        EXPECT_EQ(a.resources.model->highlight, c.expected);
    }
}

// Fractions are cut toward zero and NaN becomes 0. Values too large stop at 2147483520, the
// largest float below 2^31, because INT32_MAX has no exact float and rounding up to 2^31 would
// overflow the conversion.
TEST(FrameCountTest, ConvertsOnlyNumbersWithinRange) {
    EXPECT_EQ(toFrameCount(12.9f), 12);
    EXPECT_EQ(toFrameCount(-3.5f), -3);
    EXPECT_EQ(toFrameCount(std::nanf("")), 0);
    EXPECT_EQ(toFrameCount(1e30f), 2147483520);
    EXPECT_EQ(toFrameCount(-INFINITY), INT32_MIN);
}

// The recovery is the larger of the stun frames and the frames the motion has left: 12 against 9
// gives 12, 3 against 9 gives 9, and a NaN stun leaves 9.
TEST_F(FighterPairTest, AdvantageOfTheOnlyMeasuredFighter) {
    CharacterMotHead motion(1);
    motion.getCurrentState()->maxFrame = 20.0f;
    motion.getCurrentState()->frame = 8.0f;
    hooks.motion[0] = &motion;
    // The second int kind lives behind the first in the int array.
    a.getStatus()->setInt(PlayerStatus::kKindInt | PlayerStatus::kInt2Offset, 2);
    b.getStatus()->setInt(PlayerStatus::kKindInt | (1 + PlayerStatus::kInt2Offset), 20);
    // Guards the index arithmetic above: the value written through the offset must come back
    // through the named getter, or the advantages below would be checked against the wrong base.
    ASSERT_EQ(b.getStatus()->getInt2(PlayerStatus::kAdvantageBase), 20);
    struct Case {
        float stun;
        int32_t expectedRecovery;
    };
    // The motion leaves 20 - 8 - 2 - 1 = 9 frames.
    for (const Case c : {Case{12.0f, 12}, Case{3.0f, 9}, Case{INFINITY, 2147483520}, Case{NAN, 9}}) {
        SCOPED_TRACE(c.stun);
        a.advantageMeasured = 1;
        a.getStatus()->setFloat(PlayerStatus::kStunFrames, c.stun);
        pair.step(0);
        EXPECT_EQ(a.recoveryFrames, c.expectedRecovery);
        // A recovery of 12 gives 8 and one of 9 gives 11. The capped infinite stun gives
        // -2147483500, which still fits an int32_t.
        EXPECT_EQ(a.frameAdvantage, 20 - c.expectedRecovery);
    }
    // Both measured: neither is.
    b.advantageMeasured = 1;
    // Cleared so that a step that measured after all would leave a number other than 0.
    a.recoveryFrames = 0;
    pair.step(0);
    EXPECT_EQ(a.recoveryFrames, 0);
}

}  // namespace
