#pragma once
// What a timed effect's Triggered event carries: where, relative to the container, members look, and
// the hit a caller may copy in (point, normal, collider, transform, distance).
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/render/collider.h"

namespace platform {
class Transform;
}

struct TimedEffectEventArgs {
    TimedEffectEventArgs() = default;
    explicit TimedEffectEventArgs(const platform::Vector3& offset_) : offset(offset_) {}

    platform::Vector3 offset{};
    platform::Vector3 point{};
    platform::Vector3 normal{};
    platform::Ref<platform::Collider> collider;
    platform::Transform* transform = nullptr;
    float distance = 0.0f;
};
