/*
 * Drives the owner's animator in one of two ways, chosen by whether recording_ is set. Without a
 * recording, UpdateEvents runs the track's events. With one, the events are not run and the
 * recording is moved to the given time, by its owner track only. CreateCache and ClearCache enter
 * and leave the recorded mode, and Stop undoes playback before the base track stops.
 */
#include "game/battle_fx/sequencer/sequence_animation_track.h"

#include "game/battle_fx/sequencer/animator_recording_cache.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/play_animation_event.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

// Looked up on every call and not kept, so an animator added by Init is found at once. Null
// without an owner or an animator.
platform::Animator* SequenceAnimationTrack::OwnerAnimator() const {
    platform::Transform* owner = Owner();
    return owner ? owner->gameObject().GetComponent<platform::Animator>().get() : nullptr;
}

// The animator is added before the base Init runs, and the snapshot is extended only after it.
void SequenceAnimationTrack::Init() {
    platform::Transform* owner = Owner();
    if (owner && !OwnerAnimator()) owner->gameObject().AddComponent<platform::Animator>();
    SequenceTransformTrack::Init();
    ExtendSnapshotWithChildren();
}

// Several tracks can share one recording, and this test lets exactly one of them move or stop it.
bool SequenceAnimationTrack::IsRecordingOwner() const {
    return recording_ && recording_->OwnerTrack() == this;
}

void SequenceAnimationTrack::Stop() {
    if (IsRecordingOwner()) {
        recording_->StopPlayback();
        if (platform::Animator* animator = OwnerAnimator()) animator->setEnabled(false);
    }
    SequenceTransformTrack::Stop();
}

void SequenceAnimationTrack::UpdateEvents(int frame, float time) {
    const CutsceneSequence* sequence = Sequence();
    platform::Animator* animator = OwnerAnimator();
    if (!recording_ && sequence && animator && sequence->Speed() != 1.0f)
        animator->setSpeed(sequence->Speed());
    // The SequenceTrack version is named directly, which passes over SequenceTransformTrack. A
    // track that shares a recording without owning it does nothing here.
    if (!recording_) {
        SequenceTrack::UpdateEvents(frame, time);
    } else if (IsRecordingOwner()) {
        recording_->SetTime(time);
    }
}

// Scrubbing works through the recording alone: without one, nothing moves.
void SequenceAnimationTrack::UpdateEventsEditor(int, float time) {
    if (IsRecordingOwner()) recording_->SetTime(time);
}

void SequenceAnimationTrack::CreateCache() {
    AnimatorRecordingCache::GetOrCreate(*this).Rebuild();
}

void SequenceAnimationTrack::ClearCache() {
    if (!recording_) return;
    // The last track takes the whole recording away. With three tracks the recording stays and is
    // rebuilt for the other two.
    if (recording_->Tracks().size() < 2) {
        AnimatorRecordingCache::Remove(*this);
    } else {
        // The flag must be up for the whole rebuild and down again after it, or a later rebuild
        // would leave this track out too.
        leaving_ = true;
        recording_->Rebuild();
        leaving_ = false;
    }
    recording_ = nullptr;
}

// Events of other kinds are passed over, so a track with a controller and no events is valid.
bool SequenceAnimationTrack::IsValid() const {
    if (!animatorController) return false;
    for (const auto& event : Events()) {
        const auto* animation = dynamic_cast<const PlayAnimationEvent*>(event.get());
        if (animation && !animation->clip) return false;
    }
    return true;
}

bool SequenceAnimationTrack::HasClipAt(int frame) const {
    SequenceEventBase* first = nullptr;
    SequenceEventBase* second = nullptr;
    // Both pointers start null, and a dynamic_cast of null gives null, so an empty slot simply
    // fails the test below.
    GetEventsAt(frame, first, second);
    for (SequenceEventBase* event : {first, second}) {
        const auto* animation = dynamic_cast<const PlayAnimationEvent*>(event);
        if (animation && animation->clip) return true;
    }
    return false;
}

void SequenceAnimationTrack::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequenceAnimationTrack>("SequenceAnimationTrack")
        .base<SequenceTransformTrack>()
        .field("animatorController", &SequenceAnimationTrack::animatorController)
        .field("layer", &SequenceAnimationTrack::layer);
}
