// Pans, pinches, rotations, circular strokes and the area stick through scripted touches.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/ui/gestures/area_stick_recognizer.h"
#include "game/ui/gestures/circle_stroke_recognizer.h"
#include "game/ui/gestures/pan_recognizer.h"
#include "game/ui/gestures/pinch_recognizer.h"
#include "game/ui/gestures/pivot_rotation_recognizer.h"
#include "game/ui/gestures/rotation_recognizer.h"
#include "tests/game/ui/gestures/gesture_fixture.h"

namespace gesture_testing {
namespace {

constexpr float kCm = kPxPerCm;
constexpr float kPi = 3.14159265f;

TEST_F(GestureTest, APanReportsOnceItsDistanceAddsUpAndCompletesWhereItEnded) {
    auto pan = add<PanRecognizer>(0.2f);
    int reports = 0, completed = 0;
    pan->GestureRecognized.Add([&](PanRecognizer&) { ++reports; });
    pan->GestureCompleted.Add([&](PanRecognizer&) { ++completed; });
    down(0, 300, 300);
    frame();
    std::vector<int> after;
    for (int i = 1; i <= 4; ++i) {
        move(0, 300 + 0.15f * kCm * static_cast<float>(i), 300);
        frame();
        after.push_back(reports);
    }
    EXPECT_EQ(after, (std::vector<int>{0, 1, 2, 3}));
    up(0);
    frame();
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(pan->EndPoint().x, 300 + 0.6f * kCm, 1e-3f);
}

TEST_F(GestureTest, ASecondFingerDuringAPanFailsIt) {
    auto pan = add<PanRecognizer>(0.2f);
    down(0, 300, 300);
    frame();
    move(0, 400, 300);
    frame();
    down(1, 500, 300);
    frame();
    EXPECT_EQ(pan->State, GestureRecognizerState::Ready);
    EXPECT_TRUE(pan->TrackedTouches.empty());
}

TEST_F(GestureTest, PinchScalesAddUpToTheDistanceRatio) {
    auto pinch = add<PinchRecognizer>();
    float sum = 0.0f;
    pinch->GestureRecognized.Add([&](PinchRecognizer& p) { sum += p.DeltaScale; });
    down(0, 300, 300);
    down(1, 300 + 3.9f * kCm, 300);
    frame();
    move(1, 300 + 4.0f * kCm, 300);  // the first move takes the initial distance
    frame();
    for (const float cm : {4.4f, 4.7f, 5.0f}) {
        move(1, 300 + cm * kCm, 300);
        frame();
    }
    EXPECT_NEAR(sum, 0.25f, 1e-4f);
    EXPECT_NEAR(pinch->AccumulatedScale(), 1.25f, 1e-4f);
}

TEST_F(GestureTest, FingersAtOnePointAreNeverZeroApart) {
    auto pinch = add<PinchRecognizer>();
    down(0, 300, 300);
    down(1, 300, 300);
    frame();
    EXPECT_FLOAT_EQ(pinch->FingerDistance(), 0.0001f / kCm);
}

TEST_F(GestureTest, RotationThroughZeroTakesTheShortWay) {
    auto rotation = add<RotationRecognizer>();
    std::vector<float> deltas;
    rotation->GestureRecognized.Add([&](RotationRecognizer& r) { deltas.push_back(r.DeltaRotation); });
    const auto at = [](float degrees) {
        const float r = degrees * kPi / 180.0f;
        return platform::Vector2(300 + 200 * std::cos(r), 300 + 200 * std::sin(r));
    };
    down(0, 300, 300);
    down(1, at(350).x, at(350).y);
    frame();
    move(1, at(10).x, at(10).y);
    frame();
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_NEAR(deltas[0], -20.0f, 1e-3f);
}

TEST(RotationAngles, AngleBetweenAndTheSignedDifference) {
    struct Row {
        platform::Vector2 to;
        float degrees;
    };
    for (const Row row : {Row{{1, 0}, 0}, Row{{0, 1}, 90}, Row{{-1, 0}, 180}, Row{{0, -1}, 270}})
        EXPECT_NEAR(RotationRecognizer::AngleBetween({0, 0}, row.to), row.degrees, 1e-4f);
    EXPECT_NEAR(RotationRecognizer::SignedDifference(10, 350), -20.0f, 1e-4f);
    EXPECT_NEAR(RotationRecognizer::SignedDifference(350, 10), 20.0f, 1e-4f);
    EXPECT_NEAR(RotationRecognizer::SignedDifference(0, 180), 180.0f, 1e-4f);
}

TEST_F(GestureTest, APivotTurnedClockwiseGivesPositiveChanges) {
    auto pivot = add<PivotRotationRecognizer>();
    pivot->TargetPosition = {300, 300};
    std::vector<float> deltas;
    pivot->GestureRecognized.Add([&](PivotRotationRecognizer& p) { deltas.push_back(p.DeltaRotation); });
    down(0, 400, 300);
    frame();
    move(0, 300 + 100 * std::cos(-0.3f), 300 + 100 * std::sin(-0.3f));  // clockwise on screen
    frame();
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_GT(deltas[0], 0.0f);
}

TEST_F(GestureTest, ACircularStrokeFailsOnASharpTurnAndReportsAfterTwoGentleOnes) {
    struct Walk {
        std::vector<float> headings;  // degrees of each step after the first
        float step;
        int reports;
        bool failed;
    };
    for (const Walk& walk : {Walk{{60}, 5.0f, 0, true}, Walk{{15, 30, 45}, 20.0f, 1, false}}) {
        auto stroke = add<CircleStrokeRecognizer>();
        int reports = 0;
        stroke->GestureRecognized.Add([&](CircleStrokeRecognizer&) { ++reports; });
        platform::Vector2 at{300, 300};
        down(0, at.x, at.y);
        frame();
        at.x += walk.step;  // the first move sets the heading (0 degrees)
        move(0, at.x, at.y);
        frame();
        for (std::size_t i = 0; i < walk.headings.size(); ++i) {
            const float r = walk.headings[i] * kPi / 180.0f;
            at = at + platform::Vector2(walk.step * std::cos(r), walk.step * std::sin(r));
            move(0, at.x, at.y);
            frame();
            if (i == 0) {
                EXPECT_EQ(reports, 0) << "15 degrees is below the 20-degree step";
            }
        }
        EXPECT_EQ(reports, walk.reports);
        EXPECT_EQ(stroke->State == GestureRecognizerState::Ready, walk.failed);
        up(0);
        frame();
        frame();
        GestureInput::RemoveAllRecognizers();
    }
}

TEST_F(GestureTest, TheStickFollowsTheFingerAndLiftingAnyFingerCentresIt) {
    input->MaxTouches = 2;
    auto stick = add<AreaStickRecognizer>(GestureRect::FromPixels(250, 250, 100, 100));
    struct Row {
        float dx, x;
    };
    down(0, 300, 300);
    frame();
    for (const Row row : {Row{0, 0}, Row{25, 0.5f}, Row{75, 1.0f}, Row{-25, -0.5f}}) {
        move(0, 300 + row.dx, 300);
        frame();
        EXPECT_NEAR(stick->Value.x, row.x, 1e-5f) << row.dx;
    }
    up(0);
    frame();
    frame();
    down(0, 310, 300);
    down(1, 320, 300);
    frame();
    EXPECT_GT(stick->Value.x, 0.0f);
    up(1);
    frame();
    EXPECT_EQ(stick->Value, platform::Vector2(0, 0));
    EXPECT_EQ(stick->State, GestureRecognizerState::Ready);
}

}  // namespace
}  // namespace gesture_testing
