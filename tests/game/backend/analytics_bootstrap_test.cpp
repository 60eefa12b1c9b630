// The analytics set-up and the upload loop against the loopback server, on a manual clock.
#include "game/backend/analytics/analytics_bootstrap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/analytics/http_service.h"
#include "game/backend/game_analytics_tracker.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "loopback_http_server.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/tick_until.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

// Setup writes to the global message hub and the service locator, so both are emptied before and
// after each test. Otherwise the counts of services and listeners would carry over from one test
// to the next.
class AnalyticsBootstrapTest : public platform::testing::RuntimeTest {
protected:
    AnalyticsBootstrapTest() {
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        object = platform::GameObject::Create("Analytics");
        bootstrap = object->AddComponent<AnalyticsBootstrap>().get();
    }
    ~AnalyticsBootstrapTest() override {
        ServiceLocator::Clear();
        MessageHub::Cleanup();
    }

    // Frames of 0 s until the condition holds (bounded in real time).
    bool Until(const std::function<bool()>& condition) {
        // Frames of zero length let answers be processed without moving the clock, so waiting for
        // the server never uses up part of an upload interval.
        return TickUntil([this] { tick(1, 0.0f); }, condition);
    }
    HttpService& Http() { return HttpService::Instance(); }
    AnalyticsTracker& Tracker() { return GameAnalyticsTracker::get_Instance(); }
    // Records in each upload the server received.
    std::vector<std::size_t> Batches(const LoopbackHttpServer& server) const {
        // The server also records the handshake request, so only the upload path is kept. Each
        // upload body is a JSON array, and its size is the number of records sent.
        std::vector<std::size_t> sizes;
        for (const Request& r : server.requests()) {
            if (r.target == HttpService::kUploadPath) sizes.push_back(nlohmann::json::parse(r.body).size());
        }
        return sizes;
    }

    platform::Ref<platform::GameObject> object;
    AnalyticsBootstrap* bootstrap = nullptr;
};

// The uploadInterval of 30 in this answer is what the tracker later shows as its base interval in
// seconds.
Response Handshake() {
    return Response{200,
                    R"({"sessionKey":"k","serverTime":1700000000,"uploadInterval":30})",
                    {{"Set-Cookie", "analyticsid=v123; path=/"}},
                    {}};
}

TEST_F(AnalyticsBootstrapTest, SetupRegistersTheServicesOnceAndStartsTheTracker) {
    // The last argument switches the diagnostic mode on. The second Setup passes 0 and another
    // address, so a mode that is still on proves that the first values were kept.
    AnalyticsBootstrap::Setup(*bootstrap, "http://127.0.0.1:9", 1);
    HttpService* http = ServiceLocator::Find<HttpService>();
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(&http->gameObject(), object.get());
    EXPECT_TRUE(Tracker().IsInitialised);
    EXPECT_EQ(Tracker().EndpointUrl, "http://127.0.0.1:9");
    EXPECT_TRUE(Tracker().DiagnosticMode);
    EXPECT_EQ(http->BaseUrl, "http://127.0.0.1:9");
    // Both counts are taken after the first Setup, so a repeated registration or a second
    // handshake listener would show as a difference.
    const std::size_t registered = ServiceLocator::Count();
    const int listeners = MessageHub::GetListenerCount(HttpService::kHandshakeCompletedEvent);

    AnalyticsBootstrap::Setup(*bootstrap, "http://elsewhere", 0);
    EXPECT_EQ(ServiceLocator::Count(), registered);
    EXPECT_EQ(object->GetComponents<HttpService>().size(), 1u);
    EXPECT_EQ(MessageHub::GetListenerCount(HttpService::kHandshakeCompletedEvent), listeners);
    EXPECT_TRUE(Tracker().DiagnosticMode) << "a second Init changes nothing";
}

TEST_F(AnalyticsBootstrapTest, AHandshakeStartsTheLoopThatSendsBatchesOfTenAtTheServersInterval) {
    // The counter is atomic because the server's handler raises it while the test polls it.
    std::atomic<int> uploads{0};
    LoopbackHttpServer server([&](const Request& r) {
        if (r.target != HttpService::kUploadPath) return Handshake();
        // The counter is raised before the comparison, so exactly the third upload is refused with
        // 502.
        return ++uploads == 3 ? Response{502, "busy", {}, {}} : Response{200, "stored", {}, {}};
    });
    AnalyticsBootstrap::Setup(*bootstrap, server.url(""), 0);
    // Twelve records are queued before the handshake. The first batch takes ten and leaves two;
    // "late" makes three for the second batch, and "third" goes alone, which gives the sizes 10, 3
    // and 1.
    for (int i = 0; i < 12; ++i) Tracker().Track("e" + std::to_string(i), "{}", 5);

    // The first attempt comes as the handshake completes.
    ASSERT_TRUE(Until([&] { return uploads == 1 && !Http().IsUploading; }));
    EXPECT_EQ(Tracker().BaseUploadInterval, 30.0f);
    EXPECT_EQ(Tracker().Queue.size(), 2u);
    Tracker().Track("late", "{}", 5);

    // 29 s is one second short of the interval, so nothing may be sent; the next second completes
    // the 30 and triggers the upload.
    tick(1, 29.0f);
    EXPECT_EQ(uploads, 1) << "the loop waits the server's interval";
    tick(1, 1.0f);
    ASSERT_TRUE(Until([&] { return uploads == 2 && !Http().IsUploading; }));
    EXPECT_TRUE(Tracker().Queue.empty());

    // A refused batch stays queued and backs off to 0.5 s.
    Tracker().Track("third", "{}", 5);
    tick(1, 30.0f);
    ASSERT_TRUE(Until([&] { return uploads == 3 && !Http().IsUploading; }));
    EXPECT_EQ(Tracker().UploadInterval, 0.5f);
    EXPECT_EQ(Tracker().Queue.size(), 1u);
    EXPECT_EQ(Batches(server), (std::vector<std::size_t>{10, 3, 1}));

    // The loop ends once the service is not available when it wakes.
    Http().State = 1;
    tick(4, 1.0f);
    EXPECT_EQ(uploads, 3);
}

}  // namespace
