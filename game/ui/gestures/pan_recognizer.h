/*
 * Holds the limits, the latest movement and the end points that listeners read while a pan event
 * is raised.
 */
#pragma once
// One or two fingers moving together: reports every move once the movement has added up to
// MinPanDistanceCm.
#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"

class PanRecognizer : public GestureRecognizer {
public:
    explicit PanRecognizer(float minPanDistanceCm) : MinPanDistanceCm(minPanDistanceCm) {}

    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override { GestureRecognized.Invoke(*this); }

    // The first touch of the latest begin that added a finger, so a joining finger moves it.
    const platform::Vector2& StartPoint() const { return startPoint_; }
    const platform::Vector2& EndPoint() const { return endPoint_; }

    MulticastDelegate<PanRecognizer&> GestureRecognized;
    MulticastDelegate<PanRecognizer&> GestureCompleted;
    // Pixels covered by the latest move alone, not the total since the start.
    platform::Vector2 DeltaTranslation;
    float DeltaTranslationCm = 0.0f;
    int MinTouches = 1;
    int MaxTouches = 2;
    float MinPanDistanceCm;

private:
    bool CountValid() const;

    // Path length in centimetres, counted only until recognition.
    float accumulated_ = 0.0f;
    platform::Vector2 previous_;
    platform::Vector2 startPoint_;
    platform::Vector2 endPoint_;
};
