#pragma once
// A finger drawing a curve: reports each time the path has turned StepAngle degrees in total
// (clockwise positive); a step that turns more than MaxTurnAngle ends it.
#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"

class CircleStrokeRecognizer : public GestureRecognizer {
public:
    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override { GestureRecognized.Invoke(*this); }

    MulticastDelegate<CircleStrokeRecognizer&> GestureRecognized;
    MulticastDelegate<CircleStrokeRecognizer&> GestureCompleted;
    float StepAngle = 20.0f;
    float MaxTurnAngle = 50.0f;
    int MinTouches = 1;
    int MaxTouches = 2;
    float AccumulatedTurn = 0.0f;
    platform::Vector2 DeltaMovement;

private:
    platform::Vector2 previousLocation_;
    platform::Vector2 previousMovement_;
};
