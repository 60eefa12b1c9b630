/*
 * Each move compares the newest step of the fingers' mean position with the step before it, adds
 * the signed angle between them to AccumulatedTurn and fires through set_State once enough has
 * built up. The first move after a start only supplies a direction to compare with. Began and
 * ended touches shift the mean, so while enough fingers are down both handlers take it afresh as
 * previousLocation_.
 */
#include "game/ui/gestures/circle_stroke_recognizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/debug.h"

namespace {

constexpr float kMinStepSquared = 10.0f;  // pixels²: shorter steps add up instead

float UnsignedAngle(const platform::Vector2& a, const platform::Vector2& b) {
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths == 0.0f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that.
    return std::acos(std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f)) * 180.0f /
           std::numbers::pi_v<float>;
}

}  // namespace

bool CircleStrokeRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) {
        if (!Running() || static_cast<int>(TrackedTouches.size()) >= MaxTouches) return false;
    }
    for (GestureTouch* touch : touches) {
        if (static_cast<int>(TrackedTouches.size()) >= MaxTouches) break;
        if (touch->Phase == GestureTouchPhase::Began) Track(touch);
    }
    if (static_cast<int>(TrackedTouches.size()) >= MinTouches) {
        previousLocation_ = TouchLocation();
        if (State != GestureRecognizerState::RecognizedContinuing) {
            State = GestureRecognizerState::Ready;
            AccumulatedTurn = 0.0f;
            DeltaMovement = {};
            previousMovement_ = {};
        }
    }
    // False even when a touch was tracked, so recognisers further down the list still get it.
    return false;
}

void CircleStrokeRecognizer::TouchesMoved(const TouchList&) {
    if (TrackedTouches.empty()) return;
    if (State == GestureRecognizerState::Ready) {
        const platform::Vector2 d = TouchLocation() - previousLocation_;
        DeltaMovement = d;
        previousLocation_ = TouchLocation();
        previousMovement_ = d;
        State = GestureRecognizerState::InProgress;
        return;
    }
    if (!Running()) return;
    const platform::Vector2 location = TouchLocation();
    const platform::Vector2 d = location - previousLocation_;
    // previousLocation_ stays put here: 3 pixels (9) wait, and 1 more along the same line (16)
    // counts as one step of 4.
    if (d.x * d.x + d.y * d.y < kMinStepSquared) return;
    const float turn = UnsignedAngle(previousMovement_, d);
    if (turn > MaxTurnAngle) {
        platform::Debug::Log("CircleStrokeRecognizer: a turn of " + std::to_string(turn) +
                             " degrees is over the " + std::to_string(MaxTurnAngle) + " allowed");
        Fail();
        return;
    }
    DeltaMovement = d;
    const float z = previousMovement_.x * d.y - previousMovement_.y * d.x;
    AccumulatedTurn += z > 0.0f ? -turn : turn;
    // With the defaults, turns of 8, 7 and 6 degrees make 21 and fire; the handler reads 21, then
    // counting restarts at 0 and the spare degree is dropped.
    if (std::fabs(AccumulatedTurn) >= StepAngle) {
        set_State(GestureRecognizerState::RecognizedContinuing);
        AccumulatedTurn = 0.0f;
    }
    previousLocation_ = location;
    previousMovement_ = DeltaMovement;
}

void CircleStrokeRecognizer::TouchesEnded(const TouchList&) {
    UntrackEnded();
    if (static_cast<int>(TrackedTouches.size()) < MinTouches) {
        // Has to come before Fail, which sets State back to Ready.
        if (State == GestureRecognizerState::RecognizedContinuing) GestureCompleted.Invoke(*this);
        Fail();
        return;
    }
    previousLocation_ = TouchLocation();
    set_State(GestureRecognizerState::RecognizedContinuing);
}
