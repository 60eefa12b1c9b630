/*
 * Keeps a pose and its per-bone mask in step. setup and copyFrom build both in locals and commit
 * them only when nothing more can fail; the mask setters work only after that. Whatever changes
 * the mask ends in refreshTakingPart, so the taking-part range matches the entries. The mask is
 * owned here, the bone data only pointed to.
 */
#include "presentation/anim/blender_abstract.h"

#include <cstring>
#include <utility>

#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_status.h"

namespace kvAnimation {
namespace {

using namespace pose_status;

// True when bone or one of its ancestors lies in [first, end).
bool inSubtreeOf(const CModelBoneData& boneData, uint32_t bone, uint32_t first, uint32_t end) {
    // The bone data refuses parent cycles, so every walk ends at a root.
    for (uint32_t b = bone; b != CModelBoneData::kNoBone; b = boneData.getParent(b)) {
        // The bone is tested before its parents, so a root belongs to its own subtree. With range
        // [3, 4) and the chain 7, 5, 3, bone 7 passes at the third step.
        if (b >= first && b < end) return true;
    }
    return false;
}

}  // namespace

CBlenderAbstract::~CBlenderAbstract() {
    free(mask_);
}

CBlenderAbstract& CBlenderAbstract::operator=(const CBlenderAbstract& other) {
    copyFrom(other);
    return *this;
}

uint32_t CBlenderAbstract::copyFrom(const CBlenderAbstract& other) {
    if (&other == this) return kOk;
    CPose pose;
    if (const uint32_t status = pose.copyFrom(other.pose_); status != kOk) return status;
    uint32_t* mask = nullptr;
    // Without a mask or entries in the other blender the mask here becomes null, and the mask
    // setters then return kNotSetUp.
    if (other.mask_ && pose.getCount() > 0) {
        const std::size_t bytes = std::size_t{pose.getCount()} * sizeof(uint32_t);
        mask = static_cast<uint32_t*>(allocate(bytes, kAllocationAlignment));
        if (!mask) return kNoMemory;
        std::memcpy(mask, other.mask_, bytes);
    }
    // Nothing from here on can fail. The local pose leaves with the old entries, while the old
    // mask is a raw pointer and has to be freed by hand.
    pose_.swap(pose);
    free(mask_);
    mask_ = mask;
    boneData_ = other.boneData_;
    maskFirst_ = other.maskFirst_;
    maskEnd_ = other.maskEnd_;
    refreshTakingPart();
    return kOk;
}

uint32_t CBlenderAbstract::setup(uint32_t count, const CModelBoneData* boneData) {
    CPose pose;
    if (const uint32_t status = pose.setup(count, boneData); status != kOk) return status;
    auto* mask =
        static_cast<uint32_t*>(allocate(std::size_t{count} * sizeof(uint32_t), kAllocationAlignment));
    if (!mask) return kNoMemory;
    for (uint32_t bone = 0; bone < count; ++bone) mask[bone] = 1;
    pose_.swap(pose);
    free(mask_);
    mask_ = mask;
    boneData_ = boneData;
    maskFirst_ = 0;
    maskEnd_ = count;
    refreshTakingPart();
    return kOk;
}

void CBlenderAbstract::swapBase(CBlenderAbstract& other) noexcept {
    pose_.swap(other.pose_);
    std::swap(boneData_, other.boneData_);
    std::swap(mask_, other.mask_);
    std::swap(maskFirst_, other.maskFirst_);
    std::swap(maskEnd_, other.maskEnd_);
    // The taking-part range describes the mask, so it has to move together with it.
    std::swap(takingPartFirst_, other.takingPartFirst_);
    std::swap(takingPartEnd_, other.takingPartEnd_);
}

// Trims zero entries from both ends only: mask {0, 1, 0, 1, 0} gives [1, 4), so a user of the
// range must still test bone 2. An all-zero mask gives first = end = count, an empty range.
void CBlenderAbstract::refreshTakingPart() {
    const uint32_t count = mask_ ? pose_.getCount() : 0;
    uint32_t first = 0;
    while (first < count && mask_[first] == 0) ++first;
    uint32_t end = count;
    while (end > first && mask_[end - 1] == 0) --end;
    takingPartFirst_ = first;
    takingPartEnd_ = end;
}

uint32_t CBlenderAbstract::setMaskAll(uint32_t flag) {
    if (!mask_) return kNotSetUp;
    for (uint32_t bone = 0; bone < pose_.getCount(); ++bone) mask_[bone] = flag;
    if (flag) {
        maskFirst_ = 0;
    } else {
        maskFirst_ = -1;
        maskEnd_ = 0;
    }
    refreshTakingPart();
    return kOk;
}

uint32_t CBlenderAbstract::setMaskSubtree(uint32_t value, uint32_t root) {
    if (!boneData_ || !mask_) return kNotSetUp;
    maskFirst_ = static_cast<int32_t>(root);
    maskEnd_ = pose_.getCount();
    for (uint32_t bone = 0; bone < pose_.getCount(); ++bone) {
        if (inSubtreeOf(*boneData_, bone, root, root + 1)) mask_[bone] = value;
    }
    refreshTakingPart();
    return kOk;
}

uint32_t CBlenderAbstract::setMaskRange(uint32_t value, uint32_t first, uint32_t end) {
    if (!boneData_ || !mask_) return kNotSetUp;
    // Refused before anything is written, so a failing call leaves the mask as it was.
    if (end > pose_.getCount()) return kOutOfRange;
    maskFirst_ = static_cast<int32_t>(first);
    maskEnd_ = end;
    for (uint32_t bone = 0; bone < pose_.getCount(); ++bone) {
        // With bones 1 and 3 below 0 and bone 2 below 1, the range [1, 2) sets bones 1 and 2 but
        // not 3. Bones reached this way can lie outside [first, end), which is why the taking-part
        // range is found from the entries.
        if (inSubtreeOf(*boneData_, bone, first, end)) mask_[bone] = value;
    }
    refreshTakingPart();
    return kOk;
}

}  // namespace kvAnimation
