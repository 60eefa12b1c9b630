// Web requests through the libcurl transport against a loopback server.
#include "platform/net/web_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "loopback_http_server.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/behaviour.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::net {
namespace {

using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

// Waits (bounded) for the transfer to end.
bool Finish(const WebRequest& request) {
    // The bound is far above the slowest reply, 2.5 s, so a hang fails the test instead of
    // blocking it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.isDone() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return request.isDone();
}

// Gives fixed replies for a few targets and echoes the rest, so a test can read from the body what
// reached the server: a GET of /hello?x=1 yields "GET /hello?x=1 []". The braces hold status,
// body, headers and delay.
Response Echo(const Request& r) {
    Response response;
    if (r.target == "/missing") return {404, "no such thing", {}, {}};
    if (r.target == "/slow") return {200, "late", {}, std::chrono::milliseconds(2500)};
    if (r.target == "/big") return {200, std::string(4096, 'x'), {}, {}};
    // The new target, /here, has no case of its own and falls through to the echo with status 200.
    if (r.target == "/moved") return {302, "", {{"Location", "/here"}}, {}};
    if (r.target == "/away") return {302, "", {{"Location", "file:///etc/hostname"}}, {}};
    response.body = r.method + " " + r.target + " [" + r.body + "]";
    response.headers.push_back({"X-Reply", "yes"});
    return response;
}

TEST(WebRequestTest, AGetReturnsTheBodyCodeAndHeaders) {
    LoopbackHttpServer server(Echo);
    WebRequest request(server.url("/hello?x=1"));
    request.SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_FALSE(request.isNetworkError()) << request.error();
    EXPECT_FALSE(request.isHttpError());
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.text(), "GET /hello?x=1 []");
    // Header names are matched without regard to case: the server sends X-Reply.
    EXPECT_EQ(request.GetResponseHeader("x-reply").value_or(""), "yes");
    EXPECT_FLOAT_EQ(request.downloadProgress(), 1.0f);
}

TEST(WebRequestTest, APostCarriesItsBytesAndHeaders) {
    LoopbackHttpServer server(Echo);
    WebRequest request(server.url("/api"), WebRequest::kPost);
    const std::string body = R"({"a":1})";
    request.setUploadData({body.begin(), body.end()});
    request.SetRequestHeader("Content-Type", "application/json");
    request.SetRequestHeader("X-Session", "first");
    request.SetRequestHeader("x-session", "second");
    request.SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.text(), "POST /api [{\"a\":1}]");
    const Request seen = server.requests().at(0);
    // The server's record keeps header names in lower case, so look them up that way.
    EXPECT_EQ(seen.headers.at("content-type"), "application/json");
    // The two names differ only in case and count as one header; the later value wins.
    EXPECT_EQ(seen.headers.at("x-session"), "second") << "a header set twice is replaced";
    // libcurl can add an Expect header to a POST by itself; none may arrive here.
    EXPECT_EQ(seen.headers.count("expect"), 0u);
}

// The timeout is in seconds. A maxBytes of 0 leaves the request's own limit alone, and code is the
// status expected at the end, 0 for a network error.
struct FailureCase {
    const char* name;
    const char* path;
    int timeout;
    std::size_t maxBytes;
    bool networkError;
    long code;
};

class WebRequestFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WebRequestFailures, EachEndsAsItShould) {
    LoopbackHttpServer server(Echo);
    const FailureCase& c = GetParam();
    WebRequest request(server.url(c.path));
    request.setTimeout(c.timeout);
    if (c.maxBytes) request.setMaxResponseBytes(c.maxBytes);
    request.SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.isNetworkError(), c.networkError) << request.error();
    // A transfer is never both kinds of failure: 404 gives true, 200 gives false, and a network
    // error gives false whatever the server sent.
    EXPECT_EQ(request.isHttpError(), !c.networkError && c.code >= 400);
    EXPECT_EQ(request.responseCode(), c.code);
    if (c.networkError) {
        EXPECT_FALSE(request.error().empty());
        EXPECT_TRUE(request.data().empty());
    }
}

// /slow waits 2.5 s against a timeout of 1 s, and /big sends 4096 bytes against a limit of 1000.
// For /big and /away the server did answer, yet the code ends as 0 because the transfer counts as
// a network error.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestFailures,
    ::testing::Values(FailureCase{"NotFound", "/missing", 0, 0, false, 404},
                      FailureCase{"TimedOut", "/slow", 1, 0, true, 0},
                      FailureCase{"TooLarge", "/big", 0, 1000, true, 0},
                      FailureCase{"RedirectFollowed", "/moved", 0, 0, false, 200},
                      FailureCase{"RedirectToAFileRefused", "/away", 0, 0, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebRequestTest, OnlyWebSchemesAreSpoken) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        WebRequest request(url);
        request.SendWebRequest();
        ASSERT_TRUE(Finish(request));
        EXPECT_TRUE(request.isNetworkError()) << url;
    }
}

TEST(WebRequestTest, NoServerIsANetworkError) {
    int port = 0;
    {
        // The server lives only in this block; its destruction leaves a port where nobody listens.
        LoopbackHttpServer gone(Echo);
        port = gone.port();
    }
    WebRequest request("http://127.0.0.1:" + std::to_string(port) + "/");
    request.SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request.isNetworkError());
}

TEST(WebRequestTest, AbortEndsARequestInFlight) {
    LoopbackHttpServer server(Echo);
    WebRequest request(server.url("/slow"));
    request.SendWebRequest();
    // Gives the transfer time to get under way, while the server still holds the reply back.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    request.Abort();
    ASSERT_TRUE(Finish(request));
    // Left alone, the reply would come about 2500 - 100 = 2400 ms after the start, so ending
    // within 2 s shows that Abort did it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(request.error(), "Request aborted");
}

TEST(WebRequestTest, HeadersWithLineBreaksAreRefused) {
    testing::LogCapture log;
    WebRequest request("http://127.0.0.1/");
    request.SetRequestHeader("X-A", "one\r\nX-Injected: two");
    request.SetRequestHeader("X-B\n", "v");
    // A line break in the value or in the name drops the whole header, with one logged error each,
    // rather than storing a trimmed version.
    EXPECT_TRUE(request.requestHeaders().empty());
    EXPECT_EQ(log.count(LogType::Error), 2u);
}

TEST(WebRequestTest, ARequestIsSentOnce) {
    LoopbackHttpServer server(Echo);
    testing::LogCapture log;
    WebRequest request(server.url("/once"));
    request.SendWebRequest();
    request.SendWebRequest();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(log.count(LogType::Error), 1u);
    // The second call logs an error and sends nothing, so the server sees a single request.
    EXPECT_EQ(server.requests().size(), 1u);
}

class Fetcher : public Behaviour {
public:
    std::string url;
    std::string got;
    Routine Fetch() {
        // The request is a local of the coroutine, whose frame keeps it alive across the co_await;
        // text() can therefore be read after resuming.
        WebRequest request(url);
        co_await request.SendWebRequest();
        got = request.text();
    }
};

class WebRequestRuntimeTest : public testing::RuntimeTest {};

TEST_F(WebRequestRuntimeTest, ACoroutineResumesInTheFrameAfterTheTransferEnds) {
    LoopbackHttpServer server(Echo);
    Ref<Fetcher> fetcher = GameObject::Create("F")->AddComponent<Fetcher>();
    fetcher->url = server.url("/co");
    fetcher->StartCoroutine(fetcher->Fetch());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The coroutine resumes only inside tick, so the loop must keep ticking. An empty got means
    // still waiting, which works because the echo is never empty.
    while (fetcher->got.empty() && std::chrono::steady_clock::now() < until) {
        tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(fetcher->got, "GET /co []");
}

}  // namespace
}  // namespace platform::net
