#pragma once
// The timing shared by the effect scripts that fade one value: wait the start delay, fade in, hold,
// then fade out (when asked for, once the effect's trigger came if it must wait for it), or, following
// the source, fade in while the effect is active and out while it is not. The source is the nearest
// ancestor's TimedEffectScript. The shader fades drive a material: the object's renderer's own, else
// its projector's own copy, else the one handed over by SetMaterial; without one the fade does nothing. LightIntensityFade drives a
// light with the same timing.
#include <string>

#include "game/battle_fx/timed_effect_event_args.h"
#include "game/battle_fx/timed_effect_script.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/render/material.h"

class ShaderFade : public BaseBehaviour {
public:
    static constexpr const char* kBeginMethod = "Begin";
    static constexpr const char* kRequestFadeOutMethod = "RequestFadeOut";
    // Times up to this count as none.
    static constexpr float kNoTime = 0.001f;

    float startDelay = 0.0f;
    float fadeInTime = 0.0f;
    float holdTime = 0.0f;
    float fadeOutTime = 0.0f;
    bool waitForTrigger = false;
    bool followSource = false;

    // Drives this material from now on; sets the fade up when it was not yet.
    void SetMaterial(const platform::Ref<platform::Material>& material);
    // Scheduled by name.
    void Begin() { started_ = true; }
    void RequestFadeOut() { fadeOutRequested_ = true; }

    const platform::Ref<platform::Material>& get_Material() const { return material_; }
    bool get_IsSetUp() const { return setUp_; }
    float get_Value() const { return current_; }

protected:
    void Start() override;
    void Update() override;
    void OnActivated() override;
    void OnDestroy() override;

    // Finds what the fade drives and reads its full value; false leaves the fade not set up. The
    // default takes the material.
    virtual bool AcquireTarget();
    // The value at full strength, read once at set-up.
    virtual void ReadFull(const platform::Material&) {}
    virtual float FullValue() const = 0;
    // How much a whole fade-in time adds: the full value, or 1 for an alpha.
    virtual float StepScale() const = 0;
    virtual void Write(platform::Material&, float) const {}
    // Writes the value to what the fade drives (the default: the material).
    virtual void WriteValue(float value) const;
    // One frame's fading, once started; the default holds the shader fades' rules.
    virtual void Step(float dt);
    // What the light fade also notes.
    virtual void OnReset() {}
    virtual void OnFadeInDone() {}
    virtual void OnFadeOutDone() {}
    // The registry entry that makes Begin and RequestFadeOut callable by name.
    virtual void EnsureRegistered() const = 0;

    void Reset();
    void FadeIn(float dt);
    void FadeOut(float dt);
    bool SourceActive() const;
    bool HasSource() const { return static_cast<bool>(source_); }

    float current_ = 0.0f;
    bool started_ = false;
    bool fadeOutRequested_ = false;
    bool fadeInDone_ = false;
    bool fadeOutDone_ = false;
    bool triggered_ = false;
    bool hasDelay_ = false;
    bool hasFadeIn_ = false;
    bool hasFadeOut_ = false;

    template <class T>
    static void RegisterFade(const char* typeName) {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        if (registry.find<T>()) return;
        registry.add<T>(typeName)
            .method(kBeginMethod, &ShaderFade::Begin)
            .method(kRequestFadeOutMethod, &ShaderFade::RequestFadeOut);
    }

private:
    void SetUp();
    void FindSource();
    void OnTriggered(TimedEffectScript& source, const TimedEffectEventArgs& args);

    platform::Ref<platform::Material> material_;
    platform::Ref<TimedEffectScript> source_;
    bool setUp_ = false;
    bool sourceFound_ = false;
};
