// The fighter's extension functions: the id dispatch and its argument view, the physics, turn,
// attack, throw, query, input, sequence and card handlers, and the two key-notation readers; the
// last cases drive a fighter whose motion script calls `ExFunc` itself.
#include "fighter/fighter_ex_func.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "../combat/attack/attack_object_fixture.h"
#include "base/character_input.h"
#include "battle/battle_statistics.h"
#include "fake_ex_func_call.h"
#include "fighter/motion/ex_func.h"
#include "fighter/player_character.h"
#include "presentation/event_queue.h"
#include "presentation/voice_controller.h"
#include "scripted_fighter.h"

namespace {

using fighter_test::FakeCall;
using fighter_test::Value;
using fighter_test::Values;
using State = CharacterMotHead::State;

// Keys set by the test.
class FixedInput : public BattleCore::CharacterInput {
public:
    // The keys are plain fields that stay as a test set them; an update neither clears the
    // triggers nor derives them from the level.
    void update() override {}
    uint32_t getKeyLevel() const override { return level; }
    uint32_t getKeyTrigger() const override { return trigger; }
    uint32_t getKeyOffTrigger() const override { return offTrigger; }
    int32_t getInputType() const override { return kTypeExternal; }
    uint32_t level = 0, trigger = 0, offTrigger = 0;
};

// The two attacks differ in freeTiming, which the 0x23 query answers by name: "free" sets it, and
// "jab" leaves it out.
const attacktest::json kAttacks = {
    {"records",
     {
         {{"name", "jab"}, {"hitCount", 1}, {"targetFlags", 1}},
         {{"name", "free"}, {"hitCount", 1}, {"freeTiming", 1}},
     }},
};
const attacktest::json kHits = {
    {"records", {{{"name", "h_jab"}, {"part", 5}, {"size0", 1}, {"activeFrames", 10}}}},
};

class ExFuncTest : public ::testing::Test {
protected:
    void SetUp() override { attacktest::loadFiles(*fighter.attackManager, kAttacks, kHits); }

    // Without a second argument the call has no state at all: the parameter hides the fixture's
    // member of the same name, so a case that needs an owning state has to pass it. A new FakeCall
    // is built each time, so the results hold the pushes of this call alone.
    Values call(Values args, std::shared_ptr<State> state = nullptr) {
        FakeCall info(std::move(args), std::move(state), &input);
        PlayerCharacter::dispatchExFunc(info, &fighter);
        return info.results;
    }
    // Starts "jab" in the state and answers its id.
    unsigned startJab(Values extra = {"h_jab"}) {
        Values args{int64_t{0x12}, "jab"};
        args.insert(args.end(), extra.begin(), extra.end());
        const Values out = call(args, state);
        // ASSERT_EQ can't be used in a function that returns a value, so a wrong count is only
        // reported here, and an empty answer becomes id 0 instead of being indexed.
        EXPECT_EQ(out.size(), 1u);
        return out.empty() ? 0u : static_cast<unsigned>(std::get<int64_t>(out[0]));
    }

    PlayerCharacter fighter{0};
    FixedInput input;
    std::shared_ptr<State> state = attacktest::makeState(3);
};

TEST_F(ExFuncTest, UnknownOrMissingIdDoesNothing) {
    EXPECT_TRUE(call({}).empty());
    EXPECT_TRUE(call({int64_t{0x7777}}).empty());
    // Not a 16-bit id: not the handler of its low half.
    EXPECT_TRUE(call({int64_t{0x10036}}).empty());
    EXPECT_TRUE(call({"0x36"}).empty());
    // This id does push a value when it is given as a number, which gives the empty results above
    // their meaning: the string "0x36" and the id 0x10036 never reached this handler.
    EXPECT_EQ(call({int64_t{0x36}}), (Values{false}));
    FakeCall info({int64_t{0x36}});
    // Without a fighter, even an id that has a handler pushes nothing, not a default false.
    PlayerCharacter::dispatchExFunc(info, nullptr);
    EXPECT_TRUE(info.results.empty());
    EXPECT_EQ(FighterExFunc::handlerCount(), 57);
}

// The id lookup finds each of the table's handlers, and nothing for every other 16-bit id.
TEST(FighterExFuncIds, ExactlyTheTablesIdsHaveAHandler) {
    int found = 0;
    // The sweep covers all 65536 ids, so the count fails both when a listed handler can't be found
    // and when an id outside the table finds one. The two lists below then pin single ids, among
    // them 0x10005, whose low half is the valid id 0x0005.
    for (uint32_t id = 0; id <= 0xFFFF; ++id) found += FighterExFunc::findHandler(id) != nullptr ? 1 : 0;
    EXPECT_EQ(found, FighterExFunc::handlerCount());
    for (const uint32_t id : {0x0005u, 0x00ACu, 0x1000u, 0x1004u, 0x2104u, 0x2200u, 0x3000u, 0x3008u})
        EXPECT_NE(FighterExFunc::findHandler(id), nullptr) << std::hex << id;
    for (const uint32_t id : {0x0000u, 0x0006u, 0x1005u, 0x2105u, 0x3009u, 0x10005u, 0xFFFFFFFFu})
        EXPECT_EQ(FighterExFunc::findHandler(id), nullptr) << std::hex << id;
}

TEST_F(ExFuncTest, PhysicsHandlersWriteTheirFields) {
    fighter.physics.velocity = {1.0f, 2.0f, 3.0f, 1.0f};
    fighter.physics.pendingDisplacement = {4.0f, 5.0f, 6.0f, 1.0f};
    EXPECT_EQ(call({int64_t{0x0A}}), (Values{1.0, 2.0, 3.0}));
    EXPECT_EQ(call({int64_t{0x61}}), (Values{4.0, 5.0, 6.0}));

    call({int64_t{0x08}, 7.5});
    EXPECT_FLOAT_EQ(fighter.physics.velocity.y, 7.5f);
    call({int64_t{0x1D}, 0.5});
    EXPECT_FLOAT_EQ(fighter.physics.velocity.y, 8.0f);
    call({int64_t{0x11}});
    EXPECT_FLOAT_EQ(fighter.physics.velocity.y, 0.0f);
    // With one argument short, the whole call is dropped: x keeps its 1 from the start of the
    // case, so the arguments that are there are not written either.
    call({int64_t{0x44}, 1.0, 2.0});  // needs three
    EXPECT_FLOAT_EQ(fighter.physics.velocity.x, 1.0f);
    call({int64_t{0x44}, 9.0, 8.0, 7.0});
    EXPECT_FLOAT_EQ(fighter.physics.velocity.z, 7.0f);
    // Clearing the horizontal part leaves the 8 that 0x44 put in y, and the later 0x17 calls must
    // leave it too.
    call({int64_t{0x1A}});
    EXPECT_FLOAT_EQ(fighter.physics.velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(fighter.physics.velocity.y, 8.0f);

    // 0x17 copies x and z of the fighter's own velocity, scaled by an optional factor. With 0.5, z
    // becomes -4 * 0.5 = -2, and the 9 in y is not taken over.
    fighter.velocity = {2.0f, 9.0f, -4.0f, 1.0f};
    call({int64_t{0x17}});
    EXPECT_FLOAT_EQ(fighter.physics.velocity.x, 2.0f);
    call({int64_t{0x17}, 0.5});
    EXPECT_FLOAT_EQ(fighter.physics.velocity.z, -2.0f);
    EXPECT_FLOAT_EQ(fighter.physics.velocity.y, 8.0f);

    // 0x1C and 0x5E both replace the vertical displacement (5 becomes 3, then 2), while 0x90 adds
    // to all axes: x is 4 + 1 = 5 and y is 2 + 1 = 3.
    call({int64_t{0x1C}, 3.0});
    EXPECT_FLOAT_EQ(fighter.physics.pendingDisplacement.y, 3.0f);
    call({int64_t{0x5E}, 2.0});
    EXPECT_FLOAT_EQ(fighter.physics.pendingDisplacement.y, 2.0f);
    call({int64_t{0x90}, 1.0, 1.0, 1.0});
    EXPECT_FLOAT_EQ(fighter.physics.pendingDisplacement.x, 5.0f);
    EXPECT_FLOAT_EQ(fighter.physics.pendingDisplacement.y, 3.0f);
    call({int64_t{0x5F}});
    EXPECT_FLOAT_EQ(fighter.physics.pendingDisplacement.x, 0.0f);
    EXPECT_FLOAT_EQ(fighter.physics.pendingDisplacement.z, 0.0f);
    call({int64_t{0x60}});
    EXPECT_FLOAT_EQ(fighter.physics.pendingDisplacement.y, 0.0f);
}

// Angles arrive in degrees and are added to the motion yaw in turns, while amounts are scaled by
// the speed rate. For the first call 90 degrees is 0.25 turn, giving yaw 0.375, and 2 * 0.5 gives
// speed 1. The expected values come from the fighter's own methods on a second fighter, so only
// the conversion is tested here, not the trigonometry.
TEST_F(ExFuncTest, HorizontalMovesFollowTheMotionYawAndSpeedRate) {
    PlayerCharacter expected(0);
    fighter.motionYaw = expected.motionYaw = 0.125f;
    fighter.speedRate = expected.speedRate = 0.5f;
    call({int64_t{0x16}, 90.0, 2.0});
    expected.addHorizontalVelocity(0.125f + 0.25f, 1.0f);
    // The displacement is set by 0x1B and then added to by 0x5D, so these two calls have to keep
    // this order on both fighters.
    call({int64_t{0x1B}, 0.0, 4.0});
    expected.setPendingDisplacement(0.125f, 2.0f);
    call({int64_t{0x5D}, 180.0, 2.0});
    expected.addPendingDisplacement(0.625f, 1.0f);
    call({int64_t{0x16}, 90.0});  // needs both
    EXPECT_FLOAT_EQ(fighter.physics.velocity.x, expected.physics.velocity.x);
    EXPECT_FLOAT_EQ(fighter.physics.velocity.z, expected.physics.velocity.z);
    EXPECT_FLOAT_EQ(fighter.physics.pendingDisplacement.x, expected.physics.pendingDisplacement.x);
    EXPECT_FLOAT_EQ(fighter.physics.pendingDisplacement.z, expected.physics.pendingDisplacement.z);
}

// The motion yaw only decides which way the facing is taken. In the second case it lies 0.4 turn
// from the facing, more than a quarter, so the base yaw is turned by half a turn; in the third it
// equals the facing, and 0.25 + 90/360 gives 0.5.
TEST_F(ExFuncTest, VelocityByFacingTurnsAroundWhenTheMotionFacesAway) {
    struct Case {
        float facing, motionYaw, angle, expectedYaw;
    };
    const Case cases[] = {
        {0.0f, 0.1f, 0.0f, 0.0f},     // within a quarter turn: the facing
        {0.0f, 0.4f, 0.0f, -0.5f},    // facing away: turned half a turn
        {0.25f, 0.25f, 90.0f, 0.5f},  // plus the angle in degrees
    };
    for (const Case& c : cases) {
        PlayerCharacter expected(0);
        // Starting each case from zero keeps the velocity of the case before from passing for a
        // result.
        fighter.physics.velocity = {0.0f, 0.0f, 0.0f, 1.0f};
        fighter.facing = c.facing;
        fighter.motionYaw = c.motionYaw;
        call({int64_t{0x05}, static_cast<double>(c.angle), 3.0});
        expected.setHorizontalVelocity(c.expectedYaw, 3.0f);
        EXPECT_NEAR(fighter.physics.velocity.x, expected.physics.velocity.x, 1e-5f) << c.motionYaw;
        EXPECT_NEAR(fighter.physics.velocity.z, expected.physics.velocity.z, 1e-5f) << c.motionYaw;
    }
}

TEST_F(ExFuncTest, NonFiniteArgumentsReadAsMissing) {
    fighter.physics.velocity = {1.0f, 2.0f, 3.0f, 1.0f};
    const double inf = std::numeric_limits<double>::infinity();
    // Each of these calls has one argument that is not finite. The setters need all of theirs, so
    // even the finite zeros beside an infinity must not be written.
    call({int64_t{0x08}, std::nan("")});
    call({int64_t{0x44}, inf, 0.0, 0.0});
    call({int64_t{0x05}, 0.0, inf});
    EXPECT_FLOAT_EQ(fighter.physics.velocity.x, 1.0f);
    EXPECT_FLOAT_EQ(fighter.physics.velocity.y, 2.0f);
    EXPECT_FLOAT_EQ(fighter.physics.velocity.z, 3.0f);
    // A default keeps its value.
    fighter.velocity = {4.0f, 0.0f, 4.0f, 1.0f};
    // The scale of 0x17 is optional, so an infinite one falls back to the default of 1 and x
    // becomes 4 * 1 = 4.
    call({int64_t{0x17}, inf});
    EXPECT_FLOAT_EQ(fighter.physics.velocity.x, 4.0f);
}

// A script gives gravity as a positive amount, the physics field holds it negated, and 0x25
// answers it positive again. The last argument says whether to force the change; when left out,
// the call takes the gravity over, as the first one here does.
TEST_F(ExFuncTest, GravityBelongsToTheStateThatSetItUnlessForced) {
    auto other = attacktest::makeState(4);
    EXPECT_EQ(call({int64_t{0x15}}), (Values{false}));
    EXPECT_TRUE(call({int64_t{0x15}, 0.01}, state).empty());
    EXPECT_FLOAT_EQ(fighter.physics.gravity, -0.01f);
    EXPECT_EQ(fighter.gravityOwner, static_cast<int64_t>(state->stateKey()));
    // The field is a float, so the expected value has to be the float 0.01f widened to double. The
    // double literal 0.01 would differ in its last digits and fail the exact comparison.
    EXPECT_EQ(call({int64_t{0x25}}), (Values{double{0.01f}}));

    // The other state may not change the gravity unforced, whereas the owner may do so with the
    // same flag on the next call.
    call({int64_t{0x15}, 0.02, false}, other);
    EXPECT_FLOAT_EQ(fighter.physics.gravity, -0.01f);
    call({int64_t{0x15}, 0.03, false}, state);
    EXPECT_FLOAT_EQ(fighter.physics.gravity, -0.03f);

    // After a knock-back no state owns the gravity: only a forced call, one without a state or the
    // scaled setter takes it again.
    fighter.gravityOwner = PlayerCharacter::kNoStateKey;
    call({int64_t{0x15}, 0.04, false}, state);
    EXPECT_FLOAT_EQ(fighter.physics.gravity, -0.03f);
    call({int64_t{0x15}, 0.05, false});
    EXPECT_FLOAT_EQ(fighter.physics.gravity, -0.05f);
    call({int64_t{0x15}, 0.06, true}, other);
    EXPECT_FLOAT_EQ(fighter.physics.gravity, -0.06f);

    EXPECT_EQ(call({int64_t{0xAC}}), (Values{false}));
    // The scaled setter stores 49 as about -49 / 18000 = -0.0027222 and makes the calling state
    // the owner, even though the forced call before it had given the gravity to the other state.
    call({int64_t{0xAC}, 49.0}, state);
    EXPECT_NEAR(fighter.physics.gravity, -0.0027222f, 1e-7f);
    EXPECT_EQ(fighter.gravityOwner, static_cast<int64_t>(state->stateKey()));
}

// The middle value 0.5 leaves the three yaws as they are. Values outside 0 to 1 meet the limits,
// and all three yaws then become a single one of them.
TEST_F(ExFuncTest, TurnTrackerHandlers) {
    fighter.turnTracker.yaws = {0.1f, 0.2f, 0.3f};
    call({int64_t{0x0C}, 0.5});
    EXPECT_EQ(fighter.turnTracker.yaws, (std::array<float, 3>{0.1f, 0.2f, 0.3f}));
    call({int64_t{0x0C}, 2.0});  // limited to 0: the second yaw
    EXPECT_EQ(fighter.turnTracker.yaws, (std::array<float, 3>{0.2f, 0.2f, 0.2f}));
    // The yaws are all equal after the call above, so they are set apart again; otherwise the
    // first yaw could not be told from the second.
    fighter.turnTracker.yaws = {0.1f, 0.2f, 0.3f};
    call({int64_t{0x0C}, -1.0, 5.0});  // limited to 1: the first yaw
    EXPECT_EQ(fighter.turnTracker.yaws, (std::array<float, 3>{0.1f, 0.1f, 0.1f}));

    fighter.facing = 0.25f;
    // The yaw and the facing lie exactly half a turn apart. The wrapped range includes -0.5 but
    // not 0.5, so the answer is -180 degrees, never 180.
    fighter.turnTracker.yaws[0] = -0.25f;
    EXPECT_EQ(call({int64_t{0x0D}}), (Values{-180.0}));
    fighter.turnTracker.yaws[0] = 0.25f;
    EXPECT_EQ(call({int64_t{0x0D}}), (Values{0.0}));
    fighter.turnTracker.distanceToLook = 3.5f;
    EXPECT_EQ(call({int64_t{0x0E}}), (Values{3.5}));
}

// Turns are wrapped into -0.5 up to but not including 0.5. Both ends of the range meet at -0.5,
// 1.25 loses a whole turn and -0.75 gains one, so these last two give 0.25.
TEST(FighterExFuncWrap, WrapsIntoHalfOpenRange) {
    EXPECT_FLOAT_EQ(FighterExFunc::wrapTurn(0.5f), -0.5f);
    EXPECT_FLOAT_EQ(FighterExFunc::wrapTurn(-0.5f), -0.5f);
    EXPECT_FLOAT_EQ(FighterExFunc::wrapTurn(1.25f), 0.25f);
    EXPECT_FLOAT_EQ(FighterExFunc::wrapTurn(-0.75f), 0.25f);
}

TEST_F(ExFuncTest, StartAttackByName) {
    BattleStatistics::createInstance()->setRecording(true);
    fighter.attribute = 3;
    const unsigned id = startJab({"h_jab", 0.0, true});
    const auto& tally = BattleStatistics::getInstance()->getSide(0).attackTally;
    // The count is copied out because the tally refers into the instance destroyed on the next
    // line. The check itself waits until after that, and a name that was never recorded counts as
    // 0 instead of throwing.
    const int32_t recorded = tally.count("hdr_attack") ? tally.at("hdr_attack") : 0;
    BattleStatistics::destroyInstance();
    EXPECT_EQ(recorded, 1);
    const auto attack = fighter.attackManager->findObject(static_cast<int32_t>(id));
    ASSERT_TRUE(attack);
    EXPECT_TRUE(attack->getFlag18());
    EXPECT_EQ(attack->getAttribute(), 3);
    EXPECT_FALSE(attack->getFlag11());

    // Failures push nothing.
    EXPECT_TRUE(call({int64_t{0x12}, "nope", "h_jab"}, state).empty());
    EXPECT_TRUE(call({int64_t{0x12}, "jab", "h_nope"}, state).empty());
    EXPECT_TRUE(call({int64_t{0x12}, "jab", "h_jab"}).empty());  // no state
    EXPECT_TRUE(call({int64_t{0x12}}, state).empty());
}

// Leaving out the hit name is refused until the holding bit is set. The attack started that way
// carries flag 11, which the one started with "h_jab" in the case above does not.
TEST_F(ExFuncTest, StartAttackWithoutHitNameNeedsAHoldingFighter) {
    EXPECT_TRUE(call({int64_t{0x12}, "jab"}, state).empty());
    fighter.status->setBit(PlayerStatus::kHolding, true);
    const Values out = call({int64_t{0x12}, "jab"}, state);
    ASSERT_EQ(out.size(), 1u);
    const auto attack = fighter.attackManager->findObject(static_cast<int32_t>(std::get<int64_t>(out[0])));
    ASSERT_TRUE(attack);
    EXPECT_TRUE(attack->getFlag11());
}

TEST_F(ExFuncTest, AttackQueries) {
    const unsigned id = startJab();
    // The fixture started just one attack, so the next id belongs to none and serves as the
    // unknown one below.
    const int64_t missing = id + 1;
    EXPECT_EQ(call({int64_t{0x24}, int64_t{id}}), (Values{true}));
    EXPECT_EQ(call({int64_t{0x24}, missing}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x24}}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x0B}}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x0B}, int64_t{id}}), (Values{false}));
    // A missing id and an unknown id differ for 0xA9: the first pushes nothing, the second pushes
    // false. For 0x24 both push false.
    EXPECT_TRUE(call({int64_t{0xA9}}).empty());
    EXPECT_EQ(call({int64_t{0xA9}, missing}), (Values{false}));

    const auto attack = fighter.attackManager->findObject(static_cast<int32_t>(id));
    // The same query answered false before this call, so 0x0B reports whether the attack has
    // landed, not whether it exists.
    attack->onHit();
    EXPECT_EQ(call({int64_t{0x0B}, int64_t{id}}), (Values{true}));

    call({int64_t{0x21}, int64_t{id}, false});
    EXPECT_FALSE(attack->isActiveNow(false));

    EXPECT_EQ(call({int64_t{0x23}, int64_t{id}}), (Values{false}));
    // 0x23 takes either the id of a running attack or the name of a record. An unknown name and a
    // missing argument both answer false.
    EXPECT_EQ(call({int64_t{0x23}, "free"}), (Values{true}));
    EXPECT_EQ(call({int64_t{0x23}, "jab"}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x23}, "none"}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x23}}), (Values{false}));

    call({int64_t{0x56}, int64_t{id}});  // has a shape: not held
    EXPECT_TRUE(fighter.grabLink.holdingAttack.expired());
    // Flag 11 is what lets 0x56 take the attack as the holding one; with the flag clear, the same
    // call left the link empty.
    attack->setFlag11(true);
    call({int64_t{0x56}, int64_t{id}});
    EXPECT_EQ(fighter.grabLink.holdingAttack.lock(), attack);

    // Ending the attack comes last because the checks above need it. The local pointer still
    // refers to the object, but looking up the id now fails.
    call({int64_t{0xAA}, int64_t{id}});
    EXPECT_EQ(call({int64_t{0x24}, int64_t{id}}), (Values{false}));
}

// The first result says that the attack landed. The others are flag 1 without flag 6, flag 6
// without flag 1, and both together, so at most one of them is true. With flag 10 set, all three
// stay false whatever the other flags are.
TEST_F(ExFuncTest, AttackResultByFlags) {
    const unsigned id = startJab();
    const auto attack = fighter.attackManager->findObject(static_cast<int32_t>(id));
    const int64_t sid = id;
    EXPECT_EQ(call({int64_t{0x33}, sid}), (Values{false, false, false, false}));  // not landed
    EXPECT_EQ(call({int64_t{0x33}, int64_t{-1}}), (Values{false, false, false, false}));
    EXPECT_EQ(call({int64_t{0x33}}), (Values{false, false, false, false}));
    attack->onHit();
    struct Case {
        bool flag10, flag1, flag6;
        Values expected;
    };
    const Case cases[] = {
        {true, true, true, {true, false, false, false}},
        {false, false, true, {true, false, true, false}},
        {false, true, false, {true, true, false, false}},
        {false, true, true, {true, false, false, true}},
    };
    for (const Case& c : cases) {
        // The cases share one attack, so each sets all three flags; one left out would carry over
        // from the case before.
        attack->setFlag10(c.flag10);
        attack->setFlag1(c.flag1);
        attack->setFlag6(c.flag6);
        EXPECT_EQ(call({int64_t{0x33}, sid}), c.expected) << c.flag10 << c.flag1 << c.flag6;
    }
}

TEST_F(ExFuncTest, ThrowLinkHandlers) {
    const unsigned id = startJab();
    call({int64_t{0x14}, int64_t{id}, "hold"});  // victim motion required
    EXPECT_TRUE(fighter.grabLink.holdingAttack.expired());
    // The two numbers after the motion names are the holder's start frame and the victim's delay,
    // in that order.
    call({int64_t{0x14}, int64_t{id}, "hold", "victim", 2.0, 3.0});
    EXPECT_FLOAT_EQ(fighter.grabLink.holderStartFrame, 2.0f);
    EXPECT_FLOAT_EQ(fighter.grabLink.victimDelay, 3.0f);

    // A second fighter is used because the first one's link already holds start frame 2. Here the
    // frames are left out and the id is -1, and the start frame is expected to be 0.
    PlayerCharacter other(1);
    FakeCall source({int64_t{0x14}, int64_t{-1}, "hold2", "victim2"}, state);
    PlayerCharacter::dispatchExFunc(source, &other);
    EXPECT_FLOAT_EQ(other.grabLink.holderStartFrame, 0.0f);

    call({int64_t{0x1F}});
    EXPECT_EQ(fighter.grabLink.markVictim, 1);
    call({int64_t{0x38}, "third"});
    EXPECT_EQ(fighter.grabLink.thirdName, "third");
    call({int64_t{0x57}, 40.0, false});
    EXPECT_EQ(fighter.grabLink.mayKnockOut, 0);
    fighter.grabLink.damagePercent = 25.0f;
    EXPECT_EQ(call({int64_t{0x77}}), (Values{25.0}));
}

// The queries about the opponent are asked first without one, when they answer -1 and false, and
// again once one is set. Ids 5 and 9 differ, so an answer taken from the wrong fighter would show.
TEST_F(ExFuncTest, FighterQueries) {
    PlayerCharacter opponent(1);
    fighter.characterId = 5;
    fighter.scaledFrameCount = 12.5f;
    fighter.scaledTime = 0.25f;
    EXPECT_EQ(call({int64_t{0x20}}), (Values{int64_t{-1}}));
    EXPECT_EQ(call({int64_t{0x3008}}), (Values{false}));
    opponent.characterId = 9;
    opponent.isBigCharacter = 1;
    fighter.opponent = &opponent;
    EXPECT_EQ(call({int64_t{0x20}}), (Values{int64_t{9}}));
    EXPECT_EQ(call({int64_t{0x3008}}), (Values{true}));
    EXPECT_EQ(call({int64_t{0x65}}), (Values{int64_t{5}}));
    EXPECT_EQ(call({int64_t{0x30}}), (Values{12.5}));
    EXPECT_EQ(call({int64_t{0x3007}}), (Values{0.25}));
    EXPECT_EQ(call({int64_t{0x36}}), (Values{false}));
    fighter.hp = 0.0f;
    EXPECT_EQ(call({int64_t{0x36}}), (Values{true}));
    EXPECT_EQ(call({int64_t{0x3004}}), (Values{false}));
    fighter.noDamageHit = 1;
    EXPECT_EQ(call({int64_t{0x3004}}), (Values{true}));
}

// A text lists alternatives, and one match is enough: key 0x8 meets "236" through its last digit.
// Two-letter tokens can combine bits: "FL" is 0x2000000 + 0x8000000 = 0xA000000 and "BR" is
// 0x4000000 + 0x10000000 = 0x14000000. Tokens ending in O are strict, so "UO" takes 0x1 but not
// 0x2000001.
TEST(FighterExFuncNotation, MatchKeyNotation) {
    struct Case {
        uint32_t key;
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {0x8, "236", true},  // digit 6
        {0x0, "5", true},    // no direction is 5
        {0x5, "7", true},    // up and left
        {0x3, "5", false},   // up and down together: no digit
        {0x8, nullptr, false},     {0x0, "", false},
        {0x2000002, "DF", true},   {0x2000003, "DF", false},
        {0x6000002, "DF", false},  {0x2000000, "xFA", true},   // "XF" is no token: one character on
        {0x2000000, "fa", true},   {0x2000000, "DAFA", true},  // a failed token: two characters on
        {0x2000000, "DFA", false},                             // "DF" fails, then "A"
        {0x1, "UA", true},         {0x1, "UO", true},
        {0x2000001, "UO", false},  {0x4000001, "UB", true},
        {0x800000, "FW", true},    {0x1000000, "BW", true},
        {0x8000000, "LA", true},   {0x10000000, "RA", true},
        {0x10000000, "AA", true},  {0x0, "AA", false},
        {0xA000000, "FL", true},   {0xA000000, "FO", false},
        {0x12000000, "FR", true},  {0xC000000, "BL", true},
        {0x14000000, "BR", true},  {0x4000000, "BO", true},
        {0x8000000, "LO", true},   {0x10000000, "RO", true},
        {0x0, "A", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FighterExFunc::matchKeyNotation(c.key, c.text), c.expected)
            << std::hex << c.key << " " << (c.text ? c.text : "(null)");
}

// The masks of the pairs are joined, so "S1SP" gives 0x10000 + 0x200000 = 0x210000, in either
// letter case. "AA" is the union of the other masks in this table, which leaves the four lowest
// bits out. Text that can't be read adds nothing: "LTx" keeps the 0x10 of its first pair, while
// "xS1" gives 0.
TEST(FighterExFuncNotation, ParseButtonMask) {
    struct Case {
        const char* text;
        uint32_t expected;
    };
    const Case cases[] = {
        {nullptr, 0},           {"", 0},
        {"S1SP", 0x210000},     {"s1sp", 0x210000},
        {"LTRT", 0x30},         {"R8R2R4R6", 0x3C0},
        {"RURMRD", 0x1C00},     {"GUGD", 0xC000},
        {"GX", 0x2000},         {"G", 0x2000},
        {"S2S3S4S5", 0x1E0000}, {"CH", 0x400000},
        {"AA", 0x7FFFF0},       {"xS1", 0},
        {"LTx", 0x10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FighterExFunc::parseButtonMask(c.text), c.expected) << (c.text ? c.text : "(null)");
}

// Slot 1 uses bit 0x10000 and each further slot the next bit, so slot 4 is 0x80000. A card's bit
// survives only when its charge reaches its cost: 99 of 100 clears it, 100 of 100 keeps it. Bits
// that belong to no card, such as 0x30, pass unchanged.
TEST_F(ExFuncTest, AvailableButtonsClearsCardsThatAreNotReady) {
    fighter.hand.assign(PlayerCharacter::kHandCapacity, {});
    fighter.skillSlotCount = 3;
    fighter.hand[0].skill = SkillInfo(7, 1);
    fighter.hand[0].skill.cost = 100;
    fighter.hand[0].charge = 99;
    EXPECT_EQ(fighter.availableButtons(0x10000), 0u);
    fighter.hand[0].charge = 100;
    EXPECT_EQ(fighter.availableButtons(0x10000), 0x10000u);
    EXPECT_EQ(fighter.availableButtons(0x30), 0x30u);
    // The copied card is fully charged, so its bit can only be cleared because slot 4 lies past
    // the count of 3.
    fighter.hand[3] = fighter.hand[0];  // beyond the slot count
    EXPECT_EQ(fighter.availableButtons(0x80000), 0u);
    // A gauge of 500 exceeds a maximum of -1 and still must not count as full, so 0x200010 loses
    // its high bit and keeps 0x10. A gauge equal to a positive maximum is enough.
    fighter.specialGaugeMax = -1;
    fighter.specialGauge = 500;
    EXPECT_EQ(fighter.availableButtons(0x200010), 0x10u);
    fighter.specialGaugeMax = 100;
    fighter.specialGauge = 100;
    EXPECT_EQ(fighter.availableButtons(0x200000), 0x200000u);
}

TEST_F(ExFuncTest, InputQueries) {
    fighter.hand.assign(PlayerCharacter::kHandCapacity, {});
    // Each key source holds bits the others lack: 0x8 is in the level, 0x10 in the trigger and
    // 0x20 in the off trigger. An answer read from the wrong source would therefore come out
    // different.
    input.level = 0x8;
    input.trigger = 0x10010;
    input.offTrigger = 0x20;
    EXPECT_EQ(call({int64_t{0x1000}, "236"}), (Values{true}));
    // The trigger has no direction bits, which reads as digit 5, and 5 is not in "236".
    EXPECT_EQ(call({int64_t{0x1001}, "236"}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x1000}}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x1002}, "S1"}), (Values{false}));  // slot 1 not ready
    // Several texts are alternatives: "RT" is not in the trigger, but "LT" (0x10) is.
    EXPECT_EQ(call({int64_t{0x1002}, "RT", "LT"}), (Values{true}));
    EXPECT_EQ(call({int64_t{0x1002}, int64_t{1}, "S1"}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x1002}}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x1003}, "LT"}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x1004}, "RT"}), (Values{true}));
    fighter.hand[0].skill = SkillInfo(7, 1);
    // Charging the card up to its cost turns the "S1" query from false to true with the trigger
    // unchanged.
    fighter.hand[0].charge = fighter.hand[0].skill.cost;
    EXPECT_EQ(call({int64_t{0x1002}, "S1"}), (Values{true}));
    input.trigger = 0;  // nothing pressed meets no button, a ready one neither
    EXPECT_EQ(call({int64_t{0x1002}, "S1", "RT"}), (Values{false}));
    input.trigger = 0x10000;
    EXPECT_EQ(call({int64_t{0x1002}, "S1", "RT"}), (Values{true}));

    // Disabled input answers false even though the keys still match. The call further down, which
    // has no input object at all, also pushes false instead of nothing.
    fighter.inputEnabled = 0;
    EXPECT_EQ(call({int64_t{0x1004}, "RT"}), (Values{false}));
    EXPECT_EQ(call({int64_t{0x1000}, "236"}), (Values{false}));
    fighter.inputEnabled = 1;
    FakeCall noInput({int64_t{0x1000}, "236"});
    PlayerCharacter::dispatchExFunc(noInput, &fighter);
    EXPECT_EQ(noInput.results, (Values{false}));
}

// The type of the last argument picks the queue, not its value: false and true both go to the late
// one, while the integer 1 or no argument goes to the plain one. "a" is therefore in both queues,
// and a call without a name adds to neither.
TEST_F(ExFuncTest, SequenceQueuesAndCancel) {
    EventQueue::createInstance();
    call({int64_t{0x2108}, "a"});
    call({int64_t{0x2108}, "b", int64_t{0}, false});
    call({int64_t{0x2108}, "c", int64_t{0}, int64_t{1}});  // not a boolean: the plain queue
    call({int64_t{0x2108}, "a", int64_t{0}, true});
    call({int64_t{0x2108}});
    EXPECT_EQ(fighter.sequenceQueue, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(fighter.lateSequenceQueue, (std::vector<std::string>{"b", "a"}));
    // Cancelling removes the name from both queues and keeps the order of the rest.
    call({int64_t{0x2109}, "a"});
    EXPECT_EQ(fighter.sequenceQueue, (std::vector<std::string>{"c"}));
    EXPECT_EQ(fighter.lateSequenceQueue, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(call({int64_t{0x2104}}).empty());
    fighter.startQueuedSequences();
    EXPECT_TRUE(fighter.sequenceQueue.empty());
    EXPECT_TRUE(fighter.lateSequenceQueue.empty());
    EventQueue::destroyInstance();
}

TEST_F(ExFuncTest, VoiceRequestsGoToThePlayersList) {
    // The request list is static and outlives the fixture, so it is cleared before the case to
    // drop earlier requests and again at the end to leave none behind. The call without an id must
    // add nothing.
    VoiceController::clearRequests(0);
    call({int64_t{0x2200}, int64_t{0x1234}});
    call({int64_t{0x2200}});
    EXPECT_EQ(VoiceController::requests(0), (std::vector<uint32_t>{0x1234}));
    VoiceController::clearRequests(0);
}

// Slots count from 1, so slot 2 reads hand[1] with its deck index 4. Slot 100 is the special
// attack, which has a name but no deck index. An empty slot, one past the count and one outside
// the range all answer an empty name and -1.
TEST_F(ExFuncTest, CardSlotQueries) {
    fighter.hand.assign(PlayerCharacter::kHandCapacity, {});
    fighter.skillSlotCount = 3;
    fighter.hand[1].skill = SkillInfo(7, 1);
    fighter.hand[1].deckIndex = 4;
    // Slot 4 holds a real card here, so its empty answer comes from the slot count and not from an
    // empty hand entry.
    fighter.hand[3] = fighter.hand[1];  // beyond the slot count
    struct Case {
        int64_t slot;
        std::string name;
        int64_t deckIndex;
    };
    const Case cases[] = {
        {100, "special_attack", -1},        {0, "", -1}, {-5, "", -1},  {1, "", -1},
        {2, fighter.hand[1].skill.name, 4}, {4, "", -1}, {101, "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(call({int64_t{0x3000}, c.slot}), (Values{c.name})) << c.slot;
        EXPECT_EQ(call({int64_t{0x3002}, c.slot}), (Values{c.deckIndex})) << c.slot;
    }
    EXPECT_TRUE(call({int64_t{0x3000}}).empty());
    EXPECT_TRUE(call({int64_t{0x3001}, int64_t{1}}).empty());
    EXPECT_TRUE(call({int64_t{0x3003}, int64_t{1}, int64_t{0}}).empty());
}

// A fighter whose script ("main") runs CALL, when set, in its walk state and keeps what it answered.
class ScriptedExFuncTest : public fighter_test::ScriptedFighterTest {
protected:
    void SetUp() override {
        // The base has to build the fighter before its attack files are loaded and its script is
        // patched. The patch wraps the walk tick: it runs CALL once, clears it, then hands over to
        // the former tick and returns its results. ExFunc is thus called from inside a running
        // state, which the gravity case below depends on.
        ScriptedFighterTest::SetUp();
        attacktest::loadFiles(*fighter_->attackManager, kAttacks, kHits);
        lua_State* L = fighter_->motHead->engine().luaState();
        ASSERT_EQ(luaL_dostring(L, R"(
            RESULTS = {}
            local tick = main.hdrOnTick_walk
            main.hdrOnTick_walk = function(...)
                if CALL then RESULTS = { CALL() }; CALL = nil end
                return tick(...)
            end)"),
                  LUA_OK);
    }
    // Runs the body in the script's next step and answers its results as text.
    std::vector<std::string> run(const std::string& body) {
        // The fighter has to be in its walk state on the next step. Otherwise CALL waits for a
        // later one, and the results read below are still those of an earlier call.
        lua_State* L = fighter_->motHead->engine().luaState();
        EXPECT_EQ(luaL_dostring(L, ("CALL = function() " + body + " end").c_str()), LUA_OK);
        step();
        std::vector<std::string> out;
        // The results come back as one text joined by commas, so ipairs ends the list at the first
        // nil, and a string with a comma in it would be split.
        EXPECT_EQ(luaL_dostring(L,
                                "local t = {} for i, v in ipairs(RESULTS) do t[i] = tostring(v) end "
                                "return table.concat(t, ',')"),
                  LUA_OK);
        // The text is copied before the pop, because Lua owns the characters and may free them
        // once the value has left the stack.
        std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        size_t start = 0;
        // The text never changes in the loop, so the break is what ends it. "a,b" gives "a", then
        // start is 2 and no comma is found; the huge count passed to substr is cut at the end of
        // the text and gives "b". An empty text skips the loop and answers no results.
        while (!text.empty()) {
            const size_t comma = text.find(',', start);
            out.push_back(text.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return out;
    }
};

TEST_F(ScriptedExFuncTest, ScriptStartsAnAttackThroughTheFighter) {
    const std::vector<std::string> started = run("return ExFunc(0x12, 'jab', 'h_jab')");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(fighter_->attackManager->findObject(std::stoi(started[0])));
    // The attack was started in an earlier step, so this also shows that its id stays valid from
    // one script call to the next.
    EXPECT_EQ(run("return ExFunc(0x24, " + started[0] + ")"), (std::vector<std::string>{"true"}));
    EXPECT_TRUE(run("return ExFunc(0x12, 'nope', 'h_jab')").empty());
    EXPECT_TRUE(run("return ExFunc(0x7777)").empty());
}

TEST_F(ScriptedExFuncTest, ArgumentsAfterTheIdAndGravityOwnership) {
    const float before = fighter_->physics.gravity;
    // The walk state does not own the gravity yet, so the unforced call changes nothing. The next
    // call leaves the flag out and takes it over.
    run("ExFunc(0x15, 0.5, false)");
    EXPECT_FLOAT_EQ(fighter_->physics.gravity, before);
    // 0.5 is exact in a float, so it survives the trip through the physics field and prints as
    // "0.5"; a value like 0.01 would come back with extra digits.
    EXPECT_EQ(run("ExFunc(0x15, 0.5) return ExFunc(0x25)"), (std::vector<std::string>{"0.5"}));
    EXPECT_NE(fighter_->gravityOwner, PlayerCharacter::kNoStateKey);
    // The 0 only fills the place before the boolean, which has to be the third argument after the
    // id to select the late queue.
    EXPECT_EQ(run("return ExFunc(0x2108, 'seq', 0, false)"), std::vector<std::string>{});
    EXPECT_EQ(fighter_->lateSequenceQueue, (std::vector<std::string>{"seq"}));
}

}  // namespace
