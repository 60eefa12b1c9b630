#include "presentation/anim/pose_output.h"

#include <algorithm>

#include "presentation/anim/anim_status.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {
namespace {

using namespace anim_status;
using pose_math::kEpsilon;

}  // namespace

void* CPoseOutput::operator new(std::size_t size) noexcept {
    return allocate(size, kAllocationAlignment);
}

void CPoseOutput::operator delete(void* pointer) noexcept {
    kvAnimation::free(pointer);
}

uint32_t CPoseOutput::setup(const CModelBoneData* boneData, float) {
    if (!isUsableBoneData(boneData)) return kBadArgument;
    const uint32_t count = boneData->getBoneCount();
    if (const uint32_t status = CPose::setup(count, boneData); status != kOk) return status;
    for (uint32_t g = 0; g < kGroupCount; ++g) counts_[g] = boneData->getGroupBoneCount(g);
    return setFromBind(boneData, 0, count);
}

uint32_t CPoseOutput::getGroupFirst(uint32_t g) const {
    uint32_t first = 0;
    for (uint32_t i = 0; i < g && i < kGroupCount; ++i) first += counts_[i];
    return first;
}

void CPoseOutput::clearComputed() {
    PoseEntry* entries = getEntries();
    const uint32_t count = getCount();
    for (uint32_t i = 0; i < count; ++i) entries[i].computed = 0;
}

uint32_t CPoseOutput::checkGroup(uint32_t g, const vgMatrix44* matrices) const {
    if (counts_[g] == 0) return kGroup0Empty + g;
    if (!matrices) return kBadArgument;
    if (!getBoneData() || !getEntries()) return kNotSetUp;
    return kOk;
}

void CPoseOutput::updateRange(vgMatrix44* matrices, const vgMatrix44* root, uint32_t first, uint32_t end) {
    PoseEntry* entries = getEntries();
    const uint32_t count = getCount();
    const uint32_t from = std::min(first, count), to = std::min(std::max(end, from), count);
    for (uint32_t i = 0; i < from; ++i) entries[i].computed = 1;
    for (uint32_t i = from; i < to; ++i) entries[i].computed = 0;
    for (uint32_t i = to; i < count; ++i) entries[i].computed = 1;
    const CModelBoneData* boneData = getBoneData();
    for (uint32_t i = first; i < end; ++i) {
        if (i < count && entries[i].computed) continue;
        // Mostly the parent comes first and is placed already: no climb, no call.
        const uint32_t parent = boneData->getParent(i);
        if (i < count && (parent >= count || entries[parent].computed)) {
            composeBone(matrices, root, i, parent);
        } else {
            computeBone(matrices, root, i);
        }
    }
    clearComputed();
}

uint32_t CPoseOutput::updateGroup0(vgMatrix44* matrices, const vgMatrix44* root) {
    if (const uint32_t status = checkGroup(0, matrices); status != kOk) return status;
    updateRange(matrices, root, 0, counts_[0]);
    return kOk;
}

uint32_t CPoseOutput::updateHangingGroup(uint32_t g, vgMatrix44* matrices) {
    if (const uint32_t status = checkGroup(g, matrices); status != kOk) return status;
    const uint32_t first = getGroupFirst(g);
    updateRange(matrices, groupRoot(matrices), first, first + counts_[g]);
    return kOk;
}

uint32_t CPoseOutput::updateGroup1(vgMatrix44* matrices) {
    return updateHangingGroup(1, matrices);
}

uint32_t CPoseOutput::updateGroup2(vgMatrix44* matrices) {
    return updateHangingGroup(2, matrices);
}

uint32_t CPoseOutput::updateGroup3(vgMatrix44* matrices) {
    return updateHangingGroup(3, matrices);
}

uint32_t CPoseOutput::updateBone(vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone) {
    if (!matrices) return kBadArgument;
    if (!getBoneData() || !getEntries()) return kNotSetUp;
    if (bone >= getCount()) return kOutOfRange;
    const uint32_t parent = getBoneData()->getParent(bone);
    const bool hasParent = parent < getCount();
    if (hasParent) setComputed(parent, true);
    computeBone(matrices, root, bone);
    if (hasParent) setComputed(parent, false);
    setComputed(bone, false);
    return kOk;
}

uint32_t CPoseOutput::updateBoneAndAncestors(vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone) {
    if (!matrices) return kBadArgument;
    if (!getBoneData() || !getEntries()) return kNotSetUp;
    if (bone >= getCount()) return kOutOfRange;
    computeBone(matrices, root, bone);
    for (uint32_t b = bone; b < getCount(); b = getBoneData()->getParent(b)) setComputed(b, false);
    return kOk;
}

void CPoseOutput::computeBone(vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone) {
    const CModelBoneData* boneData = getBoneData();
    // Without recursion, so that a long chain cannot exhaust the stack: place the topmost uncomputed
    // ancestor until the bone itself is placed. The bone data refuses parent cycles.
    if (isComputed(bone)) return;
    if (const uint32_t parent = boneData->getParent(bone); parent >= getCount() || isComputed(parent)) {
        // Mostly so: the bones come after their parents.
        composeBone(matrices, root, bone, parent);
        return;
    }
    while (!isComputed(bone)) {
        uint32_t top = bone;
        for (uint32_t parent = boneData->getParent(top); parent < getCount() && !isComputed(parent);
             parent = boneData->getParent(top)) {
            top = parent;
        }
        composeBone(matrices, root, top, boneData->getParent(top));
    }
}

void CPoseOutput::composeBone(vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone, uint32_t parent) {
    PoseEntry& entry = getEntries()[bone];
    vgMatrix44 local = pose_math::rotationMatrix(entry.rotation);
    pose_math::setRow(local, 3, entry.translation, 1.0f);
    const float s[3] = {entry.scale.x, entry.scale.y, entry.scale.z};

    if (parent >= getCount()) {
        for (int i = 0; i < 3; ++i) pose_math::scaleRow(local, i, s[i]);
        matrices[bone] = multiplyMatrix44(&local, root);
        entry.computed = 1;
        return;
    }

    const vgMatrix44& parentMatrix = matrices[parent];
    float b[3] = {1.0f, 1.0f, 1.0f};
    if (entry.scaleMode == kScaleParentMatrix) {
        for (int i = 0; i < 3; ++i) b[i] = pose_math::rowLength(parentMatrix, i);
    } else if (entry.scaleMode == kScaleParentLocal) {
        const vgVector& ps = getEntries()[parent].scale;
        b[0] = ps.x;
        b[1] = ps.y;
        b[2] = ps.z;
    }
    if (entry.scaleMode == kScaleParentMatrix || entry.scaleMode == kScaleParentLocal) {
        const float product = b[0] * b[1] * b[2];
        if (-kEpsilon < product && product < kEpsilon) {
            b[0] = b[1] = b[2] = 1.0f;
        } else {
            // Rot·diag(1/B): each column j of the rotation divided by Bj.
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) local.m[i][j] /= b[j];
            }
            if (entry.scaleMode == kScaleParentLocal) b[0] = b[1] = b[2] = 1.0f;
        }
    }
    for (int i = 0; i < 3; ++i) pose_math::scaleRow(local, i, b[i] * s[i]);
    matrices[bone] = multiplyMatrix44(&local, &parentMatrix);
    entry.computed = 1;
}

}  // namespace kvAnimation
