/*
 * Checks that log entries reach the listeners of the notification with type, message and stack
 * trace, including entries from another thread. LogCapture collects what arrives, so it has to
 * exist before the entries are written.
 */
#include "platform/core/debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "tests/platform/core/log_capture.h"

namespace platform::testing {
namespace {

TEST(DebugTest, EveryEntryReachesTheNotificationWithItsType) {
    LogCapture log;
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::Write(LogType::Error, "bad", "at somewhere");
    Debug::LogException(std::invalid_argument("nope"));
    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[2].stackTrace, "at somewhere");
    EXPECT_EQ(entries[3].type, LogType::Exception);
    EXPECT_EQ(entries[3].message, "std::invalid_argument: nope");
}

TEST(DebugTest, AFailingListenerNeitherThrowsNorStarvesOthers) {
    // Connected ahead of the capture, so the throwing listener is already in place when the entry
    // goes out.
    const auto bad = Debug::logMessageReceived().connect(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("listener"); });
    LogCapture log;
    EXPECT_NO_THROW(Debug::LogError("still delivered"));
    EXPECT_TRUE(log.contains("still delivered"));
    // The notification is reached through a static call and outlives this test; left connected,
    // the listener would throw in later ones.
    Debug::logMessageReceived().disconnect(bad);
}

TEST(DebugTest, LogsFromOtherThreadsArrive) {
    LogCapture log;
    std::thread worker([] {
        for (int i = 0; i < 100; ++i) Debug::Log("worker");
    });
    for (int i = 0; i < 100; ++i) Debug::Log("main");
    // Joining first guarantees that all 100 worker entries are in before counting: 100 + 100 =
    // 200.
    worker.join();
    EXPECT_EQ(log.entries().size(), 200u);
}

}  // namespace
}  // namespace platform::testing
