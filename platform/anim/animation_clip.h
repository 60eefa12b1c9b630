#pragma once
// A legacy animation clip: a named, timed asset that an Animation component plays. The curves it
// would animate are not kept: playback advances a clock only.
#include <string>
#include <utility>

#include "platform/core/object.h"

namespace platform {

class AnimationClip final : public Object {
public:
    explicit AnimationClip(std::string name, float length = 0.0f) : name_(std::move(name)), length_(length) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Seconds.
    float length() const { return length_; }
    // A looping clip plays until stopped; the others stop at their end.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // Frames per second the clip was authored at.
    float frameRate() const { return frameRate_; }
    void setFrameRate(float rate) { frameRate_ = rate > 0.0f ? rate : 60.0f; }
    // Editor flags; kNotEditable marks clips that tools must not change.
    static constexpr int kNotEditable = 8;
    int hideFlags() const { return hideFlags_; }
    void setHideFlags(int flags) { hideFlags_ = flags; }

private:
    std::string name_;
    float length_;
    bool loop_ = false;
    float frameRate_ = 60.0f;
    int hideFlags_ = 0;
};

}  // namespace platform
