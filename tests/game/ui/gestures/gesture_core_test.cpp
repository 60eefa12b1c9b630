// The recogniser base, the per-frame walk and the gesture input's poll and units.
#include <gtest/gtest.h>

#include "game/ui/gestures/gesture_rect.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "tests/game/ui/gestures/gesture_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace gesture_testing {
namespace {

using platform::testing::LogCapture;

TEST_F(GestureTest, AHigherZIndexRunsFirstAndTakesBeganTouchesFromTheOthers) {
    auto low = add<ProbeRecognizer>(0, true);
    auto high = add<ProbeRecognizer>(2, true);
    ASSERT_EQ(input->Recognizers().front().get(), high.get());
    down(0, 100, 100);
    frame();
    EXPECT_EQ(high->began, 1);
    EXPECT_EQ(low->began, 0) << "the Began touch was taken by z-index 2";
    low->TrackedTouches = high->TrackedTouches;  // low follows the finger anyway
    move(0, 110, 100);
    frame();
    EXPECT_EQ(low->moved, 1) << "later phases still reach it";
    up(0);
    frame();
    EXPECT_EQ(low->ended, 1);
}

TEST_F(GestureTest, ZIndexZeroNeverRemovesTouches) {
    auto first = add<ProbeRecognizer>(0, true);
    auto second = add<ProbeRecognizer>(0, false);
    down(0, 100, 100);
    frame();
    EXPECT_EQ(first->began, 1);
    EXPECT_EQ(second->began, 1);
}

TEST_F(GestureTest, EachHandlerRunsOncePerFrameWithEveryTrackedTouch) {
    input->MaxTouches = 3;
    auto probe = add<ProbeRecognizer>();
    down(0, 10, 10);
    down(1, 20, 20);
    down(2, 30, 30);
    frame();
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(probe->TrackedTouches.size(), 3u);
    move(0, 15, 10);
    move(1, 25, 20);
    up(2);
    frame();
    EXPECT_EQ(probe->moved, 1);
    EXPECT_EQ(probe->ended, 1);
    EXPECT_EQ(probe->lastMovedCount, 3u);
    EXPECT_EQ(probe->lastEndedCount, 3u);
}

TEST_F(GestureTest, FingersBeyondMaxTouchesNeverArrive) {
    auto probe = add<ProbeRecognizer>();
    down(0, 10, 10);
    down(1, 20, 20);
    down(2, 30, 30);
    frame();
    EXPECT_EQ(probe->beganFingers, (std::vector<int>{0, 1}));
}

TEST_F(GestureTest, VanishedFingersAreDeliveredOnceMoreAsEndedWithAWarning) {
    auto probe = add<ProbeRecognizer>();
    down(0, 10, 10);
    down(1, 20, 20);
    frame();
    LogCapture log;
    platform::Input::Reset();  // the platform forgets both fingers without an Ended report
    frame();
    EXPECT_EQ(probe->ended, 1);
    EXPECT_EQ(probe->endedFingers.size(), 2u);
    EXPECT_EQ(log.count(platform::LogType::Warning), 2u);
    frame();
    EXPECT_EQ(probe->ended, 1) << "delivered once only";
}

TEST_F(GestureTest, RecognisedStatesFireAndOnlyTheFinalOneResets) {
    ProbeRecognizer probe;
    GestureTouch touch(0);
    probe.TrackedTouches.push_back(&touch);
    probe.set_State(GestureRecognizerState::RecognizedContinuing);
    probe.set_State(GestureRecognizerState::RecognizedContinuing);
    EXPECT_EQ(probe.fired, 2);
    EXPECT_EQ(probe.TrackedTouches.size(), 1u);
    probe.set_State(GestureRecognizerState::Recognized);
    EXPECT_EQ(probe.fired, 3);
    EXPECT_EQ(probe.State, GestureRecognizerState::Ready);
    EXPECT_TRUE(probe.TrackedTouches.empty());
    probe.TrackedTouches.push_back(&touch);
    probe.set_State(GestureRecognizerState::Failed);
    EXPECT_EQ(probe.fired, 3) << "failing raises nothing";
    EXPECT_TRUE(probe.TrackedTouches.empty());
}

TEST_F(GestureTest, BoundariesAreInclusiveAndBeganOutsideIsNotOffered) {
    auto probe = add<ProbeRecognizer>();
    probe->Boundary = GestureRect::FromPixels(100, 100, 50, 50);
    down(0, 99, 120);
    frame();
    EXPECT_EQ(probe->began, 0);
    up(0);
    frame();
    frame();
    down(0, 150, 150);  // the corner
    frame();
    EXPECT_EQ(probe->began, 1);
}

TEST_F(GestureTest, UnitsFollowTheScreenAndTheDesignResolution) {
    EXPECT_FLOAT_EQ(GestureInput::PixelsPerCentimetre(), 128.34646606f);
    platform::Screen::SetDpi(254.0f);
    EXPECT_FLOAT_EQ(GestureInput::PixelsPerCentimetre(), 100.0f);
    const GestureRect scaled(0, 0, 24, 30);
    EXPECT_FLOAT_EQ(scaled.XMax(), 96.0f);
    EXPECT_FLOAT_EQ(scaled.YMax(), 120.0f);
    EXPECT_TRUE(scaled.Contains({96.0f, 120.0f}));
    EXPECT_FLOAT_EQ(input->DistanceScale(), 4.0f);
    input->AutoScale = false;
    input->SetUpRuntimeScale();
    const GestureRect plain(0, 0, 24, 30);
    EXPECT_FLOAT_EQ(plain.XMax(), 24.0f);
    EXPECT_FLOAT_EQ(plain.YMax(), 30.0f);
    EXPECT_FLOAT_EQ(input->DistanceScale(), 1.0f);
}

TEST_F(GestureTest, ExpandedByScalesTheMarginOnly) {
    const GestureRect r = GestureRect(10, 10, 20, 20).ExpandedBy(5);  // x4 on both axes
    EXPECT_FLOAT_EQ(r.X, 20.0f);
    EXPECT_FLOAT_EQ(r.Width, 120.0f);
    EXPECT_FLOAT_EQ(GestureRect::FromCentre(20, 10, 160, 90).Center().x, 640.0f);
}

TEST_F(GestureTest, RemovingAnUnknownRecogniserIsAnErrorAndChangesNothing) {
    auto kept = add<ProbeRecognizer>();
    ProbeRecognizer stranger;
    LogCapture log;
    GestureInput::RemoveRecognizer(&stranger);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_EQ(input->Recognizers().size(), 1u);
    GestureTouch touch(0);
    kept->TrackedTouches.push_back(&touch);
    GestureInput::RemoveRecognizer(kept.get());
    EXPECT_TRUE(input->Recognizers().empty());
    EXPECT_TRUE(kept->TrackedTouches.empty()) << "removal resets";
}

TEST_F(GestureTest, PixelsToUnitsNeedsAnOrthographicCamera) {
    auto object = platform::GameObject::Create("cam");
    auto camera = object->AddComponent<platform::Camera>();
    LogCapture log;
    input->SetUpPixelsToUnits(*camera);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_EQ(input->PixelsToUnits(), platform::Vector2(1, 1));
    camera->setOrthographic(true);
    camera->setOrthographicSize(3.6f);
    input->SetUpPixelsToUnits(*camera);
    EXPECT_NEAR(input->PixelsToUnits().y, 0.01f, 1e-6f);
    EXPECT_NEAR(input->PixelsToUnits().x, camera->aspect() * 7.2f / 1280.0f, 1e-6f);
}

}  // namespace
}  // namespace gesture_testing
