#pragma once

// Pause or stop (without reset) the sequence on the owner when triggered.

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_event_base.h"

// The sequence on the owner, found when the event initialises.
class SequenceControlEvent : public SequenceEventBase {
public:
    CutsceneSequence* Target() const { return target_.get(); }

protected:
    void OnInit() override;

private:
    platform::Ref<CutsceneSequence> target_;
};

class PauseSequenceEvent : public SequenceControlEvent {
public:
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
};

class StopSequenceEvent : public SequenceControlEvent {
public:
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
};
