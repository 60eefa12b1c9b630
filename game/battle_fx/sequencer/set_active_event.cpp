/*
 * Switches the owner object on or off for the span of an event. OnInit picks the object and
 * records its state, which the later callbacks rely on; without an owner they do nothing.
 */
#include "game/battle_fx/sequencer/set_active_event.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "platform/core/transform.h"

void SetActiveEvent::OnInit() {
    // Keeps the first saved state: a repeated init could otherwise record a state this event had
    // set itself.
    if (target_) return;
    platform::Transform* owner = Owner();
    if (!owner) return;
    target_ = &owner->gameObject();
    savedState_ = target_->activeSelf();
}

void SetActiveEvent::OnTrigger(float) {
    if (target_ && target_->activeSelf() != active) target_->SetActive(active);
}

void SetActiveEvent::OnFinish() {
    // With active true the object ends up inactive, until a stop brings back savedState_.
    if (target_ && oppositeAtEnd) target_->SetActive(!active);
}

void SetActiveEvent::OnStop() {
    if (target_) target_->SetActive(savedState_);
}

void SetActiveEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<SetActiveEvent>("SetActiveEvent").base<SequenceEventBase>();
    builder.field("active", &SetActiveEvent::active).field("oppositeAtEnd", &SetActiveEvent::oppositeAtEnd);
    SequenceEventAttribute::Mark(builder, "Game Object/Set Active");
}
