/*
 * Counts finger releases within one time window that opens when the required number of fingers is
 * down. The recogniser stays in progress between the taps of a multi-tap, so later touch-downs do
 * not restart the window; TouchesEnded does the counting and recognises on the last tap.
 */
#include "game/ui/gestures/tap_recognizer.h"

#include <cmath>

#include "game/ui/gestures/recognizer_math.h"

using gesture_math::Now;
using gesture_math::ToCm;

bool TapRecognizer::TouchesBegan(const TouchList& touches) {
    // Gives up a multi-tap that was begun but not finished in time.
    if (Now() > touchDownTime_ + MaxDuration && tapsDone_ > 0 && tapsDone_ < TapsRequired) Fail();
    if (State != GestureRecognizerState::Ready) return false;
    for (GestureTouch* touch : touches) {
        if (static_cast<int>(TrackedTouches.size()) >= TouchesRequired) break;
        if (touch->Phase == GestureTouchPhase::Began) Track(touch);
    }
    // Fingers tracked so far are kept, so the required number may land over several calls.
    if (static_cast<int>(TrackedTouches.size()) != TouchesRequired) return false;
    touchDownTime_ = Now();
    tapsDone_ = 0;
    State = GestureRecognizerState::InProgress;
    return true;
}

void TapRecognizer::TouchesMoved(const TouchList& touches) {
    if (State != GestureRecognizerState::InProgress) return;
    for (const GestureTouch* touch : touches) {
        // Each axis is tested alone: 0.9 cm on both passes the default limit of 1 cm.
        if (ToCm(std::fabs(touch->Position.x - touch->StartPosition.x)) > MaxMovementCm ||
            ToCm(std::fabs(touch->Position.y - touch->StartPosition.y)) > MaxMovementCm) {
            Fail();
            return;
        }
    }
}

void TapRecognizer::TouchesEnded(const TouchList&) {
    if (State == GestureRecognizerState::InProgress && Now() <= touchDownTime_ + MaxDuration) {
        // With TapsRequired 2 and MaxDuration 0.5, a touch-down at 10.0 needs both releases by
        // 10.5; the first only raises the count.
        if (++tapsDone_ == TapsRequired) set_State(GestureRecognizerState::Recognized);
        return;
    }
    Fail();
}

void TapRecognizer::FireRecognized() {
    GestureRecognized.Invoke(*this);
}

std::string TapRecognizer::ToString() const {
    return GestureRecognizer::ToString() + " taps " + std::to_string(tapsDone_) + "/" +
           std::to_string(TapsRequired);
}
