/*
 * Injects finger touches and checks the input words that BattleTouchInput builds from them. A test
 * calls down, move or up, then step(), which advances the platform input one frame, updates the
 * object under test and returns word 0. Screen size and platform input are static state shared
 * between tests, so SetUp sets both before a test body runs.
 */
#include "game/battle/battle_touch_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/screen.h"
#include "platform/input/input.h"

namespace {

using platform::Input;
using platform::InputInjection;

// A 1920 x 1080 screen: L = 120, the bands are 480 high. Positions are given from the top left, as
// the touch input sees them, and injected from the bottom left, as the platform reports them.
class BattleTouchInputTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Screen::SetResolution(1920, 1080);
        Input::Reset();
    }
    void TearDown() override { Input::Reset(); }

    // The flip uses a fixed 1080, so y = 300 is injected as 780. These helpers are right only
    // while the screen is 1080 high.
    static void down(int finger, float x, float y) { InputInjection::TouchDown(finger, x, 1080.0f - y); }
    static void move(int finger, float x, float y) { InputInjection::TouchMove(finger, x, 1080.0f - y); }
    static void up(int finger) { InputInjection::TouchUp(finger); }

    uint32_t step() {
        // The frame must advance before Update, and the word is read last, so the result reflects
        // touches injected since the previous step.
        Input::AdvanceFrame(1.0f / 60.0f);
        input_.Update();
        return input_.GetInput(0);
    }

    BattleTouchInput input_;
};

// Position from the top left and the exact word 0 expected there. The name becomes part of the
// test name, so it must be unique and hold only letters, digits or underscores.
struct HeldCase {
    const char* name;
    float x, y;
    uint32_t word;
};

class HeldRegions : public BattleTouchInputTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(HeldRegions, AHeldTouchGivesItsRegionBitsEveryStep) {
    down(0, GetParam().x, GetParam().y);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), GetParam().word) << "step " << i;
    up(0);
    EXPECT_EQ(step(), 0u);
}

// The bands run from y = 120 to 600 and from 600 to 1080. The point (960, 120) lies on two edges
// and still counts as inside. The two points at y = 1000 are in the lower band's height, yet their
// words hold the button bit alone.
INSTANTIATE_TEST_SUITE_P(Screen1920, HeldRegions,
                         testing::Values(HeldCase{"RightUpperBand", 1500, 300, 0x820},
                                         HeldCase{"LeftLowerBand", 300, 800, 0xA010},
                                         HeldCase{"RegionFiveOnlyItsButton", 1650, 1000, 0x20000},
                                         HeldCase{"HalfWidthAtTheTopStripIsRegionZero", 960, 120, 0x820},
                                         HeldCase{"TheTopStripIsNoRegion", 300, 100, 0},
                                         HeldCase{"BottomCentreButton", 960, 1000, 0x200000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleTouchInputTest, NoTouchGivesZero) {
    EXPECT_EQ(step(), 0u);
    EXPECT_FALSE(input_.IsTouching());
}

TEST_F(BattleTouchInputTest, ASecondFingerInTheLeftHalfIsBlockedWhileTheFirstHoldsALeftBand) {
    down(0, 300, 300);
    EXPECT_EQ(step(), 0x6010u);
    down(1, 300, 800);
    EXPECT_EQ(step(), 0x6010u) << "finger 1 adds nothing";
    EXPECT_TRUE(input_.Slot(1).Blocked);
    EXPECT_EQ(step(), 0x6010u);
}

TEST_F(BattleTouchInputTest, TheFirstFingerIsNotBlockedByTheSecond) {
    down(1, 300, 800);
    EXPECT_EQ(step(), 0xA010u);
    down(0, 300, 300);
    // Both bands count here: 0x6010 | 0xA010 = 0xE010. Blocking depends on which finger holds the
    // band, so finger 0 still adds its bits after finger 1.
    EXPECT_EQ(step(), 0xE010u);
    EXPECT_FALSE(input_.Slot(0).Blocked);
}

TEST_F(BattleTouchInputTest, AFortyPixelMoveRightFromTheLeftHalfAddsEightOnThatStepOnly) {
    down(0, 300, 300);
    EXPECT_EQ(step(), 0x6010u);
    move(0, 339, 300);
    EXPECT_EQ(step(), 0x6010u) << "39 pixels is no swipe";
    // 340 - 300 = 40 reaches the threshold, and 0x6010 | 0x8 = 0x6018. The later move to 400 is
    // farther still but adds nothing, because this touch has already swiped.
    move(0, 340, 300);
    EXPECT_EQ(step(), 0x6018u);
    move(0, 400, 300);
    EXPECT_EQ(step(), 0x6010u) << "one swipe per touch";
}

TEST_F(BattleTouchInputTest, FingerIdTwoIsIgnored) {
    down(2, 1500, 300);
    EXPECT_EQ(step(), 0u);
    EXPECT_FALSE(input_.IsTouching());
}

TEST_F(BattleTouchInputTest, AddedBitsReachWordZeroForOneStep) {
    input_.AddInputBits(0x200000);
    EXPECT_EQ(step(), 0x200000u);
    EXPECT_EQ(step(), 0u);
}

TEST_F(BattleTouchInputTest, WordOneIsOnlyWhatSetInputPutThere) {
    input_.SetInput(0x55, 1);
    // Indices 1, 3 and 7 reach the same word, and this write replaces 0x55 instead of merging with
    // it, which would give 0x77.
    input_.SetInput(0x66, 7);
    down(0, 1500, 300);
    step();
    EXPECT_EQ(input_.GetInput(1), 0x66u);
    EXPECT_EQ(input_.GetInput(3), 0x66u);
    EXPECT_TRUE(input_.IsTouching());
    EXPECT_EQ(input_.TouchPosition()[0], 1500.0f);
    EXPECT_EQ(input_.TouchPosition()[1], 300.0f);
}

TEST_F(BattleTouchInputTest, TheRegionsFollowAScreenSizeChange) {
    step();
    EXPECT_EQ(input_.Regions()[0].X, 960.0f);
    platform::Screen::SetResolution(1280, 720);
    step();
    EXPECT_EQ(input_.Regions()[0].X, 640.0f);
    // The layout scales with the height: 720 / 9 = 80 for the top strip, then (720 - 80) / 2 = 320
    // for a band.
    EXPECT_EQ(input_.Regions()[0].Y, 80.0f);
    EXPECT_EQ(input_.Regions()[0].Height, 320.0f);
    platform::Screen::SetResolution(1920, 1080);
}

}  // namespace
