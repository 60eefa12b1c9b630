/*
 * Follows the angle of the line between two tracked fingers and reports each change, wrapped to
 * the shorter way round. With a MinRotation the recogniser stays Ready until the turn exceeds it;
 * without one it is InProgress as soon as both fingers are down. If one finger lifts, the other
 * stays tracked and waits for a new partner.
 */
#include "game/ui/gestures/rotation_recognizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float RotationRecognizer::AngleBetween(const platform::Vector2& p1, const platform::Vector2& p2) {
    const platform::Vector2 v = p2 - p1;
    const float length = v.magnitude();
    // Coinciding points have no direction, and dividing by their zero length would give NaN.
    if (length == 0.0f) return 0.0f;
    // The clamp stops rounding from pushing the ratio outside what acos accepts. Since acos covers
    // only 0 to 180, a negative y is mirrored: (0, -1) gives 90, then 270.
    const float a = std::acos(std::clamp(v.x / length, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    return v.y < 0.0f ? 360.0f - a : a;
}

float RotationRecognizer::SignedDifference(float a, float b) {
    // fmod keeps the sign of b - a, hence the correction below: a 350 and b 10 give -340, then 20,
    // while a 10 and b 350 give 340, then -20.
    float d = std::fmod(b - a, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d > 180.0f ? d - 360.0f : d;
}

// Needs two tracked touches; callers check the count first.
float RotationRecognizer::CurrentAngle() const {
    return AngleBetween(TrackedTouches[0]->Position, TrackedTouches[1]->Position);
}

float RotationRecognizer::AccumulatedRotation() const {
    if (TrackedTouches.size() != 2) return 0.0f;
    return SignedDifference(CurrentAngle(), startRotation_);
}

bool RotationRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) return false;
    for (GestureTouch* touch : touches) {
        if (TrackedTouches.size() >= 2) break;
        if (touch->Phase == GestureTouchPhase::Began) Track(touch);
    }
    if (TrackedTouches.size() < 2) return false;
    if (MinRotation != 0.0f) {
        firstRotation_ = CurrentAngle();
        return false;
    }
    DeltaRotation = 0.0f;
    previousRotation_ = CurrentAngle();
    State = GestureRecognizerState::InProgress;
    return false;
}

void RotationRecognizer::TouchesMoved(const TouchList&) {
    if (TrackedTouches.size() != 2) return;
    if (State == GestureRecognizerState::Ready) {
        const float r = CurrentAngle();
        if (std::fabs(SignedDifference(r, firstRotation_)) <= MinRotation) return;
        startRotation_ = r;
        DeltaRotation = 0.0f;
        previousRotation_ = r;
        // Control falls through, so the move that passes the threshold is itself reported, with a
        // DeltaRotation of 0.
        State = GestureRecognizerState::InProgress;
    }
    if (!Running()) return;
    const float r = CurrentAngle();
    DeltaRotation = SignedDifference(r, previousRotation_);
    previousRotation_ = r;
    set_State(GestureRecognizerState::RecognizedContinuing);
}

void RotationRecognizer::TouchesEnded(const TouchList&) {
    UntrackEnded();
    if (State == GestureRecognizerState::RecognizedContinuing) GestureCompleted.Invoke(*this);
    if (TrackedTouches.size() == 1) {
        State = GestureRecognizerState::Ready;
        DeltaRotation = 0.0f;
        return;
    }
    Fail();
    startRotation_ = 0.0f;
}
