/*
 * Lets a sequence event pause or stop the sequence component found on the track's owner. OnInit
 * finds the target once and keeps it, and the triggers act on that kept reference. Without an
 * owner or a sequence on it, a trigger does nothing.
 */
#include "game/battle_fx/sequencer/sequence_control_events.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "platform/core/transform.h"

void SequenceControlEvent::OnInit() {
    platform::Transform* owner = Owner();
    // Looks on the owner's own object, so a sequence added there later is not seen until the next
    // OnInit.
    target_ = owner ? owner->GetComponent<CutsceneSequence>() : nullptr;
}

void PauseSequenceEvent::OnTrigger(float) {
    if (CutsceneSequence* target = Target()) target->Pause();
}

void StopSequenceEvent::OnTrigger(float) {
    if (CutsceneSequence* target = Target()) target->Stop(false);
}

// Also registers the shared base SequenceControlEvent, which StopSequenceEvent names as its base
// but does not register itself.
void PauseSequenceEvent::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequenceControlEvent>("SequenceControlEvent").base<SequenceEventBase>();
    auto builder = registry.add<PauseSequenceEvent>("PauseSequenceEvent").base<SequenceControlEvent>();
    SequenceEventAttribute::Mark(builder, "Sequence/Pause Sequence");
}

void StopSequenceEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<StopSequenceEvent>("StopSequenceEvent").base<SequenceControlEvent>();
    SequenceEventAttribute::Mark(builder, "Sequence/Stop Sequence");
}
