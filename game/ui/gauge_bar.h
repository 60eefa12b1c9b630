#pragma once
// A fill gauge with two preview fills and optional value, maximum and counting texts. The fill tweens
// to its fraction unless Instant.
#include <functional>

#include "game/framework/base_behaviour.h"
#include "game/ui/animated_number_text.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class GaugeBar : public BaseBehaviour {
public:
    platform::Ref<platform::Image> Fill;
    platform::Ref<platform::Image> PreviewFill;
    platform::Ref<platform::Image> PreviewFill2;
    float TweenTime = 1.0f;
    platform::Ref<platform::Text> ValueText;
    platform::Ref<AnimatedNumberText> NumberText;
    platform::Ref<platform::Text> MaxText;
    bool ShowPercent = false;
    bool Instant = false;
    std::function<void()> OnFillComplete;

    void SetValue(float value);
    // A maximum of 0 is taken as 1, so the fraction stays finite.
    void SetMaxValue(float maximum);
    // Both previews show value + delta, capped at a full gauge.
    void SetPreview(float delta);
    float get_Value() const { return value_; }
    float get_MaxValue() const { return maxValue_; }

private:
    float maxValue_ = 100.0f;
    float value_ = 0.0f;
};
