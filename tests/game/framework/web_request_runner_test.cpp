// The web request runner over the loopback server: the watchdog, completions on worker threads, the
// classification of errors and the flow-step form.
#include "game/framework/web_request_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "game/framework/flow_step.h"
#include "loopback_http_server.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/tick_until.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

// Coroutines are started on a behaviour, so the tests need one to attach them to; this one adds
// nothing of its own.
class Host : public platform::Behaviour {};

// Left out, the delay is a zero duration and the server answers at once.
Response Answer(int status, std::string body, std::chrono::milliseconds delay = {}) {
    Response response;
    response.status = status;
    response.body = std::move(body);
    response.delay = delay;
    return response;
}

// The member initialisers run after the RuntimeTest constructor, so the runtime already exists
// when the host object is created.
class WebRequestRunnerTest : public platform::testing::RuntimeTest {
protected:
    // Runs the routine to its end, frames of 0 s with real time between them; the frames it took.
    int RunToEnd(platform::Routine routine) {
        // The coroutine below holds a reference to this flag, so the flag has to stay alive until
        // the routine has ended.
        bool done = false;
        int frames = 0;
        // The lambda captures nothing on purpose: the closure is a temporary that dies with this
        // statement, while the coroutine lives on over later frames. Its parameters are kept in
        // the coroutine frame, so the moved routine stays valid there.
        host->StartCoroutine([](platform::Routine inner, bool& flag) -> platform::Routine {
            co_await std::move(inner);
            flag = true;
        }(std::move(routine), done));
        // Frames of zero length leave the runtime's clock where it is. However long the real
        // transfer takes, waiting here cannot bring the watchdog nearer.
        EXPECT_TRUE(TickUntil(
            [&] {
                ++frames;
                tick(1, 0.0f);
            },
            [&] { return done; }));
        return frames;
    }

    platform::Ref<Host> host = platform::GameObject::Create("Host")->AddComponent<Host>();
    platform::testing::LogCapture log;
};

TEST_F(WebRequestRunnerTest, ASilentServerIsAbortedByTheWatchdog) {
    // Thirty seconds lie far beyond the simulated wait, so an end to the routine must come from
    // the abort and not from an answer.
    LoopbackHttpServer server([](const Request&) { return Answer(200, "late", std::chrono::seconds(30)); });
    WebRequestRunner runner;
    const std::string address = server.url("/silent");
    auto request = runner.CreateRequest(address);
    bool done = false;
    host->StartCoroutine([](WebRequestRunner& r, std::shared_ptr<platform::net::HttpWebRequest> q,
                            bool& flag) -> platform::Routine {
        co_await r.ResponseRoutine(std::move(q));
        flag = true;
    }(runner, request, done));
    // 39 frames of 0.25 s make 9.75 s, and the routine must still be waiting at that point.
    tick(39);  // 9.75 s of the runtime's real-time clock
    EXPECT_FALSE(done);
    // The abort may complete on another thread, so the test ticks until the flag is set instead of
    // expecting the end in a fixed frame.
    EXPECT_TRUE(TickUntil([&] { tick(1); }, [&] { return done; }));
    // An assertion and not an expectation, because the next check dereferences the error.
    ASSERT_TRUE(runner.get_State()->Error);
    EXPECT_TRUE(runner.get_State()->Error->starts_with(WebRequestRunner::kErrorPrefix))
        << *runner.get_State()->Error;
    EXPECT_EQ(runner.get_State()->Response, nullptr);
    EXPECT_TRUE(runner.get_ResponseFinished());
    // The address and the join text must stand directly next to each other in one logged text.
    EXPECT_TRUE(log.contains(address + WebRequestRunner::kLogJoin));
}

TEST_F(WebRequestRunnerTest, AQuickAnswerEndsWithinAFrameAndTheLaterWatchdogDoesNothing) {
    LoopbackHttpServer server(
        [](const Request&) { return Answer(200, "ok", std::chrono::milliseconds(50)); });
    WebRequestRunner runner;
    auto request = runner.CreateRequest(server.url("/quick"));
    bool done = false;
    host->StartCoroutine([](WebRequestRunner& r, std::shared_ptr<platform::net::HttpWebRequest> q,
                            bool& flag) -> platform::Routine {
        co_await r.ResponseRoutine(std::move(q));
        flag = true;
    }(runner, request, done));
    // The completion arrives between frames; the next frame ends the routine.
    ASSERT_TRUE(TickUntil([] {}, [&] { return runner.get_State()->IsCompleted(); }));
    // The wait above runs no frames, so the state was completed without the frame loop. The
    // coroutine itself resumes only in a frame, hence this single one of zero length.
    tick(1, 0.0f);
    EXPECT_TRUE(done);
    // 50 frames of 0.25 s are 12.5 s, beyond the 9.75 s at which the silent request was still
    // pending. A watchdog that ignored the completion would now set an error on a finished
    // request.
    tick(50);  // past the watchdog's time
    EXPECT_FALSE(runner.get_State()->Error);
    ASSERT_NE(runner.get_State()->Response, nullptr);
    EXPECT_EQ(runner.get_State()->Response->ReadToEnd(), "ok");
}

TEST_F(WebRequestRunnerTest, TheRoutineEndsInTheFrameItSeesTheCompletion) {
    LoopbackHttpServer server([](const Request&) { return Answer(200, "ok"); });
    WebRequestRunner runner;
    auto request = runner.CreateRequest(server.url("/"));
    // The transfer runs on its own thread, so its answer may already be in at the first poll: the
    // routine then ends before any frame, and no frame count is promised.
    RunToEnd(runner.ResponseRoutine(request));
    EXPECT_TRUE(runner.get_State()->IsCompleted());
    EXPECT_FALSE(runner.get_State()->Error);
    // CreateRequest sets the method; sending the request leaves it unchanged.
    EXPECT_EQ(request->Method(), WebRequestRunner::kMethod);
}

// CheckResult: a soft marker sets SoftFailure without an error line; another error logs one.
TEST_F(WebRequestRunnerTest, CheckResultClassifiesTheError) {
    // One status with the outcome expected of it: whether SoftFailure is set and whether exactly
    // one error line is logged.
    struct Case {
        int status;
        bool soft;
        bool errorLine;
    };
    // 503 and 429 are soft and log no error line, 404 is not soft and logs one, and 200 gives
    // neither.
    const Case cases[] = {{200, false, false}, {503, true, false}, {429, true, false}, {404, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        LoopbackHttpServer server([&](const Request&) { return Answer(c.status, "body"); });
        WebRequestRunner runner;
        // The capture belongs to the fixture and spans the whole loop, so lines of an earlier
        // status would otherwise enter this count.
        log.clear();
        RunToEnd(runner.GetRoutine(server.url("/status")));
        // Classified tells that the check has run, not that something failed: it is set for 200 as
        // well.
        EXPECT_TRUE(runner.get_Classified());
        EXPECT_EQ(runner.get_SoftFailure(), c.soft);
        // Lines of other log types are not counted, so this says nothing about a warning for a
        // soft failure.
        EXPECT_EQ(log.count(platform::LogType::Error), c.errorLine ? 1u : 0u);
    }
}

TEST_F(WebRequestRunnerTest, CreateRequestClearsTheClassificationAndRefusesARelativeAddress) {
    LoopbackHttpServer server([](const Request&) { return Answer(503, ""); });
    WebRequestRunner runner;
    RunToEnd(runner.GetRoutine(server.url("/")));
    // The reset below proves something only if the flag was set before.
    ASSERT_TRUE(runner.get_SoftFailure());
    // The returned request is dropped and not sent: creating it is enough to clear the earlier
    // outcome.
    runner.CreateRequest(server.url("/again"));
    EXPECT_FALSE(runner.get_SoftFailure());
    EXPECT_FALSE(runner.get_Classified());
    // The state is null after CreateRequest, which is why the other tests read it only once a
    // routine has been started.
    EXPECT_EQ(runner.get_State(), nullptr);
    // The exception comes straight from the call, before there is a routine to run.
    EXPECT_THROW(runner.CreateRequest("no address"), std::invalid_argument);
}

TEST_F(WebRequestRunnerTest, SendBodyWithoutABodyWritesNothing) {
    LoopbackHttpServer server([](const Request&) { return Answer(200, ""); });
    WebRequestRunner runner;
    auto request = runner.CreateRequest(server.url("/upload"));
    request->SetMethod("POST");
    // An empty body must end the routine without an error and without opening a request stream.
    RunToEnd(runner.SendBodyRoutine(request, {}));
    EXPECT_FALSE(runner.get_State()->Error);
    EXPECT_EQ(runner.get_State()->RequestStream, nullptr);
    // The same request goes on to the response step, and both steps together must reach the server
    // as a single request.
    RunToEnd(runner.ResponseRoutine(request));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].body, "");
}

TEST_F(WebRequestRunnerTest, GetStepsRunTheRequestAsAChain) {
    LoopbackHttpServer server([](const Request&) { return Answer(200, "chained"); });
    WebRequestRunner runner;
    FlowStep chain;
    runner.AddGetSteps(chain, server.url("/chain"));
    // The chain is driven by its own Update calls in steps of 0.02, without the host or a
    // coroutine.
    ASSERT_TRUE(TickUntil([&] { chain.Update(0.02); }, [&] { return chain.get_IsDone(); }));
    // Classification is part of the chain, so it is finished by the time the chain reports itself
    // done.
    EXPECT_TRUE(runner.get_Classified());
    ASSERT_NE(runner.get_State()->Response, nullptr);
    EXPECT_EQ(runner.get_State()->Response->ReadToEnd(), "chained");
}

}  // namespace
