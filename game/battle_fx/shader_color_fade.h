#pragma once
// Fades the alpha of one colour property of a material; the colour's other channels stay as read at
// set-up. The alpha moves by 1 per fade time, so a colour of alpha 0.5 is full after half of it.
#include <string>

#include "game/battle_fx/shader_fade.h"
#include "platform/math/color.h"

class ShaderColorFade : public ShaderFade {
public:
    static constexpr const char* kDefaultProperty = "_TintColor";

    std::string propertyName = kDefaultProperty;

    const platform::Color& get_FullColor() const { return fullColor_; }

protected:
    void ReadFull(const platform::Material& material) override {
        fullColor_ = material.GetColor(propertyName);
    }
    float FullValue() const override { return fullColor_.a; }
    float StepScale() const override { return 1.0f; }
    void Write(platform::Material& material, float alpha) const override {
        material.SetColor(propertyName, platform::Color(fullColor_.r, fullColor_.g, fullColor_.b, alpha));
    }
    void EnsureRegistered() const override { RegisterFade<ShaderColorFade>("ShaderColorFade"); }

private:
    platform::Color fullColor_{1.0f, 1.0f, 1.0f, 1.0f};
};
