#pragma once
// 4x4 float matrices as the runtime keeps them: column-major storage, column vectors (a point is
// transformed as M * p), so T * R * S scales first, then rotates, then translates.
#include <array>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

struct Matrix4x4 {
    // m[column * 4 + row].
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }

    constexpr float operator()(int row, int column) const {
        return m[static_cast<std::size_t>(column * 4 + row)];
    }
    constexpr float& operator()(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }

    static constexpr Matrix4x4 Translate(const Vector3& t) {
        Matrix4x4 r;
        r(0, 3) = t.x;
        r(1, 3) = t.y;
        r(2, 3) = t.z;
        return r;
    }

    static constexpr Matrix4x4 Scale(const Vector3& s) {
        Matrix4x4 r;
        r(0, 0) = s.x;
        r(1, 1) = s.y;
        r(2, 2) = s.z;
        return r;
    }

    static constexpr Matrix4x4 Rotate(const Quaternion& q) {
        Matrix4x4 r;
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        r(0, 0) = 1.0f - 2.0f * (yy + zz);
        r(0, 1) = 2.0f * (xy - wz);
        r(0, 2) = 2.0f * (xz + wy);
        r(1, 0) = 2.0f * (xy + wz);
        r(1, 1) = 1.0f - 2.0f * (xx + zz);
        r(1, 2) = 2.0f * (yz - wx);
        r(2, 0) = 2.0f * (xz - wy);
        r(2, 1) = 2.0f * (yz + wx);
        r(2, 2) = 1.0f - 2.0f * (xx + yy);
        return r;
    }

    // Translation, rotation and scale in one: T * R * S.
    static constexpr Matrix4x4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
        return Translate(t) * Rotate(q) * Scale(s);
    }

    constexpr Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * b(k, column);
                r(row, column) = sum;
            }
        return r;
    }

    // A point (w = 1); the result is divided by its w when that is not 1.
    constexpr Vector3 MultiplyPoint(const Vector3& p) const {
        const auto& a = *this;
        const Vector3 v{a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                        a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                        a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
        const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
        return (w == 1.0f || w == 0.0f) ? v : v / w;
    }

    // A direction (w = 0): no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        const auto& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
    }

    constexpr bool operator==(const Matrix4x4&) const = default;
};

}  // namespace platform
