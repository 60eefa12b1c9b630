#pragma once
// The swing bones of a pose output: built from "SWB " swing-bone data, and stepped once per group-3
// update. The data (little-endian when native): u32 magic "SWB ", u32 version 0x00010002, u32 record
// count, then 108-byte records: bone id, force, two force kinds, two force scales (percent), wind
// switch, wind scale, velocity retention (percent), pitch and yaw limits (degrees), four collision
// shape ids, four link ids, four link stretch factors (percent), length, collision radius.
#include <cstddef>
#include <cstdint>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/swing_bone.h"

namespace kvAnimation {

class CBoneCollisionShape;
class CModelBoneData;
class CPoseOutput;

class CSwingBoneSet {
public:
    static constexpr uint32_t kMagic = 0x53574220;  // "SWB "
    static constexpr uint32_t kVersion = 0x00010002;
    static constexpr std::size_t kHeaderSize = 12;
    static constexpr std::size_t kRecordSize = 108;

    // What a load needs of the pose output: its bones and its collision shapes.
    struct Bones {
        const CModelBoneData* boneData = nullptr;
        uint32_t entryCount = 0;
        uint32_t shapeFirst = 0;  // first collision-shape bone, c0 + c1 + c2
        uint32_t group3Count = 0;
        CBoneCollisionShape* shapes = nullptr;
        uint32_t shapeCount = 0;
    };

    CSwingBoneSet() = default;
    ~CSwingBoneSet();
    CSwingBoneSet(const CSwingBoneSet&) = delete;
    CSwingBoneSet& operator=(const CSwingBoneSet&) = delete;

    // Builds swing bones and chains from the size bytes at data (writable; converted in place when of
    // the other byte order, and they must outlive the set). kBadArgument for null data,
    // kSwingBadMagic, kCorruptBlock when the records do not fit or hold a value that is not finite,
    // kSwingBadVersion, kGroup3Empty for a model without group 3, kNoMemory: each leaves the data
    // untouched and the set as it was. kGroup3Empty also when the records make no chain: the set
    // is then empty.
    uint32_t load(void* data, std::size_t size, const Bones& bones);
    void clear();

    // One swing step on the matrix array (inside the pose output's group-3 update, with the bones
    // below group 3 and the shape bones computed): integration, constraints, collisions, and the blend
    // of the simulated and the animated pose. Allocates nothing.
    void step(CPoseOutput& pose, vgMatrix44* matrices, const int32_t (&masks)[2]);

    uint32_t getSwingCount() const { return swingCount_; }
    // Changes whenever the swing bones are made again (a load or a clear): what was read of their
    // bones and chains before holds while it stands.
    uint32_t getGeneration() const { return generation_; }
    uint32_t getChainCount() const { return chainCount_; }
    CSwingBone* getSwingBone(uint32_t k) { return k < swingCount_ ? &swings_[k] : nullptr; }
    const CSwingBone* getSwingBone(uint32_t k) const { return k < swingCount_ ? &swings_[k] : nullptr; }
    const SwingChain* getChain(uint32_t i) const { return i < chainCount_ ? &chains_[i] : nullptr; }
    // The first swing bone on the bone, valid or not; null when none.
    CSwingBone* findByBone(uint32_t bone);
    // Per swing bone: the animated matrices of the bones that follow the animation, and the animated
    // and simulated local matrices of the last step.
    const vgMatrix44* getAnimatedMatrices() const { return animated_; }
    const vgMatrix44* getAnimatedLocals() const { return animatedLocal_; }
    const vgMatrix44* getSimulatedLocals() const { return simulatedLocal_; }

    void setTimeScale(float scale);
    void setSimulationEnabled(bool enabled);
    void setFollowsAnimation(bool follows);
    SwingSettings& settings() { return settings_; }

private:
    void integrate(CSwingBone& swing, vgMatrix44* matrices);
    void reset(CSwingBone& swing, vgMatrix44* matrices);
    void constrain(CSwingBone& swing, vgMatrix44* matrices);
    void refreshLinkPoints(CSwingBone& swing);
    void blend(CPoseOutput& pose, vgMatrix44* matrices, uint32_t k);
    void placePending(CPoseOutput& pose, vgMatrix44* matrices);
    vgVector anchorOf(const CSwingBone& swing, const vgMatrix44* matrices) const;
    const vgMatrix44& parentMatrix(const CSwingBone& swing, const vgMatrix44* matrices) const;
    bool passesMask(const CBoneCollisionShape& shape) const;

    CSwingBone* swings_ = nullptr;
    uint32_t swingCount_ = 0;
    SwingChain* chains_ = nullptr;
    uint32_t chainCount_ = 0;
    vgMatrix44* animated_ = nullptr;
    vgMatrix44* animatedLocal_ = nullptr;
    vgMatrix44* simulatedLocal_ = nullptr;
    uint32_t* pending_ = nullptr;
    uint32_t pendingCount_ = 0;
    uint32_t entryCount_ = 0;
    uint32_t firstSwingBone_ = 0;
    int32_t masks_[2] = {-1, -1};
    uint32_t generation_ = 0;
    SwingSettings settings_;
};

}  // namespace kvAnimation
