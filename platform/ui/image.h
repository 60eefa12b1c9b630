#pragma once

// A UI image: a sprite by name, drawn whole or filled up to a fraction.

#include <algorithm>
#include <string>

#include "platform/ui/graphic.h"

namespace platform {

class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };

    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

    // The colour's alpha to `alpha` over `duration` seconds, at once for 0; an earlier fade of the
    // image stops. The tweens run on scaled time only, so `ignoreTimeScale` is recorded, not honoured.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool lastFadeIgnoredTimeScale() const { return fadeIgnoresTimeScale_; }

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1.0f;
    bool fadeIgnoresTimeScale_ = false;
};

}  // namespace platform
