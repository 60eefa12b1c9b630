/*
 * Reports when touches enter and leave a rectangle, whether they start there or slide in. Touches
 * inside are tracked, and Entered is raised only when the first one is added. Exited follows when
 * a tracked touch slides out or ends.
 */
#include "game/ui/gestures/area_touch_recognizer.h"

AreaTouchRecognizer::AreaTouchRecognizer(const GestureRect& rect) {
    Boundary = rect;
    // TouchesMoved has to see touches that are not tracked yet, or one sliding in from outside
    // would go unnoticed.
    ReceiveAllMovedTouches = true;
}

bool AreaTouchRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) return false;
    for (GestureTouch* touch : touches) {
        if (touch->Phase != GestureTouchPhase::Began) continue;
        Track(touch);
        set_State(GestureRecognizerState::RecognizedContinuing);
        if (TrackedTouches.size() == 1) Entered.Invoke(*this);
        // One new touch is taken per call; the rest of the list is not looked at.
        return true;
    }
    return false;
}

void AreaTouchRecognizer::TouchesMoved(const TouchList& touches) {
    for (GestureTouch* touch : touches) {
        const bool inside = IsInsideBoundary(*touch);
        const bool tracked = IsTracking(touch);
        if (inside && !tracked) {
            Track(touch);
            set_State(GestureRecognizerState::RecognizedContinuing);
            if (TrackedTouches.size() == 1) Entered.Invoke(*this);
        } else if (!inside && tracked) {
            // Untracked before Exited is raised, so handlers see the set without this touch.
            Untrack(touch);
            Fail();
            Exited.Invoke(*this);
        }
    }
}

void AreaTouchRecognizer::TouchesEnded(const TouchList& touches) {
    for (GestureTouch* touch : touches) {
        if (touch->Phase != GestureTouchPhase::Ended || !IsTracking(touch)) continue;
        Untrack(touch);
        Fail();
        Exited.Invoke(*this);
    }
}
