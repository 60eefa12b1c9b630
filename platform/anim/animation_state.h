#pragma once
// One clip as an Animation component holds it, under a name, with its playback speed.
#include <memory>
#include <string>
#include <utility>

#include "platform/anim/animation_clip.h"

namespace platform {

class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    // 1 plays at normal speed, 2 twice as fast, negative backwards.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

private:
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float speed_ = 1.0f;
};

}  // namespace platform
