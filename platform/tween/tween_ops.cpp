/*
 * Builds tweens for transforms, channel values, sprite frames and delayed sounds. Each operation
 * hands the tween an owner and closures that read a start value or apply the current one, packed
 * in a Vector4. Single-axis operations go through Axis, most whole-vector ones through Whole, and
 * curves through Path, which tweens progress from 0 to 1 instead of a position. Transform closures
 * hold a Ref and write nothing once it is empty. The tween is returned by reference, so the caller
 * can go on configuring it.
 */
#include "platform/tween/tween_ops.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/sound_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween_path.h"

namespace platform {

namespace {

Vector4 Four(const Vector3& v) {
    return {v.x, v.y, v.z, 0.0f};
}
Vector3 Three(const Vector4& v) {
    return {v.x, v.y, v.z};
}
float AxisValue(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
Vector3 WithComponent(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

// What an axis action reads and writes.
enum class Part { Position, LocalPosition, Scale, LocalEuler };

struct AxisAction {
    Part part;
    int axis;
};

AxisAction AxisOf(int action) {
    switch (action) {
        case TweenOps::kMoveX:
            return {Part::Position, 0};
        case TweenOps::kMoveY:
            return {Part::Position, 1};
        case TweenOps::kMoveZ:
            return {Part::Position, 2};
        case TweenOps::kMoveLocalX:
            return {Part::LocalPosition, 0};
        case TweenOps::kMoveLocalY:
            return {Part::LocalPosition, 1};
        case TweenOps::kMoveLocalZ:
            return {Part::LocalPosition, 2};
        case TweenOps::kScaleX:
            return {Part::Scale, 0};
        case TweenOps::kScaleY:
            return {Part::Scale, 1};
        case TweenOps::kScaleZ:
            return {Part::Scale, 2};
        case TweenOps::kRotateX:
            return {Part::LocalEuler, 0};
        case TweenOps::kRotateY:
            return {Part::LocalEuler, 1};
        // kRotateZ has no case of its own and lands here, as would a number not listed, so a new
        // axis action needs its own case.
        default:
            return {Part::LocalEuler, 2};
    }
}

Vector3 Read(const Transform& t, Part part) {
    switch (part) {
        case Part::Position:
            return t.position();
        case Part::LocalPosition:
            return t.localPosition();
        case Part::Scale:
            return t.localScale();
        case Part::LocalEuler:
            return t.localEulerAngles();
    }
    return {};
}

void Write(Transform& t, Part part, const Vector3& v) {
    switch (part) {
        case Part::Position:
            t.setPosition(v);
            break;
        case Part::LocalPosition:
            t.setLocalPosition(v);
            break;
        case Part::Scale:
            t.setLocalScale(v);
            break;
        case Part::LocalEuler:
            t.setLocalEulerAngles(v);
            break;
    }
}

// Tweens the three components of one Part together; w is padding that Four fills with zero and
// Three drops. The part decides what is written, while the action number is just passed on to the
// tween.
Tween& Whole(Transform& target, int action, Part part, const Vector3& to, float seconds) {
    // The closures keep a Ref instead of the reference, and test it at each call, because the
    // transform may be gone by then.
    Ref<Transform> handle(&target);
    return Tween::Vector(
        target.gameObject(), action,
        [handle, part] {
            const Transform* t = handle.get();
            return t ? Four(Read(*t, part)) : Vector4{};
        },
        [handle, part](const Vector4& v) {
            if (Transform* t = handle.get()) Write(*t, part, Three(v));
        },
        Four(to), seconds);
}

}  // namespace

// Runs a one-component tween: the value travels in x of the Vector4 and the other three stay zero.
// Callers pass one of the twelve single-axis actions.
Tween& TweenOps::Axis(Transform& target, int action, float to, float seconds) {
    const AxisAction what = AxisOf(action);
    Ref<Transform> handle(&target);
    return Tween::Vector(
        target.gameObject(), action,
        [handle, what] {
            const Transform* t = handle.get();
            return Vector4{t ? AxisValue(Read(*t, what.part), what.axis) : 0.0f, 0.0f, 0.0f, 0.0f};
        },
        [handle, what](const Vector4& v) {
            // The vector is read again at each step and one component replaced, so moveX and moveY
            // can share a transform: at position (2, 5, 0) with v.x at 3, moveX writes (3, 5, 0).
            if (Transform* t = handle.get())
                Write(*t, what.part, WithComponent(Read(*t, what.part), what.axis, v.x));
        },
        {to, 0.0f, 0.0f, 0.0f}, seconds);
}

Tween& TweenOps::moveX(Transform& target, float to, float seconds) {
    return Axis(target, kMoveX, to, seconds);
}
Tween& TweenOps::moveY(Transform& target, float to, float seconds) {
    return Axis(target, kMoveY, to, seconds);
}
Tween& TweenOps::moveZ(Transform& target, float to, float seconds) {
    return Axis(target, kMoveZ, to, seconds);
}
Tween& TweenOps::moveLocalX(Transform& target, float to, float seconds) {
    return Axis(target, kMoveLocalX, to, seconds);
}
Tween& TweenOps::moveLocalY(Transform& target, float to, float seconds) {
    return Axis(target, kMoveLocalY, to, seconds);
}
Tween& TweenOps::moveLocalZ(Transform& target, float to, float seconds) {
    return Axis(target, kMoveLocalZ, to, seconds);
}
Tween& TweenOps::scaleX(Transform& target, float to, float seconds) {
    return Axis(target, kScaleX, to, seconds);
}
Tween& TweenOps::scaleY(Transform& target, float to, float seconds) {
    return Axis(target, kScaleY, to, seconds);
}
Tween& TweenOps::scaleZ(Transform& target, float to, float seconds) {
    return Axis(target, kScaleZ, to, seconds);
}
Tween& TweenOps::rotateX(Transform& target, float to, float seconds) {
    return Axis(target, kRotateX, to, seconds);
}
Tween& TweenOps::rotateY(Transform& target, float to, float seconds) {
    return Axis(target, kRotateY, to, seconds);
}
Tween& TweenOps::rotateZ(Transform& target, float to, float seconds) {
    return Axis(target, kRotateZ, to, seconds);
}

// Tweens a curve parameter from 0 to 1 and asks `at` for the position at each step, so the shape
// of the curve stays entirely with `at`.
Tween& TweenOps::Path(Transform& target, int action, std::function<Vector3(float)> at, bool local,
                      float seconds) {
    Ref<Transform> handle(&target);
    // The apply function is left empty here and set below, because it needs the address of the
    // tween itself.
    Tween& tween = Tween::Vector(
        target.gameObject(), action, [] { return Vector4{}; }, {}, {1.0f, 0.0f, 0.0f, 0.0f}, seconds);
    // The orientation flags are read through this pointer at each step, so a caller can still set
    // them on the returned tween. The tween must stay at this address while apply_ can run.
    const Tween* self = &tween;
    tween.apply_ = [handle, at = std::move(at), local, self](const Vector4& v) {
        Transform* t = handle.get();
        if (!t) return;
        constexpr float kLookAhead = 0.001f;
        const Vector3 here = at(v.x);
        if (local) {
            t->setLocalPosition(here);
        } else {
            t->setPosition(here);
        }
        // The heading is the chord to a point 0.001 further along, capped at 1. At the end of the
        // path both points coincide, so the length is zero and the previous heading is kept.
        const Vector3 ahead = at(std::min(v.x + kLookAhead, 1.0f)) - here;
        if (ahead.magnitude() <= 0.0f) return;
        if (self->orientToPath2d()) {
            // The object's x axis is turned along the path: a step of equal x and y gives 45
            // degrees about z.
            const float degrees = std::atan2(ahead.y, ahead.x) * 180.0f / std::numbers::pi_v<float>;
            t->setLocalEulerAngles({0.0f, 0.0f, degrees});
        } else if (self->orientToPath()) {
            t->setRotation(Quaternion::LookRotation(ahead));
        }
    };
    return tween;
}

// The points are copied into the closure, so changing the caller's vector later leaves this path
// as it was.
Tween& TweenOps::move(Transform& target, const std::vector<Vector3>& bezier, float seconds) {
    return Path(
        target, kMoveCurved, [bezier](float t) { return TweenPath::Bezier(bezier, t); }, false, seconds);
}

Tween& TweenOps::moveLocal(Transform& target, const std::vector<Vector3>& bezier, float seconds) {
    return Path(
        target, kMoveCurvedLocal, [bezier](float t) { return TweenPath::Bezier(bezier, t); }, true, seconds);
}

Tween& TweenOps::moveSpline(Transform& target, const std::vector<Vector3>& points, float seconds) {
    return Path(
        target, kMoveSpline, [points](float t) { return TweenPath::Spline(points, t); }, false, seconds);
}

Tween& TweenOps::rotateAround(Transform& target, const Vector3& axis, float degrees, float seconds,
                              int action) {
    Ref<Transform> handle(&target);
    // Taken at the call, not at the first step. Each step applies the whole angle so far to this
    // rotation, so rounding errors do not add up and 720 degrees makes two full turns.
    const Quaternion start = target.rotation();
    return Tween::Vector(
        target.gameObject(), action, [] { return Vector4{}; },
        [handle, axis, start](const Vector4& v) {
            // Multiplying on the left turns about the axis in world space.
            if (Transform* t = handle.get()) t->setRotation(Quaternion::AngleAxis(v.x, axis) * start);
        },
        {degrees, 0.0f, 0.0f, 0.0f}, seconds);
}

Tween& TweenOps::rotateAroundLocal(Transform& target, const Vector3& axis, float degrees, float seconds,
                                   int action) {
    Ref<Transform> handle(&target);
    const Quaternion start = target.localRotation();
    return Tween::Vector(
        target.gameObject(), action, [] { return Vector4{}; },
        [handle, axis, start](const Vector4& v) {
            // Multiplying on the right turns about the axis in the object's own space.
            if (Transform* t = handle.get()) t->setLocalRotation(start * Quaternion::AngleAxis(v.x, axis));
        },
        {degrees, 0.0f, 0.0f, 0.0f}, seconds);
}

Tween& TweenOps::move(Transform& target, const Vector3& to, float seconds, int action) {
    // Only kCanvasMove selects the local position; another action number moves in world space.
    return Whole(target, action, action == kCanvasMove ? Part::LocalPosition : Part::Position, to, seconds);
}

Tween& TweenOps::moveLocal(Transform& target, const Vector3& to, float seconds) {
    return Whole(target, kMoveLocal, Part::LocalPosition, to, seconds);
}

// Builds its own closures instead of using Whole, since Part has no entry for world Euler angles.
Tween& TweenOps::rotate(Transform& target, const Vector3& to, float seconds) {
    Ref<Transform> handle(&target);
    return Tween::Vector(
        target.gameObject(), kRotate,
        [handle] {
            const Transform* t = handle.get();
            return t ? Four(t->eulerAngles()) : Vector4{};
        },
        [handle](const Vector4& v) {
            if (Transform* t = handle.get()) t->setEulerAngles(Three(v));
        },
        Four(to), seconds);
}

Tween& TweenOps::rotateLocal(Transform& target, const Vector3& to, float seconds) {
    return Whole(target, kRotateLocal, Part::LocalEuler, to, seconds);
}

Tween& TweenOps::scale(Transform& target, const Vector3& to, float seconds, int action) {
    return Whole(target, action, Part::Scale, to, seconds);
}

Tween& TweenOps::alpha(const Object& owner, TweenChannel channel, float to, float seconds, int action) {
    auto read = channel.read;
    auto apply = channel.apply;
    return Tween::Vector(
        owner, action,
        [read] {
            const Vector4 value = read ? read() : Vector4{};
            return Vector4{value.w, 0.0f, 0.0f, 0.0f};
        },
        [read, apply](const Vector4& v) {
            if (!apply) return;
            // The other three components are read afresh at each step, so a colour change made
            // meanwhile survives the alpha tween.
            Vector4 value = read ? read() : Vector4{};
            value.w = v.x;
            apply(value);
        },
        {to, 0.0f, 0.0f, 0.0f}, seconds);
}

Tween& TweenOps::color(const Object& owner, TweenChannel channel, const Color& to, float seconds,
                       int action) {
    return Tween::Vector(owner, action, std::move(channel.read), std::move(channel.apply),
                         {to.r, to.g, to.b, to.a}, seconds);
}

Tween& TweenOps::play(const Object& owner, int frames, std::function<void(int frame)> show) {
    // A negative count becomes 0, which gives a zero duration and never calls show.
    const int count = std::max(frames, 0);
    // The target is the frame count and the duration follows from the rate: 12 frames at 6 per
    // second take 2 seconds.
    Tween& tween = Tween::Vector(
        owner, kCanvasPlaySprite, [] { return Vector4{}; },
        [show = std::move(show), count](const Vector4& v) {
            if (!show || count == 0) return;
            // Truncation picks the frame: with 12 frames, 5.7 shows frame 5. The final value, 12,
            // lies one past the last frame and is clamped to 11.
            show(std::clamp(static_cast<int>(v.x), 0, count - 1));
        },
        {static_cast<float>(count), 0.0f, 0.0f, 0.0f}, static_cast<float>(count) / kDefaultFrameRate);
    tween.frameRate_ = kDefaultFrameRate;
    return tween;
}

Tween& TweenOps::delayedSound(const Object& owner, const Ref<audio::AudioClip>& clip, const Vector3& position,
                              float volume) {
    Tween& tween = Tween::DelayedCall(owner, 0.0f, [clip, position, volume] {
        audio::SoundSource::PlayClipAtPoint(clip, position, volume);
    });
    // DelayedCall is given no action number, so the tween gets its own afterwards.
    tween.type_ = kDelayedSound;
    return tween;
}

}  // namespace platform
