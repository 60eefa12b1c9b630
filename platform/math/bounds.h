#pragma once
// An axis-aligned box by centre and half-extents, as the runtime keeps renderer bounds.
#include <algorithm>

#include "platform/math/vector3.h"

namespace platform {

struct Bounds {
    Vector3 center{};
    Vector3 extents{};

    constexpr Bounds() = default;
    // From the centre and the full size.
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetMinMax(const Vector3& lo, const Vector3& hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax({std::min(min().x, point.x), std::min(min().y, point.y), std::min(min().z, point.z)},
                  {std::max(max().x, point.x), std::max(max().y, point.y), std::max(max().z, point.z)});
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    // Grows the full size by `amount` (half of it on each side).
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace platform
