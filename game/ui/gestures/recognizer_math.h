#pragma once
// Small conversions the recognisers share.
#include "game/ui/gestures/gesture_input.h"
#include "platform/core/time.h"

namespace gesture_math {

inline float ToCm(float pixels) {
    return pixels / GestureInput::PixelsPerCentimetre();
}
inline float Now() {
    return static_cast<float>(platform::Time::time());
}

}  // namespace gesture_math
