#pragma once
// Helper bones (group 2) are not animated: after the animated bones' matrices are known, the node
// list of an "NHB " helper-bone block computes their values with the rotate calculators, through
// registers and bone values, and the manager writes their matrices back.
//
// The block (little-endian when native; offsets from its first byte): u32 magic "NHB ", u32 n (the
// node section starts at n + 4), six u32. Node section: u32 section size (to the id table), u32, then
// records: u32 record size (0 ends the list), u32, the node body (its words converted up to record
// size - 16 bytes). Body P: +0 offset to the parameter block Q, +8 calculator id; Q: +0 offset to the
// input block R, parameters from +8; R: +0 offset to the output block S, +8 eight input descriptors;
// S: +0 offset a, +8 targets of output 0, +12 targets of output 1, descriptors from S + 8 + a. Id
// table: u32 table size, u32, then (table size - 16) bytes of bone ids. A descriptor is kind << 16 |
// index: kind 1 a bone (index into the id table), kind 2 a register, anything else nothing.
#include <cstddef>
#include <cstdint>

#include "presentation/anim/anim_math.h"

namespace kvAnimation {

class CMaincalcAbstract;

class CHelperBoneManagerAbstract {
public:
    static constexpr uint32_t kMagic = 0x4E484220;  // "NHB "
    static constexpr uint32_t kMaxCalculators = 32;
    static constexpr uint32_t kRegisterCount = 64;
    static constexpr uint32_t kSecondRegisterCount = 16;
    static constexpr uint32_t kDescriptorBone = 1;
    static constexpr uint32_t kDescriptorRegister = 2;
    // Value components of getBoneValue.
    static constexpr uint32_t kTranslation = 0;
    static constexpr uint32_t kRotation = 1;
    static constexpr uint32_t kScale = 2;

    CHelperBoneManagerAbstract() = default;
    virtual ~CHelperBoneManagerAbstract() = default;
    CHelperBoneManagerAbstract(const CHelperBoneManagerAbstract&) = delete;
    CHelperBoneManagerAbstract& operator=(const CHelperBoneManagerAbstract&) = delete;

    virtual void registerCalculators() = 0;
    // The value (4 floats) of the bone at position k of the id table: its translation, rotation or
    // scale. Null for a bone the bone data does not have, or another component.
    virtual vgVector* getBoneValue(uint32_t k, uint32_t component) = 0;
    virtual vgVector* getRegisters() = 0;
    virtual vgVector* getSecondRegisters() = 0;

    // Attaches the size bytes at block (writable; they must outlive the manager), converting a block
    // of the other byte order in place. kBadArgument for a null block, kHelperBadMagic for a magic
    // that is neither native nor exactly reversed, kCorruptBlock when the header, node section,
    // records, their parameter, input and output blocks or the id table lie outside the block, the
    // node list has no end, or a descriptor names a register or id position that does not exist.
    // A refused block is left untouched and the manager keeps what it had.
    uint32_t load(void* block, std::size_t size);
    bool hasData() const { return block_ != nullptr; }
    // Runs every node in order. kNoData when no block is loaded. Node statuses are not collected.
    uint32_t evaluate();
    // The status of the last node run, for diagnostics.
    uint32_t getLastNodeStatus() const { return lastNodeStatus_; }

    uint32_t getCalculatorCount() const { return calculatorCount_; }
    const CMaincalcAbstract* getCalculator(uint32_t i) const {
        return i < calculatorCount_ ? calculators_[i] : nullptr;
    }
    // Bone ids in the loaded id table.
    uint32_t getIdCount() const { return idCount_; }
    uint32_t getId(uint32_t k) const;

protected:
    // Appends a calculator (not owned); nothing past kMaxCalculators.
    void addCalculator(CMaincalcAbstract* calculator);
    void declareCalculators();
    // Called after a block was attached: bone lookups start over.
    virtual void onLoaded() {}
    uint32_t runNode(const uint8_t* body);

    CMaincalcAbstract* calculators_[kMaxCalculators] = {};
    uint32_t calculatorCount_ = 0;
    uint32_t registeredWord_ = 0;
    vgVector* registers_ = nullptr;
    vgVector* secondRegisters_ = nullptr;

private:
    uint8_t* block_ = nullptr;
    std::size_t blockSize_ = 0;
    const uint8_t* firstNode_ = nullptr;
    const uint8_t* idTable_ = nullptr;
    uint32_t idCount_ = 0;
    uint32_t lastNodeStatus_ = 0;
};

}  // namespace kvAnimation
