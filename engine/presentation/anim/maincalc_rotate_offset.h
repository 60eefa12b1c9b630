#pragma once
// Turns a bone rotation by a fixed offset. Parameters: the offset quaternion (x, y, z, w).
// Input 0: a rotation. Output 0: input 0 x offset.
#include "presentation/anim/maincalc_abstract.h"

namespace kvAnimation {

class CMaincalcRotateOffset final : public CMaincalcAbstract {
public:
    static constexpr uint32_t kId = 3;
    static constexpr uint32_t kParameterSize = 16;

    CMaincalcRotateOffset() : CMaincalcAbstract(kId) {}
    // Without input 0 the output is the identity with kCalculatorMissingInput (kNoData when the output
    // itself is missing).
    uint32_t compute(const uint8_t* params, const vgVector* const* inputs, vgVector* const* outputs) override;
    void declare() override;
    bool isStateless() const override { return true; }
};

}  // namespace kvAnimation
