#pragma once

// Plays the sequence on the owner from one of its frames when the outer sequence reaches the event in
// real play (scrubbing never starts it), keeps it in the outer direction on every update, pauses it at
// the event's end or with the outer sequence, and stops it with reset when the playhead goes back.

#include "game/battle_fx/sequencer/sequence_event_base.h"

class PlaySequenceEvent : public SequenceEventBase {
public:
    // Frames of the nested sequence at which it starts.
    int startOffset = 0;

    CutsceneSequence* NestedSequence() const { return nested_.get(); }
    std::string GetLabel() const override;
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnInit() override;
    void OnTrigger(float timeSinceStart) override;
    void OnUpdateEvent(float timeSinceStart) override;
    void OnFinish() override;
    void OnPause() override;
    void OnResume() override;
    void OnStop() override;

private:
    platform::Ref<CutsceneSequence> nested_;
    bool reportedLoop_ = false;
};
