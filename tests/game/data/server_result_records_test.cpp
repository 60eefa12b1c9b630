// The fixtures of the server's records read through the records the models use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/achievement_status_record.h"
#include "game/data/dojo_opponent_record.h"
#include "game/data/fight_result_record.h"
#include "game/data/inbox_message_model.h"
#include "game/data/leaderboard_record.h"
#include "game/data/live_event_record.h"
#include "game/data/player_update_record.h"
#include "platform/backend/record_json.h"

namespace {

using platform::backend::RecordJson;

// Builds the path from the source directory set at compile time, so the tests don't depend on the
// working directory. ASSERT macros can't be used in a function that returns a value, so a file
// that fails to open is only recorded with its path, and the parse still runs.
RecordJson::Json Fixture(const char* name) {
    const std::filesystem::path path =
        std::filesystem::path(BATTLE_SOURCE_DIR) / "tests/game/data/fixtures" / name;
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return RecordJson::Json::parse(in);
}

TEST(ServerRecordFixtures, DojoOpponents) {
    const auto records = RecordJson::Read<std::vector<DojoOpponentRecord>>(Fixture("dojo_opponents.json"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].dojorating, 1480);
    ASSERT_TRUE(records[0].resultsAugmented.has_value());
    // The results are signed numbers, and -1 has to come through the record unchanged.
    EXPECT_EQ((*records[0].resultsAugmented)[2].result, -1);
    ASSERT_TRUE(records[0].dojo.has_value());
    EXPECT_EQ(records[0].dojo->fighters[0].characterInfo.cachedInfo.maxHp, 1000);
    // An absent name stays an empty optional and does not turn into an empty string.
    EXPECT_FALSE(records[1].dojo->name.has_value());
}

TEST(ServerRecordFixtures, LiveEventAndProgress) {
    const auto event = RecordJson::Read<LiveEventRecord>(Fixture("live_event.json"));
    EXPECT_EQ(event.metadataId, 7);
    // The record keeps both moments as plain text, so reading it proves nothing about their form.
    // Parsing them here shows that the fixture's text is a date UnixTime accepts.
    EXPECT_TRUE(UnixTime::ParseDateText(event.start).has_value());
    EXPECT_TRUE(UnixTime::ParseDateText(event.end).has_value());
    const auto progress = RecordJson::Read<LiveEventProgressRecord>(Fixture("live_event_progress.json"));
    EXPECT_EQ(progress.results.size(), 2u);
}

// Reading takes two steps. The record keeps its payload as raw JSON, and InboxPayload::Read turns
// that into fields when a message has one. The second message has none, and its payload stays null
// without failing the list.
TEST(ServerRecordFixtures, InboxMessagesWithPayloads) {
    const auto records = RecordJson::Read<std::vector<InboxMessageRecord>>(Fixture("inbox_messages.json"));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(InboxPayload::Read(records[0].payload).ItemId, "gems");
    EXPECT_TRUE(records[1].payload.is_null());
    EXPECT_EQ(InboxPayload::Read(records[2].payload).Amount, 2);
}

TEST(ServerRecordFixtures, FightResultLeaderboardPlayerUpdateAndStatus) {
    const auto fight = RecordJson::Read<FightResultRecord>(Fixture("fight_result.json"));
    EXPECT_TRUE(fight.completed);
    // Currency amounts are looked up by their code, and at() throws if the code is missing, which
    // fails the test instead of comparing with a default.
    EXPECT_EQ(fight.fightCurrencyGranted.at("GD"), 120);
    ASSERT_TRUE(fight.liveEvent.has_value());
    EXPECT_EQ(fight.liveEvent->results, (std::vector<std::int32_t>{1, 1}));
    ASSERT_TRUE(fight.challenge.has_value());
    ASSERT_EQ(fight.challenge->results.size(), 3u);
    // An entry can be in the challenge list without being settled, so the size of the list, 3
    // here, is not the number of settled results.
    EXPECT_FALSE(fight.challenge->results[2].IsSettled());

    const auto board = RecordJson::Read<LeaderboardRecord>(Fixture("leaderboard.json"));
    ASSERT_EQ(board.Leaderboard.size(), 2u);
    // A leaderboard row without a best fighter still counts as a row, and the field holds a JSON
    // null.
    EXPECT_TRUE(board.Leaderboard[1].BestFighter.is_null());
    EXPECT_TRUE(board.NextReset.has_value());

    const auto update = RecordJson::Read<PlayerUpdateRecord>(Fixture("player_update.json"));
    ASSERT_TRUE(update.walletUpdate.has_value());
    // Wallet amounts in an update can be negative: -50 must keep its sign.
    EXPECT_EQ(update.walletUpdate->at("GM"), -50);
    // The achievements part is raw JSON within the update record, so it goes through a second Read
    // to become typed statuses.
    const auto statuses = RecordJson::Read<std::vector<AchievementStatusRecord>>(update.achievementsUpdate);
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[1].status, AchievementStatusRecord::kClaimed);
    EXPECT_TRUE(update.inventoryUpdate.is_null());

    EXPECT_EQ(RecordJson::Read<AchievementStatusRecord>(Fixture("achievement_status.json")).progress, 4);
}

// Absence shows in two ways. Typed parts such as story and walletUpdate become empty optionals,
// while parts kept as raw JSON, such as achievementsUpdate, become a JSON null. Neither makes the
// read throw, not even for an empty object.
TEST(ServerRecordFixtures, AbsentPartsReadAsNone) {
    const auto fight = RecordJson::Read<FightResultRecord>(RecordJson::Json::parse(R"({"completed": true})"));
    EXPECT_FALSE(fight.story.has_value());
    const auto update = RecordJson::Read<PlayerUpdateRecord>(RecordJson::Json::object());
    EXPECT_FALSE(update.walletUpdate.has_value());
    EXPECT_TRUE(update.achievementsUpdate.is_null());
}

}  // namespace
