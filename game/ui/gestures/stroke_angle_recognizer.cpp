/*
 * Measures one finger's displacement from its touch-down on each move and recognises the stroke as
 * soon as it is long enough, while the finger is still down. TouchesEnded fails the gesture, so
 * recognition has to come from a move. FireRecognized tells the general listeners first, then the
 * handlers whose direction fits the stored vector.
 */
#include "game/ui/gestures/stroke_angle_recognizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/ui/gestures/recognizer_math.h"

using gesture_math::Now;
using gesture_math::ToCm;

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The unsigned angle between two vectors, in degrees; 0 when either is zero.
float UnsignedAngle(const platform::Vector2& a, const platform::Vector2& b) {
    const float lengths = a.magnitude() * b.magnitude();
    // A handler added with a zero Direction therefore fits every stroke, provided its MaxAngle is
    // positive.
    if (lengths == 0.0f) return 0.0f;
    // Rounding can push the quotient of parallel vectors just past 1, where acos answers NaN.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kDegrees;
}

}  // namespace

bool StrokeAngleRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) return false;
    startPoint_ = touches[0]->Position;
    startTime_ = Now();
    Track(touches[0]);
    State = GestureRecognizerState::InProgress;
    return false;
}

void StrokeAngleRecognizer::TouchesMoved(const TouchList& touches) {
    if (State == GestureRecognizerState::InProgress && Check(*touches[0]))
        set_State(GestureRecognizerState::Recognized);
}

void StrokeAngleRecognizer::TouchesEnded(const TouchList&) {
    Fail();
}

bool StrokeAngleRecognizer::Check(const GestureTouch& touch) {
    // Tested before the distance, so a stroke that gets long enough too late still fails.
    if (MaxDuration > 0.0f && MaxDuration < Now() - startTime_) {
        Fail();
        return false;
    }
    // The axes combine into a straight-line distance: 1.2 cm across and 1.8 cm up give about 2.16
    // cm, enough for the default 2 cm though neither axis is.
    const float dx = ToCm(std::fabs(startPoint_.x - touch.Position.x));
    const float dy = ToCm(std::fabs(startPoint_.y - touch.Position.y));
    endPoint_ = touch.Position;
    distanceCm_ = std::sqrt(dx * dx + dy * dy);
    angle_ = std::atan2(endPoint_.y - startPoint_.y, endPoint_.x - startPoint_.x) * kDegrees;
    // atan2 answers -180 to 180; a stroke from (100, 100) to (50, 50) gives -135, stored as 225.
    if (angle_ < 0.0f) angle_ += 360.0f;
    vector_ = endPoint_ - startPoint_;
    return distanceCm_ > MinDistanceCm;
}

void StrokeAngleRecognizer::FireRecognized() {
    GestureRecognized.Invoke(*this);
    // By index: a callback may add or remove handlers.
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        // A copy, because a callback that adds or removes handlers can move or erase the entry
        // being run.
        const AngleHandler handler = handlers_[i];
        if (handler.Callback && handler.MaxAngle > UnsignedAngle(handler.Direction, vector_))
            handler.Callback(*this);
    }
}

void StrokeAngleRecognizer::AddAngleHandler(const Delegate<StrokeAngleRecognizer&>& callback,
                                            const platform::Vector2& direction, float maxAngle) {
    handlers_.push_back({maxAngle, direction, callback});
}

void StrokeAngleRecognizer::RemoveAngleHandler(const Delegate<StrokeAngleRecognizer&>& callback) {
    // Drops every entry with this callback, whatever its direction.
    std::erase_if(handlers_, [&](const AngleHandler& h) { return h.Callback == callback; });
}
