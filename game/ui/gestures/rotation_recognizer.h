#pragma once
// Two fingers turning: reports the signed change of the angle of the line between them. Angles are
// measured from +x towards +y (screen up), so an anticlockwise turn gives negative changes.
#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"

class RotationRecognizer : public GestureRecognizer {
public:
    // The angle of p2 - p1 from +x towards +y, in [0, 360).
    static float AngleBetween(const platform::Vector2& p1, const platform::Vector2& p2);
    // (b - a) reduced into (-180, 180].
    static float SignedDifference(float a, float b);

    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override { GestureRecognized.Invoke(*this); }

    float AccumulatedRotation() const;

    MulticastDelegate<RotationRecognizer&> GestureRecognized;
    MulticastDelegate<RotationRecognizer&> GestureCompleted;
    float DeltaRotation = 0.0f;
    float MinRotation = 0.0f;

protected:
    float CurrentAngle() const;

    float previousRotation_ = 0.0f;
    float firstRotation_ = 0.0f;
    float startRotation_ = 0.0f;
};
