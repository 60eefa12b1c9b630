#include "game/battle_fx/sequencer/sequence_control_events.h"

#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "platform/core/transform.h"

namespace {
platform::Ref<CutsceneSequence> SequenceOn(platform::Transform* owner) {
    return owner ? owner->GetComponent<CutsceneSequence>() : nullptr;
}
}  // namespace

void PauseSequenceEvent::OnInit() {
    target_ = SequenceOn(Owner());
}

void PauseSequenceEvent::OnTrigger(float) {
    if (target_) target_->Pause();
}

void StopSequenceEvent::OnInit() {
    target_ = SequenceOn(Owner());
}

void StopSequenceEvent::OnTrigger(float) {
    if (target_) target_->Stop(false);
}

void PauseSequenceEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<PauseSequenceEvent>("PauseSequenceEvent").base<SequenceEventBase>();
    SequenceEventAttribute::Mark(builder, "Sequence/Pause Sequence");
}

void StopSequenceEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<StopSequenceEvent>("StopSequenceEvent").base<SequenceEventBase>();
    SequenceEventAttribute::Mark(builder, "Sequence/Stop Sequence");
}
