#pragma once
// A half-line: an origin and a unit direction.
#include <cmath>

#include "platform/math/vector3.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    constexpr Ray() = default;
    // The direction is normalised; a zero direction stays zero and meets nothing.
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_) {
        const float length = direction.magnitude();
        if (length > 0.0f) direction = direction / length;
    }

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
