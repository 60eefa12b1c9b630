/*
 * Recognises a swipe by elimination. TouchesBegan loads the allowed directions into a mask, and
 * each move strikes out those the finger contradicts until one has enough travel with little
 * enough drift. Only the first touch handed to a move is measured; the others matter just for the
 * finger count. Lifting the finger fails the gesture, so recognition happens during a move.
 */
#include "game/ui/gestures/swipe_recognizer.h"

#include <cmath>

#include "game/ui/gestures/recognizer_math.h"

using gesture_math::Now;
using gesture_math::ToCm;

bool SwipeRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) return false;
    for (GestureTouch* touch : touches) Track(touch);
    const int tracked = static_cast<int>(TrackedTouches.size());
    // The state stays Ready here with the touches tracked, so a swipe that needs two fingers can
    // start when the second lands in a later call.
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

void SwipeRecognizer::TouchesEnded(const TouchList&) {
    Fail();
}

bool SwipeRecognizer::CheckComplete(const GestureTouch& touch) {
    const float now = Now();
    // A MaxDuration of zero or less means no time limit.
    if (MaxDuration > 0.0f && now - startTime_ > MaxDuration) {
        Fail();
        return false;
    }
    endPoint_ = touch.Position;
    const float dx = ToCm(std::fabs(startPoint_.x - touch.Position.x));
    const float dy = ToCm(std::fabs(startPoint_.y - touch.Position.y));
    float travel = 0.0f;
    if (!MatchDirection(remaining_, touch.DeltaPosition, dx, dy, MinDistanceCm, MaxDeviationCm, direction_,
                        travel))
        return false;
    // Average speed along the swipe's axis since touch-down, in centimetres per unit of Now();
    // drift across the axis does not count.
    velocity_ = travel / (now - startTime_);
    return true;
}

// Narrows the caller's mask in place, so a direction lost in one move stays lost for later moves
// that pass the same mask. The outputs are written only when the answer is true.
bool SwipeRecognizer::MatchDirection(int& remaining, const platform::Vector2& delta, float dxCm, float dyCm,
                                     float minDistanceCm, float maxDeviationCm, SwipeDirection& direction,
                                     float& travel) {
    // The distances are unsigned, so this step alone tells left from right and up from down. A
    // finger that goes right and then back left loses both.
    if (delta.x > 0.0f) remaining &= ~Left;
    if (delta.x < 0.0f) remaining &= ~Right;
    if (delta.y < 0.0f) remaining &= ~Up;
    if (delta.y > 0.0f) remaining &= ~Down;
    for (const SwipeDirection candidate : {Left, Right, Up, Down}) {
        if ((remaining & candidate) == 0) continue;
        const bool horizontal = candidate == Left || candidate == Right;
        const float along = horizontal ? dxCm : dyCm;
        const float across = horizontal ? dyCm : dxCm;
        if (along <= minDistanceCm) continue;
        // With the default limits, 2.5 cm right and 0.4 cm up is a Right swipe with travel 2.5;
        // 2.5 cm right and 1.6 cm up strikes Right out for good.
        if (across < maxDeviationCm) {
            direction = candidate;
            travel = along;
            return true;
        }
        remaining &= ~candidate;
    }
    return false;
}

void SwipeRecognizer::FireRecognized() {
    GestureRecognized.Invoke(*this);
}

std::string SwipeRecognizer::ToString() const {
    return GestureRecognizer::ToString() + " direction " + std::to_string(static_cast<int>(direction_)) +
           ", velocity " + std::to_string(velocity_);
}
