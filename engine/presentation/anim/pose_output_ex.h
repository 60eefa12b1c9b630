#pragma once
// The pose output of a character model: adds the helper bones of group 2 (driven by "NHB " data),
// one collision shape per marked bone of group 3 and the swing bones of group 3 (from "SWB " data).
#include <cstddef>
#include <cstdint>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/bone_collision_shape.h"
#include "presentation/anim/pose_output.h"
#include "presentation/anim/swing_bone_set.h"

namespace kvAnimation {

class CHelperBoneManagerSample;

class CPoseOutputEx final : public CPoseOutput {
public:
    CPoseOutputEx() = default;
    ~CPoseOutputEx() override;

    // The base set-up, a new helper bone manager and one collision shape per bone of group 3 whose
    // name marks a shape (sized by scale). Swing bones set up before are dropped: they refer to the
    // old shapes. kBadArgument or kNoMemory leave the pose output as it was.
    uint32_t setup(const CModelBoneData* boneData, float scale) override;
    // The base update of group 2, then the helper bones when helper data is set.
    uint32_t updateGroup2(vgMatrix44* matrices) override;
    // The collision shapes, the swing step, then the remaining bones of group 3. May run several
    // times a frame (one per swing sub-step).
    uint32_t updateGroup3(vgMatrix44* matrices) override;

    // Gives the helper bone manager its "NHB " data (see CHelperBoneManagerAbstract::load).
    // kBadArgument for null data, kNotSetUp before setup; a block the manager refuses returns its
    // status and changes nothing.
    uint32_t setHelperBoneData(void* data, std::size_t size);
    bool hasHelperBoneData() const { return helperDataSet_ != 0; }
    CHelperBoneManagerSample* getHelperBoneManager() { return helpers_; }

    // Builds the swing bones from "SWB " data (see CSwingBoneSet::load); kNotSetUp before setup.
    uint32_t loadSwingBoneData(void* data, std::size_t size);
    void setSwingTimeScale(float scale);
    // Also the group-3 ready flag: 0 has the lines put group 3 back into the bind pose.
    void setSwingEnabled(uint8_t enabled);
    void setSwingFollowsAnimation(uint8_t follows);
    void setSwingBoneFollowsAnimation(uint32_t bone, uint8_t follows);
    bool isSwingBoneFollowingAnimation(uint32_t bone);
    void setSwingBoneAnimationWeight(uint32_t bone, float weight);
    void setSwingBonePosition(uint32_t bone, const vgVector& position);
    void setSwingBoneVelocity(uint32_t bone, const vgVector& velocity);
    bool isSwingEnabled() const { return swingEnabled_ != 0; }
    bool isSwingFollowingAnimation() const { return swingFollows_ != 0; }
    float getSwingTimeScale() const { return swingParameters_[3]; }

    uint32_t getShapeCount() const { return shapeCount_; }
    CBoneCollisionShape* getShape(uint32_t k) { return k < shapeCount_ ? &shapes_[k] : nullptr; }
    CSwingBoneSet& getSwingBones() { return swing_; }
    const CSwingBoneSet& getSwingBones() const { return swing_; }
    // The collision-category masks of the swing bones.
    void setCollisionMasks(int32_t first, int32_t second) {
        masks_[0] = first;
        masks_[1] = second;
    }

private:
    CHelperBoneManagerSample* helpers_ = nullptr;
    uint8_t helperDataSet_ = 0;
    CBoneCollisionShape* shapes_ = nullptr;
    uint32_t shapeCount_ = 0;
    CSwingBoneSet swing_;
    float swingParameters_[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    uint8_t swingEnabled_ = 0;
    uint8_t swingFollows_ = 0;
    int32_t masks_[2] = {-1, -1};
};

}  // namespace kvAnimation
