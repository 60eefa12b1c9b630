// The challenge records and the challenge service against a transport the test answers: the opponents'
// renewal, the result of a challenge fight, the defending team, its status and rewards.
#include "game/backend/services/challenge_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/analytics/defence_unit_event.h"
#include "game/backend/analytics/mode_event.h"
#include "game/data/i_wallet_balance_source.h"
#include "game/backend/services/challenge_records.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/dojo_team.h"
#include "game/data/fight_result_record.h"
#include "platform/backend/record_json.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/game/backend/team_story_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::backend::RecordJson;
namespace challenge = platform::backend::title_contract::challenge;

// -- Records --

struct AttackCase {
    // Sent as the record's result member; its sign alone decides the expected answer, and zero
    // counts as settled.
    int result;
    bool settled;
};

class AttackRecordTest : public ::testing::TestWithParam<AttackCase> {};

TEST_P(AttackRecordTest, ANegativeResultIsStillOpen) {
    const auto record =
        RecordJson::Read<AttackRecord>(Json{{"attackerId", "a"}, {"result", GetParam().result}});
    EXPECT_EQ(record.IsSettled(), GetParam().settled);
}

// The rows sit on both sides of the boundary: -1 is still open, while 0 is already a settled
// result and not a missing one.
INSTANTIATE_TEST_SUITE_P(Results, AttackRecordTest,
                         ::testing::Values(AttackCase{-1, false}, AttackCase{0, true}, AttackCase{2, true}));

TEST(ChallengeRecordsTest, AbsentMembersReadAsNothing) {
    // The upgrades stay raw JSON, so the bare number 1 comes back as it was sent, and a missing
    // name is an empty optional instead of an empty string.
    const auto dojo =
        RecordJson::Read<DojoRecord>(Json::parse(R"({"guid": "d", "fighters": [], "upgrades": [1]})"));
    EXPECT_FALSE(dojo.name.has_value());
    EXPECT_EQ(dojo.upgrades, Json::array({1}));

    // Only the "wins" key is present, and it feeds the second value; the first and third have no
    // key in the object and fall back to 0 without an error.
    const auto counts = RecordJson::Read<ChallengeCountsRecord>(Json::parse(R"({"counts": {"wins": 4}})"));
    EXPECT_EQ(counts.GetFirstValue(), 0);
    EXPECT_EQ(counts.GetSecondValue(), 4);
    EXPECT_EQ(counts.GetThirdValue(), 0);

    // The reward is compared as a whole JSON object, so the currency code stays a key. The absent
    // dojo and results must stay distinguishable from empty ones, because the service treats an
    // opponent lacking either as unusable.
    const auto opponent = RecordJson::Read<DojoOpponentRecord>(
        Json::parse(R"({"playerid": "p", "reward_win": {"GM": 5}, "reward_type": "gems"})"));
    EXPECT_FALSE(opponent.dojo.has_value());
    EXPECT_FALSE(opponent.resultsAugmented.has_value());
    EXPECT_EQ(opponent.reward_win, (Json{{"GM", 5}}));

    // The root must be an object: an array throws, whereas an object without a "granted" member
    // reads as a record with no grants.
    EXPECT_THROW(GrantedItemsRecord::Read(Json::array()), platform::backend::RecordJsonError);
    EXPECT_TRUE(GrantedItemsRecord::Read(Json::object()).granted.empty());
}

// -- The service --

class CountingBalanceSource : public IWalletBalanceSource {
public:
    // Answers within the call and with no balances. The log entry is written before the callback
    // runs, so "wallet" marks the moment the refresh was asked for.
    void Refresh(const std::string&, BalancesCallback onSuccess, ApiErrorCallback, RetryPolicy) override {
        if (order) order->push_back("wallet");
        if (onSuccess) onSuccess({});
    }
    // Borrowed from the fixture, which points it at its own log; while it is null, refreshes go
    // unrecorded.
    std::vector<std::string>* order = nullptr;
};

// Runs the real challenge service on the base fixture's scripted transport, api and teams. Tests
// script answers or failures by function name, call the service, then read what was sent and what
// the callbacks wrote to the shared logs.
class ChallengeServiceTest : public TeamStoryTest {
protected:
    // The facade gets the same transport as the challenge service, so the team release and the
    // end-of-challenge call land in one sent list and their order can be compared. The team size
    // of 3 matches the three fighters that each scripted dojo holds.
    ChallengeServiceTest() {
        SetTeamSize(3);
        ServiceLocator::Register(api);
        ServiceLocator::Register(teams);
        challenges.Init(transport, teams);
        ServiceLocator::Register(challenges);
        facade.Init(api);
        facade.Transport = &transport;
        ServiceLocator::Register(facade);
        balances.order = &order;
        ServiceLocator::Register(balances);
        // The main data service is a component, so it has to be created through a game object; the
        // reference is kept in the fixture and registered once its wallet is in place.
        mainData = platform::GameObject::Create("Main")->AddComponent<MainDataService>();
        mainData->Wallet = std::make_unique<::Wallet>();
        ServiceLocator::Register(mainData);
    }

    // Stores the size as a one-element float list in the master data reached through Instance(),
    // which the fixture does not own.
    static void SetTeamSize(float size) {
        MasterDataStore::Instance().GameParameters.Set(
            DojoTeam::kTeamSizeKey,
            std::make_shared<MasterParam<float>>(DojoTeam::kTeamSizeKey, std::vector{size}));
    }
    // Installs a list holding just this opponent and returns the same shared object, so a test
    // sees the service's changes on it and can alter its flags after the list is set.
    std::shared_ptr<DojoOpponentModel> InProgress() {
        auto opponent = std::make_shared<DojoOpponentModel>();
        opponent->PlayerId = "rival";
        opponent->IsInProgress = true;
        challenges.get_State().set_Opponents(
            std::make_shared<std::vector<std::shared_ptr<DojoOpponentModel>>>(1, opponent));
        return opponent;
    }
    // The callback captures the fixture and appends to its error list, so an empty list afterwards
    // proves that no error was reported.
    ChallengeService::ErrorCallback Errors() {
        return [this](const std::string& error) { errors.push_back(error); };
    }
    // Builds one opponent as JSON text, leaving out the parts not asked for. Opponent("a", true,
    // true) gives dojo "d-a" with fighters "a1", "a2" and "a3".
    static std::string Opponent(const std::string& id, bool withDojo, bool withResults) {
        Json record = {{"playerid", id}};
        // An empty array still counts as present; the incomplete case is the member missing
        // altogether.
        if (withResults) record["resultsAugmented"] = Json::array();
        if (withDojo)
            record["dojo"] = {{"guid", "d-" + id},
                              {"fighters", Json::array({Fighter(id + "1", 300), Fighter(id + "2", 300),
                                                        Fighter(id + "3", 300)})}};
        return record.dump();
    }

    ChallengeService challenges;
    ServerApiFacade facade;
    CountingBalanceSource balances;
    platform::Ref<MainDataService> mainData;
    // One log for callbacks and wallet refreshes alike, so a single comparison checks both what
    // happened and in which sequence.
    std::vector<std::string> order;
    std::vector<std::string> errors;
};

TEST_F(ChallengeServiceTest, OnlyAPaidRenewalRefreshesTheWalletAndOnlyAfterDone) {
    challenges.SetTeam({});
    transport.answers[ChallengeService::kOpponentsFunction] = "[" + Opponent("rival-1", true, true) + "]";
    challenges.RefreshOpponents(
        false, [this] { order.push_back("done"); }, Errors());
    EXPECT_EQ(order, std::vector<std::string>{"done"});
    // The first request carries the renew flag exactly as it was passed in.
    EXPECT_EQ(transport.parameters[0], (Json{{challenge::kRenewFlag, false}}));
    ASSERT_TRUE(challenges.get_State().get_Opponents().get_Value());
    EXPECT_EQ(challenges.get_State().get_Opponents().get_Value()->size(), 1u);

    order.clear();
    // The same call with the flag set must run the caller's callback first and ask for the wallet
    // after it.
    challenges.RefreshOpponents(
        true, [this] { order.push_back("done"); }, Errors());
    EXPECT_EQ(order, (std::vector<std::string>{"done", "wallet"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ChallengeServiceTest, AFailedRenewalChangesNothing) {
    // The list is empty, but the later comparison is between shared pointers, so replacing it with
    // another empty list would fail the test too.
    const auto kept = std::make_shared<std::vector<std::shared_ptr<DojoOpponentModel>>>();
    challenges.get_State().set_Opponents(kept);
    // Failing the renewal step must stop the chain there: the opponents are not requested, and the
    // caller gets the server's message instead of the done callback.
    transport.failures[ChallengeService::kRenewFunction] = "renewal refused";
    challenges.RefreshOpponents(
        true, [this] { order.push_back("done"); }, Errors());
    EXPECT_EQ(errors, std::vector<std::string>{"renewal refused"});
    EXPECT_EQ(transport.Count(ChallengeService::kOpponentsFunction), 0);
    EXPECT_EQ(challenges.get_State().get_Opponents().get_Value(), kept);
    EXPECT_TRUE(order.empty());
}

TEST_F(ChallengeServiceTest, AnOpponentWithoutItsDojoOrResultsReleasesTheTeam) {
    // Each round spoils only opponent "b", first without its dojo, then without its results.
    // Opponent "a" is complete both times, so one bad entry is enough to void the whole list.
    for (const auto& [dojo, results] : {std::pair{false, true}, std::pair{true, false}}) {
        challenges.SetTeam({});
        // The transport lives through both rounds, so without this the second round would count
        // the first round's reset as well.
        transport.sent.clear();
        challenges.LoadOpponentsFromText(
            "[" + Opponent("a", true, true) + "," + Opponent("b", dojo, results) + "]", *catalog);
        // The state holds no list at all, as opposed to an empty one.
        EXPECT_EQ(challenges.get_State().get_Opponents().get_Value(), nullptr);
        EXPECT_EQ(transport.Count(TeamService::kResetFunction), 1);
    }
}

TEST_F(ChallengeServiceTest, AResultWithoutAnOpponentInProgressChangesAndSendsNothing) {
    auto opponent = InProgress();
    // The opponent stays in the list and only loses its flag, so the service has to go by the flag
    // and not by the list being filled.
    opponent->IsInProgress = false;
    ChallengeFightResult result{"c1", {{"x", 1}}};
    // A completed result, an open one and a missing one in turn; the null pointer must be
    // tolerated as well.
    challenges.ApplyResult(&result, true);
    challenges.ApplyResult(&result, false);
    challenges.ApplyResult(nullptr, true);
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_TRUE(opponent->Results.empty());
}

TEST_F(ChallengeServiceTest, AnOpenChallengeMovesToTheFirstOpenResult) {
    const auto opponent = InProgress();
    ChallengeService::Team team;
    for (const char* id : {"a", "b", "c", "d"}) team.push_back(Unit(OwnedUnitModel::Own, id));
    challenges.SetTeam(team);
    // Results run in fighter order: 1 and 0 are settled, and the first negative one belongs to
    // "c-fighter" at index 2, which becomes the current fighter. Stopping at the 0 would wrongly
    // give index 1.
    ChallengeFightResult result{"c1",
                                {{"a-fighter", 1}, {"b-fighter", 0}, {"c-fighter", -1}, {"d-fighter", -1}}};
    challenges.ApplyResult(&result, false);
    EXPECT_EQ(opponent->CurrentFighterIndex, 2);
    EXPECT_EQ(opponent->Results.size(), 4u);
    EXPECT_TRUE(opponent->IsInProgress);
    // While results are still open, neither the team release nor the end call may go out.
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(ChallengeServiceTest, ACompletedChallengeEndsOnlyOnceTheTeamIsReleased) {
    const auto opponent = InProgress();
    int changes = 0;
    // Counts only notifications that carry true, so a reset of the value to false would not be
    // taken for a second change.
    opponent->get_Changed().AddValueListener([&](const bool& value) { changes += value ? 1 : 0; });
    ChallengeFightResult result{"challenge-7", {{"a", 1}}};
    const AnalyticsTestServices analytics;
    // The release is the first step of ending a challenge. When it fails, the end call, the flag,
    // the change notification and the analytics event must all hold back, which leaves the
    // challenge able to be completed again.
    transport.failures[TeamService::kResetFunction] = "busy";
    challenges.ApplyResult(&result, true);
    EXPECT_EQ(transport.sent, std::vector<std::string>{TeamService::kResetFunction});
    EXPECT_TRUE(opponent->IsInProgress);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(analytics.tracker->Queue.empty()) << "a failed release reports nothing";

    // Emptied so that the indices below count from the second attempt, which applies the same
    // result again.
    transport.failures.clear();
    transport.sent.clear();
    transport.parameters.clear();
    challenges.ApplyResult(&result, true);
    EXPECT_EQ(transport.sent, (std::vector<std::string>{TeamService::kResetFunction,
                                                        ServerApiFacade::kChallengeEndFunction}));
    // Index 1 is the end call, second after the release, and it names the challenge by the id from
    // the fight result.
    EXPECT_EQ(transport.parameters[1], (Json{{"id", "challenge-7"}}));
    EXPECT_FALSE(opponent->IsInProgress);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(analytics.tracker->Queue.size(), 1u);
    EXPECT_EQ(analytics.tracker->Queue[0]->EventName, ModeEvent::kEventName);
}

// No defending team is set in the state, so the error callback reports that, yet the request is
// still sent and its status delivered: both callbacks run for one call.
TEST_F(ChallengeServiceTest, TheStatusIsAskedEvenWithoutADefendingTeam) {
    transport.answers[ChallengeService::kStatusFunction] =
        R"({"dojoKey": "k", "accumulatedPoints": 12, "isMax": true})";
    std::vector<DojoStatusRecord> statuses;
    challenges.GetDefenceStatus([&](const DojoStatusRecord& status) { statuses.push_back(status); },
                                Errors());
    EXPECT_EQ(errors, std::vector<std::string>{ChallengeService::kNoDefenceTeam});
    EXPECT_EQ(transport.Count(ChallengeService::kStatusFunction), 1);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].accumulatedPoints, 12);
    EXPECT_TRUE(statuses[0].isMax);
}

TEST_F(ChallengeServiceTest, TheDefendingTeamTakesItsMembersAtOnceAndItsIdOnTheAnswer) {
    // Starts with a known id, so that a refused save can be told from one that overwrote it.
    challenges.get_State().DefenceTeam = std::make_shared<DojoTeam>();
    challenges.get_State().DefenceTeam->set_Id("old");
    const ChallengeService::Team members = {AddOwned("i1"), AddOwned("i2")};
    transport.failures[ChallengeService::kDefenceSaveFunction] = "refused";
    int saved = 0;
    const auto onSaved = [&saved] { ++saved; };
    challenges.SaveDefenceTeam(members, onSaved, Errors());
    EXPECT_EQ(errors, std::vector<std::string>{"refused"});
    EXPECT_EQ(saved, 0);
    // The new members stay in place even though the server refused them; only the id waits for a
    // good answer.
    EXPECT_EQ(challenges.get_State().DefenceTeam->get_Members(), members);
    EXPECT_EQ(challenges.get_State().DefenceTeam->get_Id(), "old");
    EXPECT_EQ(transport.parameters.back(), (Json{{challenge::kDefenceMembers, {"i1", "i2"}}}));

    transport.failures.clear();
    transport.answers[ChallengeService::kDefenceSaveFunction] = R"({"teamId": "new"})";
    // Created after the refused save, so the queue counted below belongs to the successful one.
    const AnalyticsTestServices analytics;
    challenges.SaveDefenceTeam(members, onSaved, Errors());
    EXPECT_EQ(challenges.get_State().DefenceTeam->get_Id(), "new");
    EXPECT_EQ(saved, 1);
    // One defence-unit event per member, carrying the id the save answered.
    ASSERT_EQ(analytics.tracker->Queue.size(), members.size());
    for (const auto& record : analytics.tracker->Queue) {
        EXPECT_EQ(record->EventName, DefenceUnitEvent::kEventName);
        EXPECT_EQ(Json::parse(record->Payload)["DefenceTeamId"], "new");
    }

    // A fighter that is not the player's own is never sent.
    transport.sent.clear();
    // One borrowed fighter blocks the whole save, including the own fighter beside it, and the
    // check comes before any request.
    challenges.SaveDefenceTeam({members[0], Unit(OwnedUnitModel::Borrowed, "friend")}, nullptr, Errors());
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_EQ(errors.back(), ChallengeService::kNotOwnFighter);
}

TEST_F(ChallengeServiceTest, CollectedRewardsAreRefreshedWithKindEightBeforeTheCallback) {
    // Starts at a value the service is not expected to pass, so a handler that never ran would
    // show.
    int kind = -1;
    std::vector<RewardRecord> refreshed;
    // Takes the place of the api's refresh and has to call done itself, since the collected
    // callback waits for it. The granted list arrives as std::any and is turned back into records
    // for the check.
    api.set_RefreshInventoryThenWalletHandler(
        [&](const std::any& value, int k, ApiService::DoneCallback done, ApiService::ErrorCallback) {
            order.push_back("refresh");
            kind = k;
            refreshed = ApiService::GrantedListOf(value);
            done();
        });
    transport.answers[ChallengeService::kCollectFunction] =
        R"({"granted": [{"ItemInstanceId": "p1", "ItemId": "potion_health", "ItemClass": "Consumable"}]})";
    challenges.CollectDefenceRewards(
        [&](const GrantedItemsRecord& record) {
            order.push_back("collected");
            EXPECT_EQ(record.granted.size(), 1u);
        },
        Errors());
    EXPECT_EQ(order, (std::vector<std::string>{"refresh", "collected"}));
    EXPECT_EQ(kind, 8);
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0].ItemId, "potion_health");
}

TEST_F(ChallengeServiceTest, CountsAndUnreadableAnswersReachTheirCallbacks) {
    transport.answers[ChallengeService::kCountsFunction] = R"({"counts": {"fights": 3, "renewals": 1}})";
    std::vector<int> values;
    challenges.GetChallengeCounts(
        [&](const ChallengeCountsRecord& counts) {
            values = {counts.GetFirstValue(), counts.GetSecondValue(), counts.GetThirdValue()};
        },
        Errors());
    // "fights" fills the first value and "renewals" the third; "wins" is absent, hence the 0
    // between them.
    EXPECT_EQ(values, (std::vector<int>{3, 0, 1}));

    // Text where a number belongs makes the answer unreadable: the error callback runs once, and
    // the success callback, which would empty the values, does not run.
    transport.answers[ChallengeService::kCountsFunction] = R"({"counts": {"fights": "many"}})";
    challenges.GetChallengeCounts([&](const ChallengeCountsRecord&) { values.clear(); }, Errors());
    EXPECT_EQ(values.size(), 3u);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace

namespace {

TEST_F(ChallengeServiceTest, LoadTeamLoadsTheAttackingTeamFromTheTeamsAnswer) {
    AddOwned("inst-a", 300);
    // Teams in the answer are keyed by mode as text, and the challenge service takes the one under
    // "1". The unit is owned with 300 while the team entry says 120, and the loaded member must
    // show the entry's 120.
    transport.answers[TeamService::kLoadFunction] =
        Json{{"modes", {{"1", Team("guid-c", {Fighter("inst-a", 120)})}}}}.dump();
    int loaded = 0;
    challenges.LoadTeam([&loaded] { ++loaded; }, Errors());
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(errors.empty());
    ASSERT_NE(challenges.GetTeam(), nullptr);
    ASSERT_EQ(challenges.GetTeam()->size(), 1u);
    EXPECT_EQ(challenges.GetTeam()->front()->get_Hp(), 120);
}

}  // namespace
