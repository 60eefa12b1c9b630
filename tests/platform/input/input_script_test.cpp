/*
 * Parses a text script of touches, keys and UI actions and plays it into the static Input state
 * one frame at a time. Parse turns the text into entries or throws an error carrying the line
 * number; the player then injects the entries due on each Step, and Input shows them after
 * AdvanceFrame. UI lines don't touch Input but go to a handler, if one is set. The fixture resets
 * Input around each test because its state outlives the player.
 */
#include "platform/input/input_script.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input/input.h"

namespace {

using platform::Input;
using platform::InputScript;
using platform::InputScriptError;
using platform::InputScriptPlayer;
using platform::TouchPhase;

class InputScriptTest : public testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Plays one frame of the script and advances the input.
    static void frame(InputScriptPlayer& player) {
        // Step comes first: injected events become visible only when the input advances, so the
        // reverse order would show each entry a frame late.
        player.Step();
        Input::AdvanceFrame(1.0f / 60.0f);
    }
};

TEST_F(InputScriptTest, PlaysTouchesDragsAndKeysByFrame) {
    // Entries need not be written in frame order; the keys of frames 1 and 3 stand after the
    // release on frame 5.
    InputScriptPlayer player(
        InputScript::Parse("# a swipe to the right\n"
                           "0 down 0 100 200\n"
                           "2-4 drag 0 160 200   # linear\n"
                           "5 up 0\n"
                           "1 key down Escape\n"
                           "3 key up Escape\n"));
    frame(player);  // 0
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    frame(player);  // 1
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "held without an entry";
    EXPECT_TRUE(Input::GetKeyDown("Escape"));
    frame(player);  // 2: the drag starts here
    EXPECT_EQ(Input::GetTouch(0).position.x, 100.0f);
    frame(player);  // 3
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The drag covers 60 units between frames 2 and 4, so halfway through, x is 100 + 60 * 1/2 =
    // 130.
    EXPECT_EQ(Input::GetTouch(0).position.x, 130.0f);
    EXPECT_TRUE(Input::GetKeyUp("Escape"));
    frame(player);  // 4
    EXPECT_EQ(Input::GetTouch(0).position.x, 160.0f);
    EXPECT_FALSE(player.finished());
    frame(player);  // 5
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptTest, HandsTheUiLinesToTheHostOnTheirFrame) {
    // The handler sees lines by frame, and lines of the same frame in written order: on frame 3
    // the long press precedes the tap on Give.
    InputScriptPlayer player(
        InputScript::Parse("3 long-press Hud/Card[2] 1.5\n"
                           "0 down 1 5 5\n"
                           "1 tap BattleHudPanel/Main/ModeGroup/AutoButton\n"
                           "3 tap Give\n"));
    std::string seen;
    player.SetUiHandler([&](const platform::InputScriptEntry& entry) {
        seen += std::to_string(player.frame()) +
                (entry.kind == platform::InputScriptEntry::Kind::Tap ? " tap " : " long ") + entry.path +
                " " + std::to_string(entry.seconds) + ";";
    });
    for (int i = 0; i < 4; ++i) frame(player);
    EXPECT_EQ(
        seen,
        "1 tap BattleHudPanel/Main/ModeGroup/AutoButton 0.000000;3 long Hud/Card[2] 1.500000;3 tap Give "
        "0.000000;");
    // Finger 1 is still down here; finished depends on the entries left to play, not on held
    // touches.
    EXPECT_TRUE(player.finished());
    // Without a handler the lines are skipped; the touches still play.
    Input::Reset();
    InputScriptPlayer bare(InputScript::Parse("0 tap A\n0 down 0 1 1\n"));
    frame(bare);
    EXPECT_EQ(Input::touchCount(), 1);
    // Paths up to the limit; a longer one is a numbered error, not a copy of any length.
    const std::string longest(InputScript::kMaxPathLength, 'a');
    EXPECT_EQ(InputScript::Parse("0 tap " + longest).entries().front().path, longest);
    EXPECT_THROW(InputScript::Parse("0 tap " + std::string(10'000, 'a')), InputScriptError);
}

// The line expected in the error counts from 1.
struct BadLine {
    const char* text;
    int line;
};

class InputScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(InputScriptErrors, AMalformedLineIsReportedWithItsNumber) {
    try {
        InputScript::Parse(GetParam().text);
        // Reached only if Parse did not throw, since every parameter must be rejected.
        FAIL() << "accepted " << GetParam().text;
    } catch (const InputScriptError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(std::string(error.what()).rfind("line " + std::to_string(GetParam().line) + ": ", 0), 0u)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptErrors,
    testing::Values(BadLine{"0 down 0 1 2\nx down 0 1 2\n", 2}, BadLine{"0 down 0 1\n", 1},
                    BadLine{"# c\n\n0 hop 0 1 2\n", 3}, BadLine{"0 down 12 1 2\n", 1},
                    BadLine{"0 down 0 1 nan\n", 1}, BadLine{"5-3 drag 0 1 2\n", 1},
                    BadLine{"4 drag 0 1 2\n", 1}, BadLine{"0 key press A\n", 1}, BadLine{"-1 up 0\n", 1},
                    BadLine{"99999999999 up 0\n", 1}, BadLine{"0 up 0 1\n", 1}, BadLine{"0 tap\n", 1},
                    BadLine{"0 tap A B\n", 1}, BadLine{"0 long-press A\n", 1},
                    BadLine{"0 long-press A -1\n", 1}, BadLine{"0 long-press A nan\n", 1},
                    BadLine{"0 long-press A 1e9\n", 1}, BadLine{"0 long-press A 1 2\n", 1},
                    BadLine{"1-2 tap A\n", 1}, BadLine{"0 down 0 1 1\n0 tap \x01\n0 tap ", 3}));

}  // namespace
