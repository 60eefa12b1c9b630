// The achievement service: the progress records of the master data, the status sync against a loopback
// server (answers, failures, the retry dialog), the player updates and the badge count.
#include "game/backend/services/achievement_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/analytics/achievement_completed_event.h"
#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/backend_events.h"
#include "game/data/player_update_record.h"
#include "game/backend/transport/web_request_client.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/framework/message_hub.h"
#include "game/data/player_update_event.h"
#include "game/ui/request_indicator_view.h"
#include "game/ui/view_controller_registry.h"
#include "loopback_http_server.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/tick_until.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/game/backend/analytics_test_services.h"

namespace {

using Json = nlohmann::ordered_json;
using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

// The fixture puts the service together by hand in global registries: a cleared locator, thirty
// achievement definitions, an api with empty user data and a web client component. Tests start the
// service themselves with Init, then watch the request-finished events, the error boxes and the
// records. A base address is not set here, so a test that expects traffic calls Configure first.
class AchievementServiceTest : public platform::testing::RuntimeTest {
protected:
    AchievementServiceTest() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        // Row i has the id "ach-i" but the key i + 1, so "ach-7" is stored under key 8. Tests find
        // its record at index 7, which relies on the records following the order of these rows.
        for (int i = 0; i < 30; ++i) {
            AchievementRow row;
            row.id = "ach-" + std::to_string(i);
            row.key = i + 1;
            row.title = "Title " + std::to_string(i);
            MasterDataStore::Instance().Achievements.Set(row.key,
                                                         std::make_shared<AchievementDefinition>(row));
        }
        api.UserData = std::make_unique<UserDataStore>();
        ServiceLocator::Register(api);
        ServiceLocator::Register(service);
        client = platform::GameObject::Create("Web")->AddComponent<WebRequestClient>();
        client->SessionKey = "session";
        ServiceLocator::Register(client);
        // The first opener shows no box. It keeps the error text and the close callback, so a test
        // decides when the player "closes" the dialog. The second opener does nothing.
        ModelDialogs::SetOpeners(
            [this](const std::string& error, std::function<void()> onClose) {
                serverErrors.push_back(error);
                closeServerError.push_back(std::move(onClose));
            },
            [] {});
        // The callback is a member because the destructor has to hand the same object to
        // RemoveListener.
        MessageHub::AddListener<std::string>(BackendEvents::RequestFinishedEvent, onFinished);
    }
    // The listener and the dialog opener both capture this fixture, so they are taken out of the
    // global hub and dialogs before its members go. The service is shut down while the locator
    // still holds its entries.
    ~AchievementServiceTest() override {
        MessageHub::RemoveListener<std::string>(BackendEvents::RequestFinishedEvent, onFinished);
        ModelDialogs::SetOpeners(nullptr, nullptr);
        service.OnDestroy();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // Wraps a status list in the envelope the service reads, for example
    // {"response":{"achievements":[...]}}.
    static std::string Answer(const Json& statuses) {
        return Json{{"response", {{"achievements", statuses}}}}.dump();
    }
    std::vector<std::shared_ptr<AchievementProgress>>& Records() { return api.UserData->Achievements; }
    // A claimed record counts as completed too: statuses 1 and 2 both add one here.
    int Completed() {
        int count = 0;
        for (const auto& record : Records()) count += record->get_IsCompleted() ? 1 : 0;
        return count;
    }
    bool Tick(const std::function<bool()>& condition) {
        return ::TickUntil([this] { tick(); }, condition);
    }

    ApiService api;
    AchievementService service;
    platform::Ref<WebRequestClient> client;
    std::vector<std::string> serverErrors;
    std::vector<std::function<void()>> closeServerError;
    std::vector<std::string> finished;
    MessageCallback<std::string> onFinished = [this](const std::string& name) { finished.push_back(name); };
};

TEST_F(AchievementServiceTest, ASyncAppliesTheKnownStatusesAndWarnsOfTheRest) {
    // Two of the three ids are known, one with status 1 and one with status 2, so two records end
    // up completed. The id "gone" has no definition and accounts for the single warning.
    LoopbackHttpServer server([](const Request&) {
        return Response{200,
                        Answer(Json::array({{{"metadata_id", "ach-3"}, {"progress", 5}, {"status", 1}},
                                            {{"metadata_id", "gone"}, {"progress", 1}, {"status", 1}},
                                            {{"metadata_id", "ach-7"}, {"progress", 2}, {"status", 2}}})),
                        {},
                        {}};
    });
    // The address must be set before Init, because Init itself sends the sync request.
    client->Configure(server.url(""), nullptr);
    const platform::testing::LogCapture log;
    service.Init(*api.UserData);
    // The records exist as soon as Init returns, before any frame has run. The statuses arrive
    // only with the answer, which the ticks below let through.
    ASSERT_EQ(Records().size(), 30u);
    EXPECT_EQ(Completed(), 0) << "every record is open before the answer";
    ASSERT_TRUE(Tick([&] { return !finished.empty(); }));
    EXPECT_EQ(finished, std::vector<std::string>{AchievementService::kSyncName});
    EXPECT_EQ(Completed(), 2);
    EXPECT_TRUE(Records()[7]->get_IsRewardClaimed());
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    EXPECT_TRUE(log.contains(AchievementService::kSyncDone));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, AchievementService::kSyncPath);
    EXPECT_EQ(requests[0].headers.at("x-session-key"), "session");
    // The sync alone does not raise the change flag, although it has just completed two records.
    EXPECT_FALSE(service.get_Changed()->get_Value());
}

TEST_F(AchievementServiceTest, AFailedAnswerFinishesTheRequestAndLeavesEveryRecordOpen) {
    LoopbackHttpServer server([](const Request&) {
        // The body would complete "ach-1" if it were read, so a count of zero shows that the
        // status code alone makes the service ignore it.
        return Response{500, Answer(Json::array({{{"metadata_id", "ach-1"}, {"status", 1}}})), {}, {}};
    });
    client->Configure(server.url(""), nullptr);
    const platform::testing::LogCapture log;
    service.Init(*api.UserData);
    ASSERT_TRUE(Tick([&] { return !finished.empty(); }));
    EXPECT_TRUE(log.contains(AchievementService::kSyncFailed));
    EXPECT_EQ(Completed(), 0);
    // A 500 is still an answer: the request finishes and no dialog opens. Only a broken
    // connection, as in the next test, leads to the error box.
    EXPECT_TRUE(serverErrors.empty());
}

TEST_F(AchievementServiceTest, ATransportFailureOpensTheServerErrorBoxWhoseClosingSendsAgain) {
    int answered = 0;
    LoopbackHttpServer server([&](const Request&) {
        Response r{200, Answer(Json::array({{{"metadata_id", "ach-1"}, {"status", 1}}})), {}, {}};
        // The comparison uses the old value: the first request sees 0 and is dropped, the second
        // sees 1 and gets the real answer.
        r.drop = answered++ == 0;
        return r;
    });
    client->Configure(server.url(""), nullptr);
    service.Init(*api.UserData);
    ASSERT_TRUE(Tick([&] { return !serverErrors.empty(); }));
    // While the box is open the request counts as unfinished, so listeners hear of it once, after
    // the retry.
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(Completed(), 0);
    // Running the stored close callback plays the player's part and sends the request a second
    // time, hence two requests at the server and one completed record.
    closeServerError.front()();
    ASSERT_TRUE(Tick([&] { return !finished.empty(); }));
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(Completed(), 1);
}

TEST_F(AchievementServiceTest, TheIndicatorCountsTheSyncInItsBackgroundGroup) {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create("Indicator");
    const platform::Ref<RequestIndicatorView> indicator = object->AddComponent<RequestIndicatorView>();
    ViewControllerRegistry::Instance()->Register(*object);
    LoopbackHttpServer server([](const Request&) { return Response{200, Answer(Json::array()), {}, {}}; });
    client->Configure(server.url(""), nullptr);
    // The name is asked before and after the call with no frame in between, so the sync must join
    // the background group at once and not when the answer arrives.
    EXPECT_FALSE(indicator->IsBackgroundRequest(AchievementService::kSyncName));
    AchievementService::Sync(nullptr, nullptr);
    EXPECT_TRUE(indicator->IsBackgroundRequest(AchievementService::kSyncName));
    // Waiting for the end lets the exchange finish while the local server still exists.
    ASSERT_TRUE(Tick([&] { return !finished.empty(); }));
}

TEST_F(AchievementServiceTest, UpdatesWithRecordsSetTheChangeFlagAndCountTheBadge) {
    // No loopback server runs in this test; the records change only through the broadcast updates.
    client->Configure("local:", nullptr);
    service.Init(*api.UserData);
    int changes = 0;
    // Only a change to true adds one, so a flag that falls back to false leaves the count alone.
    service.get_Changed()->AddValueListener([&](const bool& value) { changes += value ? 1 : 0; });
    PlayerUpdateRecord update;
    // An empty list is not an update: the flag must stay down.
    update.achievementsUpdate = Json::array();
    MessageHub::Broadcast<PlayerUpdateRecord>(PlayerUpdateEvent::EventName, update);
    EXPECT_EQ(changes, 0);

    // "ach-1" and "ach-2" are completed and unclaimed, which makes the badge 2. "ach-3" is already
    // claimed, so it is reported but not counted in the badge. The unknown id and the id that is a
    // number must be skipped without stopping the rest.
    update.achievementsUpdate = Json::array({{{"metadata_id", "ach-1"}, {"progress", 1}, {"status", 1}},
                                             {{"metadata_id", "ach-2"}, {"progress", 1}, {"status", 1}},
                                             {{"metadata_id", "ach-3"}, {"progress", 1}, {"status", 2}},
                                             {{"metadata_id", "gone"}, {"status", 1}},
                                             {{"metadata_id", 17}}});
    // The tracker is created only now, so its queue holds nothing but the reports of the
    // broadcasts that follow.
    const AnalyticsTestServices analytics;
    MessageHub::Broadcast<PlayerUpdateRecord>(PlayerUpdateEvent::EventName, update);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(AchievementService::GetBadgeCount(), 2);
    // The three completed records (a claimed one is completed too) are reported.
    EXPECT_EQ(analytics.tracker->Queue.size(), 3u);
    // Nothing new still tells the listeners, and a completed record is reported again.
    update.achievementsUpdate = Json::array({{{"metadata_id", "ach-1"}, {"progress", 1}, {"status", 1}}});
    MessageHub::Broadcast<PlayerUpdateRecord>(PlayerUpdateEvent::EventName, update);
    EXPECT_EQ(changes, 2);
    // Three reports from the first list plus one for the repeated "ach-1" make four.
    ASSERT_EQ(analytics.tracker->Queue.size(), 4u);
    for (const auto& record : analytics.tracker->Queue)
        EXPECT_EQ(record->EventName, AchievementCompletedEvent::kEventName);
    // After OnDestroy the same broadcast no longer reaches the service. The fixture's destructor
    // calls OnDestroy again, so it has to bear a second call.
    service.OnDestroy();
    MessageHub::Broadcast<PlayerUpdateRecord>(PlayerUpdateEvent::EventName, update);
    EXPECT_EQ(changes, 2);
}

TEST_F(AchievementServiceTest, OfflineThereAreNoRecordsAndNoBadge) {
    // Init was not called, so there is no flag object and no record; the static badge count has to
    // cope with that and give 0.
    EXPECT_EQ(service.get_Changed(), nullptr);
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(AchievementService::GetBadgeCount(), 0);
}

}  // namespace
