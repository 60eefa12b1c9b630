/*
 * Interpolates between rotations: slerp picks the sign of b that gives the shorter arc, and
 * slerpUncorrected weighs the two quaternions.
 */
#include "presentation/anim/blend_math.h"

#include <cmath>

namespace kvAnimation::blend_math {

vgQuaternion slerpUncorrected(const vgQuaternion& a, const vgQuaternion& b, float d, float t) {
    // Past ±1 (quaternions off unit length) the sine form has nothing to divide by.
    const float s = d > kLinearSlerpDot ? 0.0f : std::sqrt(1.0f - d * d);
    // The negated test also catches the NaN the root gives for d below -1.
    if (!(s > 0.0f)) {
        const float u = 1.0f - t;
        return {u * a.x + t * b.x, u * a.y + t * b.y, u * a.z + t * b.z, u * a.w + t * b.w};
    }
    // asin gives at most π/2, the true angle only for d of 0 or more, which slerp passes.
    const float angle = std::asin(s);
    const float inverse = 1.0f / s;
    const float wa = std::sin((1.0f - t) * angle) * inverse;
    const float wb = std::sin(t * angle) * inverse;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

vgQuaternion slerp(const vgQuaternion& a, const vgQuaternion& b, float t) {
    const float d = dot(a, b);
    if (d < 0.0f) return slerpUncorrected(a, negate(b), -d, t);
    return slerpUncorrected(a, b, d, t);
}

}  // namespace kvAnimation::blend_math
