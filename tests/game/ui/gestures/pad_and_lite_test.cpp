// The virtual pad's zones and flags, and the lite touch layer.
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/gestures/lite_swipe_detector.h"
#include "game/ui/gestures/lite_touch_tracker.h"
#include "game/ui/gestures/virtual_pad.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "tests/game/ui/gestures/gesture_fixture.h"

namespace gesture_testing {
namespace {

// Drives two separate consumers of touches. PadTest switches off the gesture input's own update
// and polls a VirtualPad by hand after each frame, then reads the pad's public flags. LiteTest
// puts a touch tracker and a swipe detector on one scene object, lets ordinary frames run them and
// collects the reported directions in swipes. Both take their input from the fixture's injected
// fingers, so a position or lift shows up after the next frame.
class PadTest : public GestureTest {
protected:
    PadTest() {
        auto object = platform::GameObject::Create("Main Camera");
        object->setTag(platform::Camera::kMainCameraTag);
        object->AddComponent<platform::Camera>();
        input->AutoUpdate = false;  // the pad's poll is the only one
    }
    void poll(VirtualPad& pad) {
        // The frame comes first because it turns injected input into touches; polling before it
        // would read the previous frame's state.
        frame();
        pad.Poll();
    }
};

TEST_F(PadTest, ZonesShrinkOnScreensNarrowerThanWide) {
    struct Row {
        int width, height;
        float zoneWidth, zoneHeight;
    };
    // The first row has an aspect of 4/3, below 1.7, so both sizes shrink by 1.3333 / 1.7: 24
    // becomes about 18.82 and 30 about 23.53. The second row's 1.778 is above 1.7 and keeps 24 and
    // 30.
    for (const Row row : {Row{1024, 768, 24.0f * (4.0f / 3.0f) / 1.7f, 30.0f * (4.0f / 3.0f) / 1.7f},
                          Row{1280, 720, 24.0f, 30.0f}}) {
        platform::Screen::SetResolution(row.width, row.height);
        VirtualPad pad;
        EXPECT_NEAR(pad.ZoneWidth, row.zoneWidth, 1e-4f) << row.width;
        EXPECT_NEAR(pad.ZoneHeight, row.zoneHeight, 1e-4f) << row.width;
        // The gesture input outlives the pad of this row, so it is emptied before the next row
        // builds another.
        GestureInput::RemoveAllRecognizers();
    }
    EXPECT_NEAR(24.0f * (4.0f / 3.0f) / 1.7f, 18.8f, 0.05f);
}

TEST_F(PadTest, ButtonAReportsItsTouchDownOnceAndBWhileHeld) {
    VirtualPad pad;  // 1280 x 720: design units are 4 pixels
    const platform::Vector2 a = pad.ButtonAZone().Center();
    const platform::Vector2 b = pad.ButtonBZone().Center();
    std::vector<bool> aFlags, bFlags;
    down(0, a.x, a.y);
    for (int i = 0; i < 3; ++i) {
        poll(pad);
        aFlags.push_back(pad.ButtonAPressed);
    }
    up(0);
    // Two polls without a finger separate the presses, so finger 0 starts on B as a new touch.
    poll(pad);
    poll(pad);
    down(0, b.x, b.y);
    for (int i = 0; i < 3; ++i) {
        poll(pad);
        bFlags.push_back(pad.ButtonBPressed);
    }
    EXPECT_EQ(aFlags, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(bFlags, (std::vector<bool>{true, true, true}));
}

TEST_F(PadTest, TheUpBarOverlapsTheLeftZone) {
    VirtualPad pad;
    // Four pixels to a design unit puts the finger at (40, 100), inside both the left zone and the
    // up bar. The later move to (40, 20) changes y alone, which leaves the bar but not the left
    // zone.
    down(0, 10 * 4.0f, 25 * 4.0f);
    poll(pad);
    EXPECT_TRUE(pad.LeftPressed);
    EXPECT_TRUE(pad.UpPressed);
    EXPECT_FALSE(pad.RightPressed);
    move(0, 10 * 4.0f, 5 * 4.0f);
    poll(pad);
    EXPECT_TRUE(pad.LeftPressed);
    EXPECT_FALSE(pad.UpPressed) << "sliding off the bar clears it in that poll";
}

TEST_F(PadTest, ShowZonesPlacesFiveTranslucentQuads) {
    VirtualPad pad;
    // Counted after the pad is built, so the difference covers just what ShowZones creates.
    const std::size_t before = runtime->allGameObjects().size();
    pad.ShowZones();
    EXPECT_EQ(runtime->allGameObjects().size(), before + 5);
}

class LiteTest : public GestureTest {
protected:
    LiteTest() {
        auto object = platform::GameObject::Create("Lite");
        tracker = object->AddComponent<LiteTouchTracker>().get();
        detector = object->AddComponent<LiteSwipeDetector>().get();
        detector->SwipeDetected.Add([this](SwipeDirection d) { swipes.push_back(d); });
    }
    LiteTouchTracker* tracker = nullptr;
    LiteSwipeDetector* detector = nullptr;
    std::vector<SwipeDirection> swipes;
};

TEST_F(LiteTest, TrackingOffKeepsTheListEmpty) {
    tracker->TrackingEnabled = false;
    down(0, 100, 100);
    frame();
    EXPECT_TRUE(tracker->LiveTouches.empty());
    // Three centimetres, about 385 pixels, is farther than the 2.5 that count as a swipe in the
    // walks below, so distance is not what keeps the list empty.
    move(0, 100 + 3 * kPxPerCm, 100);
    frame();
    EXPECT_TRUE(swipes.empty());
}

TEST_F(LiteTest, FingerTwoIsNeverTracked) {
    down(2, 100, 100);
    frame();
    EXPECT_TRUE(tracker->LiveTouches.empty());
}

TEST_F(LiteTest, OneSwipePerTouchAndNoneTooSlowOrOnceDropped) {
    struct Walk {
        const char* name;
        std::vector<float> xs;  // one move per frame of 0.1 s
        std::vector<SwipeDirection> expected;
    };
    const float cm = kPxPerCm;
    // All walks start at x = 100. The first goes 2.5 cm right in one frame and reports Right; its
    // 3 cm back to the left adds nothing. The second first slips 10 pixels left, which spoils the
    // later 3 cm to the right. The third creeps for six frames and makes its jump in the seventh,
    // 0.7 s after the touch was seen.
    const std::vector<Walk> walks = {
        {"right then on", {100 + 2.5f * cm, 100 + 2.5f * cm - 3 * cm}, {Right}},
        {"left first", {90, 100 + 3 * cm}, {}},
        {"too slow", {110, 120, 130, 140, 150, 160, 100 + 3 * cm}, {}},
    };
    for (const Walk& walk : walks) {
        swipes.clear();
        down(0, 100, 100);
        frame(0.1f);
        for (const float x : walk.xs) {
            move(0, x, 100);
            frame(0.1f);
        }
        EXPECT_EQ(swipes, walk.expected) << walk.name;
        // Lifting and running two frames ends this touch, so the next walk begins with a new one
        // and its own chance of a swipe.
        up(0);
        frame(0.1f);
        frame(0.1f);
    }
}

TEST_F(LiteTest, BeganInIsHalfOpen) {
    down(0, 200, 150);
    frame();
    // The arguments are x, y, width and height. This area spans x from 100 to 200 and leaves out
    // 200, where the finger began; the next one starts at 200 and includes it.
    EXPECT_FALSE(tracker->IsTouchBeganIn(100, 100, 100, 100)) << "right edge";
    EXPECT_TRUE(tracker->IsTouchBeganIn(200, 100, 100, 100)) << "left edge";
}

}  // namespace
}  // namespace gesture_testing
