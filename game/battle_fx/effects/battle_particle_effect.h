#pragma once
// Keeps a pooled particle effect in step with the battle: paused (with its child animators) while the
// round-flow phase is finished, run at the game speed unless told to ignore it, faded from its fade
// start, and returned to its pool when its particles are over, when the round is over or on Finish. An
// effect under a TimedEffectScript is kept alive: the script ends it.
#include <vector>

#include "game/battle_fx/effects/stage_dimmer_reader.h"
#include "game/framework/base_behaviour.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"

class BattleParticleEffect : public BaseBehaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    float startTime = 0.0f;
    bool ignoreGameSpeed = false;
    bool fade = false;
    float fadeStart = 0.0f;
    bool loop = false;

    void Finish() { finishRequested_ = true; }
    void ApplyAlpha(float alpha);
    // One frame's work (what Update runs).
    void Step();

    float get_Alpha() const { return alpha_; }
    float get_AppliedSpeed() const { return appliedSpeed_; }
    bool get_KeepAlive() const { return keepAlive_; }
    const platform::Ref<platform::ParticleSystem>& get_System() const { return system_; }

protected:
    void Awake() override;
    void Start() override;
    // A pooled effect taken again starts over.
    void OnActivated() override;
    void Update() override { Step(); }

private:
    void SetAnimatorSpeed(float speed);
    // The renderers and fade rate of a fading effect, once its system is known.
    void PrepareFade();
    void ReturnToPool();
    void Restart();

    platform::Ref<platform::ParticleSystem> system_;
    std::vector<platform::Ref<platform::Animator>> animators_;
    float appliedSpeed_ = 1.0f;
    bool keepAlive_ = false;
    float fadeRate_ = 0.0f;
    float alpha_ = 1.0f;
    bool fadeReady_ = false;
    std::vector<platform::Ref<platform::Renderer>> renderers_;
    platform::Ref<StageDimmerReader> colourSource_;
    bool finishRequested_ = false;
    bool started_ = false;
    platform::MaterialPropertyBlock block_;
};
