#pragma once

// The recording of an owner's animator over a whole sequence, shared by every animation track of that
// owner: built once by running the tracks frame by frame while the animator records, then played back
// at any sequence time (backward play and scrubbing need it, since an animator only runs forward).
// Recordings are kept in a class-wide registry by sequence and owner.

#include <map>
#include <memory>
#include <vector>

#include "game/battle_fx/sequencer/frame_range.h"
#include "game/battle_fx/sequencer/sequence_animation_track.h"
#include "game/battle_fx/sequencer/sequence_track_cache.h"
#include "platform/anim/animator.h"

class CutsceneSequence;

namespace platform {
class Transform;
}

class AnimatorRecordingCache : public SequenceTrackCache {
public:
    // Recording time stays this far inside each range, so playback never lands on a boundary.
    static constexpr float kRangeEdge = 0.0001f;

    explicit AnimatorRecordingCache(SequenceAnimationTrack* owner);

    static AnimatorRecordingCache* TryGet(const CutsceneSequence* sequence, const platform::Transform* owner);
    static AnimatorRecordingCache& GetOrCreate(SequenceAnimationTrack& track);
    // Clears the track's recording when built and drops it from the registry.
    static void Remove(SequenceAnimationTrack& track);
    // Clears and drops every recording of the sequence.
    static void RemoveSequence(const CutsceneSequence& sequence);

    void StartPlayback();
    void StopPlayback();
    // The animator at the recording's state for a sequence time.
    void SetTime(float time);
    // Sequence time to recording time over the recorded ranges.
    float MapTime(float time) const;

    SequenceAnimationTrack* OwnerTrack() const;
    const std::vector<platform::Ref<SequenceAnimationTrack>>& Tracks() const { return tracks_; }
    const std::vector<FrameRange>& RecordedRanges() const { return ranges_; }
    bool IsPlayingBack() const { return playingBack_; }

protected:
    bool OnBuild() override;
    bool OnClear() override;

private:
    using Registry = std::map<int, std::map<int, std::unique_ptr<AnimatorRecordingCache>>>;
    static Registry& Recordings();
    void Collect(std::vector<SequenceTrack*>& simulated);
    platform::Animator* GetAnimator();

    // The owner track as a handle: a recording can outlive its tracks in the registry.
    platform::Ref<SequenceAnimationTrack> owner_;
    platform::Ref<platform::Animator> animator_;
    bool playingBack_ = false;
    std::vector<platform::Ref<SequenceAnimationTrack>> tracks_;
    std::vector<FrameRange> ranges_;
    float inverseFrameRate_ = 1.0f / 60.0f;
};
