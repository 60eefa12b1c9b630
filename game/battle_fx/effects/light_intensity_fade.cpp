/*
 * Plugs a light into the shared fade: AcquireTarget finds the light and its peak, WriteValue sets
 * the intensity, and Step decides on each tick whether to replay, fade in or fade out. finished_
 * marks the end of a cycle and is what lets Step replay while following a source.
 */
#include "game/battle_fx/effects/light_intensity_fade.h"

#include "game/framework/debug_log.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

void LightIntensityFade::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<LightIntensityFade>()) return;
    registry.add<LightIntensityFade>("LightIntensityFade")
        .base<platform::Behaviour>()
        .field<float>("startDelay", &LightIntensityFade::startDelay)
        .field<float>("fadeInTime", &LightIntensityFade::fadeInTime)
        .field<float>("holdTime", &LightIntensityFade::holdTime)
        .field<float>("fadeOutTime", &LightIntensityFade::fadeOutTime)
        .field<bool>("waitForTrigger", &LightIntensityFade::waitForTrigger)
        .field<bool>("followSource", &LightIntensityFade::followSource)
        .method(kBeginMethod, &ShaderFade::Begin)
        .method(kRequestFadeOutMethod, &ShaderFade::RequestFadeOut);
}

void LightIntensityFade::EnsureRegistered() const { RegisterType(platform::TypeRegistry::instance()); }

bool LightIntensityFade::AcquireTarget() {
    light_ = gameObject().GetComponent<platform::Light>();
    if (!light_) {
        DebugLog::LogWarning(kNoLight);
        return false;
    }
    // This intensity is the peak for FullValue and StepScale, so it has to be read while the light
    // is undimmed.
    fullIntensity_ = light_->intensity();
    return true;
}

void LightIntensityFade::WriteValue(float value) const {
    if (light_) light_->setIntensity(value);
}

// Without a fade-out the cycle ends here; otherwise finished_ waits for OnFadeOutDone.
void LightIntensityFade::OnFadeInDone() {
    if (!hasFadeOut_) finished_ = true;
}

void LightIntensityFade::Step(float dt) {
    const bool source = HasSource();
    const bool active = SourceActive();
    if (source && followSource && finished_ && active) {
        fadeInDone_ = fadeOutDone_ = false;
        Reset();
        if (!started_) return;  // a start delay runs again first
    }
    if (hasFadeIn_ && !fadeInDone_ && (!source || !followSource || active)) FadeIn(dt);
    if (!hasFadeOut_ || fadeOutDone_ || !fadeOutRequested_) return;
    // A requested fade-out runs freely without a source. With a source that is not followed it
    // waits for the trigger only if waitForTrigger is set. With a followed one it runs once the
    // source is inactive, or while it is still active if waitForTrigger is set and the trigger
    // came.
    const bool mayFadeOut = !source || (!followSource && (!waitForTrigger || triggered_)) ||
                            (followSource && (!active || (waitForTrigger && triggered_)));
    if (mayFadeOut) FadeOut(dt);
}
