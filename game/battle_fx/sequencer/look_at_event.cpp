/*
 * Rotates the owner towards a target, either fully on every update or eased over the event's
 * length. OnTrigger saves the starting rotation, which Apply uses as the fixed start of the blend
 * and OnStop writes back. The target's position is read anew in each Apply, so the eased turn also
 * follows a moving target.
 */
#include "game/battle_fx/sequencer/look_at_event.h"

#include <string>

#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "platform/core/debug.h"
#include "platform/core/transform.h"

void LookAtEvent::SetEasingType(EasingType type) {
    // The raw number is tested because an enum read from data can hold a value that no enumerator
    // has. The registered property sets through here too, so it gets the same check.
    if (!SequenceEasing::IsValid(static_cast<long long>(type))) {
        platform::Debug::LogWarning("LookAtEvent: easing type " +
                                    std::to_string(static_cast<long long>(type)) +
                                    " is not a curve; linear is used");
        type = EasingType::Linear;
    }
    easingType_ = type;
}

void LookAtEvent::OnTrigger(float) {
    platform::Transform* owner = Owner();
    if (!owner) return;
    savedRotation_ = owner->rotation();
    saved_ = true;
}

void LookAtEvent::OnUpdateEvent(float timeSinceStart) {
    const float length = LengthTime();
    // A length of zero counts as complete, which avoids the division. With a length of 2 s, 0.5 s
    // after the start gives a progress of 0.25.
    Apply(lookDirectly || length <= 0.0f ? 1.0f : timeSinceStart / length);
}

void LookAtEvent::Apply(float progress) {
    platform::Transform* owner = Owner();
    const platform::Transform* aim = target.get();
    if (!owner || !aim) return;
    if (lookDirectly) {
        owner->LookAt(*aim);
        return;
    }
    const platform::Quaternion goal = platform::Quaternion::LookRotation(aim->position() - owner->position());
    const float eased = SequenceEasing::Ease(easingType_, 0.0f, 1.0f, progress);
    owner->setRotation(platform::Quaternion::Lerp(savedRotation_, goal, eased));
}

void LookAtEvent::OnStop() {
    platform::Transform* owner = Owner();
    // Without saved_, a stop with no earlier trigger would overwrite the owner's rotation with the
    // member's initial value.
    if (owner && saved_) owner->setRotation(savedRotation_);
}

void LookAtEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<LookAtEvent>("LookAtEvent").base<SequenceEventBase>();
    builder.field("target", &LookAtEvent::target)
        .field("lookDirectly", &LookAtEvent::lookDirectly)
        .property<EasingType>(
            "easingType", [](const LookAtEvent& e) { return e.easingType_; },
            [](LookAtEvent& e, EasingType type) { e.SetEasingType(type); });
    SequenceEventAttribute::Mark(builder, "Transform/Look At", "SequenceTransformTrack");
}
