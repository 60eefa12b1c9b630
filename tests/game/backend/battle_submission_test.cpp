// The end of a battle against the local backend on the fixture world: the health sync, the battle
// result, the granted items and the refresh, in order, with the hub events between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/analytics/currency_gained_event1.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/battle_result_record.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/live_event_model.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/data/timed_activity.h"
#include "game/data/wallet.h"
#include "game/framework/message_hub.h"
#include "platform/backend/title_contract.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/game/backend/load_chain_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using Match = std::shared_ptr<BattlePlayerControllers>;
using Result = std::shared_ptr<BattleResult>;
using Currencies = std::map<std::string, std::int32_t>;
namespace battle = platform::backend::title_contract::battle;
// The first of the fixture world's other dojos.
constexpr const char* kOfferedDojo = "rival-dojo-1";
// The name under which the balance read appears in the call log, also used to make that one read
// fail.
constexpr const char* kBalanceRead = "GetPlayerCombinedInfo";

// Puts hub events and the callbacks of FinishBattle into one list, order, so a test can compare
// the whole sequence in a single check. What went to the server is read separately from the
// backend's call log.
class BattleSubmissionTest : public LoadChainTest {
protected:
    void SetUp() override {
        LoadChainTest::SetUp();
        InstallAndLoad();
        // A fatal failure inside InstallAndLoad leaves just that function, so it has to be asked
        // for here before going on with data that was not loaded.
        if (HasFatalFailure()) return;
        MessageHub::AddListener<Match, Result>(ApiService::kBattleFinishedEvent, onFinished);
        MessageHub::AddListener<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
            ApiService::kFightRewardsEvent, onFightRewards);
        MessageHub::AddListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent, onGranted);
        // Loading sends requests of its own. They are dropped here so that the log holds what the
        // test causes.
        backend->ClearCallLog();
    }
    void TearDown() override {
        // The listeners refer to this fixture while the hub is static, so they have to be gone
        // before the fixture is. Removal is given the same member objects that SetUp added.
        MessageHub::RemoveListener<Match, Result>(ApiService::kBattleFinishedEvent, onFinished);
        MessageHub::RemoveListener<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t>(
            ApiService::kFightRewardsEvent, onFightRewards);
        MessageHub::RemoveListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent,
                                                                   onGranted);
        LoadChainTest::TearDown();
    }

    // The player's first fighter against a computer opponent.
    Result MakeBattle(int matchType, int matchMode = 0) {
        // Builds the match and adds just the part that the match type calls for. A type with no
        // branch below, such as -1, gets the two fighters and nothing else.
        match = std::make_shared<BattlePlayerControllers>();
        match->set_MatchType(matchType);
        match->set_MatchMode(matchMode);
        for (int i = 0; i < 2; ++i) {
            auto entry = std::make_shared<BattlePlayerEntry>();
            // The entries start with 1000 and 999 health, so the two sides can be told apart.
            entry->set_StartHp(1000 - i);
            match->Entries.push_back(entry);
        }
        // This is the loaded unit itself, not a copy, so the 640 health set next also changes the
        // player's data. The health sync is expected to send that number.
        player = Data().Units[0];
        player->set_Hp(640);
        match->Entries[0]->set_Unit(player);
        match->Entries[1]->set_Unit(std::make_shared<OwnedUnitModel>(
            MasterDataStore::Instance().Fighters.TryGet(3), OwnedUnitModel::Opponent));
        if (matchType == ApiService::kStoryMode) {
            // The node holds its chapter as a plain pointer, so the chapter is kept in a fixture
            // member. With a local one the node would point at a destroyed object once this
            // function returned.
            chapter = std::make_shared<StoryChapter>();
            chapter->ChapterId = 104;
            node = std::make_shared<StoryNode>();
            node->NodeId = 7;
            node->Chapter = chapter.get();
            match->set_StoryNode(node);
        }
        if (matchType == ApiService::kChallengeMode) {
            // The server takes a dojo fight only against a dojo it offered the player.
            platform::backend::ExecuteCloudScriptRequest renewal;
            renewal.FunctionName = platform::backend::title_contract::challenge::kRenewFunction;
            renewal.FunctionParameter = R"({"paid": false})";
            bool renewed = false;
            // The request goes straight to the backend and not through the service under test. It
            // stays in the call log, ahead of the calls of the battle.
            backend->ExecuteCloudScript(
                renewal, [&](const platform::backend::ExecuteCloudScriptResult&) { renewed = true; },
                nullptr);
            // The offer has to be made before the battle is sent, so the match isn't finished
            // until the answer is in.
            TickUntil([&] { return renewed; });
            auto opponent = std::make_shared<DojoOpponentModel>();
            opponent->PlayerId = kOfferedDojo;
            match->set_DojoOpponent(opponent);
        }
        if (matchType == ApiService::kLiveEventMode) {
            // The definition and the event record carry the same id, 12, which later shows up as
            // definitionId in the battle record.
            LiveEventRow row;
            row.id = 12;
            auto event = std::make_shared<LiveEventModel>(
                LiveEventRecord{"event-server-id", 12, "2026-01-01T00:00:00Z", "2027-01-01T00:00:00Z"},
                std::make_shared<LiveEventDefinition>(row));
            match->set_LiveEvent(event);
            // The same object is both the match's event and the service's current one, so the
            // fight counted after the battle can be read back from the service.
            LiveEventService::Get().set_CurrentEvent(event);
        }
        // Five different numbers make a mixed-up field visible: the third, 33, must arrive as the
        // record's value setting.
        auto result = std::make_shared<BattleResult>(match, BattleResult::Settings{11, 22, 33, 44, 55});
        // Winner 0 goes out as outcome 0 in the battle record.
        result->set_Winner(0);
        return result;
    }

    void Finish(const Result& result) {
        api->FinishBattle(
            result, [this] { order.push_back("success"); },
            [this](const std::string& error) { order.push_back("error: " + error); });
        // The hub events also land in order, so the wait looks for a last entry that is success or
        // begins with error. A match that is not submitted produces neither, and the wait then
        // ends at the limit of TickUntil.
        TickUntil([&] {
            return !order.empty() && (order.back() == "success" || order.back().rfind("error", 0) == 0);
        });
        // A few more frames let a second callback or a late event show up in order before the test
        // compares it.
        for (int i = 0; i < 5; ++i) tick();
    }

    // The cloud-script functions and client operations the chain sent, in order.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        // A cloud-script call is listed by its function and any other call by its operation, so
        // both kinds can stand in one expected sequence.
        for (const auto& entry : backend->CallLog())
            calls.push_back(entry.Function.empty() ? entry.Operation : entry.Function);
        return calls;
    }
    Json ParameterOf(const char* function) const {
        // Takes the first call of that function, and gives a JSON null if there was none.
        for (const auto& entry : backend->CallLog())
            if (entry.Function == function) return Json::parse(entry.Parameter);
        return nullptr;
    }

    Match match;
    std::shared_ptr<OwnedUnitModel> player;
    std::shared_ptr<StoryChapter> chapter;
    std::shared_ptr<StoryNode> node;
    std::vector<std::string> order;
    // The amount handed over with the fight-rewards event; -1 means that the event has not come.
    std::int32_t experienceBefore = -1;
    // Stays null until the rewards-granted event, so a test can tell a missing event from an empty
    // summary.
    std::shared_ptr<RewardSummary> granted;
    MessageCallback<Match, Result> onFinished = [this](const Match&, const Result&) {
        order.push_back("finished");
    };
    MessageCallback<std::shared_ptr<RewardSummary>, std::int32_t, Currencies, std::int32_t> onFightRewards =
        [this](const std::shared_ptr<RewardSummary>& summary, std::int32_t, const Currencies&,
               std::int32_t xp) {
            // The source is checked inside the handler as well, so each test that gets this event
            // also verifies that the summary is marked as coming from a fight.
            order.push_back("fight-rewards");
            experienceBefore = xp;
            EXPECT_EQ(summary->get_Source(), ApiService::kFightSource);
        };
    MessageCallback<std::shared_ptr<RewardSummary>> onGranted =
        [this](const std::shared_ptr<RewardSummary>& s) {
            order.push_back("rewards-granted");
            granted = s;
        };
};

// Keeps the order and the repeats of the wanted calls and drops the others: a, b, a filtered for a
// gives a, a. Comparisons built on it check the relative order and don't break when an unrelated
// request is sent in between.
std::vector<std::string> Only(const std::vector<std::string>& calls, const std::vector<std::string>& wanted) {
    std::vector<std::string> kept;
    for (const std::string& call : calls)
        if (std::find(wanted.begin(), wanted.end(), call) != wanted.end()) kept.push_back(call);
    return kept;
}

TEST_F(BattleSubmissionTest, AStoryBattleReachesTheServerAndItsRewardsComeBack) {
    // Only the client's wallet gets this 1200. The fight-rewards event must report it as the
    // experience before the fight, while after the refresh the wallet holds the server's 150 plus
    // the experience won.
    api->MainData->get_Wallet()->get_Balances().set_Item("XP", 1200);
    const Result result = MakeBattle(ApiService::kStoryMode);
    Finish(result);

    EXPECT_EQ(order, (std::vector<std::string>{"finished", "fight-rewards", "rewards-granted", "success"}));
    EXPECT_EQ(experienceBefore, 1200);
    // Each step needs the one before it: health is synced before the result is judged, the granted
    // items are processed before the inventory is read, and the balances come last.
    EXPECT_EQ(Only(Calls(), {ApiService::kHealthFunction, ApiService::kBattleResultFunction,
                             ApiService::kGrantedItemsFunction, "GetUserInventory", "GetAllUsersCharacters",
                             kBalanceRead}),
              (std::vector<std::string>{ApiService::kHealthFunction, ApiService::kBattleResultFunction,
                                        ApiService::kGrantedItemsFunction, "GetUserInventory",
                                        "GetAllUsersCharacters", kBalanceRead}));

    const Json health = ParameterOf(ApiService::kHealthFunction);
    EXPECT_EQ(health[battle::kHealthMode], 0);
    EXPECT_EQ(health[battle::kHealthFighter], player->get_InstanceId());
    EXPECT_EQ(health[battle::kHealthHp], 640);
    const Json record = ParameterOf(ApiService::kBattleResultFunction)[battle::kResultRecord];
    // The record has a slot for each mode, and the two that don't belong to a story battle must be
    // sent as null.
    EXPECT_EQ(record["story"], (Json{{"chapterId", 104}, {"nodeId", 7}}));
    EXPECT_TRUE(record["challenge"].is_null());
    EXPECT_TRUE(record["liveEvent"].is_null());
    EXPECT_EQ(record["settings"]["value"], 33);
    EXPECT_EQ(record["outcome"], 0);

    // The fight's chest and further item are in the applied inventory; the experience arrived.
    EXPECT_EQ(api->MainData->get_Wallet()->get_Experience(), 150 + battle::kExperienceWon);
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->get_Source(), ApiService::kFightSource);
}

// Match type and match mode are separate. A story match in mode 2 still fires the finished event,
// but nothing is sent and neither callback runs.
TEST_F(BattleSubmissionTest, AMatchOfMode2OnlyAnnouncesTheEnd) {
    Finish(MakeBattle(ApiService::kStoryMode, 2));
    EXPECT_EQ(order, std::vector<std::string>{"finished"});
    EXPECT_TRUE(Calls().empty());
}

struct ModeCase {
    const char* name;
    int matchType;
    // The exact challenge part expected in the record, null for the modes that have none.
    Json challenge;
    bool liveEvent;
};

class BattleModeTest : public BattleSubmissionTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BattleModeTest, TheRecordCarriesOnlyItsModesPart) {
    Finish(MakeBattle(GetParam().matchType));
    // Anything but success means the record may not have been sent, so the test stops before
    // reading it.
    ASSERT_EQ(order.back(), "success");
    const Json record = ParameterOf(ApiService::kBattleResultFunction)[battle::kResultRecord];
    EXPECT_TRUE(record["story"].is_null());
    EXPECT_EQ(record["challenge"], GetParam().challenge);
    if (GetParam().liveEvent) {
        EXPECT_EQ(record["liveEvent"], (Json{{"definitionId", 12}, {"liveEventId", "event-server-id"}}));
        // The live-event state is asked for before the inventory is read.
        const std::vector<std::string> calls =
            Only(Calls(), {LiveEventService::kEventsFunction, "GetUserInventory"});
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), LiveEventService::kEventsFunction);
        // The current event is the object that MakeBattle handed to the service, and the one fight
        // must have been counted on it.
        EXPECT_EQ(LiveEventService::Get().get_CurrentEvent()->get_FightsPlayed(), 1);
    } else {
        EXPECT_TRUE(record["liveEvent"].is_null());
        // Outside a live event the chain must not spend a request on the event state.
        EXPECT_TRUE(Only(Calls(), {LiveEventService::kEventsFunction}).empty());
    }
}

// The Debug case uses -1, which matches no branch of MakeBattle, so it covers a battle whose three
// mode parts are all null.
INSTANTIATE_TEST_SUITE_P(Modes, BattleModeTest,
                         ::testing::Values(ModeCase{"Debug", -1, nullptr, false},
                                           ModeCase{"Challenge", ApiService::kChallengeMode,
                                                    Json{{"opponentId", kOfferedDojo}}, false},
                                           ModeCase{"LiveEvent", ApiService::kLiveEventMode, nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleSubmissionTest, AScriptErrorOnTheGrantedItemsSkipsTheRefresh) {
    // The health sync and the battle result still succeed, so the first two events come. The
    // failure in the third request then replaces both the refresh and the rewards-granted event
    // with one error.
    backend->ScriptErrorNext(ApiService::kGrantedItemsFunction,
                             {"JavascriptException", "no grant", "at grant"});
    Finish(MakeBattle(ApiService::kStoryMode));
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "finished");
    EXPECT_EQ(order[1], "fight-rewards");
    EXPECT_EQ(order[2].rfind("error", 0), 0u);
    EXPECT_TRUE(Only(Calls(), {"GetUserInventory"}).empty());
}

TEST_F(BattleSubmissionTest, AFightGrantTheSummaryCannotListStillEndsInSuccess) {
    // The chest must be one the player already holds, because the backend refuses granted items
    // that are not in the inventory and the chain would then fail for another reason.
    const std::string chest =
        Data().Inventory.get_Value()->GetItemsOfType<TimedActivity>().front()->InstanceId;
    backend->AnswerRawNext(
        ApiService::kBattleResultFunction,
        Json{{"fightGranted",
              Json::array(
                  {{{"ItemInstanceId", chest},
                    {"ItemId", "chest_wood"},
                    {"ItemClass", "Chest"},
                    {"Origin",
                     {{"ItemInstanceId", chest}, {"ItemId", "chest_wood"}, {"ItemClass", "Chest"}}}}})},
             {"granted",
              Json::array({{{"ItemInstanceId", chest}, {"ItemId", "chest_wood"}, {"ItemClass", "Chest"}}})},
             {"completed", false}}
            .dump());
    Finish(MakeBattle(ApiService::kStoryMode));
    // The failed summary costs nothing but a log line: all events still come, in the usual order,
    // and the battle ends in success.
    EXPECT_EQ(order, (std::vector<std::string>{"finished", "fight-rewards", "rewards-granted", "success"}));
    // Counts the lines that begin with the failure text, so a summary that is tried and logged
    // twice would also be noticed.
    EXPECT_EQ(std::count_if(logErrors.begin(), logErrors.end(),
                            [](const std::string& line) {
                                return line.rfind(ApiService::kFightSummaryFailed, 0) == 0;
                            }),
              1);
    // The reply names the chest in both of its lists, yet one record goes on to be processed.
    EXPECT_EQ(ParameterOf(ApiService::kGrantedItemsFunction)[battle::kGrantedList].size(), 1u);
}

// The fight's grant report: the reply's two lists, the fight's first, with its further currency, made
// once the refresh has been asked for and before it answered.
TEST_F(BattleSubmissionTest,
       TheGrantReportListsTheFightsGrantsThenTheFurtherOnesRightAfterTheRefreshStarted) {
    const AnalyticsTestServices analytics;
    // Builds a grant record whose instance id is the item id with i- in front, so gems.pouch
    // becomes i-gems.pouch.
    const auto record = [](const char* id) {
        return Json{
            {"ItemInstanceId", std::string("i-") + id}, {"ItemId", id}, {"ItemClass", "CurrencyPack"}};
    };
    backend->AnswerRawNext(ApiService::kBattleResultFunction,
                           Json{{"fightGranted", Json::array({record("gems.pouch")})},
                                {"fightCurrencyGranted", Json::object()},
                                {"granted", Json::array({record("gold.pouch")})},
                                {"currencyGranted", {{"GM", 8}}},
                                {"completed", false}}
                               .dump());
    // The server's processed list differs from "granted": the report still names the reply's lists.
    backend->AnswerRawNext(ApiService::kGrantedItemsFunction, "[]");
    // Reads the item ids out of the queued analytics events in the order they were queued, passing
    // over payloads without one. It is evaluated anew on each tick while the test waits.
    const auto reported = [&] {
        std::vector<std::string> ids;
        for (const auto& queued : analytics.tracker->Queue) {
            const Json payload = Json::parse(queued->Payload);
            if (payload.contains("ItemId")) ids.push_back(payload["ItemId"].get<std::string>());
        }
        return ids;
    };
    // Finish would tick on until success, past the moment this test looks at, so the battle is
    // submitted by hand.
    api->FinishBattle(
        MakeBattle(ApiService::kStoryMode), [this] { order.push_back("success"); },
        [this](const std::string& error) { order.push_back("error: " + error); });
    // Stops in the first frame with a report. The end of the chain also stops the wait, so a
    // missing report fails the checks below instead of using up the whole limit.
    TickUntil([&] {
        return !reported().empty() ||
               (!order.empty() && (order.back() == "success" || order.back().rfind("error", 0) == 0));
    });
    // The frame of the report: the refresh has not answered (no character list, no balances, no summary).
    EXPECT_TRUE(Only(Calls(), {"GetAllUsersCharacters", kBalanceRead}).empty());
    EXPECT_EQ(std::count(order.begin(), order.end(), "rewards-granted"), 0);
    // The currency that no record accounts for is reported last, under an item id of its own.
    EXPECT_EQ(reported(),
              (std::vector<std::string>{"gems.pouch", "gold.pouch", AnalyticsReports::kExtraItemId}));
    TickUntil([&] { return !order.empty() && order.back() == "success"; });
    EXPECT_EQ(order.back(), "success");

    std::vector<Json> gems;
    for (const auto& queued : analytics.tracker->Queue)
        if (queued->EventName == CurrencyGainedEvent1::kEventName)
            gems.push_back(Json::parse(queued->Payload));
    // The reply states 8 GM in all and the pouch accounts for 5 of them, so a second event must
    // carry the other 3. The gold pouch adds no event of this name.
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_EQ(gems[0]["Amount"], 5);
    EXPECT_EQ(gems[0]["Context3"], ApiService::kFightContext);
    // What "currencyGranted" holds beyond the record's own amount.
    EXPECT_EQ(gems[1]["Amount"], 3);
}

struct BadReplyCase {
    const char* name;
    // The request whose answer is replaced, which decides how far the chain gets before it meets
    // the bad reply.
    const char* function;
    const char* reply;
};

class BattleBadReplyTest : public BattleSubmissionTest, public ::testing::WithParamInterface<BadReplyCase> {};

TEST_P(BattleBadReplyTest, ReachesOnError) {
    // The request itself succeeds and just the shape of its answer is wrong. That has to end in
    // onError like a failed request, since a caller waiting for either callback would otherwise
    // wait forever.
    backend->AnswerRawNext(GetParam().function, GetParam().reply);
    Finish(MakeBattle(ApiService::kStoryMode));
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back().rfind("error", 0), 0u);
    EXPECT_EQ(std::count(order.begin(), order.end(), "success"), 0);
}

// The cases cover all three requests of the chain. The same text can be right for one and wrong
// for another: an empty list is refused as a battle result but is a valid answer for the granted
// items.
INSTANTIATE_TEST_SUITE_P(
    Replies, BattleBadReplyTest,
    ::testing::Values(BadReplyCase{"HealthNull", ApiService::kHealthFunction, "null"},
                      BadReplyCase{"HealthWrongKind", ApiService::kHealthFunction, R"({"hp":"full"})"},
                      BadReplyCase{"FightList", ApiService::kBattleResultFunction, "[]"},
                      BadReplyCase{"FightGrantedNotAList", ApiService::kBattleResultFunction,
                                   R"({"granted":5})"},
                      BadReplyCase{"GrantedNotAList", ApiService::kGrantedItemsFunction, R"({"a":1})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The refresh after a grant, on its own.
TEST_F(BattleSubmissionTest, TheRefreshAppliesTheInventoryOnlyWithTheNewBalances) {
    // The local 1 differs from the server's 500, so the value seen by the listener tells which
    // came first. Applying the inventory before the balances would show 1 here.
    api->MainData->get_Wallet()->get_Balances().set_Item("SC", 1);
    std::int32_t seenSoft = -1;
    // The delegate is kept in a variable because the same object has to be passed again to remove
    // the listener.
    const Delegate<const std::shared_ptr<InventoryIndex>&> listener =
        [&](const std::shared_ptr<InventoryIndex>&) {
            seenSoft = api->MainData->get_Wallet()->get_Balances().get_Item("SC");
        };
    Data().Inventory.AddValueListener(listener);
    bool done = false;
    api->RefreshInventoryThenWallet(
        std::any(std::vector<RewardRecord>{}), 5, [&] { done = true; },
        [&](const std::string& error) { ADD_FAILURE() << error; });
    TickUntil([&] { return done; });
    EXPECT_TRUE(done);
    EXPECT_EQ(seenSoft, 500);
    ASSERT_TRUE(granted);
    // The source number 5 passed to the refresh comes back unchanged in the summary, and an empty
    // record list still produces a summary, just one without items.
    EXPECT_EQ(granted->get_Source(), 5);
    EXPECT_FALSE(granted->HasAnyItem());
    // The listener writes to locals of this test, so it must not stay registered after they are
    // gone.
    Data().Inventory.RemoveValueListener(listener);
}

TEST_F(BattleSubmissionTest, AFailedBalanceReadKeepsThePreviousInventory) {
    const std::shared_ptr<InventoryIndex> before = Data().Inventory.get_Value();
    // Only the balance read fails. The inventory read before it succeeds, yet its result must not
    // be applied, or the player would see new items next to old balances.
    backend->FailNext(kBalanceRead, 500, "down");
    bool done = false;
    api->RefreshInventoryThenWallet(
        std::any(), 1, [&] { done = true; }, [](const std::string&) {});
    // No callback marks the end of this case, so a fixed number of frames passes, enough for a
    // wrong late success to be noticed.
    for (int i = 0; i < 60; ++i) tick();
    EXPECT_FALSE(done);
    EXPECT_EQ(serverErrors.size(), 1u);
    // Compares the pointers, so even an equal but newly built index would fail the check.
    EXPECT_EQ(Data().Inventory.get_Value(), before);
}

}  // namespace

namespace {

// The small requests send once, without retry, and drop their errors.
TEST_F(BattleSubmissionTest, ATextRequestCallsDoneOnlyWhenTheServerAnswered) {
    // Text requests are refused without this right, which the next test relies on.
    backend->SetDeveloperRight(true);
    int done = 0;
    api->SendTextRequest("hello", [&] { ++done; });
    TickUntil([&] { return done == 1; });
    EXPECT_EQ(done, 1);
    // From here on the text function fails once, so the second request is answered with an error
    // and must not raise done above 1.
    backend->ScriptErrorNext(ApiService::kTextFunction, {"JavascriptException", "no", "at text"});
    api->SendTextRequest("again", [&] { ++done; });
    api->SendSignal();
    // Two text requests and one signal make three calls. The wait looks at the log because the
    // failed request and the signal give nothing else to wait for.
    TickUntil([&] {
        return Only(Calls(), {ApiService::kTextFunction, ApiService::kSignalFunction}).size() == 3;
    });
    // Leaves time for the answers and for a possible retry. The count of three is checked again
    // afterwards and would be higher if the failed request had been sent twice.
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(serverErrors.empty());
    EXPECT_EQ(Only(Calls(), {ApiService::kTextFunction, ApiService::kSignalFunction}).size(), 3u);
}

TEST_F(BattleSubmissionTest, WithoutTheDeveloperRightATextRequestIsRefusedAndDoneNeverRuns) {
    int done = 0;
    api->SendTextRequest("hello", [&] { ++done; });
    // Waits until the request has really been sent, as done would also be 0 if nothing had
    // happened at all.
    TickUntil([&] { return Only(Calls(), {ApiService::kTextFunction}).size() == 1; });
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(done, 0);
}

TEST_F(BattleSubmissionTest, RefreshIfAskedRefreshesOnlyWhenAsked) {
    const std::vector<RewardRecord> list{RewardRecord("i", "potion_health", "Consumable")};
    std::vector<RewardRecord> got;
    // When no refresh is asked for, the list comes back within the call itself, so it is checked
    // without a tick and with an empty call log.
    api->RefreshIfAsked(
        list, 3, false, [&](const std::vector<RewardRecord>& l) { got = l; }, nullptr);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(Calls().empty());
    // The list from the first call would end the next wait at once, so it is cleared first.
    got.clear();
    api->RefreshIfAsked(
        list, 3, true, [&](const std::vector<RewardRecord>& l) { got = l; }, nullptr);
    // This time the same list is handed on only once the inventory has been read again.
    TickUntil([&] { return !got.empty(); });
    EXPECT_EQ(got.size(), 1u);
    EXPECT_FALSE(Only(Calls(), {"GetUserInventory"}).empty());
}

}  // namespace

namespace {

// The local backend answers only for what the caller holds, and refuses records that lack their parts.
struct RefusalCase {
    const char* name;
    const char* function;
    const char* parameter;  // "$f" stands for the player's first fighter's instance id
};

class BattleRefusalTest : public BattleSubmissionTest, public ::testing::WithParamInterface<RefusalCase> {};

// Sends each parameter directly through Call, because the battle chain builds its own records and
// would not produce these. Every case must end in the error callback, and an answer counts as a
// failure.
TEST_P(BattleRefusalTest, ReachesOnErrorAndGrantsNothing) {
    std::string text = GetParam().parameter;
    const std::string fighter = Data().Units[0]->get_InstanceId();
    // Searches from the start again after each replacement, which ends as long as the instance id
    // does not itself contain the marker.
    for (std::size_t at = text.find("$f"); at != std::string::npos; at = text.find("$f"))
        text.replace(at, 2, fighter);
    const std::size_t itemsBefore = Data().Inventory.get_Value()->All().size();
    std::string error;
    api->Call(
        GetParam().function, Json::parse(text), [](const Json&) { ADD_FAILURE() << "answered"; },
        [&](const std::string& message) { error = message; }, nullptr);
    TickUntil([&] { return !error.empty(); });
    EXPECT_FALSE(error.empty());
    // The client's inventory is read anew after the refusal, so the comparison is made with what
    // the server now holds. Without it the old count would match even if something had been
    // granted.
    bool refreshed = false;
    api->RefreshInventoryThenWallet(
        std::any(), 1, [&] { refreshed = true; }, nullptr);
    TickUntil([&] { return refreshed; });
    EXPECT_EQ(Data().Inventory.get_Value()->All().size(), itemsBefore);
}

// Each case has one thing wrong. Where the marker stands, the fighter is the player's own, so the
// refusal must come from the negative health or the missing story part. The result for a foreign
// fighter uses mode -1, which needs no mode part.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BattleRefusalTest,
    ::testing::Values(
        RefusalCase{"HealthOfAnotherPlayersFighter", ApiService::kHealthFunction,
                    R"({"mode":0,"instanceId":"someone-elses","hp":5})"},
        RefusalCase{"NegativeHealth", ApiService::kHealthFunction, R"({"mode":0,"instanceId":"$f","hp":-1})"},
        RefusalCase{"ResultOfAnotherPlayersFighter", ApiService::kBattleResultFunction,
                    R"({"result":{"outcome":0,"mode":-1,"fighter":"someone-elses"}})"},
        RefusalCase{"StoryResultWithoutItsPart", ApiService::kBattleResultFunction,
                    R"({"result":{"outcome":0,"mode":0,"fighter":"$f","story":null}})"},
        RefusalCase{
            "GrantedItemNotHeld", ApiService::kGrantedItemsFunction,
            R"({"granted":[{"ItemInstanceId":"someone-elses","ItemId":"chest_wood","ItemClass":"Chest"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
