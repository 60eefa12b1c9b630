// Services destroyed with a request in flight, through the stack the game ships: the kit's requests to
// the local backend, answered frames later, and the reward claim over HTTP to a loopback server. The
// answer, success or failure, is dropped (a failure's server-error box may still open, and closing it
// sends the call again, whose answer is dropped too); a write already sent still lands.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/server_key_value_store.h"
#include "game/backend/transport/web_request_client.h"
#include "loopback_http_server.h"
#include "platform/backend/local_backend.h"
#include "platform/bt/blackboard.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/load_chain_fixture.h"
#include "tests/game/backend/tick_until.h"

namespace {

using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;
using Local = platform::backend::LocalBackend;

class WorldInFlightTest : public LoadChainTest {
protected:
    void SetUp() override {
        LoadChainTest::SetUp();
        InstallAndLoad();
        if (HasFatalFailure()) return;
        backend->ClearCallLog();
    }

    // Runs frames with real time between them, for a while after the condition holds, so that a late
    // answer has every chance to arrive.
    template <class Condition>
    bool Settle(Condition condition) {
        const auto frame = [this] { tick(); };
        const bool held = ::TickUntil(frame, condition);
        for (int i = 0; i < 20; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            tick();
        }
        return held;
    }
public:
    // A copy of the registered service's backend ends, not registered itself.
    std::unique_ptr<ApiService> DoomedApi() const {
        auto doomed = std::make_unique<ApiService>();
        doomed->Transport = api->Transport;
        doomed->InventoryApi = api->InventoryApi;
        doomed->KeyValueApi = api->KeyValueApi;
        return doomed;
    }

protected:
    std::optional<std::string> Stored() const {
        const auto data = backend->Database().userData(backend->PlayerId(), false, {ServerKeyValueStore::kKey});
        const auto it = data.find(ServerKeyValueStore::kKey);
        return it == data.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // Closes every server-error box opened so far (each sends its call again).
    void CloseBoxes() {
        std::vector<std::function<void()>> close = std::move(closeServerError);
        closeServerError.clear();
        for (const auto& onClose : close)
            if (onClose) onClose();
    }

    bool Called(const std::string& function) const {
        for (const auto& entry : backend->CallLog())
            if (entry.Function == function) return true;
        return false;
    }
};

struct WorldRow {
    const char* name;
    // The operation or cloud-script function the request runs on the local backend; none over HTTP.
    const char* operation;
    // Makes the service, starts its request (callbacks count into `called`) and answers how to drop it.
    std::function<std::function<void()>(WorldInFlightTest&, int& called)> start;
};

class WorldInFlightRowTest : public WorldInFlightTest, public ::testing::WithParamInterface<WorldRow> {};

std::function<void()> DropHost(const platform::Ref<platform::GameObject>& host) {
    return [host] { platform::Object::DestroyImmediate(host); };
}
template <class T>
std::function<void()> DropOwned(std::unique_ptr<T> service) {
    auto held = std::make_shared<std::unique_ptr<T>>(std::move(service));
    return [held] { held->reset(); };
}
ApiService::DoneCallback Count(int& called) {
    return [&called] { ++called; };
}
ApiService::ErrorCallback CountError(int& called) {
    return [&called](const std::string&) { ++called; };
}
ApiService::ResultHandler Answered(int& called) {
    return [&called](const nlohmann::ordered_json&) { ++called; };
}

const WorldRow kWorldRows[] = {
    {"ServerKeyValueStoreLoad", Local::kGetUserData,
     [](WorldInFlightTest&, int& called) {
         const auto host = platform::GameObject::Create("Progress");
         host->AddComponent<platform::bt::Blackboard>()->SetValue("tutorialDone", false);
         const auto store = host->AddComponent<ServerKeyValueStore>();
         store->Initialize();  // the start-up load
         store->Load(Count(called), CountError(called));
         return DropHost(host);
     }},
    {"MainDataServiceInit", Local::kGetPlayerCombinedInfo,
     [](WorldInFlightTest&, int& called) {
         const auto host = platform::GameObject::Create("MainData");
         const auto main = host->AddComponent<MainDataService>();
         auto data = std::make_shared<UserDataStore>();
         main->Init(*data, Count(called), CountError(called));
         return DropHost(host);
     }},
    {"MainDataServiceRefreshWallet", Local::kGetPlayerCombinedInfo,
     [](WorldInFlightTest&, int& called) {
         const auto host = platform::GameObject::Create("MainData");
         const auto main = host->AddComponent<MainDataService>();
         main->Wallet = std::make_unique<::Wallet>();
         main->RefreshWallet(Count(called), CountError(called));
         return DropHost(host);
     }},
    {"ApiServiceCall", ApiService::kDojoFunction,
     [](WorldInFlightTest& test, int& called) {
         auto doomed = test.DoomedApi();
         // The raw call: no callback of a request method guards it on top.
         doomed->Call(ApiService::kDojoFunction, nullptr, Answered(called), CountError(called),
                      ApiService::ServerErrorPolicy());
         return DropOwned(std::move(doomed));
     }},
    {"ApiServiceInventory", Local::kGetUserInventory,
     [](WorldInFlightTest& test, int& called) {
         auto doomed = test.DoomedApi();
         doomed->RefreshInventory(Count(called), CountError(called));
         return DropOwned(std::move(doomed));
     }},
};

TEST_P(WorldInFlightRowTest, TheAnswerAfterTheServiceIsGoneIsDropped) {
    const WorldRow& row = GetParam();
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failure" : "success");
        backend->ClearCallLog();
        closeServerError.clear();
        serverErrors.clear();
        if (fails && row.operation) backend->FailNext(row.operation, 500, "server down", 1);
        int called = 0;
        const std::function<void()> drop = GetParam().start(*this, called);
        drop();
        ASSERT_TRUE(Settle([&] { return !backend->CallLog().empty(); })) << "the request went out";
        if (fails && row.operation) {
            ASSERT_EQ(closeServerError.size(), 1u) << "the failure opened the server-error box";
            const std::size_t before = backend->CallLog().size();
            CloseBoxes();
            Settle([&] { return backend->CallLog().size() > before; });
        }
        EXPECT_EQ(called, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(World, WorldInFlightRowTest, ::testing::ValuesIn(kWorldRows),
                         [](const ::testing::TestParamInfo<WorldRow>& info) {
                             return std::string(info.param.name);
                         });

// A script error reaches the caller's error callback at once, past the server-error box that the rows'
// failures open (and whose retry is answered with success): the error callback's own guard is tried here.
TEST_F(WorldInFlightTest, AScriptErrorAfterTheServiceIsGoneIsDropped) {
    backend->ScriptErrorNext(ApiService::kDojoFunction, {"InternalError", "down", "at dojo"});
    int called = 0;
    // The service goes at once.
    DoomedApi()->Call(ApiService::kDojoFunction, nullptr, Answered(called), CountError(called),
                      ApiService::ServerErrorPolicy());
    ASSERT_TRUE(Settle([&] { return Called(ApiService::kDojoFunction); })) << "the request went out";
    EXPECT_EQ(called, 0);
}

// A save sent just before its store goes still reaches the server.
TEST_F(WorldInFlightTest, ASaveInFlightWhenItsStoreIsDestroyedIsStillStored) {
    const auto host = platform::GameObject::Create("Progress");
    host->AddComponent<platform::bt::Blackboard>();
    const auto store = host->AddComponent<ServerKeyValueStore>();
    store->Initialize();
    ASSERT_TRUE(Settle([&] { return !backend->CallLog().empty(); }));
    store->Save(R"({"variables":[]})");
    platform::Object::DestroyImmediate(host);
    ASSERT_TRUE(Settle([&] { return Stored() == R"({"variables":[]})"; }));
}

// The claim goes over real sockets; the service is destroyed while the server holds its answer.
TEST_F(WorldInFlightTest, AClaimOverHttpAnsweredAfterItsServiceIsGoneIsDropped) {
    const auto clientObject = platform::GameObject::Create("WebClient");
    const auto webClient = clientObject->AddComponent<WebRequestClient>();
    ServiceLocator::Register(webClient);
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "connection dropped" : "answered");
        closeServerError.clear();
        int requests = 0;
        LoopbackHttpServer loopback([&](const Request&) {
            Response r{200, R"({"response":{"grantedItems":[{"ItemId":"gems.small"}]}})", {},
                       std::chrono::milliseconds(50)};
            r.drop = fails && requests++ == 0;
            return r;
        });
        webClient->Configure(loopback.url(""), nullptr);
        backend->ClearCallLog();
        int called = 0;
        {
            const std::unique_ptr<ApiService> doomed = DoomedApi();
            doomed->ClaimAchievementReward("ach.first_win", 3, Count(called), CountError(called));
        }
        ASSERT_TRUE(Settle([&] { return !loopback.requests().empty(); }));
        if (fails) {
            ASSERT_TRUE(Settle([&] { return !closeServerError.empty(); })) << "the server-error box opened";
            CloseBoxes();
            ASSERT_TRUE(Settle([&] { return loopback.requests().size() == 2u; }));
        }
        // The answer comes after the server's 50 ms.
        for (int i = 0; i < 100; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            tick();
        }
        EXPECT_EQ(called, 0);
        EXPECT_FALSE(Called(ApiService::kGrantedItemsFunction)) << "nothing followed the answer";
    }
}

}  // namespace
