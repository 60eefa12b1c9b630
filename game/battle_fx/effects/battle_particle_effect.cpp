/*
 * Plays a pooled particle effect together with its animators, matching their speed and pause to
 * the battle and fading the renderers out near the end. Awake and Start collect the components,
 * Restart begins a run, and Step advances it until the object goes back to the pool. On reuse
 * OnActivated resets the run without collecting again. appliedSpeed_ is shared by Restart and Step
 * and must match what the systems were last given, since Step acts only on a difference.
 */
#include "game/battle_fx/effects/battle_particle_effect.h"

#include <algorithm>
#include <limits>

#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/timed_effect_script.h"
#include "game/framework/debug_log.h"
#include "game/framework/to_object_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

void BattleParticleEffect::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<BattleParticleEffect>()) return;
    registry.add<BattleParticleEffect>("BattleParticleEffect")
        .base<platform::Behaviour>()
        .field("startTime", &BattleParticleEffect::startTime)
        .field("ignoreGameSpeed", &BattleParticleEffect::ignoreGameSpeed)
        .field("fade", &BattleParticleEffect::fade)
        .field("fadeStart", &BattleParticleEffect::fadeStart)
        .field("loop", &BattleParticleEffect::loop);
}

void BattleParticleEffect::Awake() {
    // Looks on this object only; Start widens the search to the children if nothing is found.
    system_ = gameObject().GetComponent<platform::ParticleSystem>();
    colourSource_ = gameObject().GetComponent<StageDimmerReader>();
    if (fade && system_) PrepareFade();
}

void BattleParticleEffect::PrepareFade() {
    fadeReady_ = true;
    renderers_ = gameObject().GetComponentsInChildren<platform::Renderer>(true);
    // The rate is alpha lost per second: a duration of 3 and a fadeStart of 1 give 1 / (3 - 1) =
    // 0.5, so alpha goes from 1 to 0 in two seconds.
    const float duration = system_->duration();
    if (duration >= fadeStart) {
        // A fade starting at the end drops the alpha at once.
        fadeRate_ =
            duration > fadeStart ? 1.0f / (duration - fadeStart) : std::numeric_limits<float>::infinity();
        alpha_ = 1.0f;
    } else {
        DebugLog::LogWarning(BattleEffectNames::kFadeBeyondDuration);
    }
}

void BattleParticleEffect::Start() {
    if (!system_) system_ = gameObject().GetComponentInChildren<platform::ParticleSystem>(true);
    animators_ = gameObject().GetComponentsInChildren<platform::Animator>(true);
    const platform::Transform* parent = transform().parent();
    keepAlive_ = parent && parent->gameObject().GetComponent<TimedEffectScript>();
    // A system found only in the children: the renderers are collected now that it is known.
    if (fade && system_ && !fadeReady_) PrepareFade();
    started_ = true;
    Restart();
}

void BattleParticleEffect::OnActivated() {
    BaseBehaviour::OnActivated();
    // An activation before Start has no collected components to work with, so the first run is
    // left to Start.
    if (!started_) return;
    finishRequested_ = false;
    // The last run may have ended with alpha at 0, so a reused effect would otherwise come back
    // invisible.
    if (fadeReady_ && fadeRate_ > 0.0f) alpha_ = 1.0f;
    Restart();
}

void BattleParticleEffect::Restart() {
    if (system_) {
        // Moves the system to startTime before playing, so a run can begin partway through the
        // effect.
        system_->Simulate(startTime, true, true);
        system_->Play(true);
        system_->setSimulationSpeed(appliedSpeed_);
    }
    SetAnimatorSpeed(appliedSpeed_);
    if (fade && fadeReady_) ApplyAlpha(alpha_);
}

void BattleParticleEffect::SetAnimatorSpeed(float speed) {
    for (const platform::Ref<platform::Animator>& animator : animators_) {
        if (animator) animator->setSpeed(speed);
    }
}

void BattleParticleEffect::ApplyAlpha(float alpha) {
    block_.Clear();
    // The block is cleared on each call, so the dim value has to be read and set again every time.
    if (colourSource_) block_.SetFloat(BattleEffectNames::kDimProperty, colourSource_->GetValue());
    block_.SetFloat(BattleEffectNames::kAlphaProperty, alpha);
    block_.SetColor(BattleEffectNames::kColorProperty, platform::Color{1.0f, 1.0f, 1.0f, alpha});
    for (const platform::Ref<platform::Renderer>& renderer : renderers_) {
        if (!renderer) continue;
        // Keeps the material's own red, green and blue and replaces only the alpha. The result
        // goes into the property block, so the shared material is not changed for its other users.
        const platform::Ref<platform::Material>& material = renderer->sharedMaterial();
        if (material && material->HasProperty(BattleEffectNames::kColorProperty)) {
            platform::Color colour = material->GetColor(BattleEffectNames::kColorProperty);
            colour.a = alpha;
            block_.SetColor(BattleEffectNames::kColorProperty, colour);
        }
        renderer->SetPropertyBlock(block_);
    }
}

void BattleParticleEffect::ReturnToPool() {
    TOObjectPool::Destroy(gameObject());
}

void BattleParticleEffect::Step() {
    if (!system_) return;
    // Tested before the scene lookup, so an effect that does not loop can end without a battle
    // scene.
    if (system_->time() >= system_->duration() && !loop) {
        if (!keepAlive_) ReturnToPool();
        return;
    }
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    if (!scene) return;
    const bool paused = scene->get_PhaseDone();
    // Compared with the system's real state, so Pause and Play are called only when the phase
    // changes.
    if (paused != system_->isPaused()) {
        if (paused) {
            system_->Pause(true);
            SetAnimatorSpeed(0.0f);
        } else {
            system_->Play(true);
            SetAnimatorSpeed(appliedSpeed_);
        }
    }
    const float speed = ignoreGameSpeed ? 1.0f : scene->get_GameSpeed();
    if (speed != appliedSpeed_) {
        for (const platform::Ref<platform::ParticleSystem>& each :
             gameObject().GetComponentsInChildren<platform::ParticleSystem>(true))
            each->setSimulationSpeed(speed);
        appliedSpeed_ = speed;
        // While paused the animators must stay at 0; the new speed waits in appliedSpeed_ and is
        // given to them on resuming.
        if (!paused) SetAnimatorSpeed(speed);
    }
    if (scene->IsRoundOver() || finishRequested_) ReturnToPool();
    // A frame of no time changes no alpha.
    const float delta = platform::Time::deltaTime();
    // The delta test matters when fadeRate_ is infinite: 0 times infinity is not a number and
    // would spoil alpha_, while a positive delta takes it straight to 0.
    if (fade && fadeReady_ && system_->time() >= fadeStart && delta > 0.0f) {
        alpha_ = std::max(0.0f, alpha_ - delta * fadeRate_);
        ApplyAlpha(alpha_);
    }
}
