/*
 * Drives the object's local scale from the rising part of a sine, one Step a frame, until the sine
 * first falls. Start takes the base scale and listens to the nearest TimedEffectScript above; a
 * later activation calls Reset to replay. Reset only asks for a new clock, and the first Step that
 * finds the pulse running takes the time.
 */
#include "game/battle_fx/effects/scale_pulse.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace {
constexpr int kShrinkOnTrigger = 5;
}

void ScalePulse::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<ScalePulse>()) return;
    registry.add<ScalePulse>("ScalePulse")
        .base<platform::Behaviour>()
        .field("mode", &ScalePulse::mode)
        .field("period", &ScalePulse::period)
        .field("maximum", &ScalePulse::maximum);
}

void ScalePulse::Start() {
    baseScale_ = transform().localScale();
    source_ = TimedEffectScript::NearestAbove(transform());
    if (source_) source_->add_Triggered(TimedEffectScript::TriggeredHandler(this, &ScalePulse::OnTriggered));
    initialised_ = true;
}

void ScalePulse::OnActivated() {
    BaseBehaviour::OnActivated();
    // An activation before Start has to be skipped: Reset can zero the scale, and Start would then
    // take zero as the base.
    if (initialised_) Reset();
}

void ScalePulse::Reset() {
    if (mode == kShrinkOnTrigger) {
        transform().setLocalScale(baseScale_);
        // Step returns before it touches the clock while this is false, so after a reset the time
        // counts from the trigger, not from the activation.
        pulsing_ = false;
    } else {
        transform().setLocalScale(platform::Vector3::zero());
        pulsing_ = true;
    }
    restartClock_ = true;
    startTime_ = 0.0f;
    lastSine_ = 0.0f;
    triggered_ = false;
}

void ScalePulse::OnTriggered(TimedEffectScript&, const TimedEffectEventArgs&) {
    triggered_ = true;
    pulsing_ = true;
}

void ScalePulse::Step() {
    if (!pulsing_) return;
    const float now = static_cast<float>(platform::Time::time());
    if (restartClock_) {
        restartClock_ = false;
        startTime_ = now;
    }
    // A period of 0 or below would divide by nothing: the pulse is over at once.
    const float s = period > 0.0f ? std::sin((now - startTime_) / period) : 0.0f;
    float g;
    // A falling sine means the peak is behind: with period 1 that is about 1.57 seconds after the
    // start. The last step uses the full maximum, so the end value does not depend on where the
    // frames fell.
    if (s < lastSine_ || period <= 0.0f) {
        pulsing_ = false;
        g = maximum;
    } else {
        g = s * maximum;
    }
    lastSine_ = s;
    if (mode == 0) {
        transform().setLocalScale(g < maximum ? baseScale_ * g : platform::Vector3{maximum, maximum, maximum});
    } else if (mode == 1 || (mode == kShrinkOnTrigger && triggered_)) {
        // With maximum 2 and a sine of 0.25, g is 0.5: mode 0 shows half the base scale, this
        // branch one and a half times it, reaching zero when g reaches the maximum.
        transform().setLocalScale(g > 0.0f ? baseScale_ * (maximum - g) : platform::Vector3::zero());
    }
}

void ScalePulse::OnDestroy() {
    if (source_) source_->remove_Triggered(TimedEffectScript::TriggeredHandler(this, &ScalePulse::OnTriggered));
    BaseBehaviour::OnDestroy();
}
