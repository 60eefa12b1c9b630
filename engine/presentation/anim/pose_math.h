#pragma once
// Vector and matrix arithmetic of the pose output, the helper bones, the collision shapes and the
// swing bones, in the library's conventions (row vectors: a point p maps to p·M).
#include <cmath>

#include "presentation/anim/anim_math.h"

namespace kvAnimation::pose_math {

// The float 0x358637BD: below it a length, weight or product counts as zero.
inline constexpr float kEpsilon = 1e-6f;

inline vgVector add(const vgVector& a, const vgVector& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, 1.0f};
}
inline vgVector sub(const vgVector& a, const vgVector& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, 1.0f};
}
inline vgVector scale(const vgVector& v, float s) {
    return {v.x * s, v.y * s, v.z * s, 1.0f};
}
inline float dot(const vgVector& a, const vgVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline vgVector cross(const vgVector& a, const vgVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 1.0f};
}
inline float lengthSquared(const vgVector& v) {
    return dot(v, v);
}
inline float length(const vgVector& v) {
    return std::sqrt(dot(v, v));
}
// v at unit length; fallback when v is too short (or not finite) to have a direction.
inline vgVector normalizeOr(const vgVector& v, const vgVector& fallback) {
    const float l = length(v);
    if (!(l > kEpsilon) || !std::isfinite(l)) return fallback;
    return scale(v, 1.0f / l);
}

inline vgVector row(const vgMatrix44& m, int i) {
    return {m.m[i][0], m.m[i][1], m.m[i][2], 1.0f};
}
inline void setRow(vgMatrix44& m, int i, const vgVector& v, float w) {
    m.m[i][0] = v.x;
    m.m[i][1] = v.y;
    m.m[i][2] = v.z;
    m.m[i][3] = w;
}
// The length of a row over all four of its elements.
inline float rowLength(const vgMatrix44& m, int i) {
    const float* r = m.m[i];
    return std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3]);
}
inline void scaleRow(vgMatrix44& m, int i, float s) {
    for (float& e : m.m[i]) e *= s;
}

// p (w = 1) through m, in lanes: each element is p.x·m0j + p.y·m1j + p.z·m2j + m3j summed left to
// right, as written out element by element. Lane 3 of p is not read.
inline lanes::Row throughPoint(const lanes::Row& p, const vgMatrix44& m) {
    return lanes::broadcast<0>(p) * lanes::load(m.m[0]) + lanes::broadcast<1>(p) * lanes::load(m.m[1]) +
           lanes::broadcast<2>(p) * lanes::load(m.m[2]) + lanes::load(m.m[3]);
}
// d (w = 0) through m: no translation.
inline lanes::Row throughDirection(const lanes::Row& d, const vgMatrix44& m) {
    return lanes::broadcast<0>(d) * lanes::load(m.m[0]) + lanes::broadcast<1>(d) * lanes::load(m.m[1]) +
           lanes::broadcast<2>(d) * lanes::load(m.m[2]);
}
inline vgVector transformPoint(const vgVector& p, const vgMatrix44& m) {
    vgVector out;
    lanes::store(&out.x, throughPoint(lanes::load(&p.x), m));
    out.w = 1.0f;
    return out;
}
inline vgVector transformDirection(const vgVector& d, const vgMatrix44& m) {
    vgVector out;
    lanes::store(&out.x, throughDirection(lanes::load(&d.x), m));
    out.w = 1.0f;
    return out;
}

// The rotation rows of q (last lane 0), as the upper rows of rotationMatrix. In lanes, each element
// as the scalar form computes it: row 0 (1 - 2(yy + zz), 2(xy + wz), 2(xz - wy)), row 1 (2(xy - wz),
// 1 - 2(xx + zz), 2(yz + wx)), row 2 (2(xz + wy), 2(yz - wx), 1 - 2(xx + yy)).
inline void rotationRows(const vgQuaternion& q, lanes::Row (&rows)[3]) {
    using lanes::permute;
    using lanes::Row;
    using lanes::shuffle;
    const Row v = lanes::load(&q.x);
    const Row squares = v * v;                                          // xx yy zz
    const Row mixed = permute<0, 0, 1, 3>(v) * permute<1, 2, 2, 3>(v);  // xy xz yz
    const Row withW = permute<3, 3, 3, 3>(v) * permute<2, 1, 0, 3>(v);  // wz wy wx
    const Row two = {2.0f, 2.0f, 2.0f, 2.0f}, one = {1.0f, 1.0f, 1.0f, 1.0f}, zero = {};
    const Row plus = two * (mixed + withW);   // 2(xy + wz) 2(xz + wy) 2(yz + wx)
    const Row minus = two * (mixed - withW);  // 2(xy - wz) 2(xz - wy) 2(yz - wx)
    const Row diagonal = one - two * (permute<1, 0, 0, 3>(squares) + permute<2, 2, 1, 3>(squares));
    const Row p = shuffle<0, 1, 2, 4>(plus, zero), m = shuffle<0, 1, 2, 4>(minus, zero),
              d = shuffle<0, 1, 2, 4>(diagonal, zero);
    rows[0] = shuffle<0, 1, 5, 7>(shuffle<0, 4, 1, 5>(d, p), m);
    rows[1] = shuffle<0, 5, 6, 7>(m, shuffle<0, 1, 6, 7>(d, p));
    rows[2] = shuffle<0, 1, 6, 7>(shuffle<1, 6, 1, 6>(p, m), d);
}

// The row-vector rotation matrix of q (translation row 0, 0, 0, 1).
inline vgMatrix44 rotationMatrix(const vgQuaternion& q) {
    lanes::Row rows[3];
    rotationRows(q, rows);
    vgMatrix44 r;
    for (int i = 0; i < 3; ++i) lanes::store(r.m[i], rows[i]);
    return r;
}

// The rotation about X by x, then Y by y, then Z by z, without scale; translation row t.
inline vgMatrix44 eulerMatrix(float x, float y, float z, const vgVector& t) {
    const float s1 = std::sin(x), c1 = std::cos(x);
    const float s2 = std::sin(y), c2 = std::cos(y);
    const float s3 = std::sin(z), c3 = std::cos(z);
    vgMatrix44 m;
    setRow(m, 0, {c2 * c3, c2 * s3, -s2, 0.0f}, 0.0f);
    setRow(m, 1, {s1 * s2 * c3 - c1 * s3, s1 * s2 * s3 + c1 * c3, s1 * c2, 0.0f}, 0.0f);
    setRow(m, 2, {c1 * s2 * c3 + s1 * s3, c1 * s2 * s3 - s1 * c3, c1 * c2, 0.0f}, 0.0f);
    setRow(m, 3, t, 1.0f);
    return m;
}

inline vgVector toVector(const vgQuaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline vgQuaternion toQuaternion(const vgVector& v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace kvAnimation::pose_math
