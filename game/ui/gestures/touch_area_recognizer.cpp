/*
 * Turns touch positions into enter, stay and exit events. Tracking is the memory between calls: an
 * untracked finger found inside has entered, a tracked one found outside has left. TouchesMoved
 * does not look at the state, so it can pick up fingers that TouchesBegan passed over.
 */
#include "game/ui/gestures/touch_area_recognizer.h"

TouchAreaRecognizer::TouchAreaRecognizer(std::optional<GestureRect> area) {
    // The entering branch of TouchesMoved needs moves of fingers that are not tracked yet.
    ReceiveAllMovedTouches = true;
    Boundary = area;
}

bool TouchAreaRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) return false;
    for (GestureTouch* touch : touches) {
        if (touch->Phase != GestureTouchPhase::Began) continue;
        Track(touch);
        set_State(GestureRecognizerState::RecognizedContinuing);
        TouchEntered.Invoke(*this, *touch);
        // One finger is taken per call; another that lands at the same time is reported as entered
        // on its first move inside.
        return true;
    }
    return false;
}

void TouchAreaRecognizer::TouchesMoved(const TouchList& touches) {
    for (GestureTouch* touch : touches) {
        const bool inside = IsInsideBoundary(*touch);
        const bool tracked = IsTracking(touch);
        if (inside && tracked) {
            TouchStayed.Invoke(*this, *touch);
        } else if (inside) {
            Track(touch);
            set_State(GestureRecognizerState::RecognizedContinuing);
            TouchEntered.Invoke(*this, *touch);
        } else if (tracked) {
            Untrack(touch);
            Fail();  // drops the other fingers too; they come back on their next move inside
            // Raised after the untracking, so a handler no longer finds this finger tracked.
            TouchExited.Invoke(*this, *touch);
        }
    }
}

void TouchAreaRecognizer::TouchesEnded(const TouchList& touches) {
    for (GestureTouch* touch : touches) {
        if (touch->Phase != GestureTouchPhase::Ended || !IsTracking(touch)) continue;
        Untrack(touch);
        Fail();
        TouchExited.Invoke(*this, *touch);
    }
}
