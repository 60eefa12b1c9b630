#pragma once
// A blender that cross-fades two whole poses: pose A (an outside pose, or the blender's own) towards
// pose B (an outside pose, or the blender's second pose) by the faded weight.
#include <cstdint>

#include "presentation/anim/blend_fade.h"
#include "presentation/anim/blender_abstract.h"

namespace kvAnimation {

class CBlenderPose final : public CBlenderAbstract {
public:
    CBlenderPose() = default;
    ~CBlenderPose() override = default;

    // The base's set-up, the fade started over, and the second pose set to the bind pose. On failure
    // the blender is unchanged.
    uint32_t setup(uint32_t count, const CModelBoneData* boneData);

    BlendFade& getFade() { return fade_; }
    const BlendFade& getFade() const { return fade_; }
    float getWeight() const { return fade_.weight; }
    // Not owned; null uses the blender's own pose (A) or its second pose (B).
    void setPoseA(const CPose* pose) { poseA_ = pose; }
    void setPoseB(const CPose* pose) { poseB_ = pose; }
    const CPose& getPoseA() const { return poseA_ ? *poseA_ : pose_; }
    const CPose& getPoseB() const { return poseB_ ? *poseB_ : secondPose_; }
    // How the animation lines use the blender of a line: kLineOwnPose blends the line's evaluated
    // pose, kLineSecondPose whatever the second pose holds; any other value skips the line.
    static constexpr uint32_t kLineOwnPose = 0;
    static constexpr uint32_t kLineSecondPose = 1;
    uint32_t getLineKind() const { return lineKind_; }
    void setLineKind(uint32_t kind) { lineKind_ = kind; }
    CPose& getSecondPose() { return secondPose_; }
    const CPose& getSecondPose() const { return secondPose_; }

    // The blend of one bone of A and B into the outputs. kNotSetUp without a mask, kOutOfRange past
    // the blender's pose.
    uint32_t blendPoseBone(uint32_t bone, vgVector* translation, vgQuaternion* rotation,
                           vgVector* scale) const;

private:
    BlendFade fade_;
    const CPose* poseA_ = nullptr;
    const CPose* poseB_ = nullptr;
    CPose secondPose_;
    uint32_t lineKind_ = kLineOwnPose;
};

}  // namespace kvAnimation
