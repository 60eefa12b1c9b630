#include "game/ui/animated_number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "platform/core/invariant_number.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

void AnimatedNumberText::Start() {
    restColor_ = color();
}

void AnimatedNumberText::SetValue(const float target) {
    if (hasValue_ && std::fabs(currentValue_ - target) < 0.0001f) return;
    hasValue_ = true;
    setColor(CountColor);
    if (Instant) {
        Print(target);
        return;
    }
    platform::Tween::Cancel(*this);
    platform::Tween::Value(*this, CountFromCurrent ? currentValue_ : 0.0f, target, CountDuration)
        .setEase(EaseType)
        .setOnUpdate([this](const float value) { Print(value); })
        .setOnComplete([this] { Pop(); });
}

void AnimatedNumberText::Print(const float value) {
    // A count shows whole numbers (halves away from zero); the value itself is kept exact. Printed
    // through a stack buffer: a running count must not allocate every frame.
    const double whole = std::round(static_cast<double>(value));
    std::array<char, 400> digits{};
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), whole, std::chars_format::fixed, 0);
    std::string text = Prefix;
    if (error == std::errc()) {
        text.append(digits.data(), end);
    } else {
        text += platform::invariant::ToFixed(value, 0);
    }
    text += Suffix;
    setText(std::move(text));
    currentValue_ = value;
}

void AnimatedNumberText::Pop() {
    platform::Transform& rect = transform();
    platform::Tween::Cancel(rect);
    platform::Tween::Scale(rect, PopScale, PopDuration).setEase(PopEase).setLoopPingPong(2);
    platform::Tween::ColorValue(*this, color(), restColor_, PopDuration,
                                [this](const platform::Color& colour) { setColor(colour); });
}
