#pragma once

// A track of animation events driving the owner's animator (added when the owner has none) on one
// layer. Played forward the events start and advance the animator; the recording that backward play
// and scrubbing would need is not built here, so this track builds no cache.

#include "game/battle_fx/sequencer/sequence_transform_track.h"
#include "platform/anim/animator.h"

class SequenceAnimationTrack : public SequenceTransformTrack {
public:
    platform::Ref<platform::AnimatorController> animatorController;
    // The animator layer whose weight the events raise (-1: the first).
    int layer = -1;

    void Init() override;
    void UpdateEvents(int frame, float time) override;
    int RequiredCacheMode() const override { return kCacheEditor | kCacheBackward; }
    int AllowedCacheMode() const override { return RequiredCacheMode() | kCacheForward; }

    platform::Animator* OwnerAnimator() const;
    // False without a controller or with an event that has no clip.
    bool IsValid() const;
    // Whether one of the (at most two) events under the frame has a clip.
    bool HasClipAt(int frame) const;

    static void RegisterType(platform::TypeRegistry& registry);
};
