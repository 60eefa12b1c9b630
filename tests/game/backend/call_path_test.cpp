/*
 * Sends cloud script calls through CloudScriptCaller to the test backend and checks which callback
 * gets the outcome, in what order, and which request events surround it. A call goes from an
 * ApiMessage through the caller to a backend function, and the reply comes back on a later tick as
 * a typed payload or an ApiError. The echo function returns its parameter, so a test writes the
 * reply it wants as the parameter, or tells the backend beforehand to fail or to answer raw text.
 * The in-flight count, the deferred calls and the limiters are static state of
 * PlayFabRequestManager, read after a call to see that nothing is left occupied.
 */
#include <gtest/gtest.h>

#include "game/backend/transport/api_message.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/player_update_event.h"
#include "platform/core/time.h"
#include "tests/game/backend/backend_test_fixture.h"

namespace {

using nlohmann::ordered_json;
using platform::backend::CloudScriptContext;

struct Payload {
    int v = 0;
};
// Found by the JSON library through the type's namespace. A missing v or one that is not a number
// throws here, and two of the broken replies below depend on that.
void from_json(const ordered_json& json, Payload& payload) {
    payload.v = json.at("v").get<int>();
}

class CallPathTest : public BackendTest {
protected:
    CallPathTest() {
        backend->Functions().Add("echo", [](CloudScriptContext&, const ordered_json& p) { return p; });
    }
    // The echo function answers its parameter, so the parameter is the reply.
    void SendTyped(const ordered_json& reply, RetryPolicy retry = nullptr) {
        // The payload is read from the reply's response member; an auxiliar member beside it
        // carries the player update.
        caller.Send<Payload>(
            ApiMessage("echo", reply),
            [this](const Payload* p) {
                // The pointer is null when the function's whole result was null, so it is tested
                // before v is read.
                order.push_back(p ? "success " + std::to_string(p->v) : "success null");
            },
            [this](const ApiError& e) {
                // The error is kept whole in errors, while order gets only a marker, so one list
                // shows the sequence of all callbacks.
                errors.push_back(e);
                order.push_back("error");
            },
            std::move(retry));
    }
    CloudScriptCaller caller;
    std::vector<std::string> order;
    std::vector<ApiError> errors;
};

struct RevisionCase {
    int revision;
    int ran;
};
class RevisionTest : public CallPathTest, public ::testing::WithParamInterface<RevisionCase> {};

// Revisions 0 and -1 both run as 3, the live one here, while 1 runs as asked.
TEST_P(RevisionTest, ZeroOrLessRunsTheLiveRevision) {
    caller.set_Revision(GetParam().revision);
    // All three callbacks may be null. The call is in the backend's log as soon as Send returns,
    // so no tick is needed.
    caller.Send(ApiMessage("echo", nullptr), nullptr, nullptr, nullptr);
    ASSERT_EQ(backend->CallLog().size(), 1u);
    EXPECT_EQ(backend->CallLog()[0].Revision, GetParam().ran);
}
INSTANTIATE_TEST_SUITE_P(Revisions, RevisionTest,
                         ::testing::Values(RevisionCase{0, 3}, RevisionCase{-1, 3}, RevisionCase{1, 1}));

// An empty message and one holding an int are refused inside Send, before a started event and
// before the backend is reached. That is why the error is there without a tick.
TEST_F(CallPathTest, AMissingOrWrongMessageFailsAtOnceWithoutEvents) {
    for (const std::any& message : {std::any{}, std::any{42}}) {
        std::optional<ApiError> error;
        caller.Send(
            message, nullptr, [&](const ApiError& e) { error = e; }, nullptr);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->get_Code(), 200);
        EXPECT_EQ(error->get_Message(), CloudScriptCaller::kNotAMessage);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(backend->CallLog().empty());
}

TEST_F(CallPathTest, AScriptErrorReachesOnlyTheErrorCallbackWithTheTrace) {
    // The three texts are the error's name, its message and its trace; the trace is what the
    // caller gets to read.
    backend->ScriptErrorNext("echo", {"JavascriptException", "bad", "Error: bad\n    at echo (main.js:3)"});
    SendTyped(ordered_json{{"response", {{"v", 1}}}});
    tick();
    EXPECT_EQ(order, std::vector<std::string>{"error"});
    EXPECT_EQ(errors[0].get_Code(), 200);
    EXPECT_EQ(errors[0].get_Message(), "Error: bad\n    at echo (main.js:3)");
    // The finished event has no failed suffix, because the request itself went through and only
    // the script failed.
    EXPECT_EQ(events, (std::vector<std::string>{"started echo", "finished echo"}));
}

TEST_F(CallPathTest, ThePlayerUpdateIsBroadcastBeforeTheSuccessCallback) {
    // The caller is given a plain pointer, so this object has to live until the tick below has
    // delivered the reply.
    PlayerUpdateEvent updates;
    caller.set_UpdateHandler(&updates);
    MessageHub::AddListener<PlayerUpdateRecord>(
        PlayerUpdateEvent::EventName, [this](const PlayerUpdateRecord& r) {
            order.push_back("update C1=" + std::to_string(r.walletUpdate.value().at("C1")));
        });
    // Both parts come in one reply. The listener must note C1=5 before the success callback notes
    // 1, so that code run on success already finds the wallet updated.
    SendTyped(ordered_json::parse(R"({"response":{"v":1},"auxiliar":{"walletUpdate":{"C1":5}}})"));
    tick();
    EXPECT_EQ(order, (std::vector<std::string>{"update C1=5", "success 1"}));
    EXPECT_EQ(events, (std::vector<std::string>{"started echo", "finished echo"}));
}

// A null result has no record to apply, so the handler is not called at all, not even with a null
// record.
TEST_F(CallPathTest, ANullResultSucceedsAsNullWithoutTheUpdateHandler) {
    struct Counting : IPlayerUpdateHandler {
        int calls = 0;
        void ApplyUpdate(const PlayerUpdateRecord*) override { ++calls; }
    } handler;
    caller.set_UpdateHandler(&handler);
    SendTyped(nullptr);
    tick();
    EXPECT_EQ(order, std::vector<std::string>{"success null"});
    EXPECT_EQ(handler.calls, 0);

    // Without a handler a typed reply still arrives.
    caller.set_UpdateHandler(nullptr);
    order.clear();
    SendTyped(ordered_json{{"response", {{"v", 2}}}});
    tick(8);
    EXPECT_EQ(order, std::vector<std::string>{"success 2"});
}

struct BrokenReply {
    const char* name;
    const char* raw;
};
class BrokenReplyTest : public CallPathTest, public ::testing::WithParamInterface<BrokenReply> {};

// The raw answer replaces what echo would return, so the parameter sent does not matter. The
// message must name the function, as the code 200 alone tells nothing about which call broke.
TEST_P(BrokenReplyTest, ReachesTheErrorCallbackWithCode200) {
    backend->AnswerRawNext("echo", GetParam().raw);
    SendTyped(nullptr);
    tick();
    ASSERT_EQ(order, std::vector<std::string>{"error"});
    EXPECT_EQ(errors[0].get_Code(), 200);
    EXPECT_NE(errors[0].get_Message().find("echo"), std::string::npos);
}
// The replies break at different steps: parsing the text, the shape of the outermost value,
// turning response into a Payload, a wallet amount of 1e12 that is far beyond a 32-bit integer,
// and nesting that goes too deep.
INSTANTIATE_TEST_SUITE_P(
    Replies, BrokenReplyTest,
    ::testing::Values(BrokenReply{"NotJson", "{oops"}, BrokenReply{"NotAnObject", "[1,2]"},
                      BrokenReply{"PayloadOfAnotherType", R"({"response":{"v":"one"}})"},
                      BrokenReply{"PayloadLacksAMember", R"({"response":{}})"},
                      BrokenReply{"BadWallet",
                                  R"({"response":{"v":1},"auxiliar":{"walletUpdate":{"C1":1e12}}})"},
                      BrokenReply{"TooDeep",
                                  "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                                  "[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
                                  "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"}),
    [](const auto& info) { return std::string(info.param.name); });

// The 503 goes to the policy alone, and its retry puts the call into the deferred queue. Once the
// queue sends it again, the success arrives as usual, and the two sends share one started and one
// finished event.
TEST_F(CallPathTest, ATransportErrorGoesToThePolicyAndItsRetryResendsThroughTheQueue) {
    backend->FailNext("echo", 503, "Service Unavailable");
    std::vector<ApiError> seen;
    SendTyped(ordered_json{{"response", {{"v", 7}}}}, [&](const ApiError& e, std::function<void()> retry) {
        seen.push_back(e);
        retry();
        return false;  // whatever it answers, the error callback stays out of it
    });
    tick();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].get_Code(), 503);
    EXPECT_EQ(seen[0].get_Message(), "Service Unavailable");
    EXPECT_TRUE(order.empty());
    // While the call waits for its second sending it is queued but not in flight, so it blocks no
    // other call.
    EXPECT_EQ(PlayFabRequestManager::DeferredCalls().size(), 1u);
    EXPECT_EQ(PlayFabRequestManager::CloudScriptInFlight().Count(), 0);

    tick(4);  // the drain wakes at 1 s and re-sends
    // The failed attempt is logged as well, which makes two entries.
    EXPECT_EQ(backend->CallLog().size(), 2u);
    tick();
    EXPECT_EQ(order, std::vector<std::string>{"success 7"});
    EXPECT_EQ(events, (std::vector<std::string>{"started echo", "finished echo"}));
}

// With no policy the error callback gets the 503 itself. The finished event must still be raised,
// with the failed suffix, and the in-flight count must return to zero.
TEST_F(CallPathTest, WithoutAPolicyATransportErrorStillEndsTheRequestAndReachesTheCaller) {
    backend->FailNext("echo", 503, "Service Unavailable");
    SendTyped(ordered_json{{"response", {{"v", 7}}}});
    tick();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "started echo", std::string("finished echo") + BackendEvents::kFailedSuffix}));
    ASSERT_EQ(order, std::vector<std::string>{"error"});
    EXPECT_EQ(errors[0].get_Code(), 503);
    EXPECT_EQ(PlayFabRequestManager::CloudScriptInFlight().Count(), 0);
}

class BeforeLoginTest : public BackendTest {
protected:
    // Passing false leaves the player logged out, so a test can call first and log in later. Echo
    // is registered here again because this fixture does not derive from CallPathTest.
    BeforeLoginTest() : BackendTest(false) {
        backend->Functions().Add("echo", [](CloudScriptContext&, const ordered_json& p) { return p; });
    }
    CloudScriptCaller caller;
};

// The refusal goes to the error callback even though a policy is given, and both events are still
// raised as a pair.
TEST_F(BeforeLoginTest, ACallBeforeLoginFailsWith200AndLeavesTheSlotFree) {
    std::optional<ApiError> error;
    caller.Send(
        ApiMessage("echo", nullptr), nullptr, [&](const ApiError& e) { error = e; },
        [](const ApiError&, std::function<void()>) { return true; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->get_Code(), 200);
    EXPECT_EQ(events, (std::vector<std::string>{"started echo", "finished echo"}));
    EXPECT_EQ(PlayFabRequestManager::CloudScriptInFlight().Count(), 0);
    // The limiters are read through their text form. A refused call must not be counted, or it
    // would use up part of the allowance for real calls.
    EXPECT_NE(PlayFabRequestManager::CloudScriptLimiter().ToString().find("count 0,"), std::string::npos);
    EXPECT_NE(PlayFabRequestManager::GlobalLimiter().ToString().find("count 0,"), std::string::npos);
    EXPECT_TRUE(backend->CallLog().empty());

    LogIn();
    // The frame is noted just before the send. Finding the same number in the log shows that the
    // call ran at once and was not put off because of the refused one.
    const int frame = platform::Time::frameCount();
    caller.Send(ApiMessage("echo", nullptr), nullptr, nullptr, nullptr);
    ASSERT_EQ(backend->CallLog().size(), 1u);
    EXPECT_EQ(backend->CallLog()[0].Frame, frame);
}

}  // namespace
