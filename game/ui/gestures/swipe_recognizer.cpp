#include "game/ui/gestures/swipe_recognizer.h"

#include <cmath>

#include "game/ui/gestures/recognizer_math.h"

using gesture_math::Now;
using gesture_math::ToCm;

bool SwipeRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) return false;
    for (GestureTouch* touch : touches) Track(touch);
    const int tracked = static_cast<int>(TrackedTouches.size());
    if (tracked < MinTouches || tracked > MaxTouches) return false;
    remaining_ = Directions;
    startPoint_ = touches[0]->Position;
    startTime_ = Now();
    State = GestureRecognizerState::InProgress;
    return false;
}

void SwipeRecognizer::TouchesMoved(const TouchList& touches) {
    if (State == GestureRecognizerState::InProgress && CheckComplete(*touches[0]))
        set_State(GestureRecognizerState::Recognized);
}

void SwipeRecognizer::TouchesEnded(const TouchList&) { Fail(); }

bool SwipeRecognizer::CheckComplete(const GestureTouch& touch) {
    const float now = Now();
    if (MaxDuration > 0.0f && now - startTime_ > MaxDuration) {
        Fail();
        return false;
    }
    if (touch.DeltaPosition.x > 0.0f) remaining_ &= ~Left;
    if (touch.DeltaPosition.x < 0.0f) remaining_ &= ~Right;
    if (touch.DeltaPosition.y < 0.0f) remaining_ &= ~Up;
    if (touch.DeltaPosition.y > 0.0f) remaining_ &= ~Down;
    endPoint_ = touch.Position;
    const float dx = ToCm(std::fabs(startPoint_.x - touch.Position.x));
    const float dy = ToCm(std::fabs(startPoint_.y - touch.Position.y));
    for (const SwipeDirection direction : {Left, Right, Up, Down}) {
        if ((remaining_ & direction) == 0) continue;
        const bool horizontal = direction == Left || direction == Right;
        const float travel = horizontal ? dx : dy;
        const float across = horizontal ? dy : dx;
        if (travel <= MinDistanceCm) continue;
        if (across < MaxDeviationCm) {
            direction_ = direction;
            velocity_ = travel / (now - startTime_);
            return true;
        }
        remaining_ &= ~direction;
    }
    return false;
}

void SwipeRecognizer::FireRecognized() { GestureRecognized.Invoke(*this); }

std::string SwipeRecognizer::ToString() const {
    return GestureRecognizer::ToString() + " direction " + std::to_string(static_cast<int>(direction_)) +
           ", velocity " + std::to_string(velocity_);
}
