#pragma once
// One finger turning around a fixed screen point (TargetPosition, set before use). It raises its own
// pair of events; the pair of the two-finger rotation is never raised for it.
#include "game/ui/gestures/rotation_recognizer.h"

class PivotRotationRecognizer : public RotationRecognizer {
public:
    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override { GestureRecognized.Invoke(*this); }

    MulticastDelegate<PivotRotationRecognizer&> GestureRecognized;
    MulticastDelegate<PivotRotationRecognizer&> GestureCompleted;
    platform::Vector2 TargetPosition;
};
