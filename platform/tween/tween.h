#pragma once

// Tweens on the runtime clock: a value from a to b over some seconds, eased by type number or a curve,
// after an optional delay, with update and completion callbacks, optional repeats and ping-pong loops,
// owned by an object. Each tween carries the action number of the operation that made it (see
// tween_ops.h). Vector tweens read their start from the target when they start, unless given one.
// Cancelling an owner's tweens (delayed calls included) never runs their completions. Stepped once per
// frame at the frame's start with scaled time.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace platform {

class Transform;

class TweenOps;

class Tween {
public:
    // The ease number that eases by the curve set with setEase(curve), and the loop style that swings
    // back and forth.
    static constexpr int kEaseCurve = 38;
    static constexpr int kEasePingPong = 37;
    // Action numbers of the tweens that are not operations on a target.
    static constexpr int kActionValue = 31;
    static constexpr int kActionCallback = 33;

    Tween& setEase(int easeType) {
        ease_ = easeType;
        curve_.reset();
        return *this;
    }
    Tween& setEase(const AnimationCurve& curve) {
        ease_ = kEaseCurve;
        curve_ = std::make_shared<AnimationCurve>(curve);
        return *this;
    }
    // Seconds before the tween starts (a negative or non-finite delay is none).
    Tween& setDelay(float seconds);
    // The start of a vector tween, instead of the target's value when it starts.
    Tween& setFrom(const Vector3& from);
    // Runs `count` times in all (-1 for ever), each run from the start again.
    Tween& setRepeat(int count);
    // Back and forth; after setRepeat the repeat count is kept, else it swings for ever.
    Tween& setLoopPingPong() {
        pingPong_ = true;
        if (!repeat_) loops_ = -1;
        return *this;
    }
    // Path tweens face along the path (about z alone for the 2-D form).
    Tween& setOrientToPath(bool on) {
        orientToPath_ = on;
        return *this;
    }
    Tween& setOrientToPath2d(bool on) {
        orientToPath2d_ = on;
        return *this;
    }
    // Frames per second of a sprite-sequence tween.
    Tween& setFrameRate(float framesPerSecond);
    // The completion's argument, for completions that take one.
    Tween& setOnCompleteParam(std::shared_ptr<void> param) {
        completeParam_ = std::move(param);
        return *this;
    }
    Tween& setOnComplete(std::function<void(const std::shared_ptr<void>&)> onComplete) {
        onCompleteWithParam_ = std::move(onComplete);
        return *this;
    }

    int type() const { return type_; }
    int ease() const { return ease_; }
    float delay() const { return delay_; }
    float time() const { return seconds_; }
    int loopCount() const { return loops_; }
    bool isPingPong() const { return pingPong_; }
    bool isRepeating() const { return repeat_; }
    bool orientToPath() const { return orientToPath_; }
    bool orientToPath2d() const { return orientToPath2d_; }
    float frameRate() const { return frameRate_; }
    const Vector4& from() const { return fromV_; }
    const Vector4& to() const { return toV_; }
    const Object* owner() const { return owner_.get(); }
    Tween& setOnUpdate(std::function<void(float)> onUpdate) {
        onUpdate_ = std::move(onUpdate);
        return *this;
    }
    Tween& setOnComplete(std::function<void()> onComplete) {
        onComplete_ = std::move(onComplete);
        return *this;
    }
    // Back and forth; each leg counts as one loop, -1 for ever.
    Tween& setLoopPingPong(int loops) {
        pingPong_ = true;
        loops_ = loops;
        return *this;
    }
    std::uint64_t id() const { return id_; }

    // Eased progress of a type number at linear progress t (0-1). Unknown types are linear.
    static float Ease(int easeType, float t);

    // -- The running set. --
    static Tween& Value(const Object& owner, float from, float to, float seconds);
    // A value of up to four components of a target: read when the tween starts (unless setFrom), eased
    // to `to` and handed to `apply`; made with the operation's action number.
    static Tween& Vector(const Object& owner, int action, std::function<Vector4()> read,
                         std::function<void(const Vector4&)> apply, const Vector4& to, float seconds);
    // Runs `call` after `seconds` (a tween of that length); removed by Cancel like any tween.
    static Tween& DelayedCall(const Object& owner, float seconds, std::function<void()> call);
    // The running tweens of an owner, in start order.
    static std::vector<const Tween*> TweensOf(const Object& owner);
    // The transform's local scale to `to`.
    static Tween& Scale(Transform& transform, const Vector3& to, float seconds);
    // The transform's world position from `from` to `to`; `onStep` (when given) runs after each step.
    static Tween& Move(Transform& transform, const Vector3& from, const Vector3& to, float seconds,
                       std::function<void()> onStep = {});
    // From one colour to another; the update gets the colour.
    static Tween& ColorValue(const Object& owner, const Color& from, const Color& to, float seconds,
                             std::function<void(const Color&)> onUpdate);
    // Removes the owner's tweens without running their completions.
    static void Cancel(const Object& owner);
    static bool IsTweening(const Object& owner);
    static std::size_t RunningCount();
    // One step of `seconds`; the player loop calls it every frame.
    static void Step(float seconds);
    // Drops every tween (a new runtime).
    static void Clear();

private:
    friend class TweenOps;
    static Tween& Make(const Object& owner);
    bool advance(float seconds);  // false once finished
    bool finishRun();             // false once finished for good

    std::uint64_t id_ = 0;
    Ref<Object> owner_;
    bool hadOwner_ = false;
    float from_ = 0.0f;
    float to_ = 1.0f;
    float seconds_ = 0.0f;
    float elapsed_ = 0.0f;
    int ease_ = 1;
    bool pingPong_ = false;
    int loops_ = 0;
    bool backwards_ = false;
    bool cancelled_ = false;
    std::function<void(float)> onUpdate_;
    std::function<void()> onComplete_;
    std::function<void(const std::shared_ptr<void>&)> onCompleteWithParam_;
    std::shared_ptr<void> completeParam_;
    std::shared_ptr<AnimationCurve> curve_;
    std::function<Vector4()> read_;
    std::function<void(const Vector4&)> apply_;
    Vector4 fromV_{};
    Vector4 toV_{};
    int type_ = kActionValue;
    float delay_ = 0.0f;
    float frameRate_ = 0.0f;
    bool fromSet_ = false;
    bool started_ = false;
    bool repeat_ = false;
    bool orientToPath_ = false;
    bool orientToPath2d_ = false;
};

}  // namespace platform
