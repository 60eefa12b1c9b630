#pragma once
// The spherical interpolation of two vectors, as the engine's Vector3.Slerp.
#include <algorithm>
#include <cmath>

#include "platform/math/vector3.h"

namespace platform {

// Turns a toward b by the fraction t (clamped to 0-1) of the angle between them, the length going
// linearly from a's to b's; with a zero vector at either end it is the straight line.
inline Vector3 Vector3Slerp(const Vector3& a, const Vector3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA < 1e-6f || lengthB < 1e-6f) return a + (b - a) * t;
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float cosine = std::clamp(Vector3::Dot(from, to), -1.0f, 1.0f);
    Vector3 across = to - from * cosine;
    if (across.sqrMagnitude() < 1e-12f) {
        // Parallel: only the length changes. Opposite: turn about any axis square to a.
        if (cosine > 0.0f) return from * (lengthA + (lengthB - lengthA) * t);
        across = Vector3::Cross(from, std::fabs(from.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f));
    }
    across = across.normalized();
    const float angle = std::acos(cosine) * t;
    return (from * std::cos(angle) + across * std::sin(angle)) * (lengthA + (lengthB - lengthA) * t);
}

}  // namespace platform
