/*
 * Mixes two poses one bone at a time. setup restarts the fade and sizes both the base part and the
 * second pose; blendPoseBone then reads the fade's current weight and combines what getPoseA and
 * getPoseB return. The ends of the fade copy a single pose, and only weights between them
 * interpolate.
 */
#include "presentation/anim/blender_pose.h"

#include <cmath>

#include "presentation/anim/blend_math.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_status.h"

namespace kvAnimation {
namespace {

using namespace pose_status;

// Below this |cos| of the two rotations the blend may flip its sign first.
constexpr float kNearPerpendicularDot = 0.5f;

}  // namespace

uint32_t CBlenderPose::setup(uint32_t count, const CModelBoneData* boneData) {
    // The second pose is built in a local and swapped in once the base has succeeded, so a failure
    // at either step leaves every member untouched.
    CPose second;
    if (const uint32_t status = second.setup(count, boneData); status != kOk) return status;
    second.setFromBind(boneData, 0, count);
    if (const uint32_t status = CBlenderAbstract::setup(count, boneData); status != kOk) return status;
    secondPose_.swap(second);
    fade_.elapsed = 0.0f;
    fade_.updateWeight();
    return kOk;
}

uint32_t CBlenderPose::blendPoseBone(uint32_t bone, vgVector* translation, vgQuaternion* rotation,
                                     vgVector* scale) const {
    if (!mask_) return kNotSetUp;
    if (bone >= pose_.getCount()) return kOutOfRange;
    const CPose& a = getPoseA();
    const CPose& b = getPoseB();
    const float w = fade_.weight;
    if (blend_math::isZeroWeight(w) || mask_[bone] == 0) {
        a.getBoneTransform(bone, translation, rotation, scale);
        return kOk;
    }

    // Bind values stand in for a bone that a pose cannot provide.
    BoneBindValues bind;
    const bool hasBind = boneData_ && boneData_->getBindValues(bone, &bind);
    const vgVector bindTranslation{bind.translation[0], bind.translation[1], bind.translation[2], 1.0f};
    const vgVector bindScale{bind.scale[0], bind.scale[1], bind.scale[2], 1.0f};
    if (blend_math::isFullWeight(w)) {
        // Written before B is asked, so they remain where B provides nothing. The rotation gets no
        // such default here.
        if (hasBind) {
            *translation = bindTranslation;
            *scale = bindScale;
        }
        b.getBoneTransform(bone, translation, rotation, scale);
        return kOk;
    }

    vgVector fromTranslation = bindTranslation;
    vgVector fromScale = bindScale;
    vgQuaternion from;
    if (a.getBoneTransform(bone, &fromTranslation, &from, &fromScale) != kOk && boneData_) {
        from = boneData_->getBindRotation(bone);
    }
    vgVector toTranslation = bindTranslation;
    vgVector toScale = bindScale;
    // The caller's rotation is also an input: it is the target when B gives none for this bone.
    vgQuaternion to = *rotation;
    b.getBoneTransform(bone, &toTranslation, &to, &toScale);

    *translation = blend_math::lerp(fromTranslation, toTranslation, w);
    *scale = blend_math::lerp(fromScale, toScale, w);
    float d = blend_math::dot(from, to);
    vgQuaternion blended;
    // A |cos| of at most 0.5 means the rotations lie 120 to 240 degrees apart. With d = 0.3 and
    // to.y = 0.2, B is negated and d becomes -0.3; it has to be recomputed because
    // slerpUncorrected takes it as given.
    if (std::fabs(d) <= kNearPerpendicularDot) {
        // Near a right angle the sign follows B's y rather than the shorter arc.
        if (to.y > 0.0f) {
            to = blend_math::negate(to);
            d = blend_math::dot(from, to);
        }
        blended = blend_math::slerpUncorrected(from, to, d, w);
    } else {
        blended = blend_math::slerp(from, to, w);
    }
    *rotation = blend_math::normalize(blended);
    return kOk;
}

}  // namespace kvAnimation
