#pragma once
// Vector and quaternion arithmetic of the pose and the blenders.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "presentation/anim/anim_math.h"

namespace kvAnimation::blend_math {

// A weight below this counts as zero; one within it of 1 counts as full (the float 0x358637BD).
inline constexpr float kWeightEpsilon = 1e-6f;
// Above this cosine slerp interpolates linearly (the float 0x3F7FFFFE).
inline constexpr float kLinearSlerpDot = 0.9999999f;

inline bool isZeroWeight(float weight) {
    return weight < kWeightEpsilon;
}
inline bool isFullWeight(float weight) {
    return 1.0f - weight < kWeightEpsilon;
}

inline float dot(const vgQuaternion& a, const vgQuaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
// The Hamilton product a ⊗ b:
//   x = a.w b.x + a.x b.w + a.y b.z - a.z b.y
//   y = a.w b.y - a.x b.z + a.y b.w + a.z b.x
//   z = a.w b.z + a.x b.y - a.y b.x + a.z b.w
//   w = a.w b.w - a.x b.x - a.y b.y - a.z b.z
// One lane a component, each summed left to right as written: a term subtracted is the product
// with its sign flipped added, which is the same to the bit.
inline vgQuaternion multiply(const vgQuaternion& a, const vgQuaternion& b) {
    using Lanes = float __attribute__((vector_size(16)));
    using Bits = uint32_t __attribute__((vector_size(16)));
    constexpr uint32_t kSign = 0x80000000u;
    Lanes l, r;
    std::memcpy(&l, &a, sizeof l);
    std::memcpy(&r, &b, sizeof r);
    const auto flipped = [](Lanes v, Bits signs) {
        return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(v) ^ signs);
    };
    const Lanes sum = __builtin_shufflevector(l, l, 3, 3, 3, 3) * r +
                      __builtin_shufflevector(l, l, 0, 0, 0, 0) *
                          flipped(__builtin_shufflevector(r, r, 3, 2, 1, 0), Bits{0, kSign, 0, kSign}) +
                      __builtin_shufflevector(l, l, 1, 1, 1, 1) *
                          flipped(__builtin_shufflevector(r, r, 2, 3, 0, 1), Bits{0, 0, kSign, kSign}) +
                      __builtin_shufflevector(l, l, 2, 2, 2, 2) *
                          flipped(__builtin_shufflevector(r, r, 1, 0, 3, 2), Bits{kSign, 0, 0, kSign});
    return {sum[0], sum[1], sum[2], sum[3]};
}
inline vgQuaternion conjugate(const vgQuaternion& q) {
    return {-q.x, -q.y, -q.z, q.w};
}
inline vgQuaternion negate(const vgQuaternion& q) {
    return {-q.x, -q.y, -q.z, -q.w};
}
// Unit length; the identity for a zero or non-finite length.
inline vgQuaternion normalize(const vgQuaternion& q) {
    const float length = std::sqrt(dot(q, q));
    if (!(length > 0.0f) || !std::isfinite(length)) return vgQuaternion{};
    const float inverse = 1.0f / length;
    return {q.x * inverse, q.y * inverse, q.z * inverse, q.w * inverse};
}
// Along the shorter arc (b negated when the cosine is negative); linear above kLinearSlerpDot.
vgQuaternion slerp(const vgQuaternion& a, const vgQuaternion& b, float t);
// The two-term sine form as it stands, with no sign correction; the caller has ruled out cosines
// near ±1.
vgQuaternion slerpUncorrected(const vgQuaternion& a, const vgQuaternion& b, float d, float t);
// (1 - t) a + t b for x, y, z; w = 1.
inline vgVector lerp(const vgVector& a, const vgVector& b, float t) {
    const float u = 1.0f - t;
    return {u * a.x + t * b.x, u * a.y + t * b.y, u * a.z + t * b.z, 1.0f};
}

}  // namespace kvAnimation::blend_math
