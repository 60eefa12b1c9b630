#pragma once
// A tap of TouchesRequired fingers together, repeated TapsRequired times, every tap ending within
// MaxDuration of the first touch-down and no finger moving more than MaxMovementCm on either axis.
#include "game/framework/delegate.h"
#include "game/ui/gestures/gesture_recognizer.h"

class TapRecognizer : public GestureRecognizer {
public:
    TapRecognizer() = default;
    TapRecognizer(float maxDuration, float maxMovementCm)
        : MaxDuration(maxDuration), MaxMovementCm(maxMovementCm) {}

    bool TouchesBegan(const TouchList& touches) override;
    void TouchesMoved(const TouchList& touches) override;
    void TouchesEnded(const TouchList& touches) override;
    void FireRecognized() override;
    std::string ToString() const override;

    MulticastDelegate<TapRecognizer&> GestureRecognized;
    int TapsRequired = 1;
    int TouchesRequired = 1;
    float MaxDuration = 0.5f;
    float MaxMovementCm = 1.0f;

private:
    float touchDownTime_ = 0.0f;
    int tapsDone_ = 0;
};
