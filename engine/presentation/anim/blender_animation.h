#pragma once
// A blender that plays one animation over the pose below it, replacing it by weight (override) or
// adding to it (additive). The animation plays through the embedded sampler; another track source
// (a sampled pose, for instance) may stand in for it.
#include <cstdint>

#include "presentation/anim/animation_sampler.h"
#include "presentation/anim/blend_fade.h"
#include "presentation/anim/blend_track_source.h"
#include "presentation/anim/blender_abstract.h"

namespace kvAnimation {

class CBlenderAnimation final : public CBlenderAbstract {
public:
    static constexpr uint32_t kAdditive = 1;

    CBlenderAnimation() = default;
    ~CBlenderAnimation() override = default;
    // As copyFrom; when the library heap has no room the blender stays as it was.
    CBlenderAnimation& operator=(const CBlenderAnimation& other);
    // The base part, the fade, the sampler, the mode and the track source. kOutOfMemory leaves this
    // blender unchanged.
    uint32_t copyFrom(const CBlenderAnimation& other);

    // The base's set-up and a sampler map of count entries; the fade starts over (elapsed 0). On
    // failure the blender is unchanged.
    uint32_t setup(uint32_t count, const CModelBoneData* boneData);

    BlendFade& getFade() { return fade_; }
    const BlendFade& getFade() const { return fade_; }
    float getWeight() const { return fade_.weight; }
    // kAdditive adds to the pose below; any other value overrides it.
    void setAdditive(uint32_t additive) { additive_ = additive; }
    uint32_t getAdditive() const { return additive_; }
    bool isAdditive() const { return additive_ == kAdditive; }

    CAnimationSampler& getSampler() { return sampler_; }
    const CAnimationSampler& getSampler() const { return sampler_; }
    // The tracks that are blended: the sampler's, unless another source (not owned) is set; null
    // returns to the sampler.
    void setTrackSource(const IBlendTrackSource* source) { source_ = source; }
    const IBlendTrackSource& getTrackSource() const { return source_ ? *source_ : samplerTracks_; }
    bool samplesOwnTracks() const { return source_ == nullptr; }
    // getTrackSource()'s count and bones, read from the sampler directly when it is the source.
    uint32_t getTrackCount() const { return source_ ? source_->getTrackCount() : sampler_.getTrackCount(); }
    uint32_t getTrackBone(uint32_t track) const {
        return source_ ? source_->getTrackBone(track) : sampler_.getMapEntry(track);
    }

    // One track's values for a bone (below this blender's pose count): starting from the bind
    // translation and scale, the track for a bone in the mask, the bind rotation otherwise.
    // With frames (the sampler being the source) its key frames are read through them, current in pass.
    uint32_t sampleBone(uint32_t bone, uint32_t track, vgVector* translation, vgQuaternion* rotation,
                        vgVector* scale, const CModelBoneData* boneData, const uint32_t* mask,
                        CAnimationSampler::KeptFrames* frames = nullptr, uint64_t pass = 0) const;
    // Blends the sampled values in entry with the bone of below by the weight and the mode.
    // kOutOfRange for a bone past below or past the mask.
    uint32_t blendBone(PoseEntry& entry, const CPose& below, const uint32_t* mask, uint32_t bone) const;

private:
    BlendFade fade_;
    CAnimationSampler sampler_;
    uint32_t additive_ = 0;
    CSamplerTrackSource samplerTracks_{sampler_};
    const IBlendTrackSource* source_ = nullptr;
};

}  // namespace kvAnimation
