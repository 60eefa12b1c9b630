#pragma once
// The timing shared by the effect scripts that fade one material property: wait the start delay, fade
// in, hold, then fade out (when asked for, once the effect's trigger came if it must wait for it), or,
// following the source, fade in while the effect is active and out while it is not. The source is the
// nearest ancestor's TimedEffectScript. The material is the object's renderer's own, else the one
// handed over by SetMaterial; without one the fade does nothing.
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

    // The value at full strength, read once at set-up.
    virtual void ReadFull(const platform::Material& material) = 0;
    virtual float FullValue() const = 0;
    // How much a whole fade-in time adds: the full value, or 1 for an alpha.
    virtual float StepScale() const = 0;
    virtual void Write(platform::Material& material, float value) const = 0;
    // The registry entry that makes Begin and RequestFadeOut callable by name.
    virtual void EnsureRegistered() const = 0;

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
    void Reset();
    void FindSource();
    void OnTriggered(TimedEffectScript& source, const TimedEffectEventArgs& args);
    void FadeIn(float dt);
    void FadeOut(float dt);
    void WriteCurrent() const;
    bool SourceActive() const;

    platform::Ref<platform::Material> material_;
    platform::Ref<TimedEffectScript> source_;
    float current_ = 0.0f;
    bool started_ = false;
    bool fadeOutRequested_ = false;
    bool fadeInDone_ = false;
    bool fadeOutDone_ = false;
    bool triggered_ = false;
    bool hasDelay_ = false;
    bool hasFadeIn_ = false;
    bool hasFadeOut_ = false;
    bool setUp_ = false;
    bool sourceFound_ = false;
};
