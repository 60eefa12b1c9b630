#pragma once
// One layer of the blend tree: a pose (for an animation blender, the result of everything below it),
// the bone data and a per-bone mask of the bones that take part.
#include <cstdint>

#include "presentation/anim/pose.h"

namespace kvAnimation {

class CModelBoneData;

class CBlenderAbstract {
public:
    CBlenderAbstract() = default;
    virtual ~CBlenderAbstract();
    CBlenderAbstract(const CBlenderAbstract&) = delete;
    // As copyFrom; when the library heap has no room the blender stays as it was.
    CBlenderAbstract& operator=(const CBlenderAbstract& other);
    // The other's pose, bone data and mask. kNoMemory leaves this blender unchanged.
    uint32_t copyFrom(const CBlenderAbstract& other);

    // Sets the pose up for count bones with every bone in the mask. The pose's statuses pass through;
    // on failure the blender is unchanged.
    uint32_t setup(uint32_t count, const CModelBoneData* boneData);

    // Every mask entry = flag. kNotSetUp without a mask.
    uint32_t setMaskAll(uint32_t flag);
    // value for root and every bone below it; the others keep theirs. kNotSetUp without bone data or mask.
    uint32_t setMaskSubtree(uint32_t value, uint32_t root);
    // value for every bone of [first, end) and every bone below one of them. kOutOfRange when end is
    // past the pose.
    uint32_t setMaskRange(uint32_t value, uint32_t first, uint32_t end);

    CPose& getPose() { return pose_; }
    const CPose& getPose() const { return pose_; }
    const CModelBoneData* getBoneData() const { return boneData_; }
    // One entry per pose entry, nonzero for a bone that takes part; null before set-up.
    const uint32_t* getMask() const { return mask_; }
    int32_t getMaskFirst() const { return maskFirst_; }
    uint32_t getMaskEnd() const { return maskEnd_; }
    // The smallest range of bones holding every nonzero mask entry; empty when none is.
    uint32_t getTakingPartFirst() const { return takingPartFirst_; }
    uint32_t getTakingPartEnd() const { return takingPartEnd_; }

protected:
    // Exchanges everything of the base part; lets derived set-ups and copies commit all at once.
    void swapBase(CBlenderAbstract& other) noexcept;
    void refreshTakingPart();

    CPose pose_;
    const CModelBoneData* boneData_ = nullptr;
    uint32_t* mask_ = nullptr;
    int32_t maskFirst_ = -1;
    uint32_t maskEnd_ = 0;
    uint32_t takingPartFirst_ = 0;
    uint32_t takingPartEnd_ = 0;
};

}  // namespace kvAnimation
