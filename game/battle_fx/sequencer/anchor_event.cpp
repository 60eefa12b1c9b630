/*
 * Moves the owner onto the anchor and back; the snapshot carries the owner's earlier state from
 * OnTrigger to OnStop.
 */
#include "game/battle_fx/sequencer/anchor_event.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"

void AnchorEvent::OnTrigger(float) {
    platform::Transform* owner = Owner();
    if (!owner) return;
    // Later triggers keep the first snapshot, since the owner may already sit on the anchor by
    // then; only OnInit drops it.
    if (!snapshot_) snapshot_ = TransformSnapshot::Create(owner, false);
    platform::Transform* target = anchor.get();
    if (target) {
        owner->setPosition(target->position());
        owner->setRotation(target->rotation());
    }
    // Without an anchor this passes a null parent, and the owner's position is not set.
    if (setParent) owner->SetParent(target, true);
}

void AnchorEvent::OnStop() {
    if (snapshot_) snapshot_->Restore();
}

void AnchorEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<AnchorEvent>("AnchorEvent").base<SequenceEventBase>();
    builder.field("anchor", &AnchorEvent::anchor).field("setParent", &AnchorEvent::setParent);
    SequenceEventAttribute::Mark(builder, "Transform/Anchor", "SequenceTransformTrack");
}
