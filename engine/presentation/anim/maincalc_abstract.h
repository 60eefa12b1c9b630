#pragma once
// A rotate calculator of the helper bones: up to eight input values (bone translations, rotations or
// registers), a parameter block from the helper-bone data and up to two output rotations. The
// declarations tell the helper bone manager which component of a bone each input and output means.
#include <bit>
#include <cstdint>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/block_words.h"

namespace kvAnimation {

class CMaincalcAbstract {
public:
    static constexpr uint32_t kInputCount = 8;
    static constexpr uint32_t kOutputCount = 2;
    // Value types of the declarations.
    static constexpr int32_t kTranslation = 0;
    static constexpr int32_t kRotation = 1;
    static constexpr int32_t kScale = 2;
    static constexpr int32_t kNone = 3;

    explicit CMaincalcAbstract(uint32_t id) : id_(id) {}
    virtual ~CMaincalcAbstract() = default;
    CMaincalcAbstract(const CMaincalcAbstract&) = delete;
    CMaincalcAbstract& operator=(const CMaincalcAbstract&) = delete;

    // params: the calculator's parameter block (it may be unaligned); inputs: kInputCount values, null
    // where not available; outputs: kOutputCount values, null where not wanted. kBadArgument when an
    // array or the block is missing.
    virtual uint32_t compute(const uint8_t* params, const vgVector* const* inputs,
                             vgVector* const* outputs) = 0;
    // Fills the input and output types.
    virtual void declare() = 0;
    // True when compute's results and status follow from the parameters, the input values and which
    // outputs are wanted alone, so that a caller may keep them while those stay the same.
    virtual bool isStateless() const { return false; }

    uint32_t getId() const { return id_; }
    int32_t getInputType(uint32_t i) const { return i < kInputCount ? inputTypes_[i] : kNone; }
    int32_t getOutputType(uint32_t i) const { return i < kOutputCount ? outputTypes_[i] : kNone; }
    uint32_t getHighestInput() const { return highestInput_; }
    uint32_t getHighestOutput() const { return highestOutput_; }

protected:
    void setInputType(uint32_t i, int32_t type);
    void setOutputType(uint32_t i, int32_t type);

private:
    uint32_t id_;
    int32_t inputTypes_[kInputCount] = {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    int32_t outputTypes_[kOutputCount] = {kNone, kNone};
    uint32_t highestInput_ = 0;
    uint32_t highestOutput_ = 0;
};

// The rotation turning the X axis onto the aim direction a, with Y towards the up vector b (Z = X x Y).
// A zero aim gives the identity; an up vector parallel to the aim (or zero) is replaced by the local
// Y axis, then Z, so the result is always a unit quaternion.
vgQuaternion lookRotation(const vgVector& a, const vgVector& b);
// The unit quaternion of the upper 3x3 of m by the largest-term rule (w wins a tie with z, y with x).
vgQuaternion quaternionFromRows(const vgMatrix44& m);
// v rotated by q: q x (v, 0) x q^-1.
vgVector rotateVector(const vgQuaternion& q, const vgVector& v);
// The count vectors of in rotated by q into out, as rotateVector does each, q^-1 taken once.
void rotateVectors(const vgQuaternion& q, const vgVector* in, vgVector* out, int count);
// Parameters read from a block that may be unaligned. Inline: calculators read several per run.
inline uint32_t readParameterWord(const uint8_t* at) {
    return block_words::load(at);
}
inline float readParameterFloat(const uint8_t* at) {
    return std::bit_cast<float>(block_words::load(at));
}
// A quaternion parameter.
inline vgVector readParameterVector(const uint8_t* at) {
    return {readParameterFloat(at), readParameterFloat(at + 4), readParameterFloat(at + 8),
            readParameterFloat(at + 12)};
}

}  // namespace kvAnimation
