#pragma once
// A text that counts up (or down) to a number, turns a counting colour meanwhile, and pops at the end.
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/ui/text.h"

class AnimatedNumberText : public platform::Text {
public:
    int EaseType = 15;
    bool CountFromCurrent = false;
    float CountDuration = 1.0f;
    bool Instant = false;
    std::string Prefix;
    std::string Suffix;
    platform::Color CountColor{0.0f, 1.0f, 0.0f, 1.0f};
    platform::Vector3 PopScale{1.1f, 1.1f, 0.0f};
    float PopDuration = 0.5f;
    int PopEase = 15;

    // Nothing when the value shown is already the target (after a first value); the first always prints.
    void SetValue(float target);
    float get_CurrentValue() const { return currentValue_; }
    bool get_HasValue() const { return hasValue_; }
    const platform::Color& get_RestColor() const { return restColor_; }

protected:
    void Start() override;

private:
    void Print(float value);
    void Pop();

    float currentValue_ = 0.0f;
    bool hasValue_ = false;
    platform::Color restColor_{1.0f, 1.0f, 1.0f, 1.0f};
};
