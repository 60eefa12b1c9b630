#pragma once
// Small vector helpers of the collision shapes and their tests. Every result is a point or a vector
// with w = 1, as the shapes store them; dot products and lengths use x, y and z only.
#include <cmath>
#include <limits>

#include "base/math_types.h"
#include "base/vector_ops.h"
#include "presentation/anim/anim_math.h"

namespace hitmath {

using BattleCore::Vector;
using kvAnimation::vgMatrix44;

// What a test that clears its results writes.
inline constexpr Vector kZeroContact{0.0f, 0.0f, 0.0f, 1.0f};
// Where the geometry gives no direction (coincident centres or closest points, zero-length axes), the
// tests push along this one.
inline constexpr Vector kFallbackDirection{1.0f, 0.0f, 0.0f, 1.0f};
// Below this squared length a vector is too short to divide by.
inline constexpr float kMinLengthSquared = std::numeric_limits<float>::min();

using vecops::add;
using vecops::cross;
using vecops::dot;
using vecops::length;
using vecops::lengthSquared;
using vecops::point;
using vecops::scale;
using vecops::sub;

// v / |v|, or fallback when v is too short (or not finite) to give a direction.
inline Vector unitOr(const Vector& v, const Vector& fallback) {
    const float lengthSq = lengthSquared(v);
    if (!(lengthSq >= kMinLengthSquared) || !std::isfinite(lengthSq)) return fallback;
    const float len = std::sqrt(lengthSq);
    return {v.x / len, v.y / len, v.z / len, 1.0f};
}

inline Vector row(const vgMatrix44& m, int i) {
    return {m.m[i][0], m.m[i][1], m.m[i][2], 1.0f};
}

// The scale a row carries: its length over all four floats.
inline float rowLengthSquared(const vgMatrix44& m, int i) {
    const float* r = m.m[i];
    return r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3];
}
inline float rowLength(const vgMatrix44& m, int i) {
    return std::sqrt(rowLengthSquared(m, i));
}

// The world axis i (x, y or z).
inline Vector worldAxis(int i) {
    return {i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f, 1.0f};
}

// Row i (x, y, z) normalised; a row without length falls back to world axis i.
inline Vector rowAxis(const vgMatrix44& m, int i) {
    return unitOr(row(m, i), worldAxis(i));
}

// Row i divided by its four-float length and scaled to halfLength: half of a shape's axis. A row
// without length falls back to world axis i.
inline Vector halfAxis(const vgMatrix44& m, int i, float halfLength) {
    const float lengthSq = rowLengthSquared(m, i);
    if (!(lengthSq >= kMinLengthSquared) || !std::isfinite(lengthSq)) return scale(worldAxis(i), halfLength);
    const float len = std::sqrt(lengthSq);
    return {m.m[i][0] / len * halfLength, m.m[i][1] / len * halfLength, m.m[i][2] / len * halfLength, 1.0f};
}

// (x, y, z, w) x M for a row vector.
inline Vector transform(float x, float y, float z, float w, const vgMatrix44& m) {
    Vector out;
    float* o = &out.x;
    for (int j = 0; j < 4; ++j) o[j] = x * m.m[0][j] + y * m.m[1][j] + z * m.m[2][j] + w * m.m[3][j];
    return out;
}

}  // namespace hitmath
