#pragma once

// A value tweened from `From` to `To` by one of the sequencer's easing curves, each component eased on
// its own. Saved inline with the event that holds it.

#include "game/battle_fx/sequencer/sequence_easing.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

// Four floats that are not a vector (nothing creates one yet).
struct Float4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    bool operator==(const Float4&) const = default;
};

class SequencerTweenBase {
public:
    // Quadratic in-out unless authored.
    static constexpr EasingType kDefaultEasing = EasingType::EaseInOutQuad;

    virtual ~SequencerTweenBase() = default;
    EasingType easingType = kDefaultEasing;
};

// The components of a tweened value, by index.
template <class T>
struct TweenComponents;
template <>
struct TweenComponents<float> {
    static constexpr int kCount = 1;
    static float& At(float& v, int) { return v; }
};
template <>
struct TweenComponents<platform::Color> {
    static constexpr int kCount = 4;
    static float& At(platform::Color& v, int i) { return i == 0 ? v.r : i == 1 ? v.g : i == 2 ? v.b : v.a; }
};
template <>
struct TweenComponents<platform::Vector2> {
    static constexpr int kCount = 2;
    static float& At(platform::Vector2& v, int i) { return i == 0 ? v.x : v.y; }
};
template <>
struct TweenComponents<platform::Vector3> {
    static constexpr int kCount = 3;
    static float& At(platform::Vector3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
};
template <>
struct TweenComponents<platform::Vector4> {
    static constexpr int kCount = 4;
    static float& At(platform::Vector4& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w; }
};
template <>
struct TweenComponents<Float4> {
    static constexpr int kCount = 4;
    static float& At(Float4& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w; }
};

template <class T>
class SequencerTween : public SequencerTweenBase {
public:
    using Value = T;

    SequencerTween() = default;
    SequencerTween(T from, T to) : from(from), to(to) {}

    const T& From() const { return from; }
    void SetFrom(const T& value) { from = value; }
    const T& To() const { return to; }
    void SetTo(const T& value) { to = value; }

    // The value at normalised time t (not clamped).
    T Evaluate(float t) const {
        T start = from;
        T end = to;
        T result{};
        for (int i = 0; i < TweenComponents<T>::kCount; ++i) {
            TweenComponents<T>::At(result, i) = SequenceEasing::Ease(
                easingType, TweenComponents<T>::At(start, i), TweenComponents<T>::At(end, i), t);
        }
        return result;
    }

    T from{};
    T to{};
};

class TweenFloat : public SequencerTween<float> {
public:
    using SequencerTween::SequencerTween;
};
class TweenColor : public SequencerTween<platform::Color> {
public:
    using SequencerTween::SequencerTween;
};
class TweenVector2 : public SequencerTween<platform::Vector2> {
public:
    using SequencerTween::SequencerTween;
};
class TweenVector3 : public SequencerTween<platform::Vector3> {
public:
    using SequencerTween::SequencerTween;
};
class TweenVector4 : public SequencerTween<platform::Vector4> {
public:
    using SequencerTween::SequencerTween;
};
class TweenFloat4 : public SequencerTween<Float4> {
public:
    using SequencerTween::SequencerTween;
};

namespace platform {
class TypeRegistry;
}
// The typed tweens as records of documents.
void RegisterSequencerTweens(platform::TypeRegistry& registry);
