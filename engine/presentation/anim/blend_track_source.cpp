/*
 * Hands a blender its tracks from a sampler or from a pose. The sampler source passes each call
 * on, while the pose source reads the entries itself. Both keep references, so the sampler or
 * pose, and the map array where there is one, must outlive the source.
 */
#include "presentation/anim/blend_track_source.h"

#include "presentation/anim/animation_sampler.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose.h"
#include "presentation/anim/pose_status.h"

namespace kvAnimation {

uint32_t CSamplerTrackSource::getTrackCount() const {
    return sampler_.getTrackCount();
}

uint32_t CSamplerTrackSource::getTrackBone(uint32_t track) const {
    return sampler_.getMapEntry(track);
}

uint32_t CSamplerTrackSource::sampleTrack(uint32_t track, vgVector* translation, vgQuaternion* rotation,
                                          vgVector* scale) const {
    return sampler_.sampleTransform(track, translation, rotation, scale);
}

CPoseTrackSource::CPoseTrackSource(const CPose& pose, const uint32_t* trackBones, uint32_t trackCount)
    : pose_(pose), trackBones_(trackBones), trackCount_(trackCount) {}

uint32_t CPoseTrackSource::getTrackCount() const {
    // Without a map the pose may be set up after the source is made.
    return trackBones_ ? trackCount_ : pose_.getCount();
}

uint32_t CPoseTrackSource::getTrackBone(uint32_t track) const {
    // This bound also keeps the map from being read past its end.
    if (track >= getTrackCount()) return CModelBoneData::kNoBone;
    return trackBones_ ? trackBones_[track] : track;
}

uint32_t CPoseTrackSource::sampleTrack(uint32_t track, vgVector* translation, vgQuaternion* rotation,
                                       vgVector* scale) const {
    // *scale still holds the bind scale, which the product needs, so the entry's scale goes to a
    // local: bind 2 and entry 1.5 give 3. On a failing status *scale stays as it came in.
    vgVector sampledScale;
    const uint32_t status = pose_.getBoneTransform(track, translation, rotation, &sampledScale);
    if (status != pose_status::kOk) return status;
    *scale = {sampledScale.x * scale->x, sampledScale.y * scale->y, sampledScale.z * scale->z, 1.0f};
    return pose_status::kOk;
}

}  // namespace kvAnimation
