/*
 * Derives an aim and an up direction from bone inputs and hands both to lookRotation. Each
 * direction has its own mode and falls back to the X axis, so an output that is wanted gets
 * written even when the status is not kOk.
 */
#include "presentation/anim/maincalc_rotate_aim.h"

#include "presentation/anim/anim_status.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {
namespace {

using namespace anim_status;

const vgVector kAxisX{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void CMaincalcRotateAim::declare() {
    setInputType(0, kTranslation);
    setInputType(1, kTranslation);
    setInputType(2, kRotation);
    setInputType(3, kTranslation);
    setInputType(4, kTranslation);
    setInputType(5, kRotation);
    setOutputType(0, kRotation);
}

uint32_t CMaincalcRotateAim::compute(const uint8_t* params, const vgVector* const* inputs,
                                     vgVector* const* outputs) {
    if (!params || !inputs || !outputs) return kBadArgument;
    const uint32_t aimMode = readParameterWord(params);
    const uint32_t upMode = readParameterWord(params + 4);

    // A missing aim input or an unknown aim mode keeps this default and leaves the status alone;
    // only the up side below sets it.
    vgVector aim = kAxisX;
    if (aimMode == 0 && inputs[0] && inputs[1]) {
        aim = pose_math::sub(*inputs[1], *inputs[0]);
    } else if (aimMode == 1 && inputs[2]) {
        aim = rotateVector(pose_math::toQuaternion(*inputs[2]), readParameterVector(params + 16));
    }

    vgVector up = kAxisX;
    uint32_t status = kOk;
    if (upMode == 0) {
        if (inputs[3] && inputs[4]) {
            up = pose_math::sub(*inputs[4], *inputs[3]);
        } else {
            status = kCalculatorMissingInput;
        }
    } else if (upMode == 1) {
        if (inputs[5]) {
            up = rotateVector(pose_math::toQuaternion(*inputs[5]), readParameterVector(params + 32));
        } else {
            status = kCalculatorMissingInput;
        }
    } else {
        status = kCalculatorUnknownMode;
    }
    // With both directions left at X, lookRotation finds them parallel, takes Y as up and returns
    // the identity. Two aim translations at the same point also give the identity.
    if (outputs[0]) *outputs[0] = pose_math::toVector(lookRotation(aim, up));
    return status;
}

}  // namespace kvAnimation
