/*
 * Checks how chest slots are laid out and how the remaining time and prices are judged. The uses
 * left on the slot item decide how many slots are open, chests fill these from the left, and
 * chests that find no open slot are returned apart. The current time is passed in as a fixed
 * moment, so no result depends on the real clock.
 */
#include "game/data/chest_slot_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/data/chest_item_def.h"
#include "game/data/timed_activity.h"
#include "tests/platform/core/log_capture.h"

namespace {

using Clock = std::chrono::system_clock;
const Clock::time_point kNow = Clock::time_point(std::chrono::seconds(1'700'000'000));

std::shared_ptr<StackableItem> SlotStack(int uses) {
    auto stack = std::make_shared<StackableItem>("slots");
    stack->RemainingUses = uses;
    return stack;
}

// A chest of an hour started `ago` before now.
std::shared_ptr<ChestItemModel> Chest(const std::string& id, std::chrono::minutes ago) {
    auto definition = std::make_shared<ChestItemDef>();
    definition->ItemId = "chest";
    // With sixty minutes to run, a chest started 10 minutes ago has 50 left, and one started 90
    // minutes ago is ready.
    definition->DurationMinutes = 60;
    auto record = std::make_shared<TimedActivity>();
    record->Init(id, kNow - ago, {}, definition);
    return std::make_shared<ChestItemModel>(record);
}

// Reduces the slots to their state numbers: 0 is locked, 1 buyable, 2 open and empty, 3 holds a
// running chest and 4 a finished one.
std::vector<int> States(const ChestSlotRules::Slots& slots) {
    std::vector<int> states;
    for (const auto& e : slots.Entries) states.push_back(e.State);
    return states;
}

struct SlotCase {
    const char* name;
    float slotCount;
    int uses;
    std::vector<int> states;
};

class ChestSlotStatesTest : public ::testing::TestWithParam<SlotCase> {};

// Open slots are one fewer than the uses: 3 uses over 4 slots give two open, then one buyable,
// then one locked. A count of 2.5 is rounded up to three slots. With 5 uses and 2 slots every slot
// is open and none is left to buy.
TEST_P(ChestSlotStatesTest, OpenThenBuyableThenLocked) {
    const SlotCase& c = GetParam();
    EXPECT_EQ(States(ChestSlotRules::Build(c.slotCount, {SlotStack(c.uses)}, {}, kNow)), c.states);
}

// The lambda takes the test names from the cases, so each name has to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Slots, ChestSlotStatesTest,
                         ::testing::Values(SlotCase{"four_of_three", 4, 3, {2, 2, 1, 0}},
                                           SlotCase{"fractional", 2.5f, 3, {2, 2, 1}},
                                           SlotCase{"all_open", 2, 5, {2, 2}},
                                           SlotCase{"one_use", 3, 1, {1, 0, 0}}, SlotCase{"none", 0, 3, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChestSlotRulesTest, ChestsFillTheOpenSlotsAndTheRestGoToTheChestService) {
    const auto running = Chest("a", std::chrono::minutes(10));
    const auto ready = Chest("b", std::chrono::minutes(90));
    const auto third = Chest("c", std::chrono::minutes(0));
    // Three uses open two slots, so the third chest finds no place. The buyable and the locked
    // slot stay empty.
    const auto slots = ChestSlotRules::Build(4, {SlotStack(3)}, {running, ready, third}, kNow);
    EXPECT_EQ(States(slots), (std::vector<int>{3, 4, 1, 0}));
    EXPECT_EQ(slots.Entries[0].Chest, running);
    EXPECT_EQ(slots.Entries[1].Chest, ready);
    ASSERT_EQ(slots.Unslotted.size(), 1u);
    EXPECT_EQ(slots.Unslotted[0]->get_Data()->InstanceId, "c");
}

TEST(ChestSlotRulesTest, WithoutASlotItemNoSlotIsOpenAndAnErrorIsLogged) {
    platform::testing::LogCapture logs;
    // With no slot item even the first slot is locked, not buyable. The chest is still returned
    // among the unslotted ones, so it is not lost.
    const auto slots = ChestSlotRules::Build(3, {}, {Chest("a", std::chrono::minutes(1))}, kNow);
    EXPECT_EQ(States(slots), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(slots.Unslotted.size(), 1u);
    EXPECT_EQ(logs.count(platform::LogType::Error), 1u);
}

struct TimerCase {
    std::int64_t seconds;
    std::int64_t hours, minutes, secs;
    const char* text;
};

class ChestTimerTest : public ::testing::TestWithParam<TimerCase> {};

// 3725 seconds are 3600 + 120 + 5, so 01:02:05. 90061 seconds are a day, an hour, a minute and a
// second, and the day is dropped, leaving 01:01:01. A negative time counts as zero.
TEST_P(ChestTimerTest, ShowsHoursMinutesSecondsWithoutTheDays) {
    const TimerCase& c = GetParam();
    const auto parts = ChestSlotRules::Parts(c.seconds);
    EXPECT_EQ(parts.Hours, c.hours);
    EXPECT_EQ(parts.Minutes, c.minutes);
    EXPECT_EQ(parts.Seconds, c.secs);
    EXPECT_EQ(ChestSlotRules::TimerText(c.seconds), c.text);
}

INSTANTIATE_TEST_SUITE_P(Timers, ChestTimerTest,
                         ::testing::Values(TimerCase{3725, 1, 2, 5, "01:02:05"},
                                           TimerCase{90061, 1, 1, 1, "01:01:01"},
                                           TimerCase{0, 0, 0, 0, "00:00:00"},
                                           TimerCase{-40, 0, 0, 0, "00:00:00"}));

// The balance comes first and the price second: 39 does not pay for 40.
TEST(ChestSlotRulesTest, APriceEqualToTheBalanceIsEnough) {
    EXPECT_TRUE(ChestSlotRules::IsEnough(40, 40.0f));
    EXPECT_TRUE(ChestSlotRules::IsEnough(41, 40.0f));
    EXPECT_FALSE(ChestSlotRules::IsEnough(39, 40.0f));
}

TEST(ChestSlotRulesTest, ARunningChestTurnsReadyWhenItsTimeIsUp) {
    const auto chest = Chest("a", std::chrono::minutes(59));
    EXPECT_EQ(ChestSlotRules::RemainingSeconds(*chest, kNow), 60);
    // Four minutes past the end the answer is held at 0 and does not become -240.
    EXPECT_EQ(ChestSlotRules::RemainingSeconds(*chest, kNow + std::chrono::minutes(5)), 0);
}

}  // namespace
