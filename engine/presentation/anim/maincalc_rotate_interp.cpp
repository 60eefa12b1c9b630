/*
 * Moves rotations A and B into the frame of C, blends them there by one of three modes, and
 * multiplies by C to come back out. The Euler mode blends angle by angle; the other two work on r,
 * the rotation that takes a to b. Output 1 starts as the identity in C's frame, so it comes out as
 * C unless a mode finds an axis.
 */
#include "presentation/anim/maincalc_rotate_interp.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "presentation/anim/anim_status.h"
#include "presentation/anim/animation_sampler.h"
#include "presentation/anim/blend_math.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {
namespace {

using namespace anim_status;
using blend_math::conjugate;
using blend_math::multiply;

// π and 2π as the library's floats (0x40490FDA, 0x40C90FDA).
const float kPi = std::bit_cast<float>(0x40490FDAu);
const float kTwoPi = std::bit_cast<float>(0x40C90FDAu);

constexpr vgQuaternion kIdentity{};
const vgVector kAxisY{0.0f, 1.0f, 0.0f, 1.0f};

struct Euler {
    float x, y, z;
};

// atan2(±0, x > 0) and asin(±0) are that zero to the bit: a bone turned about one axis skips the
// library for the other two.
float angleOf(float y, float x) {
    return y == 0.0f && x > 0.0f ? y : std::atan2(y, x);
}

float arcsine(float s) {
    return s == 0.0f ? s : std::asin(s);
}

// Angles in radians. A quarter turn about Z, (0, 0, 0.7071, 0.7071), gives z = atan2(1, 0) = π/2
// and zero for x and y.
Euler eulerOf(const vgQuaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sinY = std::clamp(2.0f * (w * y - x * z), -1.0f, 1.0f);
    return {angleOf(2.0f * (w * x + y * z), 1.0f - 2.0f * (x * x + y * y)), arcsine(sinY),
            angleOf(2.0f * (x * y + w * z), 1.0f - 2.0f * (y * y + z * z))};
}

// Goes the short way round by removing whole turns from the difference. From 3.0 to -3.0, d = -6
// becomes about 0.283, so weight 0.5 gives about 3.14 instead of 0.
float interpolateAngle(float a, float b, float weight) {
    float d = b - a;
    d -= 2.0f * kPi * std::floor(d / kTwoPi + 0.5f);
    return a + weight * d;
}

vgVector axisOf(const vgQuaternion& q) {
    return pose_math::normalizeOr({q.x, q.y, q.z, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
}

// The weight of a rotation about axis: the axis weights in proportion to the axis components.
float axisWeight(const vgVector& axis, const float (&w)[3]) {
    const float ax = std::fabs(axis.x), ay = std::fabs(axis.y), az = std::fabs(axis.z);
    const float sum = ax + ay + az;
    // The mean below stays between the smallest and largest weight for weights of any sign; an
    // axis along Y gives w[1], and (0.6, 0, 0.8) with weights 1, 0, 0.5 gives 1.0 / 1.4 = 0.71.
    if (!(sum > 0.0f)) return w[0];
    return (ax * w[0] + ay * w[1] + az * w[2]) / sum;
}

// The absolute value counts q and -q as the same rotation. Close to the identity the axis is
// mostly rounding noise, so output 1 does not use it.
bool isRotation(const vgQuaternion& q) {
    return 1.0f - std::fabs(q.w) >= pose_math::kEpsilon;
}

}  // namespace

void CMaincalcRotateInterp::declare() {
    setInputType(0, kRotation);
    setInputType(1, kRotation);
    setInputType(2, kRotation);
    setOutputType(0, kRotation);
    setOutputType(1, kRotation);
}

uint32_t CMaincalcRotateInterp::compute(const uint8_t* params, const vgVector* const* inputs,
                                        vgVector* const* outputs) {
    if (!params || !inputs || !outputs) return kBadArgument;
    // Tested before the mode, so a missing input is reported even when the mode is unknown too.
    // Output 1 is not touched here.
    if (!inputs[0] || !inputs[1] || !inputs[2]) {
        if (!outputs[0]) return kNoData;
        *outputs[0] = pose_math::toVector(kIdentity);
        return kCalculatorMissingInput;
    }
    const uint32_t mode = readParameterWord(params);
    if (mode > kModeAxisWeighted) return kCalculatorUnknownMode;
    const float weights[3] = {readParameterFloat(params + 16), readParameterFloat(params + 20),
                              readParameterFloat(params + 24)};
    // The conjugate stands in for the inverse, which holds for a unit C; the products with c at
    // the end undo this step.
    const vgQuaternion c = pose_math::toQuaternion(*inputs[2]);
    const vgQuaternion a = multiply(conjugate(c), pose_math::toQuaternion(*inputs[0]));
    const vgQuaternion b = multiply(conjugate(c), pose_math::toQuaternion(*inputs[1]));

    vgQuaternion result;
    vgQuaternion axisRotation = kIdentity;
    if (mode == kModeEuler) {
        const Euler ea = eulerOf(a);
        const Euler eb = eulerOf(b);
        eulerToQuaternion(&result, interpolateAngle(ea.x, eb.x, weights[0]),
                          interpolateAngle(ea.y, eb.y, weights[1]), interpolateAngle(ea.z, eb.z, weights[2]));
    } else if (mode == kModeAxisWeighted) {
        // Since r x a = b, the slerp from a to b turns about the axis of r, and that axis picks
        // the weight.
        const vgQuaternion r = multiply(b, conjugate(a));
        const vgVector axis = axisOf(r);
        result = CAnimationSampler::slerp(a, b, axisWeight(axis, weights));
        if (outputs[1] && isRotation(r)) axisRotation = lookRotation(axis, kAxisY);
    } else {
        // Splits r into a swing that carries X to its image and a twist about X that is left over.
        // A quarter turn about X leaves X in place, so all of it is twist.
        const vgQuaternion r = multiply(b, conjugate(a));
        // The image of X under r: the first row of its matrix.
        const vgVector image{1.0f - 2.0f * (r.y * r.y + r.z * r.z), 2.0f * (r.x * r.y + r.w * r.z),
                             2.0f * (r.x * r.z - r.w * r.y), 1.0f};
        const vgVector axisX{1.0f, 0.0f, 0.0f, 1.0f};
        vgQuaternion swing;
        shortestArcQuaternion(&swing, &axisX, &image);
        const vgQuaternion twist = multiply(conjugate(swing), r);
        // The swing axis is perpendicular to X, so the y and z weights decide here. A swing near
        // the identity falls back to the X axis and its weight, but then there is hardly any turn
        // to scale.
        const vgQuaternion weightedSwing =
            CAnimationSampler::slerp(kIdentity, swing, axisWeight(axisOf(swing), weights));
        const vgQuaternion weightedTwist = CAnimationSampler::slerp(kIdentity, twist, weights[0]);
        // The rightmost factor acts first: a, then twist, then swing. Weights of 1 rebuild r and
        // give b; weights of 0 give a.
        result = multiply(multiply(weightedSwing, weightedTwist), a);
        if (outputs[1] && isRotation(swing)) axisRotation = lookRotation(axisOf(swing), kAxisY);
    }
    if (outputs[0]) *outputs[0] = pose_math::toVector(multiply(c, result));
    if (outputs[1]) *outputs[1] = pose_math::toVector(multiply(c, axisRotation));
    return kOk;
}

}  // namespace kvAnimation
