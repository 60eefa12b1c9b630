/*
 * Checks the logging front end: formatting, assertions, the copy to standard output, the build
 * switches, and the text, HTML and console window sinks. Message tests capture log entries with
 * LogCapture and reduce them through Logged to text and type. Sink tests open a file, write, close
 * it and read it back. The sinks, the console callback and the break request are reached through
 * static calls, so tests clear or replace what could carry over.
 */
#include "game/framework/debug_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/framework/debug_log_settings.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::LogType;
using platform::testing::LogCapture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct Entry {
    std::string message;
    LogType type;
    bool operator==(const Entry&) const = default;
};

// Keeps only the message and type of an entry, so that whole lists can be compared with
// ElementsAre in logging order.
std::vector<Entry> Logged(const LogCapture& log) {
    std::vector<Entry> out;
    for (const auto& e : log.entries()) out.push_back({e.message, e.type});
    return out;
}

TEST(DebugLogTest, FormatsOnlyWhenArgumentsAreGiven) {
    LogCapture log;
    DebugLog::Log("hit {0} for {1}", "Ryu", 7);
    DebugLog::Log(R"({"score": {"value": 3}})");
    // F1 rounds the tie away from zero: 1.25 gives 1.3, where rounding half to even would give
    // 1.2.
    DebugLog::LogWarning("{0:F1} s", 1.25);
    DebugLog::LogError("plain {braces}");
    // The tag does not become part of the message text; the entry reads just "round 2".
    DebugLog::LogTagged("battle", "round {0}", 2);
    EXPECT_THAT(
        Logged(log),
        ElementsAre(Entry{"hit Ryu for 7", LogType::Log}, Entry{R"({"score": {"value": 3}})", LogType::Log},
                    Entry{"1.3 s", LogType::Warning}, Entry{"plain {braces}", LogType::Error},
                    Entry{"round 2", LogType::Log}));
}

TEST(DebugLogTest, ANonStringMessageLogsAsItsTextAndIgnoresArguments) {
    LogCapture log;
    DebugLog::Log(42, "unused");
    DebugLog::Log(2.5f);
    // A null C string is logged as empty text.
    DebugLog::Log(static_cast<const char*>(nullptr));
    EXPECT_THAT(Logged(log),
                ElementsAre(Entry{"42", LogType::Log}, Entry{"2.5", LogType::Log}, Entry{"", LogType::Log}));
}

TEST(DebugLogTest, MismatchedPlaceholdersNeverThrowAndKeepTheText) {
    LogCapture log;
    EXPECT_NO_THROW(DebugLog::LogError(R"({"id": {0}})", 5));
    EXPECT_NO_THROW(DebugLog::Log("{1}", 5));
    const auto entries = Logged(log);
    // Each failed format logs a warning first and then the unformatted text at its own level, so
    // two calls give four entries, with the original texts at indexes 1 and 3.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].type, LogType::Warning);
    EXPECT_EQ(entries[1], (Entry{R"({"id": {0}})", LogType::Error}));
    EXPECT_EQ(entries[3], (Entry{"{1}", LogType::Log}));
}

TEST(DebugLogTest, AssertLogsOnlyOnFailureAndPausesWithoutAMessage) {
    LogCapture log;
    // Discards a break request left over from earlier code, which would otherwise spoil the
    // EXPECT_FALSE below.
    platform::Debug::TakeBreakRequest();
    DebugLog::Assert(true, "fine");
    DebugLog::Assert(true);
    EXPECT_TRUE(log.entries().empty());

    DebugLog::Assert(false, "hp below zero");
    EXPECT_FALSE(platform::Debug::TakeBreakRequest());
    // Without a message the failed assertion logs the bare prefix and also requests a break; with
    // a message it only logs.
    DebugLog::Assert(false);
    EXPECT_TRUE(platform::Debug::TakeBreakRequest());
    EXPECT_THAT(Logged(log), ElementsAre(Entry{"Assertion failed: hp below zero", LogType::Error},
                                         Entry{DebugLog::kAssertPrefix, LogType::Error}));
}

TEST(DebugLogTest, EngineLogCopiesToStandardOutputWithStackTextForErrors) {
    // Must come before the capture starts: it puts the copy to standard output in place, and its
    // own text stays out of the compared output.
    DebugLog::Log("set up the hook");
    ::testing::internal::CaptureStdout();
    platform::Debug::Write(LogType::Error, "engine error", "at Update");
    platform::Debug::Write(LogType::Warning, "engine warning", "not shown");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "engine error\nat Update\nengine warning\n");
}

TEST(DebugLogTest, SwitchSetsKeepTheirEntryPoints) {
    using namespace debug_log_switches;
    struct Row {
        unsigned switches;
        bool log, warning, error, assert, engine;
    };
    // The levels nest for the first three columns: kLevelError keeps log, warning and error, while
    // kLevelWarn drops error. Assert follows kLevelLog instead, and kToConsole alone keeps the
    // engine messages.
    for (const Row& row :
         {Row{kLevelError, true, true, true, false, false}, Row{kLevelWarn, true, true, false, false, false},
          Row{kLevelLog, true, false, false, true, false}, Row{kToConsole, false, false, false, false, true},
          Row{0, false, false, false, false, false}}) {
        SCOPED_TRACE(row.switches);
        EXPECT_EQ(KeepsLog(row.switches), row.log);
        EXPECT_EQ(KeepsWarning(row.switches), row.warning);
        EXPECT_EQ(KeepsError(row.switches), row.error);
        EXPECT_EQ(KeepsAssert(row.switches), row.assert);
        EXPECT_EQ(KeepsEngineLogAndWarning(row.switches), row.engine);
    }
    // This build is the shipped set unless the build says otherwise.
#if !defined(DEBUGLOG_SWITCHES_FROM_BUILD)
    EXPECT_EQ(kBuild, kLevelError | kLevelLog | kToConsole);
#endif
}

class DebugLogSinkTest : public platform::testing::RuntimeTest {
protected:
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(DebugLogSinkTest, TextLogLinesCarryTheFileTime) {
    ASSERT_TRUE(DebugLog::OpenTextLog());
    DebugLog::WriteTextLine("hello {0}");
    DebugLog::CloseTextLog();
    // A line written after closing is dropped without reopening the file. The braces in the first
    // line stay as they are, since no formatting happens here.
    DebugLog::WriteTextLine("after close");
    // The manual clock's calendar starts at 1970-01-01, which is this many 100 ns after 1601-01-01.
    EXPECT_EQ(Read(dataDir.path() / "debug_log.txt"), "[116444736000000000] hello {0}\n");
}

TEST_F(DebugLogSinkTest, SettingsOnTheLogObjectMoveTheFiles) {
    platform::testing::TempDir elsewhere;
    // The settings component must be on the object named kLogObjectName before the log is opened.
    // The file name is given without an extension, and the HTML log adds .html.
    auto settings = platform::GameObject::Create(DebugLog::kLogObjectName)->AddComponent<DebugLogSettings>();
    settings->m_logDirectory = elsewhere.path().string();
    settings->m_logFileName = "session";
    ASSERT_TRUE(DebugLog::OpenHtmlLog());
    DebugLog::WriteHtmlEntry("Warning", "a < b & {c}");
    DebugLog::CloseHtmlLog();
    const std::string html = Read(elsewhere.path() / "session.html");
    EXPECT_THAT(html, StartsWith("<!DOCTYPE html>\n"));
    EXPECT_THAT(html, HasSubstr("<div class=\"warning\">"));
    EXPECT_THAT(html, HasSubstr("Warning: a &lt; b &amp; {c}</div>"));
}

TEST_F(DebugLogSinkTest, UnopenableFileIsReportedNotThrown) {
    auto settings = platform::GameObject::Create(DebugLog::kLogObjectName)->AddComponent<DebugLogSettings>();
    settings->m_logDirectory = (dataDir.path() / "missing" / "dir").string();
    LogCapture log;
    EXPECT_FALSE(DebugLog::OpenTextLog());
    EXPECT_NO_THROW(DebugLog::WriteTextLine("dropped"));
    // Still one error after the write: the failed open is reported once and later lines are
    // dropped silently.
    EXPECT_EQ(log.count(LogType::Error), 1u);
}

TEST(DebugLogConsoleTest, ConsoleWindowGetsMessagesWhileRegistered) {
    std::vector<Entry> seen;
    DebugLog::SetConsoleWindow([&](const std::string& m, LogType t) { seen.push_back({m, t}); });
    DebugLog::WriteToConsoleWindow("shown", LogType::Warning);
    // Unregister before the test returns, as the callback refers to the local vector seen.
    DebugLog::SetConsoleWindow(nullptr);
    DebugLog::WriteToConsoleWindow("dropped", LogType::Log);
    EXPECT_THAT(seen, ElementsAre(Entry{"shown", LogType::Warning}));
}

}  // namespace
