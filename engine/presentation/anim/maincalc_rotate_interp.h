#pragma once
// Interpolates between two bone rotations A and B in the frame of a reference rotation C, with a
// weight per axis: Euler angles (mode 0), swing and twist about X (mode 1), or one slerp weighted by
// the axis of the relative rotation (mode 2). Parameters: u32 mode, three words, weights x, y, z.
// Inputs: 0 A, 1 B, 2 C (rotations). Outputs: 0 the interpolated rotation, 1 the rotation that aims
// X along the axis of the relative rotation (modes 1 and 2; C itself when there is none).
#include "presentation/anim/maincalc_abstract.h"

namespace kvAnimation {

class CMaincalcRotateInterp final : public CMaincalcAbstract {
public:
    static constexpr uint32_t kId = 2;
    static constexpr uint32_t kParameterSize = 28;
    static constexpr uint32_t kModeEuler = 0;
    static constexpr uint32_t kModeSwingTwist = 1;
    static constexpr uint32_t kModeAxisWeighted = 2;

    CMaincalcRotateInterp() : CMaincalcAbstract(kId) {}
    // Without all three inputs output 0 is the identity with kCalculatorMissingInput (kNoData when
    // output 0 is missing); an unknown mode writes nothing and returns kCalculatorUnknownMode.
    uint32_t compute(const uint8_t* params, const vgVector* const* inputs, vgVector* const* outputs) override;
    void declare() override;
    bool isStateless() const override { return true; }
};

}  // namespace kvAnimation
