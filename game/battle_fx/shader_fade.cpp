/*
 * Moves one value through delay, fade-in, hold and fade-out and writes it to a target that
 * subclasses may replace. SetUp, reached from Start or SetMaterial, finds the target and caches
 * which phases exist; Reset then clears the flags and schedules the calls made by name. Once
 * started_ is set, Update hands each frame to Step.
 */
#include "game/battle_fx/shader_fade.h"

#include "game/battle_fx/timed_effect_script.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/projector.h"
#include "platform/render/renderer.h"

void ShaderFade::Start() {
    FindSource();
    SetUp();
}

void ShaderFade::SetMaterial(const platform::Ref<platform::Material>& material) {
    material_ = material;
    SetUp();
}

bool ShaderFade::AcquireTarget() {
    if (const platform::Ref<platform::Renderer> renderer = gameObject().GetComponent<platform::Renderer>()) {
        // A renderer without a material leaves material_ as SetMaterial set it, and the projector
        // is then not tried.
        if (platform::Ref<platform::Material> own = renderer->material()) material_ = own;
    } else if (const platform::Ref<platform::Projector> projector = gameObject().GetComponent<platform::Projector>()) {
        material_ = projector->instanceMaterial();
    }
    if (!material_) return false;
    ReadFull(*material_);
    return true;
}

void ShaderFade::WriteValue(float value) const {
    if (material_) Write(*material_, value);
}

void ShaderFade::SetUp() {
    if (setUp_) return;
    if (!AcquireTarget()) return;
    // Registration must precede Reset, which schedules Begin and RequestFadeOut by name.
    EnsureRegistered();
    hasDelay_ = startDelay > kNoTime;
    hasFadeIn_ = fadeInTime > kNoTime;
    hasFadeOut_ = fadeOutTime > kNoTime;
    Reset();
    setUp_ = true;
}

void ShaderFade::OnActivated() {
    BaseBehaviour::OnActivated();
    // Before set-up the phase flags are still false, so a reset here would treat the fade as
    // having no phases.
    if (setUp_) Reset();
}

void ShaderFade::Reset() {
    current_ = 0.0f;
    started_ = fadeOutRequested_ = fadeInDone_ = fadeOutDone_ = triggered_ = false;
    OnReset();
    WriteValue(hasFadeIn_ ? 0.0f : FullValue());
    if (hasDelay_) {
        Invoke(kBeginMethod, startDelay);
    } else {
        started_ = true;
    }
    if (!hasFadeIn_) {
        // The hold counts from the reset, not from the end of the start delay: with a delay of 2
        // and a hold of 1 the request is set at 1 and waits for Begin at 2.
        if (!waitForTrigger) Invoke(kRequestFadeOutMethod, holdTime);
        current_ = FullValue();
    }
}

void ShaderFade::FindSource() {
    if (sourceFound_) return;
    sourceFound_ = true;
    source_ = TimedEffectScript::NearestAbove(transform());
    if (source_) source_->add_Triggered(TimedEffectScript::TriggeredHandler(this, &ShaderFade::OnTriggered));
}

void ShaderFade::OnTriggered(TimedEffectScript&, const TimedEffectEventArgs&) {
    triggered_ = true;
    if (!hasFadeIn_ && waitForTrigger) Invoke(kRequestFadeOutMethod, holdTime);
}

bool ShaderFade::SourceActive() const {
    return source_ && source_->active;
}

void ShaderFade::Update() {
    if (!setUp_ || !started_) return;
    Step(platform::Time::deltaTime());
}

void ShaderFade::Step(float dt) {
    if (followSource) {
        if (!source_) return;
        const bool active = SourceActive();
        // Clearing the opposite flag lets a change of the source reverse the fade from wherever
        // current_ stands, even midway.
        if (active) {
            fadeOutDone_ = false;
        } else {
            fadeInDone_ = false;
        }
        if (hasFadeIn_ && active && !fadeInDone_) FadeIn(dt);
        if (hasFadeOut_ && !active && !fadeOutDone_) FadeOut(dt);
        return;
    }
    if (hasFadeIn_ && !fadeInDone_) FadeIn(dt);
    if (hasFadeOut_ && (!waitForTrigger || triggered_) && fadeOutRequested_ && !fadeOutDone_) FadeOut(dt);
}

void ShaderFade::FadeIn(float dt) {
    // With fadeInTime 0.5, StepScale 2 and dt 0.1 the step is 0.1 / 0.5 * 2 = 0.4, so a full value
    // of 2 takes five such frames.
    current_ += dt / fadeInTime * StepScale();
    if (current_ >= FullValue()) {
        current_ = FullValue();
        fadeInDone_ = true;
        Invoke(kRequestFadeOutMethod, holdTime);
        OnFadeInDone();
    }
    WriteValue(current_);
}

void ShaderFade::FadeOut(float dt) {
    current_ -= dt / fadeOutTime * StepScale();
    if (current_ <= 0.0f) {
        current_ = 0.0f;
        fadeOutDone_ = true;
        OnFadeOutDone();
    }
    WriteValue(current_);
}

void ShaderFade::OnDestroy() {
    if (source_)
        source_->remove_Triggered(TimedEffectScript::TriggeredHandler(this, &ShaderFade::OnTriggered));
    BaseBehaviour::OnDestroy();
}
