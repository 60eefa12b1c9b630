#pragma once
// Unit quaternion rotations (x, y, z, w), angles in degrees as the runtime takes them.
#include <cmath>

#include "platform/math/vector3.h"

namespace platform {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }

    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        const float length = axis.magnitude();
        if (length == 0.0f) return identity();
        const float half = degrees * kDegToRad * 0.5f;
        const float s = std::sin(half) / length;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }

    // Inverse of a unit quaternion.
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }

    constexpr Quaternion operator*(const Quaternion& b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }

    // Rotates a vector: v' = q v q^-1, expanded.
    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
};

}  // namespace platform
