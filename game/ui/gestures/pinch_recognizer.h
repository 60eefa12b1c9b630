#pragma once
// Two fingers moving apart or together: reports the change of their distance relative to the
// distance when the pinch started.
#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"

class PinchRecognizer : public GestureRecognizer {
public:
    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override { GestureRecognized.Invoke(*this); }

    float AccumulatedScale() const;
    // Between the first two tracked touches, in cm, never below 0.0001 pixels.
    float FingerDistance() const;

    MulticastDelegate<PinchRecognizer&> GestureRecognized;
    MulticastDelegate<PinchRecognizer&> GestureCompleted;
    float MinScaleDistanceCm = 0.0f;
    float DeltaScale = 0.0f;

private:
    float initial_ = 0.0f;
    float first_ = 0.0f;
    float previous_ = 0.0f;
};
