/*
 * Chains three cutscene sequences through their finish events and hands the reveal's callbacks out
 * along the way. Setup connects the handlers and starts the first sequence; its end starts the
 * second, whose end is ignored until MarkOpened has set Opened. The third then plays, and its end
 * runs the callback chosen by ThirdFinishedCallback. The second callback has no public runner
 * because OnSecondFinished runs it.
 */
#include "game/battle_fx/rewards/chest_sequences.h"

#include "game/battle_fx/sequencer/call_function_event.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "platform/core/type_registry.h"

void ChestSequences::RegisterType(platform::TypeRegistry& registry) {
    auto type = registry.add<ChestSequences>("ChestSequences");
    // The chest's sequences call these from their events.
    CallFunctionEvent::AllowCalls(type, "RunCallback1 RunCallback3 RunCallback4 RunCallback5 MarkOpened");
    type.base<BaseBehaviour>()
        .field("OpenSequence", &ChestSequences::OpenSequence)
        .field("SecondSequence", &ChestSequences::SecondSequence)
        .field("ThirdSequence", &ChestSequences::ThirdSequence)
        .field("ThirdFinishedCallback", &ChestSequences::ThirdFinishedCallback)
        .method("RunCallback1", &ChestSequences::RunCallback1)
        .method("RunCallback3", &ChestSequences::RunCallback3)
        .method("RunCallback4", &ChestSequences::RunCallback4)
        .method("RunCallback5", &ChestSequences::RunCallback5)
        .method("MarkOpened", &ChestSequences::MarkOpened);
}

void ChestSequences::Setup(Callback first, Callback second, Callback third, Callback fourth, Callback fifth) {
    // Each handler tests this reference first, in case a sequence finishes after the object is
    // gone.
    const platform::Ref<ChestSequences> self(this);
    if (OpenSequence) OpenSequence->OnFinished.connect([self](CutsceneSequence&) {
        if (self) self->OnOpenFinished();
    });
    if (SecondSequence) SecondSequence->OnFinished.connect([self](CutsceneSequence&) {
        if (self) self->OnSecondFinished();
    });
    if (ThirdSequence) ThirdSequence->OnFinished.connect([self](CutsceneSequence&) {
        if (!self) return;
        // Read when the sequence ends, so a value changed after Setup still counts. 2 falls to the
        // default and runs nothing.
        switch (self->ThirdFinishedCallback) {
            case 1: self->RunCallback1(); break;
            case 3: self->RunCallback3(); break;
            case 4: self->RunCallback4(); break;
            case 5: self->RunCallback5(); break;
            default: break;
        }
    });
    if (OpenSequence) OpenSequence->PlayFromFrame(0);
    Callbacks = {std::move(first), std::move(second), std::move(third), std::move(fourth), std::move(fifth)};
}

void ChestSequences::OnOpenFinished() {
    if (OpenSequence) OpenSequence->Stop(true);
    if (SecondSequence) SecondSequence->PlayFromFrame(0);
}

void ChestSequences::OnSecondFinished() {
    // Until then the second sequence goes on looping, so an opening takes effect at the end of the
    // current round.
    if (!Opened) return;
    if (SecondSequence) {
        SecondSequence->SetLoop(false);
        SecondSequence->Stop(false);
    }
    if (ThirdSequence) ThirdSequence->PlayFromFrame(0);
    // Reset before the callback runs, so that an Opened set from inside the callback is not lost.
    Opened = false;
    Run(1);
}

void ChestSequences::ClearEvents() {
    for (const platform::Ref<CutsceneSequence>& sequence : {OpenSequence, SecondSequence, ThirdSequence}) {
        // Drops every handler on the event, not just those from Setup, and leaves the sequences
        // playing.
        if (sequence) sequence->OnFinished.clear();
    }
}

// The index is zero-based, so RunCallback3 passes 2. It is not range-checked and must stay below
// kCallbackCount. An empty callback is skipped, since calling an empty std::function throws.
void ChestSequences::Run(const std::size_t index) {
    // A copy: the callback may set the chest up again.
    const Callback callback = Callbacks[index];
    if (callback) callback();
}
