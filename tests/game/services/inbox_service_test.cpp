/*
 * Runs the inbox service against a scripted backend, from the first fetch through live updates and
 * syncing to claiming a reward. Data enters by three routes: the fetch answer given to Init, a
 * player update broadcast over the message hub, and the answer to a claim. The results are read
 * from the message list, a counter of change notifications, the analytics queue and vectors filled
 * by callbacks. A backend function has to be registered before the call it answers, and ticks must
 * pass before that answer shows. Handlers, dialog openers and master data are process-wide, so the
 * fixture clears them when it goes.
 */
#include "game/services/inbox_service.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/analytics/inbox_event_a.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/analytics_tracker.h"
#include "game/backend/api_service.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/data/player_update_event.h"
#include "game/data/player_update_record.h"
#include "game/framework/message_hub.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using Json = nlohmann::ordered_json;

// Builds a record in the shape the fetch and the updates deliver. The default metadata matches the
// one definition the fixture stores; another name gives a message that cannot be resolved.
Json Record(const std::string& id, std::int64_t created, bool read, const std::string& metadata = "note") {
    return {{"instanceId", id},
            {"metadataId", metadata},
            {"creationDate", created},
            {"isRead", read},
            {"payload", nullptr}};
}

// Leaves the service created but not started, so each test can choose the fetch answer before
// anything is sent.
class InboxServiceTest : public BackendTest {
protected:
    InboxServiceTest() {
        MasterDataStore::ResetInstance();
        InboxMessageRow row;
        row.id = "note";
        row.kind = "Reward";
        MasterDataStore::Instance().InboxMessages.Set("note", std::make_shared<InboxMessageDefinition>(row));
        ServiceLocator::Register(tracker);
        analytics.emplace();
        ModelDialogs::SetOpeners([](const std::string&, std::function<void()>) {}, nullptr);
        // Keeps the parameters of each sync call for the tests to compare, and answers with JSON
        // null.
        backend->Functions().Add(InboxService::kSyncFunction, [this](auto&, const Json& p) {
            synced.push_back(p);
            return Json();
        });
        service = managerObject->AddComponent<InboxService>();
    }
    ~InboxServiceTest() override {
        ModelDialogs::SetOpeners(nullptr, nullptr);
        ApiService::Instance().set_ProcessGrantedItemsHandler(nullptr);
        ApiService::Instance().set_RefreshInventoryThenWalletHandler(nullptr);
        MasterDataStore::ResetInstance();
    }

    // The fetch function goes in first because the service sends its fetch from Init. The listener
    // is added before the ticks, so the notification caused by the answer is counted as well.
    void Init(Json fetchAnswer) {
        backend->Functions().Add(InboxService::kFetchFunction,
                                 [fetchAnswer](auto&, const Json&) { return fetchAnswer; });
        service->Init(caller);
        service->get_MessagesChanged().AddValueListener([this](const bool&) { ++notified; });
        tick(4);
    }
    // The broadcast reaches the service within the call, so tests check the result without a tick.
    void Update(Json inbox) {
        PlayerUpdateRecord update;
        update.inboxMsgUpdate = std::move(inbox);
        MessageHub::Broadcast<PlayerUpdateRecord>(PlayerUpdateEvent::EventName, update);
    }
    // Keeps the order of the service's list, so comparing the ids also checks the sorting.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& m : service->get_Messages()) ids.push_back(m->get_InstanceId());
        return ids;
    }
    // Adds 1 for each queued event with the inbox event's name and ignores other events the
    // tracker may hold.
    std::size_t Reports() const {
        std::size_t n = 0;
        for (const auto& r : tracker.Queue) n += r->EventName == InboxEventA::kEventName;
        return n;
    }

    CloudScriptCaller caller;
    AnalyticsTracker tracker;
    std::optional<AnalyticsTestServices> analytics;
    platform::Ref<InboxService> service;
    std::vector<Json> synced;
    // Includes the notification from the first fetch; tests interested in later ones set it back
    // to 0 after Init.
    int notified = 0;
};

// Destroyed with its first fetch in flight: the answer is dropped (the sanitizer build reports any use
// of the freed service).
TEST_F(InboxServiceTest, AServiceDestroyedWithItsFetchInFlightDropsTheAnswer) {
    backend->Functions().Add(InboxService::kFetchFunction, [](auto&, const Json&) {
        return Json{{"1", Record("a", 1, false)}};
    });
    // The service gets a host object of its own, so destroying it leaves the fixture's manager
    // object and service alone.
    const auto host = platform::GameObject::Create("inbox");
    platform::Ref<InboxService> doomed = host->AddComponent<InboxService>();
    doomed->Init(caller);
    // No tick has passed since Init, so the answer can only arrive once the service is gone.
    platform::Object::DestroyImmediate(host);
    tick(4);
    // Proves that the fetch was really sent. Without this check the test would also pass if Init
    // did nothing.
    ASSERT_EQ(backend->CallLog().size(), 1u);
    EXPECT_EQ(backend->CallLog()[0].Function, InboxService::kFetchFunction);
}

// The map yields c, a, b with dates 3000, 1000, 2000, so the expected a, b, c cannot be the order
// of arrival. Three records cause one notification, and although all are unread, a first fetch
// sends no analytics.
TEST_F(InboxServiceTest, TheBootFetchSortsByCreationDateTellsOnceAndReportsNothing) {
    Init(Json{
        {"a", Record("c", 3000, false)}, {"b", Record("a", 1000, false)}, {"x", Record("b", 2000, false)}});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(Reports(), 0u);
    EXPECT_EQ(service->GetUnreadCount(), 3);
}

// Two kinds of loss are told apart. Record 2 is well formed but names an unknown definition and is
// dropped without a warning; record 3 has a number as id and text as date and causes the single
// warning, which names its key in the map.
TEST_F(InboxServiceTest, ABadRecordOrAnUnknownMessageIsSkippedAndTheRestLoads) {
    platform::testing::LogCapture logs;
    Init(Json{{"1", Record("keep", 1000, true)},
              {"2", Record("gone", 2000, false, "no-such-message")},
              {"3", {{"instanceId", 7}, {"creationDate", "soon"}}},
              {"4", Record("also", 3000, false)}});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"keep", "also"}));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(logs.count(platform::LogType::Warning), 1u);
    EXPECT_TRUE(logs.contains("'3'"));
}

struct AbsentAnswer {
    const char* name;
    Json answer;
};

class InboxAbsentAnswerTest : public InboxServiceTest, public ::testing::WithParamInterface<AbsentAnswer> {};

// An answer that is not a map still counts as a finished fetch: listeners are told once, about an
// empty list, and the error is logged.
TEST_P(InboxAbsentAnswerTest, LeavesTheListEmptyTellsOnceAndLogsTheError) {
    platform::testing::LogCapture logs;
    Init(GetParam().answer);
    EXPECT_TRUE(service->get_Messages().empty());
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(logs.contains("not a map"));
}

// The last case is a JSON string holding the text "{broken", not a document that failed to parse.
INSTANTIATE_TEST_SUITE_P(Answers, InboxAbsentAnswerTest,
                         ::testing::Values(AbsentAnswer{"null", Json()},
                                           AbsentAnswer{"list", Json::array({1})},
                                           AbsentAnswer{"text", Json("{broken")}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first update is dated 1000 and must land before the held message of 2000. It is unread and
// gets reported; the second is already read, so listeners hear of it but the report count stays at
// 1. Both updates use the key "k", yet both messages are kept.
TEST_F(InboxServiceTest, UpdatesAppendResortTellOnceAndReportOnlyUnreadMessages) {
    Init(Json{{"1", Record("b", 2000, true)}});
    notified = 0;
    Update(Json{{"k", Record("a", 1000, false)}});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(Reports(), 1u);
    Update(Json{{"k", Record("c", 3000, true)}});
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(Reports(), 1u);
    // Empty or missing updates tell no one.
    Update(Json::object());
    Update(Json());
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(Ids().size(), 3u);
}

// "read" goes into readIds, "both" is read and deleted but is listed only as deleted, "gone" is
// deleted unread, and "new" is sent in neither list. The unread count is 2 because "gone" still
// counts next to "new".
TEST_F(InboxServiceTest, SyncSendsReadAndDeletedIdsAndTheUnreadCountIgnoresDeletion) {
    Init(Json{{"1", Record("read", 1000, true)},
              {"2", Record("both", 2000, true)},
              {"3", Record("gone", 3000, false)},
              {"4", Record("new", 4000, false)}});
    // The indexes rely on the list being sorted by date: 1 is "both" and 2 is "gone".
    service->get_Messages()[1]->MarkDeleted();
    service->get_Messages()[2]->MarkDeleted();
    EXPECT_EQ(service->GetUnreadCount(), 2);
    notified = 0;
    service->SyncMessageStates();
    EXPECT_EQ(notified, 1);  // at once, before the answer
    tick(4);
    ASSERT_EQ(synced.size(), 1u);
    // The comparison is on the text, so the order of the two keys and of the ids within them is
    // checked too.
    EXPECT_EQ(synced[0].dump(), R"({"readIds":["read"],"deletedIds":["both","gone"]})");
}

// Replaces the two ApiService handlers with ones that write into a single list, so the order of
// processing, refreshing and finishing can be compared in one go.
class InboxClaimTest : public InboxServiceTest {
protected:
    InboxClaimTest() {
        Init(Json::object());
        ApiService::Instance().set_ProcessGrantedItemsHandler(
            [this](const std::vector<RewardRecord>& items, ApiService::GrantedCallback done,
                   ApiService::ErrorCallback, const std::string& context) {
                calls.push_back("process " + std::to_string(items.size()) + " " + context);
                // The 5 is a marker: it must travel through the service to the refresh handler,
                // which reads it back as an int and writes "refresh 5".
                done(std::any(5));
            });
        ApiService::Instance().set_RefreshInventoryThenWalletHandler([this](const std::any& value, int kind,
                                                                            ApiService::DoneCallback done,
                                                                            ApiService::ErrorCallback) {
            calls.push_back("refresh " + std::to_string(std::any_cast<int>(value)) + " kind " +
                            std::to_string(kind));
            done();
        });
    }
    // The message "m-1" is not in the list, which Init left empty; the claim is sent by id all the
    // same.
    void Claim(Json answer) {
        backend->Functions().Add(InboxService::kClaimFunction, [this, answer](auto&, const Json& p) {
            claimed.push_back(p);
            return answer;
        });
        service->ClaimMessage(
            "m-1", [this] { calls.push_back("done"); },
            [this](const std::string& e) { errors.push_back(e); });
        tick(4);
    }
    std::vector<std::string> calls;
    std::vector<std::string> errors;
    std::vector<Json> claimed;
};

// One granted item passes through the whole chain, and the caller's done comes last, after the
// refresh has finished.
TEST_F(InboxClaimTest, AClaimProcessesTheGrantedItemsThenRefreshesWithKindTwo) {
    Claim(Json::array({{{"ItemInstanceId", "i1"}, {"ItemId", "gems"}, {"ItemClass", "currency"}}}));
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].dump(), R"({"instanceId":"m-1"})");
    EXPECT_EQ(calls, (std::vector<std::string>{"process 1 inbox_claim", "refresh 5 kind 2", "done"}));
    EXPECT_TRUE(errors.empty());
}

// Null counts as no result and has its own message; the second answer is an object where a list is
// needed. Neither may start processing, refresh anything or call done, so the shared call list
// stays empty.
TEST_F(InboxClaimTest, AnAnswerWithoutAResultOrOfTheWrongShapeReachesTheErrorCallback) {
    Claim(Json());
    EXPECT_EQ(errors, (std::vector<std::string>{InboxService::kNoClaimResult}));
    Claim(Json{{"not", "a list"}});
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(calls.empty());
}

// The update is unread and would be reported by a live service. The check looks at the analytics
// queue because the service's own list can no longer be asked.
TEST_F(InboxServiceTest, DestroyStopsListeningForUpdates) {
    Init(Json::object());
    platform::Object::DestroyImmediate(service.get());
    Update(Json{{"k", Record("a", 1000, false)}});
    EXPECT_EQ(Reports(), 0u);
}

}  // namespace
