/*
 * Checks how the two text inputs of a headless run become data: a session script turns into typed
 * lines, and a command line into an options object. Each test calls a static Parse and inspects
 * the result; no script is played. Good input is compared field by field, while bad input must
 * throw: a script error carries the line number and a message, a bad option raises
 * std::invalid_argument. Bad script lines sit in a table that feeds one parameterised test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/boot/headless/headless_options.h"
#include "game/boot/headless/session_script.h"

namespace {

using Kind = SessionScriptLine::Kind;

TEST(SessionScriptTest, EachCommandReadsItsArguments) {
    // Thirteen source lines yield eleven commands, as the comment line and the blank line produce
    // no entry.
    const SessionScript script = SessionScript::Parse(
        "# the loop\n"
        "wait 1.5\n"
        "\n"
        "wait-for HomePanel\n"
        "wait-for YesButton 10   # trailing comment\n"
        "tap UI/Home/Play[1]\n"
        "drag Deck/Card -20.5 40\n"
        "key escape\n"
        "back\n"
        "gui  Start   battle \n"
        "capture after-battle_1\r\n"
        "tap-if LiveEventPage/List/Detail/EnterButton\n"
        "quit");
    const std::vector<SessionScriptLine>& lines = script.lines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0].kind, Kind::Wait);
    // Exact comparison is fine for 1.5 and -20.5, which a binary float holds without rounding.
    EXPECT_EQ(lines[0].seconds, 1.5f);
    // Lines are numbered from 1 in the source text, skipped ones included, so the first command
    // reports 2 because a comment stands above it.
    EXPECT_EQ(lines[0].line, 2);
    EXPECT_EQ(lines[1].kind, Kind::WaitFor);
    EXPECT_EQ(lines[1].text, "HomePanel");
    EXPECT_EQ(lines[1].seconds, SessionScript::kDefaultPanelWait);
    EXPECT_EQ(lines[2].seconds, 10.0f);
    // The kept source ends before the comment, and the spaces in front of the # are gone too.
    EXPECT_EQ(lines[2].source, "wait-for YesButton 10");
    EXPECT_EQ(lines[3].kind, Kind::Tap);
    EXPECT_EQ(lines[3].text, "UI/Home/Play[1]");
    EXPECT_EQ(lines[4].kind, Kind::Drag);
    EXPECT_EQ(lines[4].dx, -20.5f);
    EXPECT_EQ(lines[4].dy, 40.0f);
    EXPECT_EQ(lines[5].kind, Kind::Key);
    EXPECT_EQ(lines[6].kind, Kind::Back);
    EXPECT_EQ(lines[7].kind, Kind::Gui);
    // A caption is the rest of the line: trimmed at both ends, but with its inner run of three
    // spaces intact. Other commands split on spaces, which is why "tap A B" is refused further
    // down.
    EXPECT_EQ(lines[7].text, "Start   battle");
    EXPECT_EQ(lines[8].kind, Kind::Capture);
    // The carriage return of a Windows line ending must not end up in the name.
    EXPECT_EQ(lines[8].text, "after-battle_1");
    EXPECT_EQ(lines[9].kind, Kind::TapIfShown);
    EXPECT_EQ(lines[9].text, "LiveEventPage/List/Detail/EnterButton");
    EXPECT_EQ(lines[10].kind, Kind::Quit);
    // The last line has no newline after it and is still read.
    EXPECT_EQ(lines[10].line, 13);
}

// One refused script: its full text, the line the error must name, and a piece of the message.
// Matching a piece leaves the rest of the wording free to change.
struct BadLine {
    const char* text;
    int line;
    const char* says;
};

class SessionScriptBadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(SessionScriptBadLines, NameTheLineAndWhatIsWrong) {
    try {
        SessionScript::Parse(GetParam().text);
        // Reached only when Parse returns normally, which would mean the bad script was accepted.
        FAIL() << "no error";
    } catch (const SessionScriptError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
        EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, SessionScriptBadLines,
                         ::testing::Values(BadLine{"wait 1\njump 3\n", 2, "unknown command \"jump\""},
                                           BadLine{"wait\n", 1, "expected \"wait S\""},
                                           BadLine{"wait -1", 1, "is not a number of seconds"},
                                           BadLine{"wait nan", 1, "is not a number of seconds"},
                                           BadLine{"wait 3601", 1, "is not a number of seconds"},
                                           BadLine{"wait 1s", 1, "is not a number of seconds"},
                                           BadLine{"\n\nwait-for P 1e40", 3, "is not a number of seconds"},
                                           BadLine{"tap", 1, "expected \"tap PATH\""},
                                           BadLine{"tap A B", 1, "expected \"tap PATH\""},
                                           BadLine{"tap-if", 1, "expected \"tap-if PATH\""},
                                           BadLine{"drag A 1", 1, "expected \"drag PATH DX DY\""},
                                           BadLine{"drag A inf 0", 1, "is not a pixel offset"},
                                           BadLine{"back now", 1, "expected \"back\""},
                                           BadLine{"quit 0", 1, "expected \"quit\""},
                                           BadLine{"gui", 1, "expected \"gui CAPTION\""},
                                           BadLine{"capture ../../x", 1, "a capture name is letters"},
                                           BadLine{"capture .hidden", 1, "may not start with '.'"},
                                           BadLine{"key a\x01", 1, "a control character"}));

TEST(SessionScriptTest, ALongLineIsRefusedByItsNumberAndALongCommentIsSkipped) {
    try {
        SessionScript::Parse("wait 1\ntap " + std::string(10000, 'A') + "\n");
        FAIL() << "no error";
    } catch (const SessionScriptError& error) {
        EXPECT_EQ(error.line(), 2);
        EXPECT_NE(std::string(error.what()).find("longer than 1024"), std::string::npos);
    }
    // The same length is harmless in a comment: it is passed over and the quit after it is the
    // single line read.
    EXPECT_EQ(SessionScript::Parse("# " + std::string(10000, 'x') + "\nquit").lines().size(), 1u);
}

// Parse throws on any bad line, so this also guards the built-in script against a typing mistake.
TEST(SessionScriptTest, TheDefaultScriptReads) {
    const SessionScript script = SessionScript::Parse(SessionScript::DefaultScript());
    ASSERT_FALSE(script.lines().empty());
    EXPECT_EQ(script.lines().front().kind, Kind::WaitFor);
}

// Builds an argv with the program name in slot 0, so size() serves as argc. Only pointers are
// stored, so the strings must outlive the result, and no null pointer ends the array: the parser
// has to go by the count.
std::vector<const char*> Args(std::initializer_list<const char*> args) {
    std::vector<const char*> all{"game"};
    all.insert(all.end(), args);
    return all;
}

TEST(HeadlessOptionsTest, TheOptionsAsTheCommandLineGivesThem) {
    const auto args = Args({"--data", "d", "--fresh", "--script", "s", "--no-auto", "--offline",
                            "--start-mode", "3", "--start-time", "2026-03-01T12:30:05Z", "--frames", "900",
                            "--seed", "4294967295", "--log", "l", "--capture", "c", "--quiet",
                            "--development-build", "--scene", "Effect_Viewer-2"});
    const HeadlessOptions options = HeadlessOptions::Parse(static_cast<int>(args.size()), args.data());
    EXPECT_EQ(options.data, "d");
    EXPECT_TRUE(options.fresh && options.noAuto && options.offline && options.quiet);
    EXPECT_EQ(options.script, "s");
    EXPECT_EQ(options.startMode, 3);
    // An assertion rather than an expectation, because the value is dereferenced just below.
    ASSERT_TRUE(options.startTime);
    using namespace std::chrono;
    EXPECT_EQ(*options.startTime, sys_days(2026y / March / 1) + 12h + 30min + 5s);
    EXPECT_EQ(options.frames, 900);
    // This is 2^32 - 1, the largest 32-bit unsigned value; the next one up is refused in the test
    // below.
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.log, "l");
    EXPECT_EQ(options.capture, "c");
    EXPECT_TRUE(options.developmentBuild);
    EXPECT_EQ(options.scene, "Effect_Viewer-2");
    const auto none = Args({});
    // A count of 1 leaves just the program name, so every field must hold its default.
    const HeadlessOptions defaults = HeadlessOptions::Parse(1, none.data());
    EXPECT_EQ(defaults.data, HeadlessOptions::kDefaultDataDirectory);
    EXPECT_EQ(defaults.frames, HeadlessOptions::kDefaultFrames);
    EXPECT_EQ(defaults.seed, 1u);
    EXPECT_FALSE(defaults.startMode || defaults.startTime || defaults.developmentBuild);
    EXPECT_TRUE(defaults.scene.empty());
}

TEST(HeadlessOptionsTest, ABadArgumentIsRefusedByName) {
    // One character over the limit. It is a named string because Args keeps only the pointer from
    // c_str().
    const std::string tooLong(HeadlessOptions::kMaxSceneName + 1, 'a');
    // Each case puts the option under test first, so args[1] names it on failure. They cover
    // values out of range, trailing characters, a well-formed date that is no calendar day (30
    // February), missing values and an unknown option.
    for (const auto& args : {Args({"--frames", "0"}), Args({"--frames", "12x"}),
                             Args({"--seed", "-1"}), Args({"--seed", "4294967296"}),
                             Args({"--start-mode", "two"}), Args({"--start-time", "2026-02-30T00:00:00"}),
                             Args({"--start-time", "yesterday"}), Args({"--data"}), Args({"--colour"}),
                             // A scene name stays in the scene folder.
                             Args({"--scene", "../Start"}), Args({"--scene", "/etc/passwd"}),
                             Args({"--scene", "Start.json"}), Args({"--scene", ""}),
                             Args({"--scene", tooLong.c_str()}), Args({"--scene"})}) {
        EXPECT_THROW(HeadlessOptions::Parse(static_cast<int>(args.size()), args.data()),
                     std::invalid_argument)
            << args[1];
    }
}

}  // namespace
