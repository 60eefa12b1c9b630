/*
 * Multiplies one input rotation by a constant quaternion read from the parameters, with the
 * identity as the result when the input is missing.
 */
#include "presentation/anim/maincalc_rotate_offset.h"

#include "presentation/anim/anim_status.h"
#include "presentation/anim/blend_math.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {

using namespace anim_status;

void CMaincalcRotateOffset::declare() {
    setInputType(0, kRotation);
    setOutputType(0, kRotation);
}

uint32_t CMaincalcRotateOffset::compute(const uint8_t* params, const vgVector* const* inputs,
                                        vgVector* const* outputs) {
    if (!params || !inputs || !outputs) return kBadArgument;
    if (!inputs[0]) {
        if (!outputs[0]) return kNoData;
        *outputs[0] = pose_math::toVector(vgQuaternion{});
        return kCalculatorMissingInput;
    }
    // Comes after the input test, so an unwanted output counts as success only when the input is
    // there.
    if (!outputs[0]) return kOk;
    // As the right factor the offset acts first, in the bone's own frame; (0, 0, 0, 1) changes
    // nothing.
    const vgQuaternion offset = pose_math::toQuaternion(readParameterVector(params));
    *outputs[0] = pose_math::toVector(blend_math::multiply(pose_math::toQuaternion(*inputs[0]), offset));
    return kOk;
}

}  // namespace kvAnimation
