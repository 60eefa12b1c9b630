/*
 * Turns a touch in a rectangle into a two-axis value and reports it for as long as the touch
 * moves. A new touch is tracked and evaluated at once, moves recompute the value, and the end
 * raises GestureCompleted before the value is cleared.
 */
#include "game/ui/gestures/area_stick_recognizer.h"

#include <algorithm>
#include <cmath>

AreaStickRecognizer::AreaStickRecognizer(const GestureRect& area) {
    Boundary = area;
}

bool AreaStickRecognizer::TouchesBegan(const TouchList& touches) {
    if (State != GestureRecognizerState::Ready) return false;
    for (GestureTouch* touch : touches) {
        if (touch->Phase == GestureTouchPhase::Began) Track(touch);
    }
    if (!TrackedTouches.empty()) {
        State = GestureRecognizerState::InProgress;
        // The press itself already gives a value, without waiting for a first move.
        TouchesMoved(touches);
    }
    return false;
}

void AreaStickRecognizer::TouchesMoved(const TouchList&) {
    if (!Running()) return;
    const GestureRect area = Boundary.value_or(GestureRect{});
    platform::Vector2 v = TouchLocation() - area.Center();
    const auto axis = [this](float offset, float half) {
        const float x = half > 0.0f ? std::clamp(offset / half, -1.0f, 1.0f) : 0.0f;
        // The curve sees only the magnitude and the sign is put back after. With a width of 200, a
        // touch 50 left of centre gives -0.5 on the linear curve, and one 150 left is clamped to
        // -1. An area without size gives 0.
        const float shaped = ResponseCurve.Evaluate(std::fabs(x));
        return x < 0.0f ? -shaped : shaped;
    };
    v = {axis(v.x, area.Width / 2.0f), axis(v.y, area.Height / 2.0f)};
    Value = v;
    set_State(GestureRecognizerState::RecognizedContinuing);
}

void AreaStickRecognizer::TouchesEnded(const TouchList&) {
    UntrackEnded();
    // Invoked before Value is reset, so handlers can still read the last position.
    if (State == GestureRecognizerState::RecognizedContinuing) GestureCompleted.Invoke(*this);
    Value = {};
    Fail();
}
