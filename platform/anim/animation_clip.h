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

private:
    std::string name_;
    float length_;
    bool loop_ = false;
};

}  // namespace platform
