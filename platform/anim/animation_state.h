#pragma once
// One clip as an Animation component holds it, under a name, with its playback speed and position.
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
    // Seconds into the clip.
    float time() const { return time_; }
    void setTime(float time) { time_ = time; }
    // States of one layer stop each other when played.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    bool playing() const { return playing_; }
    void setPlaying(bool playing) { playing_ = playing; }

private:
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float speed_ = 1.0f;
    float time_ = 0.0f;
    int layer_ = 0;
    bool playing_ = false;
};

}  // namespace platform
