/*
 * Lays one animation over the pose below it. sampleBone fills a bone's transform from source_ when
 * there is one, otherwise from sampler_. blendBone expects that result in its entry and mixes it
 * in place with the bone below, by the fade's weight, either replacing or adding.
 */
#include "presentation/anim/blender_animation.h"

#include "presentation/anim/blend_math.h"
#include "presentation/anim/blend_track_source.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_status.h"

namespace kvAnimation {
namespace {

using namespace pose_status;

}  // namespace

CBlenderAnimation& CBlenderAnimation::operator=(const CBlenderAnimation& other) {
    copyFrom(other);
    return *this;
}

uint32_t CBlenderAnimation::copyFrom(const CBlenderAnimation& other) {
    if (&other == this) return kOk;
    CBlenderAbstract base;
    if (const uint32_t status = base.copyFrom(other); status != kOk) return status;
    // The sampler is changed in place, so it waits until the base copy has succeeded. If it fails,
    // the pose, mask and fade are still the old ones.
    if (const uint32_t status = sampler_.copyFrom(other.sampler_); status != kOk) return status;
    swapBase(base);
    fade_ = other.fade_;
    additive_ = other.additive_;
    source_ = other.source_;
    return kOk;
}

uint32_t CBlenderAnimation::setup(uint32_t count, const CModelBoneData* boneData) {
    CBlenderAbstract base;
    if (const uint32_t status = base.setup(count, boneData); status != kOk) return status;
    if (const uint32_t status = sampler_.setMapLength(count); status != kOk) return status;
    swapBase(base);
    // Only the clock restarts; curve, duration and both end weights stay. A linear fade from 0.2
    // over one second is back at weight 0.2.
    fade_.elapsed = 0.0f;
    fade_.updateWeight();
    return kOk;
}

uint32_t CBlenderAnimation::sampleBone(uint32_t bone, uint32_t track, vgVector* translation,
                                       vgQuaternion* rotation, vgVector* scale,
                                       const CModelBoneData* boneData, const uint32_t* mask,
                                       CAnimationSampler::KeptFrames* frames, uint64_t pass) const {
    if (!mask) return kNotSetUp;
    if (track >= getTrackCount() || bone >= pose_.getCount()) return kOutOfRange;
    // Written before sampling because a track without translation or scale keeps what it is given.
    // Without a record the caller's own values play that part, so they must be set beforehand.
    const BoneBindValues* bind = boneData ? boneData->findBindValues(bone) : nullptr;
    if (bind) {
        *translation = {bind->translation[0], bind->translation[1], bind->translation[2], 1.0f};
        *scale = {bind->scale[0], bind->scale[1], bind->scale[2], 1.0f};
    }
    if (mask[bone]) {
        if (source_) return source_->sampleTrack(track, translation, rotation, scale);
        return frames ? sampler_.sampleTransform(track, translation, rotation, scale, *frames, pass)
                      : sampler_.sampleTransform(track, translation, rotation, scale);
    }
    // Without a record the bone rests at the identity rotation, as an identity bind gives it.
    static constexpr BoneBindValues kIdentityBind{};
    if (!bind) bind = &kIdentityBind;
    eulerToQuaternion(rotation, bind->rotation[0], bind->rotation[1], bind->rotation[2]);
    return kOk;
}

uint32_t CBlenderAnimation::blendBone(PoseEntry& entry, const CPose& below, const uint32_t* mask,
                                      uint32_t bone) const {
    if (!mask || !below.getEntries() || bone >= below.getCount() || bone >= pose_.getCount())
        return kOutOfRange;
    const PoseEntry& under = below.getEntries()[bone];
    const float w = fade_.weight;
    // A weight under 1e-6, negative ones included, counts as not taking part, just like a zero
    // mask entry.
    const bool takesPart = !blend_math::isZeroWeight(w) && mask[bone] != 0;

    if (!isAdditive()) {
        if (!takesPart) {
            entry.translation = under.translation;
            entry.rotation = under.rotation;
            entry.scale = under.scale;
        } else if (!blend_math::isFullWeight(w)) {
            // At w = 0.25, 2 below and 6 sampled give 0.75 * 2 + 0.25 * 6 = 3. At full weight no
            // branch runs and the entry stays exactly as sampled.
            entry.translation = blend_math::lerp(under.translation, entry.translation, w);
            entry.rotation = blend_math::slerp(under.rotation, entry.rotation, w);
            entry.scale = blend_math::lerp(under.scale, entry.scale, w);
        }
        return kOk;
    }

    // These neutral deltas let a bone that takes no part run through the same sums and come out
    // with the transform below.
    vgVector translationDelta{0.0f, 0.0f, 0.0f, 1.0f};
    vgQuaternion rotationDelta{};
    if (takesPart) {
        translationDelta = {w * entry.translation.x, w * entry.translation.y, w * entry.translation.z, 1.0f};
        // A share w of the sampled rotation, the whole of it at full weight.
        rotationDelta = blend_math::isFullWeight(w) ? entry.rotation
                                                    : blend_math::slerp(vgQuaternion{}, entry.rotation, w);
        // Lengths multiply in the product below, so a delta off unit length, as linear
        // interpolation can leave it, would carry into the result.
        rotationDelta = blend_math::normalize(rotationDelta);
    }
    entry.translation = {under.translation.x + translationDelta.x, under.translation.y + translationDelta.y,
                         under.translation.z + translationDelta.z, 1.0f};
    // The order matters: swapping the operands gives another rotation whenever the two axes
    // differ.
    entry.rotation = blend_math::multiply(under.rotation, rotationDelta);
    // The sampled scale is dropped; an additive layer changes only translation and rotation.
    entry.scale = {under.scale.x, under.scale.y, under.scale.z, 1.0f};
    return kOk;
}

}  // namespace kvAnimation
