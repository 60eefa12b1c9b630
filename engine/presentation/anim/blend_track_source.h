#pragma once
// The sampled values an animation blender blends: the tracks of one animation at its current time,
// each bound to a bone of the model.
#include <cstdint>

#include "presentation/anim/anim_math.h"

namespace kvAnimation {

class CAnimationSampler;
class CPose;

class IBlendTrackSource {
public:
    virtual uint32_t getTrackCount() const = 0;
    // The bone the track drives; CModelBoneData::kNoBone when none.
    virtual uint32_t getTrackBone(uint32_t track) const = 0;
    // Translation and scale come in as the bone's bind values (fourth values 1); a track without them
    // keeps those. Returns a status.
    virtual uint32_t sampleTrack(uint32_t track, vgVector* translation, vgQuaternion* rotation,
                                 vgVector* scale) const = 0;

protected:
    ~IBlendTrackSource() = default;
};

// The tracks of a sampler's animation at its current time, bound to bones by the sampler's map.
class CSamplerTrackSource final : public IBlendTrackSource {
public:
    explicit CSamplerTrackSource(const CAnimationSampler& sampler) : sampler_(sampler) {}

    uint32_t getTrackCount() const override;
    uint32_t getTrackBone(uint32_t track) const override;
    uint32_t sampleTrack(uint32_t track, vgVector* translation, vgQuaternion* rotation,
                         vgVector* scale) const override;

private:
    const CAnimationSampler& sampler_;
};

// A pose standing for a sampled animation: track i carries entry i of the pose and drives bone
// trackBones[i]; without a map there is one track per entry, driving its own bone. Scale is the
// entry's times the bind scale, as a sampled track's would be.
class CPoseTrackSource final : public IBlendTrackSource {
public:
    explicit CPoseTrackSource(const CPose& pose, const uint32_t* trackBones = nullptr,
                              uint32_t trackCount = 0);

    uint32_t getTrackCount() const override;
    uint32_t getTrackBone(uint32_t track) const override;
    uint32_t sampleTrack(uint32_t track, vgVector* translation, vgQuaternion* rotation,
                         vgVector* scale) const override;

private:
    const CPose& pose_;
    const uint32_t* trackBones_;
    uint32_t trackCount_;
};

}  // namespace kvAnimation
