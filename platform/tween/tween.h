#pragma once

// Tweens on the runtime clock: a value from a to b over some seconds, eased by type number, with
// update and completion callbacks, optional ping-pong loops, owned by an object. Cancelling an owner's
// tweens never runs their completions. Stepped once per frame at the frame's start with scaled time.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace platform {

class Transform;

class Tween {
public:
    Tween& setEase(int easeType) {
        ease_ = easeType;
        return *this;
    }
    Tween& setOnUpdate(std::function<void(float)> onUpdate) {
        onUpdate_ = std::move(onUpdate);
        return *this;
    }
    Tween& setOnComplete(std::function<void()> onComplete) {
        onComplete_ = std::move(onComplete);
        return *this;
    }
    // Back and forth; each leg counts as one loop, -1 for ever.
    Tween& setLoopPingPong(int loops = -1) {
        pingPong_ = true;
        loops_ = loops;
        return *this;
    }
    std::uint64_t id() const { return id_; }

    // Eased progress of a type number at linear progress t (0-1). Unknown types are linear.
    static float Ease(int easeType, float t);

    // -- The running set. --
    static Tween& Value(const Object& owner, float from, float to, float seconds);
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
    bool advance(float seconds);  // false once finished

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
};

}  // namespace platform
