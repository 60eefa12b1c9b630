#pragma once
// Aims a helper bone: X towards an aim direction, Y towards an up vector. The directions come from
// two bone translations (mode 0) or a parameter vector turned by a bone rotation (mode 1).
// Parameters: u32 aim mode, u32 up mode, two words, aim vector (4 floats), up vector (4 floats).
// Inputs: 0, 1 translations (aim from 0 to 1), 2 rotation (turns the aim vector), 3, 4 translations
// (up from 3 to 4), 5 rotation (turns the up vector). Output 0: the rotation.
#include "presentation/anim/maincalc_abstract.h"

namespace kvAnimation {

class CMaincalcRotateAim final : public CMaincalcAbstract {
public:
    static constexpr uint32_t kId = 1;
    static constexpr uint32_t kParameterSize = 48;

    CMaincalcRotateAim() : CMaincalcAbstract(kId) {}
    // Status 0 when the up vector came from its inputs; kCalculatorMissingInput when an up input was
    // missing, kCalculatorUnknownMode for an up mode above 1 (a missing direction is the X axis).
    uint32_t compute(const uint8_t* params, const vgVector* const* inputs, vgVector* const* outputs) override;
    void declare() override;
    bool isStateless() const override { return true; }
};

}  // namespace kvAnimation
