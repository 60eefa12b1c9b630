/*
 * Runs the per-frame update of bone groups 2 and 3 and owns the objects it needs. setup comes
 * first: it builds a new helper manager and shapes beside the old ones and replaces those once the
 * allocations have succeeded. setHelperBoneData and loadSwingBoneData then supply the data and
 * raise the ready flag of their group. In group 3 the shapes, the swing step and the remaining
 * bones follow in that order, with the base class's computed flags telling each stage what is
 * left. Swing bones point into shapes_, so both must be replaced together.
 */
#include "presentation/anim/pose_output_ex.h"

#include <new>

#include "presentation/anim/anim_status.h"
#include "presentation/anim/bone_collision_shape.h"
#include "presentation/anim/helper_bone_manager_sample.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"

namespace kvAnimation {
namespace {

using namespace anim_status;

// Counterpart of the placement new in setup: the shapes lie in one block of the library heap, so
// each destructor is run by hand before the block is given back. Null stands for no shapes.
void destroyShapes(CBoneCollisionShape* shapes, uint32_t count) {
    if (!shapes) return;
    for (uint32_t k = 0; k < count; ++k) shapes[k].~CBoneCollisionShape();
    kvAnimation::free(shapes);
}

}  // namespace

// swing_ is destroyed after this body, when its collision slots point at shapes already gone. The
// order holds because its clear frees arrays without following those pointers.
CPoseOutputEx::~CPoseOutputEx() {
    delete helpers_;
    destroyShapes(shapes_, shapeCount_);
}

uint32_t CPoseOutputEx::setup(const CModelBoneData* boneData, float scale) {
    if (!isUsableBoneData(boneData)) return kBadArgument;
    auto* helpers = new CHelperBoneManagerSample();
    if (!helpers) return kNoMemory;
    if (const uint32_t status = helpers->setup(boneData); status != kOk) {
        delete helpers;
        return status;
    }
    const uint32_t first = boneData->getGroupFirstBone(3);
    const uint32_t count = boneData->getBoneCount();
    uint32_t shapeCount = 0;
    for (uint32_t bone = first; bone < count; ++bone) {
        if (CBoneCollisionShape::typeOfName(boneData->getBoneName(bone)) != CBoneCollisionShape::kNone)
            ++shapeCount;
    }
    CBoneCollisionShape* shapes = nullptr;
    if (shapeCount > 0) {
        void* block = allocate(std::size_t{shapeCount} * sizeof(CBoneCollisionShape), kAllocationAlignment);
        if (!block) {
            delete helpers;
            return kNoMemory;
        }
        shapes = static_cast<CBoneCollisionShape*>(block);
        for (uint32_t k = 0; k < shapeCount; ++k) new (&shapes[k]) CBoneCollisionShape();
    }
    // Comes after the other allocations, so that when one of those fails the base part has not
    // been touched either.
    if (const uint32_t status = CPoseOutput::setup(boneData, scale); status == kNoMemory) {
        delete helpers;
        destroyShapes(shapes, shapeCount);
        return status;
    }

    delete helpers_;
    helpers_ = helpers;
    destroyShapes(shapes_, shapeCount_);
    shapes_ = shapes;
    shapeCount_ = shapeCount;
    swing_.clear();
    uint32_t k = 0;
    for (uint32_t bone = first; bone < count && k < shapeCount; ++bone) {
        const CBoneCollisionShape::Type type = CBoneCollisionShape::typeOfName(boneData->getBoneName(bone));
        if (type == CBoneCollisionShape::kNone) continue;
        CBoneCollisionShape& shape = shapes_[k++];
        shape.setupFromBone(bone, boneData, scale);
        if (type == CBoneCollisionShape::kPlane) {
            // A plane's normal is its local Y axis.
            CBoneCollisionShape::Descriptor descriptor = shape.getDescriptor();
            descriptor.values[6] = 0.0f;
            descriptor.values[7] = 1.0f;
            descriptor.values[8] = 0.0f;
            shape.setShape(descriptor);
        }
    }
    return kOk;
}

uint32_t CPoseOutputEx::updateGroup2(vgMatrix44* matrices) {
    if (const uint32_t status = checkGroup(2, matrices); status != kOk) return status;
    if (!helpers_) return kNotSetUp;
    updateHangingGroup(2, matrices);
    if (helperDataSet_) {
        // A new setup replaces the manager but leaves helperDataSet_ as it was, so the flag alone
        // does not prove that this manager holds data.
        if (!helpers_->hasData()) return kNoData;
        helpers_->beginFrame(matrices);
        helpers_->evaluate();
        helpers_->writeBack();
    }
    return kOk;
}

uint32_t CPoseOutputEx::updateGroup3(vgMatrix44* matrices) {
    if (const uint32_t status = checkGroup(3, matrices); status != kOk) return status;
    const uint32_t first = getGroupFirst(3);
    // Marks the lower groups as placed: the swing step asks for a parent's flag before it hangs a
    // bone from it.
    setComputedRange(0, first, true);
    // Shape k is taken to stand on bone first + k, so the marked bones must lead group 3 without
    // gaps. With first = 40 and three shapes, bones 40 to 42 are handled here and the last loop
    // starts at 43.
    for (uint32_t k = 0; k < shapeCount_; ++k) {
        const uint32_t bone = first + k;
        if (bone < getCount() && !isComputed(bone)) {
            shapes_[k].update(matrices);
            setComputed(bone, true);
        }
    }
    if (swing_.getSwingCount() > 0) swing_.step(*this, matrices, masks_);
    for (uint32_t bone = first + shapeCount_; bone < getCount(); ++bone) {
        if (!isComputed(bone)) computeBone(matrices, groupRoot(matrices), bone);
    }
    clearComputed();
    return kOk;
}

uint32_t CPoseOutputEx::setHelperBoneData(void* data, std::size_t size) {
    if (!data) return kBadArgument;
    if (!helpers_) return kNotSetUp;
    if (const uint32_t status = helpers_->load(data, size); status != kOk) return status;
    helperDataSet_ = 1;
    setGroup2Ready(true);
    return kOk;
}

uint32_t CPoseOutputEx::loadSwingBoneData(void* data, std::size_t size) {
    if (!data) return kBadArgument;
    if (!getBoneData() || !getEntries()) return kNotSetUp;
    CSwingBoneSet::Bones bones;
    bones.boneData = getBoneData();
    bones.entryCount = getCount();
    bones.shapeFirst = getGroupFirst(3);
    bones.group3Count = getGroupCount(3);
    bones.shapes = shapes_;
    bones.shapeCount = shapeCount_;
    const uint32_t status = swing_.load(data, size, bones);
    if (status != kOk && status != kGroup3Empty) return status;
    // kGroup3Empty has two meanings. With no bones in group 3 the load stopped before changing
    // anything; otherwise the block was taken but gave no swing bone, and group 3 still becomes
    // ready.
    if (status == kGroup3Empty && bones.group3Count == 0) return status;
    swingEnabled_ = 1;
    setGroup3Ready(true);
    return status;
}

void CPoseOutputEx::setSwingTimeScale(float scale) {
    swingParameters_[3] = scale;
    swing_.setTimeScale(scale);
}

void CPoseOutputEx::setSwingEnabled(uint8_t enabled) {
    swingEnabled_ = enabled;
    setGroup3Ready(enabled != 0);
    swing_.setSimulationEnabled(enabled != 0);
}

void CPoseOutputEx::setSwingFollowsAnimation(uint8_t follows) {
    swingFollows_ = follows;
    swing_.setFollowsAnimation(follows != 0);
}

void CPoseOutputEx::setSwingBoneFollowsAnimation(uint32_t bone, uint8_t follows) {
    if (CSwingBone* swing = swing_.findByBone(bone)) swing->followsAnimation = follows;
}

bool CPoseOutputEx::isSwingBoneFollowingAnimation(uint32_t bone) {
    const CSwingBone* swing = swing_.findByBone(bone);
    return swing && swing->followsAnimation != 0;
}

void CPoseOutputEx::setSwingBoneAnimationWeight(uint32_t bone, float weight) {
    if (CSwingBone* swing = swing_.findByBone(bone)) swing->animationWeight = weight;
}

void CPoseOutputEx::setSwingBonePosition(uint32_t bone, const vgVector& position) {
    // Sets the previous position because integrate starts a simulated step from it and overwrites
    // position.
    if (CSwingBone* swing = swing_.findByBone(bone)) swing->previousPosition = position;
}

void CPoseOutputEx::setSwingBoneVelocity(uint32_t bone, const vgVector& velocity) {
    if (CSwingBone* swing = swing_.findByBone(bone)) swing->velocity = velocity;
}

}  // namespace kvAnimation
