// The custom-backend web client over real sockets (loopback server) and in process ("local:" routes).
#include "game/backend/transport/web_request_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "loopback_http_server.h"
#include "platform/backend/local_web_routes.h"
#include "platform/core/game_object.h"
#include "platform/net/local_http_router.h"
#include "tests/game/backend/tick_until.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::net::HttpResult;
using platform::net::LocalHttpRouter;
using platform::testing::LogCapture;
using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

using Envelope = ApiEnvelope<nlohmann::ordered_json>;

// Writes into the same list as the response callbacks of the fixture, which makes the order
// between applying an update and calling a handler visible. It holds only a reference, so the list
// has to outlive it.
class RecordingUpdateHandler : public IPlayerUpdateHandler {
public:
    explicit RecordingUpdateHandler(std::vector<std::string>& order) : order_(order) {}
    void ApplyUpdate(const PlayerUpdateRecord* update) override {
        std::string text = "update";
        // The update may be null or carry no wallet part; either way a plain "update" is recorded.
        // A wallet of GO 5 becomes "update GO=5".
        if (update && update->walletUpdate) {
            for (const auto& [code, amount] : *update->walletUpdate)
                text += " " + code + "=" + std::to_string(amount);
        }
        order_.push_back(text);
    }

private:
    std::vector<std::string>& order_;
};

class WebRequestClientTest : public platform::testing::RuntimeTest {
protected:
    WebRequestClientTest() : handler(order) {
        object = platform::GameObject::Create("Backend");
        client = object->AddComponent<WebRequestClient>().get();
    }
    // The router is shared by the whole process, so routes left behind would answer requests of
    // later tests.
    ~WebRequestClientTest() override { LocalHttpRouter::Instance().Clear(); }

    // Responses are delivered while the runtime ticks, so waiting has to drive it. The result
    // needs an assertion, since false means the condition was never met.
    bool TickUntil(const std::function<bool()>& condition) {
        return ::TickUntil([this] { tick(); }, condition);
    }

    // Sends a GET of the envelope and records what reaches the handlers.
    void Get(const std::string& path, bool withSession = false,
             WebRequestClient::TransportErrorHandler retry = {}, const nlohmann::ordered_json& body = nullptr,
             const HttpMethod& method = HttpMethod::GET) {
        client->Send<Envelope>(
            method, path, {}, body, std::move(retry),
            [this](const WebResponse<Envelope>& r) {
                order.push_back("success " + std::to_string(r.ResponseCode));
                ++outcomes;
            },
            [this](const WebResponse<>& r) {
                order.push_back("error " + std::to_string(r.ResponseCode) + " " + r.Text);
                ++outcomes;
            },
            withSession);
    }

    // Declared before handler, which refers to it, so it is destroyed after handler.
    std::vector<std::string> order;
    RecordingUpdateHandler handler;
    platform::Ref<platform::GameObject> object;
    WebRequestClient* client = nullptr;
    // Raised by the success and the error handler alike. A transport error without a retry reaches
    // neither, so a test of that case cannot wait on this counter.
    int outcomes = 0;
};

struct StatusCase {
    long code;
    bool success;
};

class WebRequestClientStatusTest : public WebRequestClientTest,
                                   public ::testing::WithParamInterface<StatusCase> {};

TEST_P(WebRequestClientStatusTest, TheStatusChoosesTheHandler) {
    const StatusCase c = GetParam();
    LocalHttpRouter::Instance().Add("GET", "/status", [c](const auto&) {
        // The same body, wallet update included, is sent with every status, so the status alone
        // decides whether the update is applied.
        return LocalHttpRouter::Reply(c.code, R"({"response":{"n":1},"auxiliar":{"walletUpdate":{"GO":5}}})");
    });
    client->Configure("local:", &handler);
    // The path lacks its leading slash while the route has one, so the request only arrives if the
    // client adds the separator.
    Get("status");
    ASSERT_TRUE(TickUntil([&] { return outcomes == 1; }));
    if (c.success) {
        EXPECT_EQ(order, (std::vector<std::string>{"update GO=5", "success " + std::to_string(c.code)}))
            << "the update part is applied before the success handler";
    } else {
        // A single entry also means that no "update" was recorded: the update part of a refused
        // response is ignored even though it is well formed.
        ASSERT_EQ(order.size(), 1u);
        EXPECT_TRUE(order[0].starts_with("error " + std::to_string(c.code))) << order[0];
    }
}

// Accepted are the codes from 200 to 399. The pairs 199/200 and 399/400 pin both edges, so
// redirect codes count as success here.
INSTANTIATE_TEST_SUITE_P(Codes, WebRequestClientStatusTest,
                         ::testing::Values(StatusCase{199, false}, StatusCase{400, false},
                                           StatusCase{401, false}, StatusCase{500, false},
                                           StatusCase{200, true}, StatusCase{204, true},
                                           StatusCase{399, true}));

TEST_F(WebRequestClientTest, AnAcceptedStatusWithABodyThatIsNotAnEnvelopeReachesTheErrorHandler) {
    LocalHttpRouter::Instance().Add("GET", "/broken",
                                    [](const auto&) { return LocalHttpRouter::Reply(200, "<html>"); });
    // "[1]" is valid JSON but not an object, so this covers a different failure from the text that
    // does not parse at all.
    LocalHttpRouter::Instance().Add("GET", "/array",
                                    [](const auto&) { return LocalHttpRouter::Reply(200, "[1]"); });
    client->Configure("local:", &handler);
    const LogCapture log;
    Get("/broken");
    Get("/array");
    ASSERT_TRUE(TickUntil([&] { return outcomes == 2; }));
    // The error handler gets the real status, 200, and the raw text. Code in that handler
    // therefore cannot assume a status of 400 or more.
    EXPECT_EQ(order, (std::vector<std::string>{"error 200 <html>", "error 200 [1]"}));
    EXPECT_EQ(log.count(platform::LogType::Error), 2u);
}

TEST_F(WebRequestClientTest, PathsGetTheSeparatorOnlyWhenTheyLackIt) {
    client->Configure("http://example.test/api", nullptr);
    EXPECT_EQ(client->UrlFor("items"), "http://example.test/api/items");
    EXPECT_EQ(client->UrlFor("/items"), "http://example.test/api/items");
}

TEST_F(WebRequestClientTest, OverSocketsTheBodyContentHeaderAndSessionHeaderAreSent) {
    LoopbackHttpServer server([](const Request&) { return Response{200, R"({"response":null})", {}, {}}; });
    client->Configure(server.url(""), &handler);
    client->SessionKey = "k-1";
    Get("/with", true, {}, {{"a", 1}}, HttpMethod::PUT);
    Get("/without", false);
    ASSERT_TRUE(TickUntil([&] { return outcomes == 2; }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Both requests are under way at once and may reach the server in either order, so they are
    // told apart by target and not by position.
    const Request& with = requests[0].target == "/with" ? requests[0] : requests[1];
    const Request& without = requests[0].target == "/with" ? requests[1] : requests[0];
    EXPECT_EQ(with.method, "PUT");
    EXPECT_EQ(with.body, R"({"a":1})");
    EXPECT_EQ(with.headers.at("content-type"), WebRequestClient::kContentType);
    EXPECT_EQ(with.headers.at("x-session-key"), "k-1");
    // The key is set on the client for both requests, yet it is sent only where the call asked for
    // the session.
    EXPECT_EQ(without.headers.count("x-session-key"), 0u);
    EXPECT_EQ(without.headers.count("content-type"), 0u) << "no body, no content header";
}

TEST_F(WebRequestClientTest, ATransportErrorWithAPolicyResendsAnIdenticalCopy) {
    int answered = 0;
    LoopbackHttpServer server([&](const Request&) {
        Response r{200, R"({"response":{}})", {}, {}};
        // The postfix increment compares the old count: the first request sees 0 and is dropped,
        // the second sees 1 and is answered.
        r.drop = answered++ == 0;
        return r;
    });
    client->Configure(server.url(""), &handler);
    client->SessionKey = "secret-key";
    int retries = 0;
    Get(
        "/retry", true,
        [&](WebRequestClient::RetryAction retry) {
            ++retries;
            // Running the action at once, inside the handler, is allowed and sends the request
            // again.
            retry();
        },
        {{"x", "y"}}, HttpMethod::POST);
    ASSERT_TRUE(TickUntil([&] { return outcomes == 1; }));
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(order.back(), "success 200");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The dropped request was still recorded by the server, so both copies can be compared. Body
    // and headers must survive the first send, or the second would go out without them.
    for (const Request& r : requests) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/retry");
        EXPECT_EQ(r.body, R"({"x":"y"})");
        EXPECT_EQ(r.headers.at("content-type"), WebRequestClient::kContentType);
        EXPECT_EQ(r.headers.at("x-session-key"), "secret-key");
    }
}

TEST_F(WebRequestClientTest, ATransportErrorWithoutAPolicyLogsOneErrorAndCallsNothing) {
    LoopbackHttpServer server([](const Request&) {
        Response r;
        r.drop = true;
        return r;
    });
    client->Configure(server.url(""), &handler);
    client->SessionKey = "secret-key";
    const LogCapture log;
    Get("/lost", true);
    // The log is the only sign that the request has failed, because neither handler runs.
    ASSERT_TRUE(TickUntil([&] { return log.count(platform::LogType::Error) > 0; }));
    // The extra ticks give a second log entry or a late callback the chance to show up before the
    // counts are checked.
    tick(3);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_EQ(outcomes, 0);
    EXPECT_FALSE(log.contains("secret-key"));
}

TEST_F(WebRequestClientTest, AuthenticationStoresTheKeyOnlyOnSuccessAndAlwaysCompletes) {
    std::string answer = R"({"response":{"sessionKey":"s-42"}})";
    // The server reads status and answer by reference, so the test can switch from failure to
    // success between requests. The failing answer also contains a session key, which the client
    // must not take.
    int status = 500;
    LoopbackHttpServer server([&](const Request&) { return Response{status, answer, {}, {}}; });
    client->Configure(server.url(""), &handler);
    const LogCapture log;
    int completions = 0;
    const auto noRetry = [](WebRequestClient::RetryAction) {};
    client->Authenticate(
        "player-1", [&] { ++completions; }, noRetry);
    // Completion arrives after a 500 as well, so a caller has to look at SessionKey to learn
    // whether it is authenticated.
    ASSERT_TRUE(TickUntil([&] { return completions == 1; }));
    EXPECT_FALSE(client->SessionKey.has_value());

    status = 200;
    client->Authenticate(
        "player-1", [&] { ++completions; }, noRetry);
    ASSERT_TRUE(TickUntil([&] { return completions == 2; }));
    EXPECT_EQ(client->SessionKey.value_or(""), "s-42");
    EXPECT_EQ(server.requests().at(1).body, R"({"key":"player-1"})");
    // The authentication request itself carries no session header.
    EXPECT_EQ(server.requests().at(1).headers.count("x-session-key"), 0u);

    Get("/later", true);
    ASSERT_TRUE(TickUntil([&] { return outcomes == 1; }));
    // This is the third request overall, and it shows that the stored key is used by later calls
    // without further set-up.
    EXPECT_EQ(server.requests().at(2).headers.at("x-session-key"), "s-42");
    EXPECT_FALSE(log.contains("s-42")) << "the session key is never logged";
    // Missing callbacks are refused by an exception at the call, not later when an answer arrives.
    EXPECT_THROW(client->Authenticate("p", nullptr, nullptr), std::invalid_argument);
}

TEST_F(WebRequestClientTest, ALocalBaseUrlAuthenticatesAgainstTheLocalBackend) {
    // The route has to be installed under the path the client authenticates against before the
    // call, since "local:" requests are answered by the in-process router.
    platform::backend::LocalWebRoutes::Install(WebRequestClient::kAuthenticatePath);
    client->Configure("local:", &handler);
    bool done = false;
    client->Authenticate(
        "player-1", [&] { done = true; }, [](WebRequestClient::RetryAction) {});
    ASSERT_TRUE(TickUntil([&] { return done; }));
    const std::string first = client->SessionKey.value_or("");
    // A key is 128 random bits, never a count another client could guess.
    EXPECT_EQ(first.size(), 32u);
    // 32 digits of 4 bits each make up the 128 bits; only lower-case hexadecimal is accepted.
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    // Reset before the second call, or the wait below would end at once on the old value and
    // compare the first key with itself.
    done = false;
    client->Authenticate(
        "player-1", [&] { done = true; }, [](WebRequestClient::RetryAction) {});
    ASSERT_TRUE(TickUntil([&] { return done; }));
    // Authenticating the same player again replaces the key, so a key must not be treated as fixed
    // per player.
    EXPECT_NE(client->SessionKey.value_or(""), first);
}

}  // namespace
