/*
 * Plays a clip through a sound source on the owner's game object. OnTrigger finds or adds the
 * source and sets it up; pause, resume and release then work on that same source and do nothing
 * before a trigger has found one. Finish and stop both end in Release, which gives up the source
 * only while it still holds this event's clip. The length questions count the clip in frames of
 * the sequence.
 */
#include "game/battle_fx/sequencer/play_audio_event.h"

#include <climits>
#include <cmath>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

void PlayAudioEvent::OnTrigger(float timeSinceStart) {
    platform::Transform* owner = Owner();
    if (!owner) return;
    source_ = owner->gameObject().GetComponent<platform::audio::SoundSource>();
    if (!source_) source_ = owner->gameObject().AddComponent<platform::audio::SoundSource>();
    source_->setVolume(volume);
    source_->setLoop(loop);
    source_->setClip(clip);
    const CutsceneSequence* sequence = Sequence();
    // While the sequence is not playing, as when scrubbing, the clip and time are still set but no
    // sound starts.
    if (sequence && sequence->IsPlaying()) source_->Play();
    // With an offset of 15 frames of 1/30 s and a trigger 0.1 s late, the clip starts at 0.6 s.
    source_->setTime(static_cast<float>(startOffset) * FrameDuration() + timeSinceStart);
    if (pitchFollowsSpeed && sequence) source_->setPitch(sequence->Speed() * platform::Time::timeScale());
}

void PlayAudioEvent::OnPause() {
    if (source_) source_->Pause();
}

void PlayAudioEvent::OnResume() {
    const CutsceneSequence* sequence = Sequence();
    if (source_ && sequence && sequence->IsPlaying()) source_->UnPause();
}

void PlayAudioEvent::Release() {
    platform::audio::SoundSource* source = source_.get();
    // Another event may have put its own clip on the shared source since; stopping it then would
    // cut off that event's sound.
    if (!source || source->clip() != clip) return;
    if (source->isPlaying()) source->Stop();
    source->setClip(nullptr);
}

// A 1.5 s clip at 30 frames per second counts as 45 frames. The clip is read unchecked, so callers
// test it first.
int PlayAudioEvent::ClipFrames() const {
    const CutsceneSequence* sequence = Sequence();
    const float rate = sequence ? static_cast<float>(sequence->FrameRate()) : 1.0f / FrameDuration();
    const double frames = std::nearbyint(static_cast<double>(clip->length()) * rate);
    return frames >= INT_MAX ? INT_MAX : static_cast<int>(frames);
}

int PlayAudioEvent::GetMaxLength() const {
    if (loop || !clip) return INT_MAX;
    return ClipFrames();
}

int PlayAudioEvent::FramesBeyondEnd() const {
    if (!clip) return 0;
    // A clip of 45 frames in an event of 30 gives 15, and a negative number means the event
    // outlasts the clip. A looping clip returns its whole length.
    return loop ? ClipFrames() : ClipFrames() - Length();
}

std::string PlayAudioEvent::GetLabel() const {
    return clip ? clip->name() : SequencerNames::kNoneLabel;
}

void PlayAudioEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<PlayAudioEvent>("PlayAudioEvent").base<SequenceEventBase>();
    builder.field("clip", &PlayAudioEvent::clip)
        .field("volume", &PlayAudioEvent::volume)
        .field("loop", &PlayAudioEvent::loop)
        .field("startOffset", &PlayAudioEvent::startOffset)
        .field("pitchFollowsSpeed", &PlayAudioEvent::pitchFollowsSpeed);
    SequenceEventAttribute::Mark(builder, "Audio/Play Audio");
}
