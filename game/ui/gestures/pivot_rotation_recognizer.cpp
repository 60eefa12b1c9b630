/*
 * Measures the angle from TargetPosition to one finger and reports its change on each move.
 * TouchesBegan stores the first angle, so TargetPosition must be set before the touch starts.
 */
#include "game/ui/gestures/pivot_rotation_recognizer.h"

bool PivotRotationRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) return false;
    Track(touches[0]);
    DeltaRotation = 0.0f;
    previousRotation_ = AngleBetween(TargetPosition, touches[0]->Position);
    State = GestureRecognizerState::InProgress;
    return false;
}

void PivotRotationRecognizer::TouchesMoved(const TouchList&) {
    if (!Running()) return;
    if (TrackedTouches.empty()) return;
    const float r = AngleBetween(TargetPosition, TrackedTouches[0]->Position);
    // The result is previous minus current: turning from 10 to 30 degrees gives -20.
    DeltaRotation = SignedDifference(r, previousRotation_);
    previousRotation_ = r;
    set_State(GestureRecognizerState::RecognizedContinuing);
}

void PivotRotationRecognizer::TouchesEnded(const TouchList&) {
    if (State == GestureRecognizerState::RecognizedContinuing) GestureCompleted.Invoke(*this);
    Fail();
}
