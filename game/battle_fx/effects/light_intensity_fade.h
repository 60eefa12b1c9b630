#pragma once
// Fades the light on its object from dark up to the light's own intensity and back, with the timing of
// the shader fades. Following its source it also replays from the start once finished, when the source
// becomes active again. Without a light it warns once and stays idle.
#include "game/battle_fx/shader_fade.h"
#include "platform/core/object.h"
#include "platform/render/light.h"

namespace platform {
class TypeRegistry;
}

class LightIntensityFade : public ShaderFade {
public:
    static constexpr const char* kNoLight = "LightIntensityFade: no light on this object, nothing fades";

    static void RegisterType(platform::TypeRegistry& registry);

    bool get_Finished() const { return finished_; }
    float get_FullIntensity() const { return fullIntensity_; }

protected:
    bool AcquireTarget() override;
    float FullValue() const override { return fullIntensity_; }
    float StepScale() const override { return fullIntensity_; }
    void WriteValue(float value) const override;
    void Step(float dt) override;
    void OnReset() override { finished_ = false; }
    void OnFadeInDone() override;
    void OnFadeOutDone() override { finished_ = true; }
    void EnsureRegistered() const override;

private:
    platform::Ref<platform::Light> light_;
    float fullIntensity_ = 0.0f;
    bool finished_ = false;
};
