/*
 * Declares a purely abstract boundary, so an owner can drive playback without depending on the
 * class that does the work. Calls fall into stages: animations are started on lines, time is
 * advanced, lines are evaluated, and matrices are updated from a root matrix. The uint32_t results
 * of the operations are statuses, while the count getters return plain numbers.
 */
#pragma once
// The animation player of one character skeleton, as its owner drives it: lines of animations
// evaluated into a pose, the pose turned into bone matrices group by group, and per-bone access.
// CAnimationMultilineAbstract is its implementation.
#include <cstddef>
#include <cstdint>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/blend_fade.h"

namespace kvAnimation {

// Forward declarations are enough here because both classes appear only as pointers.
class CModelBoneData;
class CPoseOutput;

class CAnimationInterface {
public:
    // A line argument meaning every line, an entry argument meaning every entry.
    static constexpr int32_t kAll = -1;

    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~CAnimationInterface() = default;

    virtual uint32_t evaluate() = 0;
    virtual uint32_t setBindPose(const CModelBoneData* boneData, uint32_t first, uint32_t end) = 0;
    virtual uint32_t updateGroup0(const vgMatrix44* root) = 0;
    virtual uint32_t updateGroup1() = 0;
    virtual uint32_t updateGroup2() = 0;
    virtual uint32_t updateGroup3() = 0;
    virtual uint32_t updateBoneAndDescendants(const vgMatrix44* root, uint32_t bone, uint32_t first,
                                              uint32_t end) = 0;
    virtual vgMatrix44* getMatrices() = 0;
    virtual const vgMatrix44* getMatrices() const = 0;
    virtual void setRootTrack(uint32_t track) = 0;
    virtual void getRootMotion(vgMatrix44* out) const = 0;
    virtual uint32_t setBoneMatrix(const vgMatrix44& matrix, uint32_t bone) = 0;
    virtual uint32_t transformDescendants(const vgMatrix44& matrix, uint32_t bone, uint32_t first,
                                          uint32_t end) = 0;
    virtual const CModelBoneData* getBoneData() const = 0;
    virtual CPoseOutput* getPoseOutput() = 0;
    virtual const CPoseOutput* getPoseOutput() const = 0;
    virtual uint32_t getBoneCount() const = 0;
    virtual uint32_t getGroup0Count() const = 0;
    virtual uint32_t getGroup1Count() const = 0;
    virtual uint32_t getGroup2Count() const = 0;
    virtual uint32_t getGroup3Count() const = 0;
    // The result is a mutable pointer, so this getter is not const and cannot be called through a
    // const player.
    virtual vgVector* getBoneTranslation(uint32_t bone) = 0;
    virtual void setBoneTranslation(const vgVector& value, uint32_t bone) = 0;
    virtual vgQuaternion* getBoneRotation(uint32_t bone) = 0;
    virtual void setBoneRotation(const vgQuaternion& value, uint32_t bone) = 0;
    virtual vgVector* getBoneScale(uint32_t bone) = 0;
    virtual void setBoneScale(const vgVector& value, uint32_t bone) = 0;
    virtual uint32_t reinitialize() = 0;
    virtual void stopLine(uint32_t line, uint32_t maskRootBone) = 0;
    virtual uint32_t popLine(uint32_t line) = 0;
    // The block is not const because attaching big-endian animation data reverses its bytes in
    // place. It must outlive its use, since values are decoded straight from it.
    virtual uint32_t play(uint32_t line, void* block, std::size_t size, const BlendFade& fade, bool dropOlder,
                          uint32_t additive, uint32_t options, float startTime) = 0;
    // In CAnimationLine the range is half-open: first 2 and end 5 cover bones 2, 3 and 4.
    virtual uint32_t evaluateRange(uint32_t first, uint32_t end) = 0;
    virtual uint32_t updateBoneAndAncestors(const vgMatrix44* root, uint32_t bone) = 0;
    // The line is signed here, unlike in play, so that kAll can be passed.
    virtual void advance(int32_t line, float delta) = 0;
    virtual void advanceLine(int32_t line, int32_t entry, float delta) = 0;
    virtual void advanceWeight(int32_t line, float delta) = 0;
    virtual void advanceFrames(int32_t line, int32_t entry, float delta) = 0;
    virtual void advanceFades(int32_t line, int32_t entry, float delta) = 0;
};

}  // namespace kvAnimation
