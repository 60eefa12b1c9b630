#pragma once
// A legacy animation clip: a named, timed asset that an Animation component plays. A clip built at
// run time may carry curves on transform properties ("localScale.x", "localPosition.y", ...) of an
// object at a relative path; playing it then moves that transform. Other clips advance a clock only.
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/core/object.h"

namespace platform {

// How a clip ends: Once and ClampForever stop at the end, Loop and PingPong go on.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationClip final : public Object {
public:
    struct Binding {
        std::string relativePath;
        std::string typeName;
        std::string propertyName;
        AnimationCurve curve;
    };

    explicit AnimationClip(std::string name = {}, float length = 0.0f)
        : name_(std::move(name)), length_(length) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Seconds: the given length, or the last key of the curves when that is later.
    float length() const { return length_; }
    // A looping clip plays until stopped; the others stop at their end.
    bool loop() const { return loop_ || wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }
    void setLoop(bool loop) { loop_ = loop; }
    // Frames per second the clip was authored at.
    float frameRate() const { return frameRate_; }
    void setFrameRate(float rate) { frameRate_ = rate > 0.0f ? rate : 60.0f; }
    // Clips that tools must not change carry this hide flag.
    static constexpr unsigned kNotEditable = platform::kNotEditable;
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool legacy() const { return legacy_; }
    void setLegacy(bool legacy) { legacy_ = legacy; }

    // Sets (or replaces) the curve of that property; the transform's properties are the ones played.
    void SetCurve(std::string relativePath, std::string typeName, std::string propertyName, AnimationCurve curve);
    const std::vector<Binding>& bindings() const { return bindings_; }

private:
    std::string name_;
    float length_;
    bool loop_ = false;
    float frameRate_ = 60.0f;
    bool legacy_ = false;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<Binding> bindings_;
};

}  // namespace platform
