/*
 * Checks the two jobs of a throw link: dealing out the throw's damage in percent shares, and
 * handing the paired motions to holder and victim. For damage, addDamagePercent collects a request
 * and takeDamage turns it into points and clears it, while the running totals stay in the link.
 * For motions, handOverThrowLink reads both parties, writes shift requests into their motion
 * states and remembers the state key it has served. A link is filled either from an attack or from
 * a source state, and the two kinds have different conditions for a hand-over.
 */
#include "fighter/throw_link.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "combat/attack/player_attack_object.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/player_status.h"

namespace {

// An attack that needs nothing but an optional owner state. Without an argument the owner is null,
// the case in which an attack link has no state to hand over from.
class TestAttack : public PlayerAttackObject {
public:
    explicit TestAttack(const std::shared_ptr<State>& owner = nullptr)
        : PlayerAttackObject(nullptr, owner, nullptr) {}
};

struct ShareCase {
    // Becomes part of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    float throwDamage;
    float alreadyPercent;
    float alreadyDealt;
    float requestPercent;
    bool mayKnockOut;
    float remainingHp;
    float expectedPoints;
};

class ThrowLinkShareTest : public ::testing::TestWithParam<ShareCase> {};

// Presets what earlier requests have used up, then runs one request through to its points.
// Afterwards the request must be gone, knock-out right included, and only the total dealt may have
// grown, or the next takeDamage would pay the same share again.
TEST_P(ThrowLinkShareTest, HandsOutTheShare) {
    const ShareCase& c = GetParam();
    ThrowLink link;
    link.throwDamage = c.throwDamage;
    link.damagePercent = c.alreadyPercent;
    link.damageDealt = c.alreadyDealt;
    link.addDamagePercent(c.mayKnockOut, c.requestPercent);
    const ThrowLink::DamageShare share = link.takeDamage(c.remainingHp);
    EXPECT_FLOAT_EQ(share.points, c.expectedPoints);
    EXPECT_EQ(share.mayKnockOut, c.mayKnockOut);
    EXPECT_EQ(link.percentPending, 0);
    EXPECT_FLOAT_EQ(link.pendingPercent, 0.0f);
    EXPECT_EQ(link.mayKnockOut, 0);
    EXPECT_FLOAT_EQ(link.damageDealt, c.alreadyDealt + c.expectedPoints);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, ThrowLinkShareTest,
    ::testing::Values(ShareCase{"half", 90.0f, 0.0f, 0.0f, 50.0f, true, 1000.0f, 45.0f},
                      ShareCase{"capped_at_the_whole", 90.0f, 50.0f, 45.0f, 70.0f, true, 1000.0f, 45.0f},
                      ShareCase{"leaves_one_point", 90.0f, 0.0f, 0.0f, 50.0f, false, 30.0f, 29.0f},
                      ShareCase{"knock_out_allowed", 90.0f, 0.0f, 0.0f, 50.0f, true, 30.0f, 45.0f},
                      ShareCase{"floored", 10.0f, 0.0f, 0.0f, 33.0f, true, 1000.0f, 3.0f},
                      ShareCase{"no_negative_points", 90.0f, 0.0f, 0.0f, -50.0f, true, 1000.0f, 0.0f},
                      ShareCase{"damage_not_a_number", std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f,
                                50.0f, true, 1000.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThrowLinkTest, TwoRequestsHandOutTheWholeThrow) {
    ThrowLink link;
    link.throwDamage = 90.0f;
    link.addDamagePercent(true, 50.0f);
    EXPECT_FLOAT_EQ(link.takeDamage(1000.0f).points, 45.0f);
    // Only 50 of these 70 percent fit under 100, so both calls return 45 and the total ends at
    // exactly 90.
    link.addDamagePercent(true, 70.0f);
    EXPECT_FLOAT_EQ(link.takeDamage(1000.0f).points, 45.0f);
    EXPECT_FLOAT_EQ(link.damagePercent, 100.0f);
    EXPECT_FLOAT_EQ(link.damageDealt, 90.0f);
}

TEST(ThrowLinkTest, NothingWithoutARequest) {
    ThrowLink link;
    link.throwDamage = 90.0f;
    const auto share = link.takeDamage(100.0f);
    EXPECT_FLOAT_EQ(share.points, 0.0f);
    EXPECT_FALSE(share.mayKnockOut);
    EXPECT_FLOAT_EQ(link.damageDealt, 0.0f);
}

TEST(ThrowLinkTest, KnockOutRightKeepsTheFirstGrant) {
    ThrowLink link;
    link.addDamagePercent(true, 10.0f);
    // A later request without the right must not withdraw it while the first is still pending; the
    // percents simply add up, 10 + 10 = 20.
    link.addDamagePercent(false, 10.0f);
    EXPECT_EQ(link.mayKnockOut, 1);
    EXPECT_FLOAT_EQ(link.pendingPercent, 20.0f);
}

TEST(ThrowLinkTest, ClearKeepsTheDamageAndResetDropsIt) {
    ThrowLink link;
    auto attack = std::make_shared<TestAttack>();
    link.setWithAttack(attack, "hold", "thrown", 3.0f, 2.0f);
    link.thirdName = "third";
    link.markVictim = 1;
    link.linkPlacement->m[3][0] = 5.0f;
    link.holdingAttack = attack;
    link.damagePercent = 40.0f;
    link.appliedKey = 7;
    link.pendingVictimFrame = 2.0f;

    link.clear();
    EXPECT_TRUE(link.holderMotion.empty());
    EXPECT_TRUE(link.victimMotion.empty());
    EXPECT_TRUE(link.thirdName.empty());
    EXPECT_EQ(link.linkAttack, nullptr);
    EXPECT_EQ(link.markVictim, 0);
    EXPECT_FLOAT_EQ(link.holderStartFrame, 0.0f);
    EXPECT_FLOAT_EQ(link.victimDelay, 0.0f);
    EXPECT_FLOAT_EQ(link.getPlacement().m[3][0], 0.0f);
    // clear() drops what describes the link, but the running damage percent, the holding attack
    // and the applied key outlive it. Forgetting the percent here would let a relinked throw hand
    // out its damage again.
    EXPECT_FALSE(link.holdingAttack.expired());
    EXPECT_FLOAT_EQ(link.damagePercent, 40.0f);
    EXPECT_EQ(link.appliedKey, 7);

    link.reset();
    // The local shared pointer still keeps the attack alive, so expired() can only be true because
    // reset() let go of the reference.
    EXPECT_TRUE(link.holdingAttack.expired());
    EXPECT_FLOAT_EQ(link.damagePercent, 0.0f);
    EXPECT_EQ(link.appliedKey, ThrowLink::kNoAppliedKey);
    EXPECT_FLOAT_EQ(link.pendingVictimFrame, ThrowLink::kNoPendingFrame);
}

TEST(ThrowLinkTest, SettersKeepEitherTheAttackOrTheSource) {
    ThrowLink link;
    auto state = std::make_shared<CharacterMotHead::State>();
    auto attack = std::make_shared<TestAttack>();
    link.setWithAttack(attack, "a", "b", 1.0f, 2.0f);
    link.markVictim = 1;
    // Filling the link from a source must also drop the attack and the victim mark set before it,
    // and the reverse call below must drop the source; otherwise the link would name two origins
    // at once.
    link.setWithSource(state, "c", "d", 4.0f, 5.0f);
    EXPECT_EQ(link.linkAttack, nullptr);
    EXPECT_EQ(link.linkSource.lock(), state);
    EXPECT_EQ(link.holderMotion, "c");
    EXPECT_EQ(link.victimMotion, "d");
    EXPECT_FLOAT_EQ(link.holderStartFrame, 4.0f);
    EXPECT_FLOAT_EQ(link.victimDelay, 5.0f);
    EXPECT_EQ(link.markVictim, 0);
    link.setWithAttack(attack, "a", "b", 1.0f, 2.0f);
    EXPECT_TRUE(link.linkSource.expired());
    EXPECT_EQ(link.linkAttack, attack);
}

// A holder that holds its victim with a link filled from its own root state.
class ThrowHandOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        holderStatus.setBit(PlayerStatus::kHolding, true);
        victimStatus.setBit(PlayerStatus::kHeld, true);
        holderLink.setWithSource(holderMotion.getCurrentState(), "throw_hold", "throw_thrown", 2.0f, 0.0f);
        holderLink.linkPlacement->m[3][0] = 1.5f;
    }

    // Parties are built anew for each call: they point at the fixture's links, motions and
    // statuses, but copy the hit-by pointers, so a test must set those before calling. The victim
    // passes no matrix; the placement goes into the holder's.
    ThrowLinkParty holder() {
        return {&holderLink, &holderMotion, &holderStatus, &holderMatrix, holderHitBy, nullptr};
    }
    ThrowLinkParty victim() {
        return {&victimLink, &victimMotion, &victimStatus, nullptr, victimHitBy, nullptr};
    }

public:
    // These are public because the case lambdas further down reach them through a
    // ThrowHandOverTest reference, which C++ does not allow for protected members from a derived
    // test class.
    CharacterMotHead holderMotion{1};
    CharacterMotHead victimMotion{1};
    PlayerStatus holderStatus;
    PlayerStatus victimStatus;
    ThrowLink holderLink;
    ThrowLink victimLink;
    kvAnimation::vgMatrix44 holderMatrix;
    const PlayerAttackObject* holderHitBy = nullptr;
    const PlayerAttackObject* victimHitBy = nullptr;
};

TEST_F(ThrowHandOverTest, StartsBothMotionsOnce) {
    ASSERT_TRUE(handOverThrowLink(holder(), victim()));
    EXPECT_EQ(holderMotion.getCurrentState()->shiftRequest.name, "throw_hold");
    EXPECT_FLOAT_EQ(holderMotion.getCurrentState()->shiftRequest.startFrame, 2.0f);
    EXPECT_EQ(victimMotion.getCurrentState()->shiftRequest.name, "throw_thrown");
    EXPECT_FLOAT_EQ(holderMatrix.m[3][0], 1.5f);
    // The stored key marks this holder state as served, which is why the second call below returns
    // false and leaves the victim's cleared request empty.
    EXPECT_EQ(holderLink.appliedKey, static_cast<int64_t>(holderMotion.getCurrentState()->stateKey()));

    // The same link state again: already handed over.
    victimMotion.getCurrentState()->shiftRequest.reset();
    EXPECT_FALSE(handOverThrowLink(holder(), victim()));
    EXPECT_FALSE(victimMotion.getCurrentState()->shiftRequest.hasName());
}

TEST_F(ThrowHandOverTest, DelayedVictimStartsAtTheFollowingHandOver) {
    // With a delay of 5 the first hand-over only stores the frame in the victim's link and times
    // the holder's shift at 5 + 1 = 6. The second call returns false, since the link was already
    // served, yet it still issues the victim's request at frame 5 and clears the stored frame. A
    // false result therefore does not mean that nothing was done.
    holderLink.victimDelay = 5.0f;
    ASSERT_TRUE(handOverThrowLink(holder(), victim()));
    EXPECT_FLOAT_EQ(victimLink.pendingVictimFrame, 5.0f);
    EXPECT_FALSE(victimMotion.getCurrentState()->shiftRequest.hasName());
    EXPECT_FLOAT_EQ(holderMotion.getCurrentState()->shiftRequest.atFrame, 6.0f);

    EXPECT_FALSE(handOverThrowLink(holder(), victim()));
    EXPECT_EQ(victimMotion.getCurrentState()->shiftRequest.name, "throw_thrown");
    EXPECT_FLOAT_EQ(victimMotion.getCurrentState()->shiftRequest.atFrame, 5.0f);
    EXPECT_FLOAT_EQ(victimLink.pendingVictimFrame, ThrowLink::kNoPendingFrame);
}

TEST_F(ThrowHandOverTest, RefusedHandOversChangeNoMotion) {
    TestAttack attack;
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the fixture and the
        // attack are passed in.
        void (*prepare)(ThrowHandOverTest&, TestAttack&);
    };
    const Case cases[] = {
        {"holder in a hit reaction",
         [](ThrowHandOverTest& t, TestAttack&) { t.holderStatus.setBit(8, true); }},
        {"holder held",
         [](ThrowHandOverTest& t, TestAttack&) { t.holderStatus.setBit(PlayerStatus::kHeld, true); }},
        {"holder not holding",
         [](ThrowHandOverTest& t, TestAttack&) { t.holderStatus.setBit(PlayerStatus::kHolding, false); }},
        {"victim not held",
         [](ThrowHandOverTest& t, TestAttack&) { t.victimStatus.setBit(PlayerStatus::kHeld, false); }},
        {"victim hit this step", [](ThrowHandOverTest& t, TestAttack& a) { t.victimHitBy = &a; }},
        {"holder hit by a link breaker",
         [](ThrowHandOverTest& t, TestAttack& a) {
             // Flag 4 is what makes the holder's hit break the link here; the victim's case above
             // is refused with the flag off.
             a.setFlag(4, true);
             t.holderHitBy = &a;
         }},
        {"source gone", [](ThrowHandOverTest& t, TestAttack&) { t.holderLink.linkSource.reset(); }},
        {"attack link not the victim's reaction",
         [](ThrowHandOverTest& t, TestAttack&) {
             t.holderLink.setWithAttack(std::make_shared<TestAttack>(), "throw_hold", "throw_thrown", 0.0f,
                                        0.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refills the link, which some cases empty or replace. The statuses are then rebuilt from
        // nothing, because setting the two hold bits again would not remove bits an earlier case
        // had added.
        SetUp();
        holderStatus = PlayerStatus();
        victimStatus = PlayerStatus();
        holderStatus.setBit(PlayerStatus::kHolding, true);
        victimStatus.setBit(PlayerStatus::kHeld, true);
        attack.setFlag(4, false);
        holderHitBy = nullptr;
        victimHitBy = nullptr;
        holderMotion.getCurrentState()->shiftRequest.reset();
        victimMotion.getCurrentState()->shiftRequest.reset();
        c.prepare(*this, attack);
        EXPECT_FALSE(handOverThrowLink(holder(), victim()));
        EXPECT_FALSE(holderMotion.getCurrentState()->shiftRequest.hasName());
        EXPECT_FALSE(victimMotion.getCurrentState()->shiftRequest.hasName());
    }
}

TEST_F(ThrowHandOverTest, AttackLinkNeedsTheVictimsReactionAndClearFlags) {
    struct Case {
        const char* name;
        int flag;
        bool reacting;
        bool expected;
    };
    const Case cases[] = {
        {"hand-over", 2, true, true}, {"not the reaction attack", 2, false, false},
        {"flag 8", 8, true, false},   {"flag 15", 15, true, false},
        {"flag 1", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto attack = std::make_shared<TestAttack>(holderMotion.getCurrentState());
        attack->setFlag(c.flag, true);
        holderLink.setWithAttack(attack, "throw_hold", "throw_thrown", 0.0f, 0.0f);
        // The first case succeeds and stores its key. Without this the later cases would be
        // refused as already served, whatever their flags or reaction attack.
        holderLink.appliedKey = ThrowLink::kNoAppliedKey;
        // An attack link needs neither the hold bits nor a clean victim.
        holderStatus.setBit(PlayerStatus::kHolding, false);
        victimStatus.setBit(PlayerStatus::kHeld, false);
        victimLink.attackFlag = 0;
        ThrowLinkParty thrown = victim();
        // The link's attack must be the very one the victim is reacting to; with null the same
        // flag 2 case is refused.
        thrown.reactionAttack = c.reacting ? attack.get() : nullptr;
        EXPECT_EQ(handOverThrowLink(holder(), thrown), c.expected);
        EXPECT_EQ(victimLink.attackFlag, c.expected ? 1 : 0);
    }
}

TEST_F(ThrowHandOverTest, AttackWithoutOwnerStateHasNothingToHandOver) {
    auto attack = std::make_shared<TestAttack>();
    holderLink.setWithAttack(attack, "throw_hold", "throw_thrown", 0.0f, 0.0f);
    ThrowLinkParty thrown = victim();
    // The reaction matches here, so the missing owner state is what remains to stop the hand-over.
    thrown.reactionAttack = attack.get();
    EXPECT_FALSE(handOverThrowLink(holder(), thrown));
}

}  // namespace
