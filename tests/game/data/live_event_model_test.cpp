/*
 * Checks a live event's fights, countdown, reward tiers and date parsing against a clock that
 * moves only when a test advances it. Tests give start and end as offsets from kNow; the fixture
 * writes them as server date texts, so building an event also runs the parser. Fight rows have to
 * be in the store before the event is built, since its fight list is made then. The reward tests
 * go from points to a tier and from there to a catalog item, and the last suite feeds the date
 * parser directly.
 */
#include "game/data/live_event_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_store.h"
#include "game/data/unix_time.h"
#include "tests/game/data/server_date_text.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using namespace std::chrono_literals;

// 2026-12-27 12:00:00 UTC.
const UnixTime::Date kNow = UnixTime::FromUnixSeconds(1798372800);

class LiveEventModelTest : public platform::testing::RuntimeTest {
protected:
    LiveEventModelTest() {
        // The clock is part of the runtime's options, so replacing it takes a restart. The reset
        // and the rows come after that.
        platform::RuntimeOptions chosen = options();
        chosen.clock = std::make_shared<platform::ManualClock>(kNow);
        restart(std::move(chosen));
        MasterDataStore::ResetInstance();
        LiveEventRow row;
        row.id = 7;
        row.rewardItemIds = {"bronze", "silver"};
        definition = std::make_shared<LiveEventDefinition>(row);
        // Rewards are looked up by id in the catalog table, so both reward ids of the definition
        // need a row there.
        for (const char* id : {"bronze", "silver"})
            Store().CatalogItems.Set(id, std::make_shared<CatalogItemDefinition>(id));
    }
    ~LiveEventModelTest() override { MasterDataStore::ResetInstance(); }

    static MasterDataStore& Store() { return MasterDataStore::Instance(); }

    // Fight ids are the event id times 100 plus the index, so event 7 with five fights gets 700 to
    // 704. More than 100 fights would run into the ids of the next event.
    static void AddFights(int event, int count) {
        for (int i = 0; i < count; ++i) {
            LiveEventFightRow row;
            row.id = event * 100 + i;
            row.eventId = event;
            Store().LiveEventFights.Set(row.id, std::make_shared<LiveEventFightDefinition>(row));
        }
    }
    static void SetThresholds(std::vector<float> values) {
        Store().GameParameters.Set(
            LiveEventModel::kThresholdsKey,
            std::make_shared<MasterParam<float>>(LiveEventModel::kThresholdsKey, values));
    }
    // An event running from `start` to `end`, relative to now.
    LiveEventModel Event(std::chrono::seconds start, std::chrono::seconds end) const {
        return LiveEventModel(LiveEventRecord{"ev", 7, Text(kNow + start), Text(kNow + end)}, definition);
    }
    static std::string Text(UnixTime::Date date) { return ServerDateText(date); }
    platform::ManualClock& Clock() { return *clock; }

    // Shared with the events built by Event(), so a test can change the reward list afterwards and
    // the existing event sees it.
    std::shared_ptr<LiveEventDefinition> definition;
};

TEST_F(LiveEventModelTest, FightsComeFromTheTableInOrderAndPlayingThemAllLeavesNoCurrentFight) {
    AddFights(7, 5);
    // Rows of another event sit in the same table and must be filtered out, which leaves five
    // fights and not seven.
    AddFights(8, 2);
    LiveEventModel event = Event(-1h, 1h);
    ASSERT_EQ(event.Fights.size(), 5u);
    EXPECT_TRUE(event.Fights[0]->IsLocked);
    EXPECT_EQ(event.Fights[4]->Definition->Id, 704);
    EXPECT_EQ(event.Fights[0]->Opponent, nullptr);
    event.FightsPlayed = 2;
    EXPECT_EQ(event.get_CurrentFight(), event.Fights[2].get());
    // Two of five fights played is 2 / 5 = 0.4. Once all five are played there is no current
    // fight, and progress reads 0 rather than 1.
    EXPECT_FLOAT_EQ(event.GetProgress(), 0.4f);
    event.FightsPlayed = 5;
    EXPECT_EQ(event.get_CurrentFight(), nullptr);
    EXPECT_EQ(event.GetProgress(), 0.0f);
}

TEST_F(LiveEventModelTest, TheCountdownIsRewrittenOnlyWhenAShownUnitChanges) {
    // The end is 27 h 20 min 30 s away. After 20 s the rest is 27 h 20 min 10 s, the same shown
    // minute; after 40 s it is 27 h 19 min 50 s and the text has to change.
    LiveEventModel event = Event(-1h, 24h + 3h + 20min + 30s);
    std::string text;
    event.GetCountdownText(text);
    EXPECT_EQ(text, "1d 3h 20m");
    // Within the same minute the caller's text is left alone.
    text = "kept";
    Clock().advance(20);
    event.GetCountdownText(text);
    EXPECT_EQ(text, "kept");
    Clock().advance(20);
    event.GetCountdownText(text);
    EXPECT_EQ(text, "1d 3h 19m");
}

TEST_F(LiveEventModelTest, BeforeTheStartTheCountdownCountsToTheStart) {
    // The start is the nearer change, so the 48 hours to the end play no part. Seconds are cut
    // off, not rounded up, which gives 59 and not 60 minutes.
    LiveEventModel event = Event(59min + 30s, 48h);
    EXPECT_FALSE(event.HasStarted());
    std::string text;
    event.GetCountdownText(text);
    EXPECT_EQ(text, "59m");
}

TEST_F(LiveEventModelTest, APassedEndShowsZeroInTheLongFormat) {
    LiveEventModel event = Event(-2h, -1h);
    EXPECT_TRUE(event.HasEnded());
    // The seconds to the next change go negative after the end, while the text stops at zero
    // instead of showing a minus sign.
    EXPECT_LT(event.GetSecondsToChange(), 0);
    std::string text;
    event.GetCountdownText(text);
    EXPECT_EQ(text, "0d 0h 0m");
}

TEST_F(LiveEventModelTest, DaysLeftDropMinutes) {
    // 30 h 59 min counts as 30 hours, and 30 / 24 = 1.25; with the minutes included it would be
    // about 1.29.
    LiveEventModel event = Event(-1h, 24h + 6h + 59min);
    EXPECT_FLOAT_EQ(event.GetDaysLeft(), 1.25f);
}

struct TierCase {
    int points;
    int tier;
    const char* reward;
};

class LiveEventRewardTier : public LiveEventModelTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(LiveEventRewardTier, PointsPickTheFirstThresholdAtOrAboveThem) {
    // A threshold belongs to its own tier: 100 points stay in tier 0 and 101 move to tier 1. 600
    // is above the last threshold and is held at tier 2, the last index.
    SetThresholds({100, 250, 500});
    LiveEventModel event = Event(-1h, 1h);
    event.Points = GetParam().points;
    EXPECT_EQ(event.GetRewardTier(), GetParam().tier);
    const auto reward = event.GetCurrentReward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ItemId, GetParam().reward);
}

// Two rewards: tier 2 takes the last one.
INSTANTIATE_TEST_SUITE_P(Thresholds, LiveEventRewardTier,
                         ::testing::Values(TierCase{0, 0, "bronze"}, TierCase{100, 0, "bronze"},
                                           TierCase{101, 1, "silver"}, TierCase{500, 2, "silver"},
                                           TierCase{600, 2, "silver"}));

TEST_F(LiveEventModelTest, NoThresholdsOrNoRewardsGiveNoRewardAndAnError) {
    LiveEventModel event = Event(-1h, 1h);
    platform::testing::LogCapture log;
    EXPECT_EQ(event.GetRewardTier(), -1);
    EXPECT_EQ(event.GetCurrentReward(), nullptr);
    // The three lookups that follow fail for different reasons: an empty reward list, an empty id
    // in the list, and an id without a catalog row.
    definition->RewardItemIds.clear();
    EXPECT_EQ(event.GetReward(0), nullptr);
    definition->RewardItemIds = {""};
    EXPECT_EQ(event.GetReward(0), nullptr);
    definition->RewardItemIds = {"unknown"};
    EXPECT_EQ(event.GetReward(0), nullptr);
    // The count covers all five calls above, so an extra error message fails the test as surely as
    // a missing one.
    EXPECT_EQ(log.count(platform::LogType::Error), 4u);
}

TEST_F(LiveEventModelTest, AnUnreadableDateBuildsNoModel) {
    platform::testing::LogCapture log;
    EXPECT_EQ(LiveEventModel::TryCreate(LiveEventRecord{"ev", 7, "soon", Text(kNow)}, definition), nullptr);
    EXPECT_TRUE(log.contains("'soon'"));
    // Equal start and end are accepted; what stops a model here is a date that cannot be read, not
    // the event's length.
    EXPECT_NE(LiveEventModel::TryCreate(LiveEventRecord{"ev", 7, Text(kNow), Text(kNow)}, definition),
              nullptr);
}

struct DateCase {
    const char* text;
    std::int64_t unixMs;  // -1: not a date
};

class ServerDateText : public ::testing::TestWithParam<DateCase> {};

TEST_P(ServerDateText, ReadsAsUtc) {
    const auto date = UnixTime::ParseDateText(GetParam().text);
    if (GetParam().unixMs < 0) {
        EXPECT_FALSE(date.has_value());
    } else {
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(UnixTime::ToMilliseconds(*date), GetParam().unixMs);
    }
}

// Reading is strict about form but ignores a zone offset: 12:00 with +09:00 gives the same instant
// as 12:00Z. A missing time means midnight and missing seconds mean 0. Impossible days, hour 24,
// trailing text and years far outside the usable range are refused.
INSTANTIATE_TEST_SUITE_P(Texts, ServerDateText,
                         ::testing::Values(DateCase{"2026-12-27T12:00:00Z", 1798372800000},
                                           DateCase{"2026-12-27 12:00:00", 1798372800000},
                                           DateCase{"2026-12-27T12:00:00.250Z", 1798372800250},
                                           DateCase{"2026-12-27T12:00:00+09:00", 1798372800000},
                                           DateCase{"2026-12-27", 1798329600000},
                                           DateCase{"2026-12-27T12:00", 1798372800000}, DateCase{"", -1},
                                           DateCase{"2026-02-30", -1}, DateCase{"2026-12-27T24:00:00", -1},
                                           DateCase{"2026-12-27T12:00:00Zjunk", -1},
                                           DateCase{"12/27/2026", -1}, DateCase{"1071-01-03T00:00:00Z", -1},
                                           DateCase{"9999-12-31T23:59:59Z", -1}, DateCase{"1600-01-01", -1}));

}  // namespace
