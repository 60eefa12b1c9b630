/*
 * Keeps the value within bounds and notifies listeners of changes.
 */
#include "platform/ui/slider.h"

#include <algorithm>

namespace platform {

float Slider::Clamp(float value) const {
    // std::clamp needs low <= high, and the bounds may be given reversed.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    return std::clamp(value, low, high);
}

void Slider::setValue(float value) {
    const float clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    const auto listeners = listeners_;  // a listener may add or remove listeners
    // Reads value_ afresh, so after a listener sets another value, later ones receive that.
    for (const auto& [id, listener] : listeners) listener(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Reversed bounds work too: 8 between 10 and 0 gives 0.2.
    return (value_ - minValue) / (maxValue - minValue);
}

}  // namespace platform
