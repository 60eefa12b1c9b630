#pragma once
// Watches the lite tracker's first touch and reports one swipe per touch, by the rule of the swipe
// recogniser.
#include "game/framework/delegate.h"
#include "game/ui/gestures/lite_touch.h"
#include "game/ui/gestures/swipe_recognizer.h"
#include "platform/core/behaviour.h"

class LiteSwipeDetector : public platform::Behaviour {
public:
    // One frame's look at the tracker; the component's update runs it.
    void Detect();

    MulticastDelegate<SwipeDirection> SwipeDetected;
    float MaxDuration = 0.5f;  // 0 or less: no limit
    float Velocity = 0.0f;
    SwipeDirection Direction = Left;
    float MinDistanceCm = 2.0f;
    float MaxDeviationCm = 1.5f;
    int Directions = SwipeRecognizer::kAllDirections;

protected:
    void Update() override { Detect(); }

private:
    bool Check(const LiteTouch& touch);

    platform::Vector2 startPoint_;
    float startTime_ = 0.0f;
    int remaining_ = 0;
    bool detected_ = true;
};
