#pragma once
// Fades one float property of a material from 0 up to a target value and back to 0.
#include <string>

#include "game/battle_fx/shader_fade.h"

class ShaderFloatFade : public ShaderFade {
public:
    static constexpr const char* kDefaultProperty = "_Intensity";

    std::string propertyName = kDefaultProperty;
    float targetValue = 1.0f;

protected:
    void ReadFull(const platform::Material&) override {}
    float FullValue() const override { return targetValue; }
    float StepScale() const override { return targetValue; }
    void Write(platform::Material& material, float value) const override {
        material.SetFloat(propertyName, value);
    }
    void EnsureRegistered() const override { RegisterFade<ShaderFloatFade>("ShaderFloatFade"); }
};
