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

    // Rotation by z degrees about z, then x about x, then y about y (the runtime's Euler order).
    static Quaternion Euler(float x, float y, float z) {
        return AngleAxis(y, {0.0f, 1.0f, 0.0f}) * AngleAxis(x, {1.0f, 0.0f, 0.0f}) *
               AngleAxis(z, {0.0f, 0.0f, 1.0f});
    }
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }

    // Euler angles of this rotation in degrees, each in [0, 360).
    Vector3 eulerAngles() const {
        const float m12 = 2.0f * (y * z - x * w);
        const float sx = -m12 < -1.0f ? -1.0f : (-m12 > 1.0f ? 1.0f : -m12);
        float ax = std::asin(sx);
        float ay = 0.0f;
        float az = 0.0f;
        if (std::fabs(sx) < 0.9999f) {
            ay = std::atan2(2.0f * (x * z + y * w), 1.0f - 2.0f * (x * x + y * y));
            az = std::atan2(2.0f * (x * y + z * w), 1.0f - 2.0f * (x * x + z * z));
        } else {
            ay = std::atan2(-2.0f * (x * z - y * w), 1.0f - 2.0f * (y * y + z * z));
        }
        return {Wrap(ax / kDegToRad), Wrap(ay / kDegToRad), Wrap(az / kDegToRad)};
    }

    // The rotation whose forward (z) axis points along `forward` with its up axis towards `up`;
    // identity for a zero forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0.0f, 1.0f, 0.0f}) {
        const float length = forward.magnitude();
        if (length == 0.0f) return identity();
        const Vector3 f = forward / length;
        Vector3 r = Vector3::Cross(up, f);
        if (r.magnitude() < 1e-6f) r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0}, f);
        r = r / r.magnitude();
        const Vector3 u = Vector3::Cross(f, r);
        // Columns r, u, f of the rotation matrix.
        const float trace = r.x + u.y + f.z;
        if (trace > 0.0f) {
            const float s = std::sqrt(trace + 1.0f) * 2.0f;
            return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
        }
        if (r.x > u.y && r.x > f.z) {
            const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
            return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        }
        if (u.y > f.z) {
            const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
            return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
        }
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }

    // The normalised linear blend from a to b by t (clamped to [0, 1]), along the shorter arc.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        const float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f ? -1.0f : 1.0f;
        const float u = 1.0f - t;
        const float v = t * sign;
        Quaternion q{a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v};
        const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        if (length == 0.0f) return identity();
        return {q.x / length, q.y / length, q.z / length, q.w / length};
    }

    // The shortest-arc rotation turning direction `from` into direction `to`; identity when either is
    // zero; half a turn about an axis perpendicular to `from` when they point apart.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
        const Vector3 a = from.normalized();
        const Vector3 b = to.normalized();
        if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
        const float d = Vector3::Dot(a, b);
        if (d < -0.999999f) {
            Vector3 axis = Vector3::Cross({1.0f, 0.0f, 0.0f}, a);
            if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross({0.0f, 1.0f, 0.0f}, a);
            return AngleAxis(180.0f, axis);
        }
        const Vector3 c = Vector3::Cross(a, b);
        Quaternion q{c.x, c.y, c.z, 1.0f + d};
        const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        return {q.x / length, q.y / length, q.z / length, q.w / length};
    }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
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

private:
    static float Wrap(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d < 0.0f) d += 360.0f;
        return d >= 360.0f ? 0.0f : d;
    }
};

}  // namespace platform
