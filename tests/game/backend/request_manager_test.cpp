/*
 * Checks how the request manager holds calls back and lets them go again. A call refused by a
 * limiter, or finding the cloud script slot taken, joins a static queue that the running manager
 * drains at one call per second. Time moves only through tick(), a quarter second per frame, or by
 * advancing the clock, so the expected frame numbers are exact. The queue and the limiters are
 * reached without a manager object, which is why queued calls outlast its teardown.
 */
#include <gtest/gtest.h>

#include "game/backend/transport/api_message.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "platform/backend/title_contract.h"
#include "platform/core/time.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using nlohmann::ordered_json;
using platform::LogType;
using platform::backend::CloudScriptContext;
using platform::testing::LogCapture;

class RequestManagerTest : public BackendTest {
protected:
    RequestManagerTest() {
        for (const char* name : {"A", "B", "C", platform::backend::title_contract::kThrottledFunction}) {
            backend->Functions().Add(
                name, [](CloudScriptContext&, const ordered_json&) { return ordered_json(1); });
        }
    }
    void InventoryRead() { PlayFabRequestManager::InventoryRead({}, nullptr, nullptr, nullptr); }
    CloudScriptCaller caller;
};

TEST_F(RequestManagerTest, TheDrainReleasesOneCallPerSecondOnceTheSlotIsFree) {
    // With a delay of 3 frames, A is sent in frame 1 and holds the slot until frame 4. B then goes
    // out at 5 and C at 9, four frames or one second apart.
    backend->SetCompletionDelay(3);
    std::vector<std::pair<std::string, double>> reported;
    manager->SetDeferredCallReporter(
        [&](const std::string& reason, double ms) { reported.emplace_back(reason, ms); });
    for (const char* name : {"A", "B", "C"})
        caller.Send(ApiMessage(name, nullptr), nullptr, nullptr, nullptr);
    // "started" is raised by Send itself, so it appears even for the calls that are still queued.
    EXPECT_EQ(events, (std::vector<std::string>{"started A", "started B", "started C"}));
    EXPECT_EQ(Calls(), std::vector<std::string>{"A@1"});

    tick(3);  // A completes at frame 4; the drain first wakes at 1 s (frame 5)
    EXPECT_EQ(Calls(), std::vector<std::string>{"A@1"});
    tick(12);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A@1", "B@5", "C@9"}));
    EXPECT_EQ(events, (std::vector<std::string>{"started A", "started B", "started C", "finished A",
                                                "finished B", "finished C"}));
    // A was not deferred, so just B and C are reported. B waited from frame 1 to frame 5, which is
    // 4 times 250 ms.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].first, std::string(PlayFabRequestManager::kCloudScriptReasonPrefix) + "B");
    EXPECT_GE(reported[0].second, 1000.0);
}

TEST_F(RequestManagerTest, NoReleaseComesSoonerThanOneSecondAfterAwake) {
    std::vector<int> ran;
    PlayFabRequestManager::Defer("test", [&] { ran.push_back(platform::Time::frameCount()); });
    tick(3);
    EXPECT_TRUE(ran.empty());
    tick();
    EXPECT_EQ(ran, std::vector<int>{5});  // Awake in frame 1, at 0.25 s real time
}

TEST_F(RequestManagerTest, TheQuickGroupAdmitsSixCallsInFiveSecondsAndDefersTheSeventh) {
    // All seven are made without moving the clock, so they fall into the same window.
    for (int i = 0; i < 7; ++i) InventoryRead();
    EXPECT_EQ(Calls().size(), 6u);
    EXPECT_EQ(PlayFabRequestManager::DeferredCalls().size(), 1u);
}

TEST_F(RequestManagerTest, ATimeExactlyOneWindowOldStillCounts) {
    // With a limit of 0 the limiter still admits a call while its window is empty, and refuses
    // once one recorded time is inside. At an age of 5.0 s the time still counts; at 5.25 s it has
    // dropped out.
    RateLimiter limiter("test", 0, 5.0);
    limiter.Record();
    clock->advance(5.0);
    EXPECT_FALSE(limiter.CanCall());
    clock->advance(0.25);
    EXPECT_TRUE(limiter.CanCall());
}

TEST_F(RequestManagerTest, AGlobalRefusalLeavesTheGroupLimiterUntouched) {
    InventoryRead();
    // A limit of 0 refuses here because the read above has already been recorded.
    PlayFabRequestManager::GlobalLimiter().set_Limit(0);
    const std::string before = PlayFabRequestManager::QuickCallLimiter().ToString();
    clock->advance(10.0);  // the quick window has expired: a prune would show
    // Keeps "count" and the three characters after it, so other parts of the text may change
    // without failing the comparison.
    const std::string count = before.substr(before.find("count"), 8);
    InventoryRead();
    const std::string after = PlayFabRequestManager::QuickCallLimiter().ToString();
    EXPECT_EQ(after.substr(after.find("count"), 8), count);
    EXPECT_EQ(PlayFabRequestManager::DeferredCalls().size(), 1u);
}

TEST_F(RequestManagerTest, AThrottledFunctionRefusedByBothLimitersLogsTwiceAndIsDeferredOnce) {
    PlayFabRequestManager::ThrottleShortLimiter().set_Limit(0);
    PlayFabRequestManager::ThrottleLongLimiter().set_Limit(0);
    // One recorded call is needed, since a limit of 0 alone would still admit the first.
    PlayFabRequestManager::RecordThrottled();
    LogCapture log;
    caller.Send(ApiMessage(platform::backend::title_contract::kThrottledFunction, nullptr), nullptr, nullptr,
                nullptr);
    // No tick has passed since Send, so the current frame number is the one in the logged lines.
    const std::string frameText =
        PlayFabRequestManager::kThrottleLogText + std::to_string(platform::Time::frameCount());
    int lines = 0;
    for (const auto& entry : log.entries()) {
        if (entry.message.find(frameText) != std::string::npos) ++lines;
    }
    // Two lines show that the second limiter is asked even after the first has refused, yet the
    // call is queued once.
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(PlayFabRequestManager::DeferredCalls().size(), 1u);
    EXPECT_TRUE(backend->CallLog().empty());
}

TEST_F(RequestManagerTest, CallsQueuedAtTeardownAreLoggedOnceAndDrainedByTheNextManager) {
    int ran = 0;
    PlayFabRequestManager::Defer("one", [&] { ++ran; });
    PlayFabRequestManager::Defer("two", [&] { ++ran; });
    {
        LogCapture log;
        platform::Object::Destroy(managerObject);
        // The destruction takes effect during this tick, so it has to run while the capture is
        // alive.
        tick();
        EXPECT_EQ(log.count(LogType::Error), 1u);
        EXPECT_TRUE(log.contains(PlayFabRequestManager::kQueuedAtTeardown));
    }
    EXPECT_FALSE(PlayFabRequestManager::IsRunning());
    EXPECT_EQ(PlayFabRequestManager::DeferredCalls().size(), 2u);
    StartManager();
    // Eight ticks are two seconds, enough for two releases at one per second.
    tick(8);
    EXPECT_EQ(ran, 2);
}

TEST(ConcurrencyLimiterTest, AcquirePastTheMaximumAndReleaseWhenEmptyThrow) {
    ConcurrencyLimiter limiter("slot", 1);
    EXPECT_THROW(limiter.Release(), std::logic_error);
    // The failed Release has still lowered the count to -1. Two Acquires then bring it to 0 and to
    // the maximum of 1, and the third throws.
    EXPECT_EQ(limiter.Count(), -1);
    limiter.Acquire();
    limiter.Acquire();
    EXPECT_THROW(limiter.Acquire(), std::logic_error);
    EXPECT_FALSE(limiter.HasCapacity());
}

}  // namespace
