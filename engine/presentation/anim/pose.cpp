/*
 * Fills, copies and frees a pose, an array with one translation, rotation and scale per bone,
 * taken from bind values, sampled tracks or a pose blender. setup has to come first, as the calls
 * that fill or read entries refuse a pose without them. Bind translations are stored multiplied by
 * the bind scale, and sampled ones are brought to the same form. The pose owns its entries and
 * mirror table, whereas the bone data is only pointed to. New storage is built beside the old and
 * exchanged at the end, so a full heap leaves the pose as it was.
 */
#include "presentation/anim/pose.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "presentation/anim/animation_sampler.h"
#include "presentation/anim/blend_math.h"
#include "presentation/anim/blend_track_source.h"
#include "presentation/anim/blender_animation.h"
#include "presentation/anim/blender_pose.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/mirror_table.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_status.h"
#include "presentation/anim/track_sample_memo.h"

namespace kvAnimation {
namespace {

using namespace pose_status;

// count identity entries from the library heap, followed by their count marks (all clear); null when
// it has no room.
PoseEntry* allocateEntries(uint32_t count) {
    // Entries and marks share one allocation, so a single free releases both and exchanging the
    // entries pointer moves the marks along.
    const std::size_t size = std::size_t{count} * sizeof(PoseEntry);
    void* block = allocate(size + count, kAllocationAlignment);
    if (!block) return nullptr;
    auto* entries = static_cast<PoseEntry*>(block);
    for (uint32_t i = 0; i < count; ++i) new (&entries[i]) PoseEntry();
    std::memset(static_cast<unsigned char*>(block) + size, 0, count);
    return entries;
}

// The bind translation (times the bind scale) and the bind scale of a bone of the bone data.
bool bindTranslationAndScale(const CModelBoneData* boneData, uint32_t bone, vgVector* translation,
                             vgVector* scale) {
    // A bind translation of 2 with a scale of 0.5 is stored as 1. On false neither output has been
    // written.
    BoneBindValues bind;
    if (!boneData || !boneData->getBindValues(bone, &bind)) return false;
    const float* t = bind.translation;
    const float* s = bind.scale;
    *translation = {t[0] * s[0], t[1] * s[1], t[2] * s[2], 1.0f};
    *scale = {s[0], s[1], s[2], 1.0f};
    return true;
}

// Brings a sampled or blended translation to the form bindTranslationAndScale stores. A bone
// without a bind record keeps its translation, which amounts to a scale of 1.
void multiplyByBindScale(vgVector& translation, const CModelBoneData* boneData, uint32_t bone) {
    const BoneBindValues* bind = boneData ? boneData->findBindValues(bone) : nullptr;
    if (!bind) return;
    translation.x *= bind->scale[0];
    translation.y *= bind->scale[1];
    translation.z *= bind->scale[2];
}

}  // namespace

bool isUsableBoneData(const CModelBoneData* boneData) {
    return boneData && boneData->getHeader() && boneData->getDataSize() != 0;
}

CPose::~CPose() {
    release();
}

// The status is dropped here; a caller that must know whether the copy took place calls copyFrom.
CPose& CPose::operator=(const CPose& other) {
    copyFrom(other);
    return *this;
}

uint32_t CPose::copyFrom(const CPose& other) {
    if (&other == this) return kOk;
    // Everything is gathered in a local pose first. An early return frees the partial copy through
    // its destructor and leaves this pose unchanged; on success the swap passes the old storage to
    // that destructor.
    CPose copy;
    if (other.entries_) {
        copy.entries_ = allocateEntries(other.count_);
        if (!copy.entries_) return kNoMemory;
        for (uint32_t i = 0; i < other.count_; ++i) {
            PoseEntry& to = copy.entries_[i];
            const PoseEntry& from = other.entries_[i];
            to.translation = from.translation;
            to.rotation = from.rotation;
            to.scale = from.scale;
            to.scaleMode = from.scaleMode;
        }
    }
    // Each pose frees its own table, so the copy gets a table of its own.
    if (other.mirrorTable_) {
        copy.mirrorTable_ = copyMirrorTable(other.mirrorTable_);
        if (!copy.mirrorTable_) return kNoMemory;
    }
    copy.boneData_ = other.boneData_;
    copy.count_ = other.count_;
    if (other.entries_) std::memcpy(copy.marks(), other.marks(), other.count_);
    copy.mirror_ = other.mirror_;
    swap(copy);
    return kOk;
}

// Ownership of the entries and the table moves with the pointers, so nothing is allocated or
// freed.
void CPose::swap(CPose& other) noexcept {
    std::swap(boneData_, other.boneData_);
    std::swap(entries_, other.entries_);
    std::swap(count_, other.count_);
    std::swap(mirror_, other.mirror_);
    std::swap(mirrorTable_, other.mirrorTable_);
}

// Bone data, mirror table and mirror flag stay with their poses. Equal counts are required because
// count_ is not exchanged and must go on matching the array.
bool CPose::swapEntries(CPose& other) noexcept {
    if (count_ != other.count_) return false;
    std::swap(entries_, other.entries_);
    return true;
}

// The new entries are allocated before the old ones are freed, so kNoMemory leaves the earlier
// pose intact. The count is not compared with the skeleton's, so a pose may have more or fewer
// bones than its bone data.
uint32_t CPose::setup(uint32_t count, const CModelBoneData* boneData) {
    if (!isUsableBoneData(boneData) || count == 0) return kBadArgument;
    PoseEntry* entries = allocateEntries(count);
    if (!entries) return kNoMemory;
    free(entries_);
    entries_ = entries;
    boneData_ = boneData;
    count_ = count;
    mirror_ = 0;
    releaseMirrorTable();
    return kOk;
}

// The null entries pointer is what later makes the other calls answer kNotSetUp.
void CPose::release() {
    free(entries_);
    entries_ = nullptr;
    count_ = 0;
    releaseMirrorTable();
}

void CPose::releaseMirrorTable() {
    destroyMirrorTable(mirrorTable_);
    mirrorTable_ = nullptr;
}

// Takes ownership of the table. Attaching the one already held must not free it, hence the
// comparison; null drops the current table and clears the flag.
void CPose::attachMirrorTable(PoseMirrorTable* table) {
    if (table != mirrorTable_) releaseMirrorTable();
    mirrorTable_ = table;
    mirror_ = table ? 1 : 0;
}

// Null outputs are skipped, so a caller can ask for just one part.
uint32_t CPose::getBoneTransform(uint32_t index, vgVector* translation, vgQuaternion* rotation,
                                 vgVector* scale) const {
    if (!entries_) return kNotSetUp;
    if (index >= count_) return kOutOfRange;
    const PoseEntry& entry = entries_[index];
    if (translation) *translation = entry.translation;
    if (rotation) *rotation = entry.rotation;
    if (scale) *scale = entry.scale;
    return kOk;
}

uint32_t CPose::setFromBind(const CModelBoneData* boneData, uint32_t first, uint32_t end) {
    if (!isUsableBoneData(boneData)) return kBadArgument;
    if (!entries_) return kNotSetUp;
    // With 50 bones in the skeleton and 40 in the pose, an end of 60 gives kOutOfRange and an end
    // of 45 gives kPoseTooSmall. Nothing is written in either case.
    if (first >= boneData->getBoneCount() || boneData->getBoneCount() < end) return kOutOfRange;
    if (count_ < end) return kPoseTooSmall;
    for (uint32_t bone = first; bone < end; ++bone) {
        PoseEntry& entry = entries_[bone];
        bindTranslationAndScale(boneData, bone, &entry.translation, &entry.scale);
        entry.rotation = boneData->getBindRotation(bone);
    }
    return kOk;
}

uint32_t CPose::setFromBindForTracks(const CModelBoneData* boneData, const IBlendTrackSource& tracks) {
    if (!isUsableBoneData(boneData)) return kBadArgument;
    if (!entries_) return kNotSetUp;
    const uint32_t trackCount = tracks.getTrackCount();
    if (trackCount > count_) return kPoseTooSmall;
    uint32_t status = kOk;
    for (uint32_t track = 0; track < trackCount; ++track) {
        const uint32_t bone = tracks.getTrackBone(track);
        if (bone == CModelBoneData::kNoBone || bone >= count_) {
            // A track without a usable bone is recorded in the status, but the remaining tracks
            // are still processed.
            status = kOutOfRange;
            continue;
        }
        PoseEntry& entry = entries_[bone];
        if (!bindTranslationAndScale(boneData_, bone, &entry.translation, &entry.scale)) {
            // Reached when the pose has more bones than its own bone data.
            entry.translation = {0.0f, 0.0f, 0.0f, 1.0f};
            entry.scale = {1.0f, 1.0f, 1.0f, 1.0f};
        }
        entry.rotation = boneData->getBindRotation(bone);
    }
    return status;
}

uint32_t CPose::setFromBindForAnimation(const CModelBoneData* boneData, const CAnimationSampler& sampler) {
    // The temporary track source lives until the call returns.
    return setFromBindForTracks(boneData, CSamplerTrackSource(sampler));
}

// Works in two passes over the tracks: the first samples the animation into the entries, the
// second blends in the blender's own pose. A weight near zero skips the first, and a full weight
// without additive blending skips the second.
uint32_t CPose::applyAnimation(const CBlenderAnimation& blender, const CModelBoneData* boneData,
                               uint32_t first, uint32_t end, CTrackSampleMemo* memo) {
    const CPose& below = blender.getPose();
    if (!entries_) return kNotSetUp;
    if (end < first || first >= count_) return kOutOfRange;
    if (count_ < below.getCount()) return kPoseTooSmall;

    const uint32_t trackCount = blender.getTrackCount();
    // An end past the pose is cut down, not refused: 40 entries and an end of 100 give n = 40.
    const uint32_t n = std::min(count_, end);
    const float weight = blender.getWeight();
    const bool full = blend_math::isFullWeight(weight);
    uint32_t status = kOk;
    // The bone of a track that is to be written, or kNoBone to skip it.
    auto boneOf = [&](uint32_t track) {
        const uint32_t bone = blender.getTrackBone(track);
        if (bone == CModelBoneData::kNoBone) {
            status = kOutOfRange;
            return CModelBoneData::kNoBone;
        }
        // Tested before the blender's pose size, so that a bone outside the requested range is
        // skipped without turning the status into an error.
        if (bone < first || bone >= n) return CModelBoneData::kNoBone;
        // The blender's mask and pose end with its pose; nothing of it can stand for such a bone.
        if (bone >= below.getCount()) {
            status = kOutOfRange;
            return CModelBoneData::kNoBone;
        }
        return bone;
    };
    // For the first bones only (the root) the few tracks bound to them are walked; every other track
    // would be skipped, only a track bound to no bone would count as a failure.
    const CAnimationSampler::LowTracks* low = n <= CAnimationSampler::kLowBones && blender.samplesOwnTracks()
                                                  ? blender.getSampler().getLowTracks()
                                                  : nullptr;
    const uint32_t walked = low ? low->count : trackCount;
    const auto trackAt = [low](uint32_t i) { return low ? low->track[i] : i; };
    // The short list leaves out tracks bound to no bone, so their failure is taken from
    // anyUnbound; the status then matches that of a full walk.
    const auto countUnbound = [&] {
        if (low && low->anyUnbound) status = kOutOfRange;
    };

    if (weight > blend_math::kWeightEpsilon) {
        // A full override by the sampler overwrites every value of a bone the bone data has: what it
        // writes depends on the sampler's state, the bone and its mask entry only.
        const uint32_t* mask = blender.getMask();
        // begin comes last, so the memo is only started when the other conditions already hold.
        const bool kept = memo && mask && full && !blender.isAdditive() && blender.samplesOwnTracks() &&
                          memo->begin(blender.getSampler(), boneData);
        // Zero when the memo is not in use, which sends each bone down the plain sampling path
        // below.
        const uint32_t boundBones = kept ? boneData->getBoneCount() : 0;
        // The newest entry of a line reads its key frames through the line's kept ones.
        const bool framesKept = memo && blender.samplesOwnTracks() && memo->beginFrames(blender.getSampler());
        const uint64_t framePass = framesKept ? memo->getFramePass() : 0;
        const auto framesOf = [&](uint32_t track) { return framesKept ? memo->getFrames(track) : nullptr; };
        countUnbound();
        for (uint32_t i = 0; i < walked; ++i) {
            const uint32_t track = trackAt(i);
            const uint32_t bone = boneOf(track);
            if (bone == CModelBoneData::kNoBone) continue;
            PoseEntry& entry = entries_[bone];
            if (bone < boundBones) {
                const bool inMask = mask[bone] != 0;
                // Kept values already include the bind scale, because keep runs after it is
                // applied; multiplying again here would apply it twice.
                if (const PoseEntry* values = memo->find(track, bone, inMask)) {
                    entry.translation = values->translation;
                    entry.rotation = values->rotation;
                    entry.scale = values->scale;
                    continue;
                }
                // The sampler is the source and the bone has its bind record: its track is sampled
                // directly, as sampleBone and the bind scale would.
                CAnimationSampler::KeptFrames* frames = framesOf(track);
                if (inMask && frames) {
                    blender.getSampler().sampleBound(track, *boneData->findBindValues(bone),
                                                     &entry.translation, &entry.rotation, &entry.scale,
                                                     *frames, framePass);
                } else {
                    // Bones outside the mask and tracks without kept frames come here. The bind
                    // scale is applied without a test because the memo is only used at full
                    // weight.
                    blender.sampleBone(bone, track, &entry.translation, &entry.rotation, &entry.scale,
                                       boneData, mask, frames, framePass);
                    multiplyByBindScale(entry.translation, boneData, bone);
                }
                memo->keep(track, bone, inMask, entry);
                continue;
            }
            blender.sampleBone(bone, track, &entry.translation, &entry.rotation, &entry.scale, boneData,
                               blender.getMask(), framesOf(track), framePass);
            // At a partial weight the translation stays unscaled, since the second pass multiplies
            // it after blending.
            if (full) multiplyByBindScale(entry.translation, boneData, bone);
        }
        // Runs after the sampling loop because a pair exchanges two bones, and both need their new
        // values first. It also precedes the blend, so the blender's pose is mixed into the
        // mirrored result.
        if (below.getMirrorTable()) applyMirrorTable(*this, below.getMirrorTable(), first, n);
    }
    if (!blender.isAdditive() && full) return status;

    countUnbound();
    for (uint32_t i = 0; i < walked; ++i) {
        const uint32_t track = trackAt(i);
        const uint32_t bone = boneOf(track);
        if (bone == CModelBoneData::kNoBone) continue;
        PoseEntry& entry = entries_[bone];
        blender.blendBone(entry, below, blender.getMask(), bone);
        multiplyByBindScale(entry.translation, boneData, bone);
    }
    return status;
}

// The pose must hold the blender's whole pose even for a short range: with 60 bones in the blender
// and 50 here, the range 0 to 10 still gives kPoseTooSmall. Bones outside the range keep their
// values.
uint32_t CPose::applyPoseBlender(const CBlenderPose& blender, uint32_t first, uint32_t end) {
    const uint32_t blenderCount = blender.getPose().getCount();
    if (!boneData_ || !entries_) return kNotSetUp;
    if (end < first || first >= blenderCount) return kOutOfRange;
    if (count_ < blenderCount) return kPoseTooSmall;
    end = std::min(end, blenderCount);
    for (uint32_t bone = first; bone < end; ++bone) {
        PoseEntry& entry = entries_[bone];
        blender.blendPoseBone(bone, &entry.translation, &entry.rotation, &entry.scale);
    }
    return kOk;
}

}  // namespace kvAnimation
