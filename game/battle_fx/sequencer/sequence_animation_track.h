#pragma once

// A track of animation events driving the owner's animator (added when the owner has none) on one
// layer. Played forward the events start and advance the animator; for backward play and scrubbing
// the owner's animator recording (shared by all its animation tracks) is played back instead, moved by
// the recording's owner track alone.

#include "game/battle_fx/sequencer/sequence_transform_track.h"
#include "platform/anim/animator.h"

class AnimatorRecordingCache;

class SequenceAnimationTrack : public SequenceTransformTrack {
public:
    platform::Ref<platform::AnimatorController> animatorController;
    // The animator layer whose weight the events raise (-1: the first).
    int layer = -1;

    void Init() override;
    void Stop() override;
    void UpdateEvents(int frame, float time) override;
    void UpdateEventsEditor(int frame, float time) override;
    void CreateCache() override;
    void ClearCache() override;
    AnimatorRecordingCache* Recording() const { return recording_; }
    int RequiredCacheMode() const override { return kCacheEditor | kCacheBackward; }
    int AllowedCacheMode() const override { return RequiredCacheMode() | kCacheForward; }

    platform::Animator* OwnerAnimator() const;
    // False without a controller or with an event that has no clip.
    bool IsValid() const;
    // Whether one of the (at most two) events under the frame has a clip.
    bool HasClipAt(int frame) const;

    static void RegisterType(platform::TypeRegistry& registry);

private:
    friend class AnimatorRecordingCache;
    bool IsRecordingOwner() const;

    // Held by the registry of recordings.
    AnimatorRecordingCache* recording_ = nullptr;
    // Set while the track leaves its recording, so the rebuild leaves it out.
    bool leaving_ = false;
};
