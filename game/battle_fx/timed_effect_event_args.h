#pragma once
// What a timed effect's Triggered event carries: where, relative to the container, members look, and
// the surface hit that set it off when there was one.
#include <optional>

#include "platform/math/vector3.h"
#include "platform/render/raycast_hit.h"

struct TimedEffectEventArgs {
    explicit TimedEffectEventArgs(const platform::Vector3& offset_) : offset(offset_) {}
    // A cleared hit (an arrival without a ray hit) is an empty one.
    explicit TimedEffectEventArgs(const std::optional<platform::RaycastHit>& hit_) : hit(hit_) {}

    platform::Vector3 offset;
    std::optional<platform::RaycastHit> hit;
};
