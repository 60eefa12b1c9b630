/*
 * Turns the changing distance between two tracked fingers into scale steps. The recogniser stays
 * Ready until the distance differs from first_ by MinScaleDistanceCm, then takes the current
 * distance as its base and reports later moves against it. When one of two fingers lifts, the
 * other stays tracked and a new finger can start the next pinch.
 */
#include "game/ui/gestures/pinch_recognizer.h"

#include <algorithm>
#include <cmath>

#include "game/ui/gestures/recognizer_math.h"

using gesture_math::ToCm;

float PinchRecognizer::FingerDistance() const {
    if (TrackedTouches.size() < 2) return 0.0f;
    const float pixels = (TrackedTouches[0]->Position - TrackedTouches[1]->Position).magnitude();
    // The floor keeps the distance above zero, because initial_ later serves as a divisor.
    return ToCm(std::max(pixels, 0.0001f));
}

float PinchRecognizer::AccumulatedScale() const {
    return initial_ == 0.0f ? 1.0f : FingerDistance() / initial_;
}

bool PinchRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) return false;
    for (GestureTouch* touch : touches) {
        if (TrackedTouches.size() >= 2) break;
        if (touch->Phase == GestureTouchPhase::Began) Track(touch);
    }
    if (TrackedTouches.size() == 2) first_ = FingerDistance();
    return false;
}

void PinchRecognizer::TouchesMoved(const TouchList&) {
    if (TrackedTouches.size() != 2) return;
    if (State == GestureRecognizerState::Ready) {
        const float d = FingerDistance();
        if (std::fabs(d - first_) >= MinScaleDistanceCm) {
            DeltaScale = 0.0f;
            // This move only sets the base; reporting starts with the next one.
            initial_ = previous_ = d;
            State = GestureRecognizerState::InProgress;
        }
        return;
    }
    if (!Running()) return;
    const float d = FingerDistance();
    // Dividing by the base, not the previous distance, makes steps add up: from 4 cm, moves to 4.5
    // and 5 give 0.125 each, and AccumulatedScale gives 1.25.
    DeltaScale = (d - previous_) / initial_;
    previous_ = d;
    set_State(GestureRecognizerState::RecognizedContinuing);
}

void PinchRecognizer::TouchesEnded(const TouchList&) {
    UntrackEnded();
    if (State == GestureRecognizerState::RecognizedContinuing) GestureCompleted.Invoke(*this);
    if (TrackedTouches.size() == 1) {
        State = GestureRecognizerState::Ready;
        DeltaScale = 0.0f;
        return;
    }
    Fail();
}
