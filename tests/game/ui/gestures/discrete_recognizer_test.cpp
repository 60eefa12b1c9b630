// Taps, long presses, swipes, strokes, buttons and areas through scripted touches.
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/gestures/area_touch_recognizer.h"
#include "game/ui/gestures/long_press_recognizer.h"
#include "game/ui/gestures/stroke_angle_recognizer.h"
#include "game/ui/gestures/swipe_recognizer.h"
#include "game/ui/gestures/tap_recognizer.h"
#include "game/ui/gestures/touch_button_recognizer.h"
#include "tests/game/ui/gestures/gesture_fixture.h"

namespace gesture_testing {
namespace {

constexpr float kCm = kPxPerCm;

struct TapCase {
    const char* name;
    float dxCm, dyCm;
    bool taps;
};

class TapMovement : public GestureTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapMovement, EachAxisIsTestedOnItsOwn) {
    auto tap = add<TapRecognizer>();
    int taps = 0;
    tap->GestureRecognized.Add([&](TapRecognizer&) { ++taps; });
    down(0, 300, 300);
    frame();
    move(0, 300 + GetParam().dxCm * kCm, 300 + GetParam().dyCm * kCm);
    frame();
    up(0);
    frame();
    EXPECT_EQ(taps, GetParam().taps ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Slides, TapMovement,
                         ::testing::Values(TapCase{"x11", 1.1f, 0.0f, false},
                                           TapCase{"y11", 0.0f, 1.1f, false},
                                           TapCase{"both09", 0.9f, 0.9f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GestureTest, ADoubleTapMustEndWithinTheTimeOfTheFirstTouchDown) {
    for (const float gap : {0.1f, 0.45f}) {
        auto tap = add<TapRecognizer>();
        tap->TapsRequired = 2;
        int taps = 0;
        tap->GestureRecognized.Add([&](TapRecognizer&) { ++taps; });
        down(0, 300, 300);
        frame(0.05f);
        up(0);
        frame(0.05f);
        frame(gap);  // 0.1 s + gap after the first touch-down
        down(0, 300, 300);
        frame(0.05f);
        up(0);
        frame(0.05f);  // the second release: 0.25 s or 0.6 s after the first touch-down
        EXPECT_EQ(taps, gap < 0.2f ? 1 : 0) << "gap " << gap;
        GestureInput::RemoveAllRecognizers();
    }
}

TEST_F(GestureTest, ATwoFingerTapWaitsForTheSecondFinger) {
    auto tap = add<TapRecognizer>();
    tap->TouchesRequired = 2;
    int taps = 0;
    tap->GestureRecognized.Add([&](TapRecognizer&) { ++taps; });
    down(0, 300, 300);
    frame();
    EXPECT_EQ(tap->State, GestureRecognizerState::Ready);
    EXPECT_EQ(tap->TrackedTouches.size(), 1u);
    down(1, 400, 300);
    frame();
    EXPECT_EQ(tap->State, GestureRecognizerState::InProgress);
    up(0);
    up(1);
    frame();
    EXPECT_EQ(taps, 1);
}

TEST_F(GestureTest, ALongPressFiresAtItsTimeAndCompletesOnRelease) {
    auto press = add<LongPressRecognizer>();
    int recognized = 0, completed = 0;
    press->GestureRecognized.Add([&](LongPressRecognizer&) { ++recognized; });
    press->GestureCompleted.Add([&](LongPressRecognizer&) { ++completed; });
    down(0, 300, 300);
    frame(0.1f);
    frame(0.1f);
    frame(0.1f);
    up(0);  // lifted at 0.3 s
    frame(0.1f);
    frame(0.5f);
    EXPECT_EQ(recognized + completed, 0);
    down(0, 300, 300);
    frame(0.1f);
    for (int i = 0; i < 6; ++i) frame(0.1f);
    EXPECT_EQ(recognized, 1);
    EXPECT_EQ(completed, 0);
    up(0);
    frame(0.1f);
    EXPECT_EQ(recognized, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(GestureTest, ALongPressWithAnExactCountIgnoresOtherCounts) {
    auto press = add<LongPressRecognizer>(0.5f, 1, 1.0f);
    down(0, 300, 300);
    down(1, 400, 300);
    frame();
    EXPECT_EQ(press->State, GestureRecognizerState::Ready);
}

TEST_F(GestureTest, ASwipeRightIsRecognisedWithItsVelocity) {
    auto swipe = add<SwipeRecognizer>();
    int swipes = 0;
    swipe->GestureRecognized.Add([&](SwipeRecognizer&) { ++swipes; });
    down(0, 300, 300);
    frame(0.1f);
    move(0, 300 + 1.0f * kCm, 300 + 0.25f * kCm);
    frame(0.1f);
    move(0, 300 + 2.5f * kCm, 300 + 0.5f * kCm);
    frame(0.1f);  // 0.2 s after the start
    ASSERT_EQ(swipes, 1);
    EXPECT_EQ(swipe->get_Direction(), Right);
    EXPECT_NEAR(swipe->get_Velocity(), 12.5f, 1e-3f);
}

TEST_F(GestureTest, ASwipeThatOnceMovedLeftCannotBeRight) {
    auto swipe = add<SwipeRecognizer>();
    int swipes = 0;
    swipe->GestureRecognized.Add([&](SwipeRecognizer&) { ++swipes; });
    down(0, 300, 300);
    frame(0.05f);
    move(0, 290, 300);
    frame(0.05f);
    move(0, 300 + 2.5f * kCm, 300);
    frame(0.05f);
    EXPECT_EQ(swipes, 0);
}

TEST_F(GestureTest, StrokeHandlersRunWithinTheirAngle) {
    auto stroke = add<StrokeAngleRecognizer>();
    std::vector<float> ran;
    stroke->AddAngleHandler([&](StrokeAngleRecognizer& s) { ran.push_back(s.get_Angle()); }, {1, 0}, 45.0f);
    const float d = 3.0f * kCm;
    for (const float degrees : {30.0f, 50.0f}) {
        const float r = degrees * 3.14159265f / 180.0f;
        down(0, 300, 300);
        frame();
        move(0, 300 + d * std::cos(r), 300 + d * std::sin(r));
        frame();
        up(0);
        frame();
        frame();
    }
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_NEAR(ran[0], 30.0f, 1e-3f);
    down(0, 300, 600);
    frame();
    move(0, 300, 600 - d);
    frame();
    EXPECT_NEAR(stroke->get_Angle(), 270.0f, 1e-3f);
}

struct ButtonLog {
    std::vector<std::string> events;
    void bind(TouchButtonRecognizer& b) {
        b.Selected.Add([this](TouchButtonRecognizer&) { events.push_back("selected"); });
        b.Deselected.Add([this](TouchButtonRecognizer&) { events.push_back("deselected"); });
        b.TouchUpInside.Add([this](TouchButtonRecognizer&) { events.push_back("up inside"); });
    }
};

TEST_F(GestureTest, AButtonSlidOutOfItsHighlightDeselectsAndReleasesQuietly) {
    auto button = add<TouchButtonRecognizer>(GestureRect::FromPixels(100, 100, 100, 100), 10.0f);  // +40 px
    ButtonLog log;
    log.bind(*button);
    down(0, 150, 150);
    frame();
    move(0, 230, 150);  // inside the highlighted frame
    frame();
    move(0, 250, 150);
    frame();
    EXPECT_EQ(button->State, GestureRecognizerState::Ready);
    move(0, 150, 150);
    frame();
    up(0);
    frame();
    EXPECT_EQ(log.events, (std::vector<std::string>{"selected", "deselected"}));
    EXPECT_FLOAT_EQ(button->Boundary->X, button->HighlightedFrame.X) << "kept until a press is released";
}

TEST_F(GestureTest, AButtonPressedAndReleasedInPlace) {
    auto button = add<TouchButtonRecognizer>(GestureRect::FromPixels(100, 100, 100, 100));
    ButtonLog log;
    log.bind(*button);
    down(0, 150, 150);
    frame();
    up(0);
    frame();
    EXPECT_EQ(log.events, (std::vector<std::string>{"selected", "up inside"}));
    EXPECT_FLOAT_EQ(button->Boundary->X, 100.0f);
}

TEST_F(GestureTest, AreaEntryAndExit) {
    auto area = add<AreaTouchRecognizer>(GestureRect::FromPixels(100, 100, 100, 100));
    std::vector<std::string> events;
    area->Entered.Add([&](AreaTouchRecognizer&) { events.push_back("entered"); });
    area->Exited.Add([&](AreaTouchRecognizer&) { events.push_back("exited"); });
    down(0, 50, 150);
    frame();
    move(0, 150, 150);
    frame();
    move(0, 250, 150);
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"entered", "exited"}));
}

}  // namespace
}  // namespace gesture_testing
