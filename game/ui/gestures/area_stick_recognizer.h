#pragma once
// A two-axis stick over a screen area: the touch location relative to the area's centre, each axis in
// -1..1 through the response curve.
#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"
#include "platform/anim/animation_curve.h"

class AreaStickRecognizer : public GestureRecognizer {
public:
    explicit AreaStickRecognizer(const GestureRect& area);

    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override { GestureRecognized.Invoke(*this); }

    MulticastDelegate<AreaStickRecognizer&> GestureRecognized;
    MulticastDelegate<AreaStickRecognizer&> GestureCompleted;
    platform::AnimationCurve ResponseCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    platform::Vector2 Value;
};
