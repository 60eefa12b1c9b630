#pragma once

// Plays an animator state on the track's layer over the event. Touching events hand over: the later
// one only advances the animator and the earlier one neither disables it nor drops the layer weight.

#include <string>

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"

class SequenceAnimationTrack;

class PlayAnimationEvent : public SequenceEventBase {
public:
    platform::Ref<platform::AnimationClip> clip;
    // Frames of the transition (authoring tools).
    int blendLength = 0;
    // Frames into the clip at the event's start.
    int startOffset = 0;
    int stateHash = 0;

    bool Loop() const { return loop_; }
    // Kept only for an adjustable clip.
    void SetLoop(bool loop);
    std::string GetLabel() const override;
    int GetMaxLength() const override;
    bool BlendsWithPrevious() const;
    int FramesBeyondEnd() const;
    platform::Animator* GetAnimator() const { return animator_.get(); }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnTrigger(float timeSinceStart) override;
    void OnUpdateEvent(float timeSinceStart) override;
    void OnFinish() override;
    void OnStop() override;
    void OnPause() override;
    void OnResume() override;

private:
    SequenceAnimationTrack* AnimationTrack() const;
    int Layer() const;
    void Advance(float timeSinceStart);
    void Release();

    bool loop_ = false;
    platform::Ref<platform::Animator> animator_;
};
