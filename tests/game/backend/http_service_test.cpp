// The analytics HTTP client against the loopback server and in-process routes, on a manual clock.
#include "game/backend/analytics/http_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/data/app_settings_base.h"
#include "game/framework/message_hub.h"
#include "loopback_http_server.h"
#include "platform/net/local_http_router.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "tests/game/backend/tick_until.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

// These values are looked for again later: the key in the session header, the time as the
// settings' creation time and the interval in the broadcast handshake.
constexpr const char* kHandshakeAnswer =
    R"({"sessionKey":"sk-secret","serverTime":1700000000,"uploadInterval":30})";

// The default cookie starts with "analyticsid=", which is 12 characters long, so the service is
// expected to keep "v123".
Response HandshakeReply(const std::string& cookie = "analyticsid=v123; path=/") {
    return Response{200, kHandshakeAnswer, {{"Set-Cookie", cookie}}, {}};
}

// Members are public because the schedule check below is a free function that drives the fixture
// from outside.
class HttpServiceTest : public platform::testing::RuntimeTest {
public:
    HttpServiceTest() {
        // The hub is static and one test registers a listener that captures its own locals, so
        // listeners are cleared both before and after each test.
        MessageHub::Cleanup();
        object = platform::GameObject::Create("Analytics");
        service = object->AddComponent<HttpService>().get();
        settings = object->AddComponent<AppSettingsBase>().get();
        // Gives the service a way to hand on the server's time, so a test can read it back from
        // the settings.
        service->ServerTimeSetter = [this](std::chrono::system_clock::time_point t) {
            settings->set_CreatedAt(t);
        };
    }
    ~HttpServiceTest() override { MessageHub::Cleanup(); }

    // One frame of `dt` seconds; a request in flight is first waited for (real time, frames of 0 s), so
    // the schedule does not depend on how fast the loopback server answers. The bound is generous: a
    // sanitizer build on a loaded machine can take seconds for one loopback exchange.
    void Step(float dt) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((service->IsHandshaking || service->IsUploading) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            tick(1, 0.0f);
        }
        // The waiting frames above last 0 s, so this is the one frame of the step that moves the
        // clock.
        tick(1, dt);
    }
    // Counts simulated seconds: Run(1.0) makes two frames of 0.5 s, however long the waits inside
    // Step take in real time.
    void Run(double seconds, float dt = 0.5f) {
        for (double t = 0; t < seconds; t += dt) Step(dt);
    }
    // Frames of 0 s until the condition holds (bounded in real time).
    bool Until(const std::function<bool()>& condition) {
        return TickUntil([this] { tick(1, 0.0f); }, condition);
    }
    // Keeps each log line and notes the clock when a handshake is sent. The match is on the exact
    // text, so a reworded log line would leave sentAt empty and break the schedule tests.
    HttpService::TextCallback Sink() {
        return [this](const std::string& line) {
            log.push_back(line);
            if (line == "HttpService: handshake sent")
                sentAt.push_back(platform::Time::realtimeSinceStartup());
        };
    }

    platform::Ref<platform::GameObject> object;
    HttpService* service = nullptr;
    AppSettingsBase* settings = nullptr;
    std::vector<std::string> log;
    std::vector<double> sentAt;
};

// The schedule of failing handshakes, whether each failure arrives frames later (over the loopback
// server) or inside the send (a local route answers on the calling thread).
void ExpectElevenAttemptsOnTheBackoffSchedule(HttpServiceTest& test, const std::string& url,
                                              const std::function<std::size_t()>& requests) {
    test.service->Init(false, url, test.Sink());
    // The ten gaps below add up to 1018 s, so 1100 s has room for the eleventh attempt and for its
    // failure.
    test.Run(1100);
    ASSERT_EQ(test.sentAt.size(), 11u);
    // State is 0 once the service has given up, 1 while a handshake is pending or being retried,
    // and 2 when it is ready.
    EXPECT_EQ(test.service->State, 0);
    // The second attempt comes one frame (0.5 s here) after the first has failed.
    const double gaps[] = {0.5, 1.5, 3.5, 7.5, 15.5, 31.5, 63.5, 127.5, 255.5, 511.5};
    // Each gap is a doubling delay less half a second: 1 - 0.5, 2 - 0.5, 4 - 0.5 and so on to 512
    // - 0.5. Frames of 0.5 s add up exactly in floating point, so equality can be checked without
    // a tolerance.
    for (std::size_t i = 0; i < std::size(gaps); ++i)
        EXPECT_DOUBLE_EQ(test.sentAt[i + 1] - test.sentAt[i], gaps[i]) << i;
    test.Run(3000, 10.0f);
    EXPECT_EQ(requests(), 11u) << "no attempt until the next Init";

    // Init again: the kept delay of the last failure comes first.
    test.service->Init(false, url, test.Sink());
    EXPECT_EQ(test.service->State, 1);
    // Stops one second short of the delay, where no request may have gone out; the next two
    // seconds cross it and let the twelfth through.
    test.Run(HttpService::Backoff(12) - 1.0f, 0.5f);
    EXPECT_EQ(requests(), 11u);
    test.Run(2.0);
    EXPECT_EQ(requests(), 12u);
}

TEST_F(HttpServiceTest, FailingHandshakesMakeElevenAttemptsOnTheBackoffScheduleThenStop) {
    LoopbackHttpServer server([](const Request&) { return Response{500, "down", {}, {}}; });
    ExpectElevenAttemptsOnTheBackoffSchedule(*this, server.url(""), [&] { return server.requests().size(); });
}

TEST_F(HttpServiceTest, FailuresArrivingInsideTheSendKeepTheSameSchedule) {
    // No server runs here, so the route counts its own calls in place of the server's request
    // list.
    std::size_t count = 0;
    platform::net::LocalHttpRouter::Instance().Add("GET", HttpService::kHandshakePath, [&](const auto&) {
        ++count;
        return platform::net::LocalHttpRouter::Reply(500, "down");
    });
    ExpectElevenAttemptsOnTheBackoffSchedule(*this, std::string(platform::net::LocalHttpRouter::kScheme),
                                             [&] { return count; });
    // The router is shared and the route refers to the local counter, so it has to go before the
    // test ends. A failed ASSERT in the helper returns from the helper alone, so this line is
    // still reached.
    platform::net::LocalHttpRouter::Instance().Clear();
}

TEST_F(HttpServiceTest, AHandshakeMakesTheServiceReadyAndAForcedInitKeepsTheCookie) {
    int handshakes = 0;
    LoopbackHttpServer server([&](const Request&) {
        // The second answer offers another cookie; with equal values the test could not tell a
        // kept cookie from a replaced one.
        return HandshakeReply(++handshakes == 1 ? "analyticsid=v123; path=/" : "analyticsid=later; path=/");
    });
    std::optional<AnalyticsHandshake> broadcast;
    MessageHub::AddListener<AnalyticsHandshake>(HttpService::kHandshakeCompletedEvent,
                                                [&](const AnalyticsHandshake& h) { broadcast = h; });
    service->Init(false, server.url(""), Sink());
    Run(1.0);
    ASSERT_EQ(service->State, 2);
    EXPECT_EQ(service->SessionCookie, "v123");
    EXPECT_EQ(service->Headers,
              (HttpService::HeaderList{{HttpService::kSessionHeader, "sk-secret"},
                                       {HttpService::kClientHeader, HttpService::kClientValue}}));
    ASSERT_TRUE(broadcast);
    EXPECT_EQ(broadcast->UploadInterval, 30);
    EXPECT_EQ(settings->get_CreatedAt(),
              std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)));
    // No cookie is known at the first handshake, so the request must not carry the header; the
    // forced one below must send the kept value.
    EXPECT_EQ(server.requests().at(0).headers.count("cookie"), 0u);

    service->Init(true, server.url(""), Sink());
    // The clock moves with ticks alone, so this reads the same moment at which Init was called.
    const double forcedAt = platform::Time::realtimeSinceStartup();
    Run(3.0);
    ASSERT_EQ(sentAt.size(), 2u);
    EXPECT_DOUBLE_EQ(sentAt[1] - forcedAt, 1.0) << "the retry waits the initial delay";
    EXPECT_EQ(server.requests().at(1).headers.at("cookie"), "analyticsid=v123");
    EXPECT_EQ(service->SessionCookie, "v123") << "later responses never change the cookie";
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("sk-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("v123"), std::string::npos) << line;
    }
}

TEST_F(HttpServiceTest, TheCookieIsTheHeaderTextAfterTwelveCharactersUpToTheFirstSemicolon) {
    // "abcdefghijk=" is 12 characters, the same length as "analyticsid=", so cutting there leaves
    // "v; path=/" and the semicolon ends it at "v". The cookie's name is not compared.
    LoopbackHttpServer server([](const Request&) { return HandshakeReply("abcdefghijk=v; path=/"); });
    service->Init(false, server.url(""), Sink());
    Run(1.0);
    EXPECT_EQ(service->SessionCookie, "v");
}

TEST_F(HttpServiceTest, AnAnswerWithoutTheCookieOrNotJsonCountsAsAFailedAttempt) {
    int calls = 0;
    LoopbackHttpServer server([&](const Request&) {
        // The first answer has a good body but no cookie, the second a cookie but a broken body.
        // Each counts as a failure, which moves Attempt to 3.
        return ++calls == 1 ? Response{200, kHandshakeAnswer, {}, {}}
                            : Response{200, "{nope", {{"Set-Cookie", "analyticsid=x"}}, {}};
    });
    service->Init(false, server.url(""), Sink());
    Run(1.0);
    ASSERT_TRUE(Until([&] { return !service->IsHandshaking; }));
    EXPECT_EQ(service->Attempt, 3);
    EXPECT_EQ(service->State, 1);
    // The cookie is taken from the second answer although its body cannot be parsed, so having a
    // cookie does not mean that the handshake succeeded.
    EXPECT_EQ(service->SessionCookie, "x") << "the cookie of a successful response is kept";
    EXPECT_FALSE(service->LastHandshake);
}

TEST_F(HttpServiceTest, UploadsWaitForTheCookieAndGoOneAtATime) {
    LoopbackHttpServer server([](const Request& r) {
        if (r.target == HttpService::kUploadPath)
            return Response{200, "stored", {}, std::chrono::milliseconds(200)};
        // Held back, so the handshake cannot end inside the post that started it (a loopback answer
        // can arrive before the runner's first poll).
        Response reply = HandshakeReply();
        reply.delay = std::chrono::milliseconds(200);
        return reply;
    });
    // Sets the address without calling Init, so the post itself has to start the handshake.
    service->BaseUrl = server.url("");
    // Both callbacks raise the same counter, so zero shows that neither of them ran.
    int calls = 0;
    service->PostJson(
        "[]", [&](const std::string&) { ++calls; }, [&](const std::string&) { ++calls; });
    EXPECT_TRUE(service->IsHandshaking) << "before a cookie a post only starts a handshake";
    ASSERT_TRUE(Until([&] { return !service->IsHandshaking; }));
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(service->SessionCookie, "v123");

    std::string answer;
    service->PostJson(R"([{"e":1}])", [&](const std::string& text) { answer = text; }, nullptr);
    // The server holds the first upload for 200 ms, so this post finds it still in flight.
    service->PostJson(R"([{"e":2}])", [&](const std::string&) { ++calls; },
                      [&](const std::string&) { ++calls; });
    ASSERT_TRUE(Until([&] { return !service->IsUploading; }));
    EXPECT_EQ(answer, "stored");
    EXPECT_EQ(calls, 0) << "a post during an upload calls nothing";
    const auto requests = server.requests();
    // One handshake and one upload: the early "[]" post and the second post were dropped, not
    // queued for later.
    ASSERT_EQ(requests.size(), 2u);
    const Request& upload = requests[1];
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.body, R"([{"e":1}])");
    EXPECT_EQ(upload.headers.at("content-type"), HttpService::kContentType);
    EXPECT_EQ(upload.headers.at("cookie"), "analyticsid=v123");
    EXPECT_EQ(upload.headers.at("x-analytics-session"), "sk-secret");
    EXPECT_EQ(upload.headers.at("x-analytics-client"), HttpService::kClientValue);
}

TEST_F(HttpServiceTest, ALowerCaseMethodIsSentInUpperCase) {
    LoopbackHttpServer server([](const Request&) { return Response{200, "ok", {}, {}}; });
    service->SessionCookie = "set";
    std::string answer;
    service->SendRequest(
        server.url("/x"), [&](const std::string& text) { answer = text; }, nullptr, "put", nullptr, nullptr);
    // Waits for a non-empty text, so the server's body must not be empty here.
    ASSERT_TRUE(Until([&] { return !answer.empty(); }));
    EXPECT_EQ(server.requests().at(0).method, "PUT");
}

class HttpServiceStatusTest : public HttpServiceTest, public ::testing::WithParamInterface<int> {};

TEST_P(HttpServiceStatusTest, TheErrorTextCarriesTheStatusAtIndex53) {
    const int status = GetParam();
    LoopbackHttpServer server([&](const Request&) { return Response{status, "body", {}, {}}; });
    std::string error;
    service->SendRequest(
        server.url("/x"), nullptr, [&](const std::string& text) { error = text; }, "GET", nullptr, nullptr);
    ASSERT_TRUE(Until([&] { return !error.empty(); }));
    // The text must go on past the three status digits. The status is read at a fixed position, so
    // a change to the length of the text before it would break whoever cuts it out there.
    ASSERT_GT(error.size(), WebRequestRunner::kStatusIndex + 3);
    EXPECT_EQ(error.substr(WebRequestRunner::kStatusIndex, 3), std::to_string(status)) << error;
    EXPECT_TRUE(error.starts_with(WebRequestRunner::kErrorPrefix));
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpServiceStatusTest, ::testing::Values(400, 500, 502, 503, 504));

// The server's delay is in real time, but the timeout runs on the manual clock: at 0.5 s a frame,
// 20 frames reach ten seconds after a few milliseconds of sleeping.
TEST_F(HttpServiceTest, AServerThatNeverAnswersIsAbortedAfterTenSeconds) {
    LoopbackHttpServer server([](const Request&) {
        return Response{200, "late", {}, std::chrono::seconds(60)};
    });
    std::string error;
    service->SendRequest(
        server.url("/x"), nullptr, [&](const std::string& text) { error = text; }, "GET", nullptr, nullptr);
    const double sent = platform::Time::realtimeSinceStartup();
    // The bound of 20 simulated seconds ends the loop if no abort comes, so the test fails instead
    // of hanging.
    while (error.empty() && platform::Time::realtimeSinceStartup() - sent < 20.0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        tick(1, 0.5f);
    }
    ASSERT_FALSE(error.empty());
    EXPECT_DOUBLE_EQ(platform::Time::realtimeSinceStartup() - sent, 10.0);
    EXPECT_NE(error.find(platform::net::WebException::kAborted), std::string::npos) << error;
}

}  // namespace
