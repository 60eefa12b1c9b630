/*
 * Writes tweened values into a light's colour, intensity, range and spot angle. The progress goes
 * through GetValue and the result straight into the light that was found at init. Colour and
 * intensity also read the light at the trigger and write that value back at the stop. Every write
 * is skipped while light_ is empty.
 */
#include "game/battle_fx/sequencer/light_tween_events.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"

void LightColorEvent::SetDefaultValues() {
    tween = TweenColor({1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
}

void LightColorEvent::SetValueAt(float t) {
    if (light_) light_->setColor(GetValue(t));
}

// Saves only: the update of the same frame applies the first value.
void LightColorEvent::OnTrigger(float) {
    if (light_) saved_ = light_->color();
}

// Puts back the colour read at the latest trigger; until a trigger has found a light, saved_ is
// still its initial white.
void LightColorEvent::OnStop() {
    if (light_) light_->setColor(saved_);
}

// The registered base is SequenceEventBase and not the template in between, so each light event
// adds its own tween field through AddTweenField.
void LightColorEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<LightColorEvent>("LightColorEvent").base<SequenceEventBase>();
    AddTweenField(builder);
    SequenceEventAttribute::Mark(builder, "Light/Color");
}

void LightIntensityEvent::SetDefaultValues() {
    tween = TweenFloat(1.0f, 2.0f);
}

void LightIntensityEvent::SetValueAt(float t) {
    if (light_) light_->setIntensity(GetValue(t));
}

// Has to run before the first SetValueAt. Read any later, saved_ could be a tweened intensity,
// such as 1.5 on the way from 1 to 2, and the stop would leave the light there.
void LightIntensityEvent::OnTrigger(float) {
    if (light_) saved_ = light_->intensity();
}

void LightIntensityEvent::OnStop() {
    if (light_) light_->setIntensity(saved_);
}

void LightIntensityEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<LightIntensityEvent>("LightIntensityEvent").base<SequenceEventBase>();
    AddTweenField(builder);
    SequenceEventAttribute::Mark(builder, "Light/Intensity");
}

void LightRangeEvent::SetDefaultValues() {
    tween = TweenFloat(10.0f, 20.0f);
}

void LightRangeEvent::SetValueAt(float t) {
    if (light_) light_->setRange(GetValue(t));
}

void LightRangeEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<LightRangeEvent>("LightRangeEvent").base<SequenceEventBase>();
    AddTweenField(builder);
    SequenceEventAttribute::Mark(builder, "Light/Range");
}

void LightSpotAngleEvent::SetDefaultValues() {
    tween = TweenFloat(30.0f, 45.0f);
}

void LightSpotAngleEvent::SetValueAt(float t) {
    if (light_) light_->setSpotAngle(GetValue(t));
}

void LightSpotAngleEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<LightSpotAngleEvent>("LightSpotAngleEvent").base<SequenceEventBase>();
    AddTweenField(builder);
    SequenceEventAttribute::Mark(builder, "Light/Spot Angle");
}
