#pragma once
// A finger held still for MinDuration: GestureRecognized when the time is up, GestureCompleted when a
// recognised press is released or slides off. The wait runs as a coroutine on the gesture input.
#include <memory>

#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"
#include "platform/core/coroutine.h"

class LongPressRecognizer : public GestureRecognizer {
public:
    LongPressRecognizer() = default;
    LongPressRecognizer(float minDuration, int requiredTouches, float maxMovementCm)
        : MinDuration(minDuration), RequiredTouches(requiredTouches), MaxMovementCm(maxMovementCm) {}

    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override;

    MulticastDelegate<LongPressRecognizer&> GestureRecognized;
    MulticastDelegate<LongPressRecognizer&> GestureCompleted;
    float MinDuration = 0.5f;
    int RequiredTouches = -1;  // any count
    float MaxMovementCm = 1.0f;

private:
    platform::Routine Wait(std::weak_ptr<const int> life);
    void Finish();

    platform::Vector2 beginLocation_;
    bool waiting_ = false;
    // The wait routine outlives nothing it points at: it checks this before touching the recogniser.
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
