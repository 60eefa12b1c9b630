#pragma once
// The sampled tracks of a line's newest animation at one sampler state. A line evaluated again while
// its animation stands at the same time (the root bones for the root motion, then the whole pose; a
// sheet held on one frame) copies the kept values instead of decoding and interpolating again.
#include <cstdint>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/animation_sampler.h"
#include "presentation/anim/pose.h"

namespace kvAnimation {

class CModelBoneData;

class CTrackSampleMemo {
public:
    CTrackSampleMemo() = default;
    ~CTrackSampleMemo();
    CTrackSampleMemo(const CTrackSampleMemo&) = delete;
    CTrackSampleMemo& operator=(const CTrackSampleMemo&) = delete;

    // Room for trackCount tracks on the library heap, nothing kept; kNoMemory keeps what was there.
    uint32_t setup(uint32_t trackCount);
    void swap(CTrackSampleMemo& other) noexcept;
    // Forgets every kept value.
    void clear();

    // Starts using the values kept for the sampler's current state over the bone data (the ones kept
    // for another state are forgotten). False when the sampler's bytes have no content id: nothing
    // may be kept or read then. Inline, as the look-ups: every evaluation of a line starts so.
    bool begin(const CAnimationSampler& sampler, const CModelBoneData* boneData) {
        CAnimationSampler::SampleKey key;
        if (!slots_ || !boneData || !sampler.getSampleKey(&key)) return false;
        if (boneData != boneData_ || !(key == key_)) {
            ++pass_;
            key_ = key;
            boneData_ = boneData;
        }
        return true;
    }
    // The values of a full override of the bone by the track, the bone in the mask or not; null when
    // none are kept for the current state.
    const PoseEntry* find(uint32_t track, uint32_t bone, bool inMask) const {
        if (track >= count_) return nullptr;
        const Slot& slot = slots_[track];
        const bool current = slot.pass == pass_ && slot.bone == bone && slot.inMask == (inMask ? 1u : 0u);
        return current ? &slot.values : nullptr;
    }
    void keep(uint32_t track, uint32_t bone, bool inMask, const PoseEntry& values) {
        if (track >= count_) return;
        Slot& slot = slots_[track];
        slot.pass = pass_;
        slot.bone = bone;
        slot.inMask = inMask ? 1u : 0u;
        slot.values.translation = values.translation;
        slot.values.rotation = values.rotation;
        slot.values.scale = values.scale;
    }

    // Starts using the key frames kept for the sampler's block (those of another block are
    // forgotten); false, as for begin, when its bytes have no content id.
    bool beginFrames(const CAnimationSampler& sampler) {
        CAnimationSampler::SampleKey key;
        if (!slots_ || !sampler.getSampleKey(&key)) return false;
        // Only the bytes count: the time and the key frames are what the kept frames are looked up by.
        key.timeBits = key.keyA = key.keyB = 0;
        if (!(key == frameBlock_)) {
            ++framePass_;
            frameBlock_ = key;
        }
        return true;
    }
    // The kept key frames of a track, current in getFramePass; null past the tracks.
    CAnimationSampler::KeptFrames* getFrames(uint32_t track) {
        return track < count_ ? &slots_[track].frames : nullptr;
    }
    uint64_t getFramePass() const { return framePass_; }

private:
    struct Slot {
        uint64_t pass = 0;
        uint32_t bone = 0;
        uint32_t inMask = 0;
        PoseEntry values;
        CAnimationSampler::KeptFrames frames;
    };

    Slot* slots_ = nullptr;
    uint32_t count_ = 0;
    // Slots of an earlier pass are stale; pass 0 is never current.
    uint64_t pass_ = 1;
    CAnimationSampler::SampleKey key_;
    const CModelBoneData* boneData_ = nullptr;
    // The block the kept key frames are of; frames of an earlier pass are stale.
    uint64_t framePass_ = 1;
    CAnimationSampler::SampleKey frameBlock_;
};

}  // namespace kvAnimation
