/*
 * Offers a stroke's measurements to two kinds of listener: GestureRecognized for any stroke, and
 * angle handlers for strokes near a chosen direction. The measurements change only while the
 * stroke is in progress or through the setters, so a callback can read them from the recogniser it
 * is given.
 */
#pragma once
// A straight stroke longer than MinDistanceCm within MaxDuration; handlers registered for a direction
// run when the stroke lies within their angle of it.
#include <vector>

#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"

class StrokeAngleRecognizer;

// Accepts a cone around Direction, whose length does not matter: MaxAngle 30 around (0, 1) takes
// strokes with an angle between 60 and 120 degrees, both ends excluded.
struct AngleHandler {
    float MaxAngle = 0.0f;
    platform::Vector2 Direction;
    Delegate<StrokeAngleRecognizer&> Callback;
};

class StrokeAngleRecognizer : public GestureRecognizer {
public:
    StrokeAngleRecognizer() = default;
    explicit StrokeAngleRecognizer(float minDistanceCm) : MinDistanceCm(minDistanceCm) {}

    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override;

    void AddAngleHandler(const Delegate<StrokeAngleRecognizer&>& callback, const platform::Vector2& direction,
                         float maxAngle);
    void RemoveAngleHandler(const Delegate<StrokeAngleRecognizer&>& callback);
    void ClearAngleHandlers() { handlers_.clear(); }

    float get_DistanceCm() const { return distanceCm_; }
    void set_DistanceCm(float distance) { distanceCm_ = distance; }
    // Degrees in [0, 360).
    float get_Angle() const { return angle_; }
    void set_Angle(float angle) { angle_ = angle; }
    // End minus start, in pixels.
    const platform::Vector2& get_Vector() const { return vector_; }
    // Direction handlers are matched against this vector, not against the angle, so setting only
    // the angle does not change which of them run.
    void set_Vector(const platform::Vector2& vector) { vector_ = vector; }
    const platform::Vector2& StartPoint() const { return startPoint_; }
    const platform::Vector2& EndPoint() const { return endPoint_; }

    MulticastDelegate<StrokeAngleRecognizer&> GestureRecognized;
    // Zero or less switches the time limit off.
    float MaxDuration = 0.5f;
    float MinDistanceCm = 2.0f;

private:
    bool Check(const GestureTouch& touch);

    // Run in the order they were added; a callback added twice runs once for each entry that fits.
    std::vector<AngleHandler> handlers_;
    float distanceCm_ = 0.0f;
    float angle_ = 0.0f;
    platform::Vector2 vector_;
    platform::Vector2 startPoint_;
    platform::Vector2 endPoint_;
    float startTime_ = 0.0f;
};
