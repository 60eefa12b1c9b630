// CPU actions built from the tables: their commands, skill commands, conditions and the end test.
#include "versus/cpu_ai_action.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cpu_fake_fighter_view.h"
#include "versus/cpu_ai_command.h"
#include "versus/cpu_ai_condition.h"
#include "versus/cpu_ai_data_resource.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Lists the ids in the order in which the action runs its commands.
std::vector<int32_t> commandIds(const CpuAIAction& action) {
    std::vector<int32_t> ids;
    for (const auto& command : action.commands()) ids.push_back(command->id);
    return ids;
}

// Keys of the action over frames: update, then read, as the AI does.
std::vector<uint32_t> runFrames(CpuAIAction& action, int frames) {
    // Each entry is read after an update, so the keys held between reset and the first update are
    // not in the list. A first command of n frames, with n at least 1, therefore shows up n - 1
    // times.
    std::vector<uint32_t> keys;
    for (int i = 0; i < frames; ++i) {
        action.update();
        keys.push_back(action.getKeys());
    }
    return keys;
}

class CpuAIActionTest : public ::testing::Test {
protected:
    std::shared_ptr<CpuAIAction> build(int32_t actionId, int32_t category) {
        // The tables are turned into data at this call, so a test must fill them before. Each call
        // replaces data_, while the action keeps reading the shared fighter pair, so changes to
        // the fighters after the build still count.
        data_ = tables_.build();
        // Set before the action is built, because missing commands are reported during the build.
        // The handler captures the fixture, so the data must not report anything after the fixture
        // is gone.
        data_->setWarningHandler([this](const std::string& text) { warnings_.push_back(text); });
        return CpuAIAction::build(actionId, category, fighters_.own, *data_);
    }

    CpuTables tables_;
    std::shared_ptr<CpuAIDataResource> data_;
    std::vector<std::string> warnings_;
    FakeFighterPair fighters_;
};

TEST_F(CpuAIActionTest, CharacterRecordsJoinTheCommonOnesInIdOrder) {
    tables_.commands = {command(1, 0x1), command(2, 0x2)};
    // The arguments are record id, action id, command id, frames, category, weight, set and
    // character, where character -1 means any. Record 10 comes second in the table but runs first
    // and gives its weight of 30, so the order comes from the ids and not from the table.
    tables_.actions = {actionRecord(20, 5, 2, 1, 1, 10, -1, 7), actionRecord(10, 5, 1, 1, 1, 30, -1, -1)};

    fighters_.own.character = 7;
    const auto forSeven = build(5, 1);
    EXPECT_THAT(commandIds(*forSeven), ElementsAre(1, 2));
    EXPECT_EQ(forSeven->weight, 30) << "the weight of the first record";

    // Record 20 is for character 7 alone and drops out, which leaves the common record 10 with
    // command 1.
    fighters_.own.character = 3;
    EXPECT_THAT(commandIds(*build(5, 1)), ElementsAre(1));
}

TEST_F(CpuAIActionTest, RecordsOfAnySetBelongToTheAction) {
    tables_.commands = {command(1, 0x1), command(2, 0x2)};
    // The sets 3 and 4 differ, yet both records join: the action id selects them, and the set
    // plays no part.
    tables_.actions = {actionRecord(1, 5, 1, 1, 1, 10, 3), actionRecord(2, 5, 2, 1, 1, 10, 4)};
    EXPECT_THAT(commandIds(*build(5, 1)), ElementsAre(1, 2));
}

TEST_F(CpuAIActionTest, CommandsRunTheirFramesThenTheEndlessOneHolds) {
    tables_.commands = {command(1, 0x11), command(2, 0x22)};
    // Command 1 ends on its third update, so the keys read after that update are already 0x22.
    // Frames of -1 never run out, which is why the action does not finish.
    tables_.actions = {actionRecord(1, 5, 1, 3), actionRecord(2, 5, 2, -1)};
    const auto action = build(5, 1);
    action->reset();
    EXPECT_EQ(action->getKeys(), 0x11u) << "before its first update";
    EXPECT_THAT(runFrames(*action, 6), ElementsAre(0x11, 0x11, 0x22, 0x22, 0x22, 0x22));
    EXPECT_FALSE(action->isFinished());
}

TEST_F(CpuAIActionTest, FrameZeroEndsAfterOneUpdateAndTheActionFinishes) {
    tables_.commands = {command(1, 0x1), command(2, 0x2)};
    // The frame is counted before it is compared, so 0 lasts one update, just like 1. The first
    // update moves on to command 2, and the second ends the action.
    tables_.actions = {actionRecord(1, 5, 1, 0), actionRecord(2, 5, 2, 1)};
    const auto action = build(5, 1);
    action->reset();
    action->update();
    EXPECT_EQ(action->currentCommandId(), 2);
    action->update();
    EXPECT_TRUE(action->isFinished());
    // -1 stands for no current command. Code that uses the id after the end must expect it.
    EXPECT_EQ(action->currentCommandId(), -1);
    // Read past its end, the action starts over.
    EXPECT_EQ(action->getKeys(), 0x1u);
    action->reset();
    EXPECT_EQ(action->commandIndex(), 0u);
}

TEST_F(CpuAIActionTest, ASkillCommandPressesTheFirstReadySlotOfItsKind) {
    // The third argument is a skill kind. With a kind set, the command's own keys 0xFFFF are not
    // pressed: they give way to the key of a ready slot, or to 0 if there is none.
    tables_.commands = {command(1, 0xFFFF, 2)};
    tables_.actions = {actionRecord(1, 5, 1, -1)};
    const auto action = build(5, 1);
    action->reset();
    EXPECT_EQ(action->getKeys(), 0u) << "no slot of kind 2 is ready";
    // Slots are numbered in the order they are added: 0 is of another kind, 1 is still charging, 2
    // fits. Slot n presses 0x10000 shifted left by n, so slot 2 gives 0x40000.
    fighters_.own.addReadySlot(1);
    fighters_.own.addChargingSlot(2);
    fighters_.own.addReadySlot(2);
    EXPECT_EQ(action->getKeys(), 0x40000u) << "slot 2, the first ready one of kind 2";
    // getKeys writes the key it found back into the command, so reading the keys also changes the
    // action.
    EXPECT_EQ(action->commands().front()->keys, 0x40000u) << "kept as the command's keys";
}

TEST_F(CpuAIActionTest, ASkillInASlotWithoutAKeyPressesNothing) {
    tables_.commands = {command(1, 0, 3)};
    tables_.actions = {actionRecord(1, 5, 1, -1)};
    // Fills slots 0 to 4 with charging skills, so that the only ready one lands in slot 5, beyond
    // the slots that have a key.
    for (int i = 0; i < 5; ++i) fighters_.own.addChargingSlot(3);
    fighters_.own.addReadySlot(3);
    const auto action = build(5, 1);
    EXPECT_EQ(action->getKeys(), 0u) << "slot 5 has no key";
}

TEST_F(CpuAIActionTest, OnlyTheLowByteOfTheSkillKindCounts) {
    // 0x102 has the low byte 2, so it finds the ready kind 2 in slot 0 and presses 0x10000.
    tables_.commands = {command(1, 0, 0x102)};
    tables_.actions = {actionRecord(1, 5, 1, -1)};
    fighters_.own.addReadySlot(2);
    const auto action = build(5, 1);
    EXPECT_EQ(action->getKeys(), 0x10000u);
}

// The action needs exactly as many ready slots of a kind as it has commands of that kind.
TEST_F(CpuAIActionTest, TwoSkillCommandsOfAKindNeedExactlyTwoReadySlots) {
    tables_.commands = {command(1, 0, 2)};
    // Both records use the same command, so the count goes by steps of the action and not by
    // different command ids.
    tables_.actions = {actionRecord(1, 5, 1, 1), actionRecord(2, 5, 1, 1)};
    const auto action = build(5, 1);
    // One condition covers both skill commands, and the other is the range condition added after
    // it.
    ASSERT_EQ(action->conditions().size(), 2u);
    EXPECT_EQ(action->conditions()[0].type, CpuAICondition::kReadySlotsOfKind);
    EXPECT_EQ(action->conditions()[0].threshold, 2.0f);
    EXPECT_EQ(action->conditions()[0].param, 2.0f);
    std::vector<bool> starts;
    for (int ready = 0; ready <= 3; ++ready) {
        // Asked before the slot is added, so the loop variable equals the number of ready slots at
        // that moment. The third ready slot makes the start fail again, as the count must be equal
        // and not just high enough.
        starts.push_back(action->canStart());
        fighters_.own.addReadySlot(2);
    }
    EXPECT_THAT(starts, ElementsAre(false, false, true, false));
}

TEST_F(CpuAIActionTest, KindConditionsComeInAscendingKindOrder) {
    // The records name the kinds as 4, -2, 1, so the expected order can only come from sorting.
    // The kind is signed, which puts -2 first.
    tables_.commands = {command(1, 0, 4), command(2, 0, -2), command(3, 0, 1)};
    tables_.actions = {actionRecord(1, 5, 1, 1), actionRecord(2, 5, 2, 1), actionRecord(3, 5, 3, 1)};
    const auto action = build(5, 1);
    std::vector<float> kinds;
    for (const CpuAICondition& condition : action->conditions()) {
        if (condition.type == CpuAICondition::kReadySlotsOfKind) kinds.push_back(condition.param);
    }
    EXPECT_THAT(kinds, ElementsAre(-2.0f, 1.0f, 4.0f));
}

struct CategoryCase {
    int32_t category;
    bool needsGauge;
    bool far;
};

class CpuAIActionCategoryTest : public CpuAIActionTest, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(CpuAIActionCategoryTest, CategoryDecidesGaugeAndRange) {
    const CategoryCase& c = GetParam();
    tables_.commands = {command(1, 0x1)};
    tables_.actions = {actionRecord(1, 5, 1, -1, c.category)};
    // The range is taken from the parameters during the build, so it has to be set before.
    tables_.parameters.distance = 2.0f;
    const auto action = build(5, c.category);
    // The range condition is the last one added, after any gauge condition, so back() finds it.
    const CpuAICondition& range = action->conditions().back();
    EXPECT_EQ(range.type, CpuAICondition::kDistance);
    EXPECT_EQ(range.comparison, c.far ? CpuAICondition::kGreater : CpuAICondition::kLessOrEqual);
    EXPECT_EQ(range.threshold, 2.0f);
    EXPECT_EQ(action->conditions().size(), c.needsGauge ? 2u : 1u);

    // The gauge is filled first so that distance alone decides. At exactly 2.0 the less-or-equal
    // of the near categories holds and the greater of the far ones does not, so every distance
    // belongs to just one side.
    fighters_.own.gauge = fighters_.own.gaugeMax;
    fighters_.opp.x = 2.0f;  // exactly the range: close
    EXPECT_EQ(action->canStart(), !c.far);
    fighters_.opp.x = 2.5f;
    EXPECT_EQ(action->canStart(), c.far);
    fighters_.own.gauge = 0;
    if (c.needsGauge) {
        EXPECT_FALSE(action->canStart());
    }
}

// Among these, 5 and 11 need the full gauge, and 7, 8, 11 and 12 start from afar. The two
// properties are independent: 11 has both, 5 only the gauge.
INSTANTIATE_TEST_SUITE_P(Categories, CpuAIActionCategoryTest,
                         ::testing::Values(CategoryCase{1, false, false}, CategoryCase{3, false, false},
                                           CategoryCase{5, true, false}, CategoryCase{6, false, false},
                                           CategoryCase{7, false, true}, CategoryCase{8, false, true},
                                           CategoryCase{11, true, true}, CategoryCase{12, false, true},
                                           CategoryCase{13, false, false}));

TEST_F(CpuAIActionTest, WithoutRecordsForTheCharacterItNeverStarts) {
    tables_.commands = {command(1, 0x1)};
    tables_.actions = {actionRecord(1, 5, 1, -1, 1, 10, -1, 9)};
    // The only record is for character 9, yet the build still returns an action, an empty one, so
    // callers get no null here.
    const auto action = build(5, 1);
    EXPECT_TRUE(action->commands().empty());
    EXPECT_TRUE(action->conditions().empty());
    EXPECT_EQ(action->weight, 0);
    // An empty condition list does not mean free to start: without commands the answer is no. The
    // action also counts as finished from the beginning, and updating it has to do no harm.
    EXPECT_FALSE(action->canStart());
    EXPECT_TRUE(action->isFinished());
    action->update();
    EXPECT_EQ(action->getKeys(), 0u);
}

TEST_F(CpuAIActionTest, AGuardCancelCommandGivesWayToTheOpponentsGuard) {
    tables_.commands = {command(1, 0x1), command(2, 0x2)};
    // The two records differ in the last argument: 1 marks a command that ends when the opponent
    // guards.
    tables_.actions = {actionRecord(1, 5, 1, -1, 1, 10, -1, -1, 0),
                       actionRecord(2, 6, 2, -1, 1, 10, -1, -1, 1)};
    const auto plain = build(5, 1);
    const auto cancelling = build(6, 1);
    for (const uint32_t flag : {16u, 11u}) {
        // Clearing the flags lets each one be tested alone. It also shows that the end is worked
        // out anew on each call and not remembered: without a flag the action is unfinished again.
        fighters_.opp.flags = {};
        EXPECT_FALSE(cancelling->isFinished());
        fighters_.opp.set({flag});
        EXPECT_TRUE(cancelling->isFinished()) << flag;
        EXPECT_FALSE(plain->isFinished()) << flag;
    }
}

// A command id the table does not hold: the action runs a command without keys, the table stays
// as it was, and the missing id is reported once.
TEST_F(CpuAIActionTest, AMissingCommandPressesNoKeysAndIsReportedOnce) {
    tables_.commands = {command(1, 0x1)};
    tables_.actions = {actionRecord(1, 5, 99, 2), actionRecord(2, 5, 1, 2), actionRecord(3, 6, 99, -1)};
    // A ready slot of kind 0 is there as a trap: if the missing command were taken for a skill of
    // kind 0, it would press this slot's key.
    fighters_.own.addReadySlot(0);
    const auto action = build(5, 1);
    // Built directly on the same data, since build() would make new data with its own record of
    // what was reported. This way one report has to cover both actions.
    const auto other = CpuAIAction::build(6, 1, fighters_.own, *data_);

    EXPECT_THAT(commandIds(*action), ElementsAre(99, 1));
    action->reset();
    // The missing command still takes up its 2 frames: its keys are 0 after the first update, and
    // the second moves on to command 1.
    EXPECT_THAT(runFrames(*action, 3), ElementsAre(0u, 0x1u, 0x1u)) << "no skill key for the missing command";
    EXPECT_EQ(action->conditions().size(), 1u) << "no skill condition for it either";
    EXPECT_EQ(other->getKeys(), 0u);
    EXPECT_EQ(data_->commandTable().size(), 1u);
    EXPECT_EQ(data_->findCommand(99), nullptr);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_THAT(warnings_[0], HasSubstr("99"));

    // A refill of the command table reports a still missing id again.
    data_->setCommandTable(tables_.commands.data(), 1);
    // The action is thrown away at once; the build is wanted only for its lookup of id 99.
    CpuAIAction::build(6, 1, fighters_.own, *data_);
    EXPECT_EQ(warnings_.size(), 2u);
}

struct ConditionCase {
    const char* what;
    int32_t type;
    float param;
    float expected;
};

class CpuAIConditionValueTest : public ::testing::TestWithParam<ConditionCase> {};

// Own: x 1, health 30/100, gauge full, slots: kind 2 ready, kind 2 charging, kind 1 ready; status 5.
// Opp: x 4, health 60/120, one ready slot; status 23, 27, 31 and 16.
TEST_P(CpuAIConditionValueTest, ReadsTheFighters) {
    const ConditionCase& c = GetParam();
    FakeFighterPair fighters;
    fighters.own.x = 1.0f;
    fighters.own.hp = 30.0f;
    fighters.own.gauge = 100;
    fighters.own.addReadySlot(2);
    fighters.own.addChargingSlot(2);
    fighters.own.addReadySlot(1);
    fighters.own.set({5});
    fighters.opp.x = 4.0f;
    fighters.opp.hp = 60.0f;
    fighters.opp.maxHp = 120.0f;
    fighters.opp.addReadySlot(0);
    fighters.opp.set({23, 27, 31, 16});
    // The comparison and the threshold have no effect here, as the test reads value() and not
    // evaluate().
    const CpuAICondition condition(fighters.own, c.type, CpuAICondition::kEqualInt, 0.0f, c.param);
    EXPECT_FLOAT_EQ(condition.value(), c.expected) << c.what;
}

// Health is a ratio: 30/100 is 0.3 and 60/120 is 0.5, so the lead is -0.2. One charging slot makes
// "all ready" 0, while "own ready" counts 2 across the kinds. Kind 258 has the low byte 2 but
// matches nothing: the condition compares the whole number, unlike the key choice of a skill
// command. An unknown type reads 0.
INSTANTIATE_TEST_SUITE_P(
    Types, CpuAIConditionValueTest,
    ::testing::Values(ConditionCase{"distance", 1, 0, 3.0f}, ConditionCase{"ready of kind 2", 2, 2, 1.0f},
                      ConditionCase{"ready of kind 4", 2, 4, 0.0f}, ConditionCase{"gauge full", 3, 0, 1.0f},
                      ConditionCase{"opp health", 4, 0, 0.5f}, ConditionCase{"own health", 5, 0, 0.3f},
                      ConditionCase{"lead", 6, 0, -0.2f}, ConditionCase{"opp ready", 7, 0, 1.0f},
                      ConditionCase{"own ready", 8, 0, 2.0f}, ConditionCase{"own status 5", 9, 5, 1.0f},
                      ConditionCase{"own status 6", 9, 6, 0.0f}, ConditionCase{"opp status 16", 10, 16, 1.0f},
                      ConditionCase{"opp 23", 11, 0, 1.0f}, ConditionCase{"opp 27", 12, 0, 1.0f},
                      ConditionCase{"opp attacking", 13, 0, 1.0f}, ConditionCase{"opp 16", 14, 0, 1.0f},
                      ConditionCase{"all ready", 15, 0, 0.0f}, ConditionCase{"unknown type", 16, 0, 0.0f},
                      ConditionCase{"kind outside a byte", 2, 258, 0.0f}));

TEST(CpuAICondition, EveryReadyWithoutSlotsAndGaugeNeedsAMaximum) {
    FakeFighterPair fighters;
    // With no slots at all, none is left uncharged, so the value is 1 and the condition holds.
    const CpuAICondition all(fighters.own, CpuAICondition::kAllSlotsReady, CpuAICondition::kEqualInt, 1.0f,
                             0.0f);
    EXPECT_TRUE(all.evaluate()) << "no slots";
    const CpuAICondition gauge(fighters.own, CpuAICondition::kGaugeFull, CpuAICondition::kEqualInt, 1.0f,
                               0.0f);
    // 0 of 0 would pass a bare comparison of gauge and maximum, so a maximum of 0 has to be ruled
    // out separately.
    fighters.own.gauge = 0;
    fighters.own.gaugeMax = 0;
    EXPECT_FALSE(gauge.evaluate()) << "a gauge of size 0 is never full";
    fighters.own.gauge = 100;
    fighters.own.gaugeMax = 100;
    EXPECT_TRUE(gauge.evaluate());
}

struct ComparisonCase {
    int32_t comparison;
    float value;
    float threshold;
    bool expected;
};

class CpuAIComparisonTest : public ::testing::TestWithParam<ComparisonCase> {};

// The value is the own health ratio, set to the case's value.
TEST_P(CpuAIComparisonTest, ComparesValueWithThreshold) {
    const ComparisonCase& c = GetParam();
    FakeFighterPair fighters;
    fighters.own.hp = c.value;
    // A maximum of 1 makes the ratio equal to the health itself. The ratio is not cut off at 1,
    // which lets the cases below use 1.5 or 3.0e9.
    fighters.own.maxHp = 1.0f;
    const CpuAICondition condition(fighters.own, CpuAICondition::kOwnHealth, c.comparison, c.threshold, 0.0f);
    EXPECT_EQ(condition.evaluate(), c.expected) << c.comparison << " " << c.value << " " << c.threshold;
}

// Codes 1, 2, 5 and 6 compare the floats as less, less or equal, greater or equal, and greater.
// Codes 3 and 4 test equal and unequal after dropping the fraction: 0.9 and 0.2 both become 0 and
// are equal, 1.5 becomes 1 and is not. Codes outside 1 to 6 give false.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, CpuAIComparisonTest,
    ::testing::Values(ComparisonCase{1, 0.4f, 0.5f, true}, ComparisonCase{1, 0.5f, 0.5f, false},
                      ComparisonCase{2, 0.5f, 0.5f, true}, ComparisonCase{2, 0.6f, 0.5f, false},
                      ComparisonCase{3, 0.9f, 0.2f, true}, ComparisonCase{3, 1.5f, 0.2f, false},
                      ComparisonCase{4, 0.9f, 0.2f, false}, ComparisonCase{4, 1.5f, 0.2f, true},
                      ComparisonCase{5, 0.5f, 0.5f, true}, ComparisonCase{5, 0.4f, 0.5f, false},
                      ComparisonCase{6, 0.6f, 0.5f, true}, ComparisonCase{6, 0.5f, 0.5f, false},
                      ComparisonCase{0, 0.5f, 0.5f, false}, ComparisonCase{7, 0.5f, 0.5f, false},
                      // Values far outside the int range compare without overflow.
                      ComparisonCase{3, 3.0e9f, 2.5e9f, true}, ComparisonCase{4, -3.0e9f, 0.0f, true}));

TEST(CpuAICondition, TypeZeroHoldsWhateverTheComparison) {
    FakeFighterPair fighters;
    // 99 is no known comparison and would make other types fail, so type 0 must be settled before
    // the comparison is looked at.
    const CpuAICondition condition(fighters.own, CpuAICondition::kAlways, 99, 0.0f, 0.0f);
    EXPECT_TRUE(condition.evaluate());
}

TEST(CpuAICondition, WithoutAnOpponentTheOpponentReadsAbsent) {
    // A single view with no opponent attached. Its position then reads as 0, so the distance is
    // the own x of 3.
    FakeFighterView alone;
    alone.x = 3.0f;
    const CpuAICondition distance(alone, CpuAICondition::kDistance, CpuAICondition::kEqualInt, 3.0f, 0.0f);
    EXPECT_TRUE(distance.evaluate());
    const CpuAICondition status(alone, CpuAICondition::kOpponentStatus, CpuAICondition::kEqualInt, 0.0f,
                                3.0f);
    EXPECT_TRUE(status.evaluate());
    // Health and maximum both read 0 here. Dividing them would give NaN, so the ratio has to be
    // set to 0 instead.
    const CpuAICondition health(alone, CpuAICondition::kOpponentHealth, CpuAICondition::kEqualInt, 0.0f,
                                0.0f);
    EXPECT_TRUE(health.evaluate()) << "no maximum health reads as ratio 0";
}

}  // namespace
