/*
 * Runs a press through two frames: a touch has to begin in the default frame, and once selected
 * the boundary becomes the highlighted frame, so a small slip of the finger does not drop the
 * press. Releasing a selected button raises TouchUpInside and not Deselected; the release also
 * puts the default frame back.
 */
#include "game/ui/gestures/touch_button_recognizer.h"

TouchButtonRecognizer::TouchButtonRecognizer(const GestureRect& rect, float expansion)
    : TouchButtonRecognizer(rect, rect.ExpandedBy(expansion, expansion)) {}

TouchButtonRecognizer::TouchButtonRecognizer(const GestureRect& defaultFrame,
                                             const GestureRect& highlightedFrame)
    : DefaultFrame(defaultFrame), HighlightedFrame(highlightedFrame) {
    // The boundary is a copy: a DefaultFrame changed later takes effect only after the next
    // TouchesEnded.
    Boundary = DefaultFrame;
}

bool TouchButtonRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) return false;
    for (GestureTouch* touch : touches) {
        if (touch->Phase != GestureTouchPhase::Began) continue;
        Track(touch);
        set_State(GestureRecognizerState::RecognizedContinuing);
        OnSelected();
        return true;
    }
    return false;
}

// An override has to call this one, or the boundary is not widened and Selected is not raised.
void TouchButtonRecognizer::OnSelected() {
    Boundary = HighlightedFrame;
    Selected.Invoke(*this);
}

void TouchButtonRecognizer::OnDeselected() {
    Deselected.Invoke(*this);
}

void TouchButtonRecognizer::OnTouchUpInside() {
    TouchUpInside.Invoke(*this);
}

void TouchButtonRecognizer::TouchesMoved(const TouchList& touches) {
    for (const GestureTouch* touch : touches) {
        if (touch->Phase != GestureTouchPhase::Moved) continue;
        const bool inside = IsInsideBoundary(*touch);
        if (State == GestureRecognizerState::InProgress && inside) {
            set_State(GestureRecognizerState::RecognizedContinuing);
            OnSelected();
        } else if (!inside && State == GestureRecognizerState::RecognizedContinuing) {
            Fail();
            OnDeselected();
        }
    }
}

void TouchButtonRecognizer::TouchesEnded(const TouchList&) {
    // The state has to be read before Fail below ends the press.
    if (State == GestureRecognizerState::RecognizedContinuing) OnTouchUpInside();
    // Without this the next press could begin anywhere in the highlighted frame.
    Boundary = DefaultFrame;
    Fail();
}
