/*
 * Supplies what the rotate calculators share: the bookkeeping of declared value types, and the
 * step from directions to rotations. lookRotation builds three perpendicular rows and
 * quaternionFromRows turns them into a quaternion; rotateVector is rotateVectors for a single
 * vector.
 */
#include "presentation/anim/maincalc_abstract.h"

#include <cmath>

#include "presentation/anim/blend_math.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {
namespace {

using namespace pose_math;

}  // namespace

void CMaincalcAbstract::setInputType(uint32_t i, int32_t type) {
    // An index out of range is dropped silently. The highest index starts at 0, so 0 means either
    // input 0 alone or nothing declared.
    if (i >= kInputCount) return;
    inputTypes_[i] = type;
    if (i > highestInput_) highestInput_ = i;
}

void CMaincalcAbstract::setOutputType(uint32_t i, int32_t type) {
    if (i >= kOutputCount) return;
    outputTypes_[i] = type;
    if (i > highestOutput_) highestOutput_ = i;
}

// For a unit quaternion tx is 4x² - 1, and the others follow suit, so sqrt(largest + 1) / 2 is the
// largest component. That is at least 0.5, which keeps the division by r sound. A half turn about
// Z has the diagonal (-1, -1, 1): tz = 3, r = 1, result (0, 0, 1, 0).
vgQuaternion quaternionFromRows(const vgMatrix44& matrix) {
    const auto& m = matrix.m;
    const float tx = m[0][0] - m[1][1] - m[2][2];
    const float ty = m[1][1] - m[0][0] - m[2][2];
    const float tz = m[2][2] - m[0][0] - m[1][1];
    const float tw = m[0][0] + m[1][1] + m[2][2];
    const float v = tz > tw ? tz : tw;
    const float t = tx > ty ? tx : ty;
    float largest;
    int which;  // 0 x, 1 y, 2 z, 3 w
    if (v > t) {
        which = tz > tw ? 2 : 3;
        largest = v;
    } else {
        which = tx > ty ? 0 : 1;
        largest = t;
    }
    const float r = std::sqrt(largest + 1.0f) * 0.5f;
    const float k = 0.25f / r;
    vgQuaternion q;
    switch (which) {
        case 0:
            q = {r, (m[0][1] + m[1][0]) * k, (m[0][2] + m[2][0]) * k, (m[1][2] - m[2][1]) * k};
            break;
        case 1:
            q = {(m[0][1] + m[1][0]) * k, r, (m[1][2] + m[2][1]) * k, (m[2][0] - m[0][2]) * k};
            break;
        case 2:
            q = {(m[0][2] + m[2][0]) * k, (m[1][2] + m[2][1]) * k, r, (m[0][1] - m[1][0]) * k};
            break;
        default:
            q = {(m[1][2] - m[2][1]) * k, (m[2][0] - m[0][2]) * k, (m[0][1] - m[1][0]) * k, r};
            break;
    }
    return blend_math::normalize(q);
}

vgQuaternion lookRotation(const vgVector& a, const vgVector& b) {
    // Its w of 0 is the mark tested below for a direction that could not be normalised.
    const vgVector none{0.0f, 0.0f, 0.0f, 0.0f};
    const vgVector f = normalizeOr(a, none);
    if (f.w == 0.0f) return vgQuaternion{};
    vgVector s = normalizeOr(cross(f, b), none);
    if (s.w == 0.0f) s = normalizeOr(cross(f, {0.0f, 1.0f, 0.0f, 1.0f}), none);
    // Reached when the aim lies along Y: for f = (0, 1, 0) this gives s = (1, 0, 0) and then u =
    // (0, 0, 1).
    if (s.w == 0.0f) s = normalizeOr(cross(f, {0.0f, 0.0f, 1.0f, 1.0f}), none);
    const vgVector u = normalizeOr(cross(s, f), {0.0f, 1.0f, 0.0f, 1.0f});
    vgMatrix44 m;
    setRow(m, 0, f, 0.0f);
    setRow(m, 1, u, 0.0f);
    setRow(m, 2, s, 0.0f);
    return quaternionFromRows(m);
}

vgVector rotateVector(const vgQuaternion& q, const vgVector& v) {
    vgVector out;
    rotateVectors(q, &v, &out, 1);
    return out;
}

void rotateVectors(const vgQuaternion& q, const vgVector* in, vgVector* out, int count) {
    const float n = blend_math::dot(q, q);
    // Written as a negation so that a NaN length also takes the plain copy.
    if (!(n > 0.0f)) {
        for (int i = 0; i < count; ++i) out[i] = in[i];
        return;
    }
    // Dividing by the squared length gives the true inverse of a quaternion that is not unit, so
    // vectors keep their length: (0, 0, 2, 2) has n = 8 and the inverse (0, 0, -0.25, 0.25).
    const vgQuaternion inverse{-q.x / n, -q.y / n, -q.z / n, q.w / n};
    for (int i = 0; i < count; ++i) {
        const vgQuaternion p{in[i].x, in[i].y, in[i].z, 0.0f};
        const vgQuaternion r = blend_math::multiply(blend_math::multiply(q, p), inverse);
        out[i] = {r.x, r.y, r.z, 1.0f};
    }
}

}  // namespace kvAnimation
