/*
 * Runs a second sequence, found on the owner, from within the outer one. OnInit resolves it
 * through PlayableNested and keeps it in nested_; while that is empty the callbacks do nothing and
 * the label is the one for none. Each callback of the outer sequence is then turned into a play,
 * pause, stop or speed call on the nested one.
 */
#include "game/battle_fx/sequencer/play_sequence_event.h"

#include <cmath>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "game/battle_fx/sequencer/sequence_playback_track.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/application.h"
#include "platform/core/transform.h"

void PlaySequenceEvent::OnInit() {
    platform::Transform* owner = Owner();
    CutsceneSequence* found = owner ? owner->gameObject().GetComponent<CutsceneSequence>().get() : nullptr;
    nested_ = SequencePlaybackTrack::PlayableNested(found, Sequence(), reportedLoop_);
}

void PlaySequenceEvent::OnTrigger(float timeSinceStart) {
    CutsceneSequence* nested = nested_.get();
    const CutsceneSequence* outer = Sequence();
    if (!nested || !outer || !outer->IsPlaying() || !platform::Application::isPlaying()) return;
    // The offset counts frames of the nested sequence, so its own rate converts it: 30 frames at
    // 60 per second are 0.5 s, and a trigger 0.1 s late starts it at 0.6 s.
    nested->Play(static_cast<float>(startOffset) * nested->InverseFrameRate() + timeSinceStart);
}

void PlaySequenceEvent::OnUpdateEvent(float) {
    CutsceneSequence* nested = nested_.get();
    const CutsceneSequence* outer = Sequence();
    if (!nested || !outer) return;
    const float sign = outer->Speed() >= 0.0f ? 1.0f : -1.0f;
    // Takes only the direction from the outer sequence. A nested speed of 1.5 under an outer speed
    // of -2 becomes -1.5, and an outer speed of 0 counts as forward.
    nested->SetSpeed(std::fabs(nested->Speed()) * sign);
}

void PlaySequenceEvent::OnFinish() {
    if (CutsceneSequence* nested = nested_.get()) nested->Pause();
}

void PlaySequenceEvent::OnPause() {
    if (CutsceneSequence* nested = nested_.get()) nested->Pause();
}

void PlaySequenceEvent::OnResume() {
    // Passing the current time makes it go on from where it was paused.
    if (CutsceneSequence* nested = nested_.get()) nested->Play(nested->CurrentTime());
}

void PlaySequenceEvent::OnStop() {
    if (CutsceneSequence* nested = nested_.get()) nested->Stop(true);
}

std::string PlaySequenceEvent::GetLabel() const {
    const CutsceneSequence* nested = nested_.get();
    return nested ? nested->gameObject().name() : SequencerNames::kNoneLabel;
}

void PlaySequenceEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<PlaySequenceEvent>("PlaySequenceEvent").base<SequenceEventBase>();
    builder.field("startOffset", &PlaySequenceEvent::startOffset);
    SequenceEventAttribute::Mark(builder, "Sequence/Play Sequence", "SequencePlaybackTrack");
}
