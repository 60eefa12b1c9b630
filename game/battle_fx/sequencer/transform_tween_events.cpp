/*
 * Moves, turns or scales the affected object's transform by writing the tween's value for t to its
 * local values. Position and rotation save the value they find on trigger and write it back on
 * stop; without an affected object these steps are skipped.
 */
#include "game/battle_fx/sequencer/transform_tween_events.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"

namespace {
// Passed to Mark by all three events as their track type.
constexpr const char* kTransformTrack = "SequenceTransformTrack";
}

platform::Transform* TransformTweenEvent::Target() const {
    platform::Component* affected = GetAffectedObject();
    return affected ? &affected->transform() : nullptr;
}

void TweenPositionEvent::SetDefaultValues() {
    // Values are written as local positions, not added to the current one: an owner at (5, 0, 0)
    // is placed on the line from the origin to (0, 0, 1).
    tween = TweenVector3({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
}

void TweenPositionEvent::SetValueAt(float t) {
    if (platform::Transform* target = Target()) target->setLocalPosition(GetValue(t));
}

void TweenPositionEvent::OnTrigger(float timeSinceStart) {
    // Read before the base trigger, so saved_ holds the position from before anything that call
    // does.
    if (platform::Transform* target = Target()) saved_ = target->localPosition();
    TransformTweenEvent::OnTrigger(timeSinceStart);
}

void TweenPositionEvent::OnStop() {
    if (platform::Transform* target = Target()) target->setLocalPosition(saved_);
}

void TweenPositionEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<TweenPositionEvent>("TweenPositionEvent").base<SequenceEventBase>();
    AddTweenField(builder);
    SequenceEventAttribute::Mark(builder, "Transform/Tween Position", kTransformTrack);
}

void TweenRotationEvent::SetDefaultValues() {
    // 0 and 360 degrees are the same orientation, so the full turn exists only while the tween
    // works on angles.
    tween = TweenVector3({0.0f, 0.0f, 0.0f}, {0.0f, 360.0f, 0.0f});
}

void TweenRotationEvent::SetValueAt(float t) {
    if (platform::Transform* target = Target())
        target->setLocalRotation(platform::Quaternion::Euler(GetValue(t)));
}

void TweenRotationEvent::OnTrigger(float timeSinceStart) {
    if (platform::Transform* target = Target()) saved_ = target->localRotation();
    TransformTweenEvent::OnTrigger(timeSinceStart);
}

void TweenRotationEvent::OnStop() {
    if (platform::Transform* target = Target()) target->setLocalRotation(saved_);
}

void TweenRotationEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<TweenRotationEvent>("TweenRotationEvent").base<SequenceEventBase>();
    AddTweenField(builder);
    SequenceEventAttribute::Mark(builder, "Transform/Tween Rotation", kTransformTrack);
}

void TweenScaleEvent::SetDefaultValues() {
    // Grows the owner from nothing to scale 1 on each axis.
    tween = TweenVector3({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
}

void TweenScaleEvent::SetValueAt(float t) {
    // Scale keeps no saved value of its own, unlike position and rotation.
    if (platform::Transform* target = Target()) target->setLocalScale(GetValue(t));
}

void TweenScaleEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<TweenScaleEvent>("TweenScaleEvent").base<SequenceEventBase>();
    AddTweenField(builder);
    SequenceEventAttribute::Mark(builder, "Transform/Tween Scale", kTransformTrack);
}
