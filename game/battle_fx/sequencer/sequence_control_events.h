#pragma once

// Pause or stop (without reset) the sequence on the owner when triggered.

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_event_base.h"

class PauseSequenceEvent : public SequenceEventBase {
public:
    CutsceneSequence* Target() const { return target_.get(); }
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnInit() override;
    void OnTrigger(float timeSinceStart) override;

private:
    platform::Ref<CutsceneSequence> target_;
};

class StopSequenceEvent : public SequenceEventBase {
public:
    CutsceneSequence* Target() const { return target_.get(); }
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnInit() override;
    void OnTrigger(float timeSinceStart) override;

private:
    platform::Ref<CutsceneSequence> target_;
};
