#pragma once
// Plays one camera clip on a rig under a chosen fighter, with the normal presentation off meanwhile.
#include <memory>

#include "game/framework/base_behaviour.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_clip.h"
#include "platform/core/object.h"

class BattleSideClipPlayer : public BaseBehaviour {
public:
    enum State { kIdle = 0, kWaiting = 1, kPlaying = 2 };

    void SetClip(std::shared_ptr<platform::AnimationClip> clip) { clip_ = std::move(clip); }
    void Begin(int side);
    void Stop();

    int state() const { return state_; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::Behaviour> presentation_;
    platform::Ref<platform::Animation> animation_;
    platform::Ref<platform::Behaviour> own_;
    std::shared_ptr<platform::AnimationClip> clip_;
    int side_ = 0;
    int state_ = kIdle;
};
