// Timed activities: remaining time from the purchase time and the tier value of the minutes left.
#include "game/data/timed_activity.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "game/data/chest_item_def.h"

namespace {

using namespace std::chrono_literals;
using Clock = TimedActivity::Clock;

// A fixed purchase time instead of the current clock keeps the expected values exact.
const Clock::time_point kStart = Clock::time_point(std::chrono::seconds(1'700'000'000));

// The code 4 and level 2 are the values the last test expects to find copied into the activity.
std::shared_ptr<const ChestItemDef> Chest(int minutes, std::vector<ChestTier> tiers) {
    auto chest = std::make_shared<ChestItemDef>();
    chest->ItemId = "chest";
    chest->Code = 4;
    chest->Level = 2;
    chest->DurationMinutes = minutes;
    chest->Tiers = std::move(tiers);
    return chest;
}

TimedActivity Activity(int minutes, std::vector<ChestTier> tiers = {}) {
    TimedActivity activity;
    activity.Init("t1", kStart, {}, Chest(minutes, std::move(tiers)));
    return activity;
}

struct RemainingCase {
    Clock::duration elapsed;
    int seconds;
    int minutes;
};
class RemainingTest : public ::testing::TestWithParam<RemainingCase> {};

// The elapsed time is cut to whole seconds before it is subtracted: 3599.9 s counts as 3599,
// leaving 3600 - 3599 = 1 second. Cutting the remainder itself would give 0.
TEST_P(RemainingTest, TruncatesTheElapsedSecondsAndTheMinutesTowardZero) {
    const TimedActivity activity = Activity(60);
    const auto now = kStart + GetParam().elapsed;
    EXPECT_EQ(activity.GetRemainingSeconds(now), GetParam().seconds);
    EXPECT_EQ(activity.GetRemainingMinutes(now), GetParam().minutes);
}
// An expired activity goes negative instead of stopping at zero: 3600 - 3661 = -61 seconds, and
// -61 / 60 truncates to -1 minute. A time before the purchase gives more than the full duration,
// 3610 seconds.
INSTANTIATE_TEST_SUITE_P(Times, RemainingTest,
                         ::testing::Values(RemainingCase{3599900ms, 1, 0}, RemainingCase{3661s, -61, -1},
                                           RemainingCase{0s, 3600, 60}, RemainingCase{3541s, 59, 0},
                                           RemainingCase{-10s, 3610, 60}));

// The largest duration in minutes times 60 does not fit in 32 bits, so the result stops at
// 2147483647.
TEST(TimedActivityTest, FarTimesSaturateInsteadOfOverflowing) {
    const TimedActivity activity = Activity(2147483647);
    EXPECT_EQ(activity.GetRemainingSeconds(kStart), 2147483647);
    const TimedActivity old = Activity(1);
    // The elapsed seconds stop at the 32-bit bound.
    EXPECT_EQ(old.GetRemainingSeconds(Clock::time_point::max()), 60 - 2147483647);
}

struct TierCase {
    int minutesLeft;
    const char* value;
};
class TierTest : public ::testing::TestWithParam<TierCase> {};

// With 61 minutes left, key 60 is too small and 180 is the next, giving B. At 800 no key is large
// enough, so the largest, 720, gives C.
TEST_P(TierTest, TheSmallestKeyAtOrAboveTheMinutesLeftElseTheLargest) {
    // Given in descending order; walked in ascending order.
    const TimedActivity activity = Activity(1000, {{720, "C"}, {180, "B"}, {60, "A"}});
    // Turns minutes left into elapsed time: 45 left means (1000 - 45) * 60 = 57300 seconds after
    // the start. For -5 the moment lies five minutes past the end.
    const auto now = kStart + std::chrono::seconds((1000 - GetParam().minutesLeft) * 60);
    EXPECT_EQ(activity.GetTierValue(now), GetParam().value);
}
INSTANTIATE_TEST_SUITE_P(Minutes, TierTest,
                         ::testing::Values(TierCase{45, "A"}, TierCase{60, "A"}, TierCase{61, "B"},
                                           TierCase{800, "C"}, TierCase{-5, "A"}));

TEST(TimedActivityTest, NoTiersGiveTheEmptyText) {
    EXPECT_EQ(Activity(60).GetTierValue(kStart), "");
}

TEST(TimedActivityTest, CopiesTheDefinitionsValuesAndRefusesARepeatedTierKey) {
    const TimedActivity activity = Activity(90);
    EXPECT_EQ(activity.get_StartTime(), kStart);
    EXPECT_EQ(activity.get_DurationMinutes(), 90);
    EXPECT_EQ(activity.get_DefinitionCode(), 4);
    EXPECT_EQ(activity.get_Level(), 2);
    // The repeated key is refused while the activity is being initialised, before any tier lookup.
    EXPECT_THROW(Activity(90, {{60, "A"}, {60, "B"}}), std::invalid_argument);
}

}  // namespace
