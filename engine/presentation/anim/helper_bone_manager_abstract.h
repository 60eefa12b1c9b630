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
//
// The first kMaxPlannedNodes nodes are planned once (calculator, parameters, the inputs that name
// something) and, when their calculator keeps no state, remember their last inputs and results: a
// node whose inputs are the same to the bit as on its last run gives the same results without
// computing them again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/anim_status.h"
#include "presentation/anim/block_words.h"
#include "presentation/anim/maincalc_abstract.h"

namespace kvAnimation {

class CHelperBoneManagerAbstract {
public:
    static constexpr uint32_t kMagic = 0x4E484220;  // "NHB "
    static constexpr uint32_t kMaxCalculators = 32;
    static constexpr uint32_t kRegisterCount = 64;
    static constexpr uint32_t kSecondRegisterCount = 16;
    static constexpr uint32_t kDescriptorBone = 1;
    static constexpr uint32_t kDescriptorRegister = 2;
    static constexpr uint32_t kMaxPlannedNodes = 32;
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
    // The same value for a caller that overwrites it before reading it: a manager may skip working
    // out what it held.
    virtual vgVector* getBoneValueToWrite(uint32_t k, uint32_t component) {
        return getBoneValue(k, component);
    }
    // getBoneValue, or getBoneValueToWrite when forWrite. A final subclass may hide it with one the
    // node loop can inline.
    vgVector* boneValue(uint32_t k, uint32_t component, bool forWrite) {
        return forWrite ? getBoneValueToWrite(k, component) : getBoneValue(k, component);
    }
    virtual vgVector* getRegisters() = 0;
    virtual vgVector* getSecondRegisters() = 0;

    // Attaches the size bytes at block (writable; they must outlive the manager and stay as the load
    // left them, since nodes are planned from them), converting a block of the other byte order in
    // place. kBadArgument for a null block, kHelperBadMagic for a magic that is neither native nor
    // exactly reversed, kCorruptBlock when the header, node section, records, their parameter, input
    // and output blocks or the id table lie outside the block, the node list has no end, or a
    // descriptor names a register or id position that does not exist. A refused block is left
    // untouched and the manager keeps what it had.
    uint32_t load(void* block, std::size_t size);
    bool hasData() const { return block_ != nullptr; }
    // Runs every node in order. kNoData when no block is loaded. Node statuses are not collected.
    virtual uint32_t evaluate() { return runNodes(*this); }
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
    // What evaluate does, taking bone values from manager: a final subclass passes itself so that
    // its getBoneValue calls are bound when compiled.
    template <class Manager>
    uint32_t runNodes(Manager& manager);

    CMaincalcAbstract* calculators_[kMaxCalculators] = {};
    uint32_t calculatorCount_ = 0;
    uint32_t registeredWord_ = 0;
    vgVector* registers_ = nullptr;
    vgVector* secondRegisters_ = nullptr;

private:
    static constexpr uint32_t kInputs = CMaincalcAbstract::kInputCount;
    static constexpr uint32_t kOutputs = CMaincalcAbstract::kOutputCount;
    static constexpr uint64_t kRecordHeadSize = 8;  // size word and one more, ahead of a node body

    // What a node body says, read once.
    struct NodePlan {
        CMaincalcAbstract* calculator = nullptr;  // null: no calculator has the node's id
        const uint8_t* params = nullptr;
        const uint8_t* targets = nullptr;
        uint32_t targetCounts[kOutputs] = {};
        int32_t outputComponents[kOutputs] = {};
        // The inputs whose descriptor names a bone or a register; the others stay null.
        uint32_t liveCount = 0;
        uint8_t liveSlots[kInputs] = {};
        int32_t liveComponents[kInputs] = {};
        uint32_t liveDescriptors[kInputs] = {};
        bool remembers = false;  // the calculator keeps no state
    };
    // A planned node's last run.
    struct NodeMemory {
        vgVector inputs[kInputs];  // in live order; only the present ones are meaningful
        vgVector results[kOutputs];
        uint32_t present = 0;  // bit j: live input j was not null
        uint32_t status = 0;
        bool valid = false;
    };

    void planNode(const uint8_t* body, NodePlan* plan) const;
    void planNodes();
    // memory: the node's last run, or null to compute whatever it holds.
    template <class Manager>
    uint32_t runPlanned(Manager& manager, const NodePlan& plan, NodeMemory* memory);
    // A descriptor's value of the given component (one the caller overwrites when forWrite), or null.
    template <class Manager>
    [[gnu::always_inline]] inline vgVector* resolve(Manager& manager, uint32_t descriptor, int32_t component,
                                                    bool forWrite);

    uint8_t* block_ = nullptr;
    std::size_t blockSize_ = 0;
    const uint8_t* firstNode_ = nullptr;
    const uint8_t* idTable_ = nullptr;
    uint32_t idCount_ = 0;
    uint32_t lastNodeStatus_ = 0;
    // Plans follow the block and the calculators' declarations: false after either changes.
    bool planned_ = false;
    uint32_t plannedCount_ = 0;
    const uint8_t* firstUnplanned_ = nullptr;  // the record after the planned ones
    NodePlan plans_[kMaxPlannedNodes];
    NodeMemory memories_[kMaxPlannedNodes];
};

template <class Manager>
uint32_t CHelperBoneManagerAbstract::runNodes(Manager& manager) {
    if (!block_) return anim_status::kNoData;
    if (!registers_) return anim_status::kNotSetUp;
    if (!planned_) planNodes();
    for (uint32_t i = 0; i < plannedCount_; ++i) {
        const NodePlan& plan = plans_[i];
        lastNodeStatus_ = runPlanned(manager, plan, plan.remembers ? &memories_[i] : nullptr);
    }
    for (const uint8_t* record = firstUnplanned_;;) {
        const uint32_t size = block_words::load(record);
        if (size == 0) break;
        NodePlan plan;
        planNode(record + kRecordHeadSize, &plan);
        lastNodeStatus_ = runPlanned(manager, plan, nullptr);
        record += size;
    }
    return anim_status::kOk;
}

template <class Manager>
inline vgVector* CHelperBoneManagerAbstract::resolve(Manager& manager, uint32_t descriptor, int32_t component,
                                                     bool forWrite) {
    const uint32_t index = descriptor & 0xFFFFu;
    switch (descriptor >> 16) {
        case kDescriptorRegister:
            return &registers_[index];
        case kDescriptorBone:
            return manager.boneValue(index, static_cast<uint32_t>(component), forWrite);
        default:
            return nullptr;
    }
}

template <class Manager>
uint32_t CHelperBoneManagerAbstract::runPlanned(Manager& manager, const NodePlan& plan, NodeMemory* memory) {
    if (!plan.calculator) return anim_status::kHelperUnknownCalculator;
    const vgVector* inputs[kInputs] = {};
    uint32_t present = 0;
    bool remembered = memory && memory->valid;
    for (uint32_t j = 0; j < plan.liveCount; ++j) {
        const vgVector* input = resolve(manager, plan.liveDescriptors[j], plan.liveComponents[j], false);
        inputs[plan.liveSlots[j]] = input;
        if (!input) continue;
        present |= 1u << j;
        remembered = remembered && std::memcmp(input, &memory->inputs[j], sizeof(vgVector)) == 0;
    }
    remembered = remembered && memory->present == present;
    vgVector results[kOutputs];
    uint32_t status;
    if (remembered) {
        results[0] = memory->results[0];
        results[1] = memory->results[1];
        status = memory->status;
    } else {
        // Output 1 is asked for only when it has somewhere to go (output 0 always: without it a
        // calculator reports differently).
        vgVector* outputs[kOutputs] = {&results[0], plan.targetCounts[1] ? &results[1] : nullptr};
        status = plan.calculator->compute(plan.params, inputs, outputs);
        if (memory) {
            for (uint32_t j = 0; j < plan.liveCount; ++j) {
                if (const vgVector* input = inputs[plan.liveSlots[j]]) memory->inputs[j] = *input;
            }
            memory->results[0] = results[0];
            memory->results[1] = results[1];
            memory->present = present;
            memory->status = status;
            memory->valid = true;
        }
    }

    const uint8_t* target = plan.targets;
    for (uint32_t o = 0; o < kOutputs; ++o) {
        for (uint32_t t = 0; t < plan.targetCounts[o]; ++t, target += 4) {
            if (vgVector* to = resolve(manager, block_words::load(target), plan.outputComponents[o], true))
                *to = results[o];
        }
    }
    return status;
}

}  // namespace kvAnimation
