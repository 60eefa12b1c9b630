#pragma once
// One animation with its playback position: reads the two stored frames around the current time and
// interpolates translation and scale linearly and rotation spherically. Also keeps the map from the
// animation's tracks to the model's bone indices.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/animation_data.h"

namespace kvAnimation {

struct BoneBindValues;

class CAnimationSampler {
public:
    // A track bound to no bone.
    static constexpr uint32_t kNoBone = 0x0FFFFFFF;

    CAnimationSampler() = default;
    // Frees the map.
    ~CAnimationSampler();
    // Copying allocates a map, which may fail: use copyFrom.
    CAnimationSampler(const CAnimationSampler&) = delete;
    CAnimationSampler& operator=(const CAnimationSampler&) = delete;

    static void* operator new(std::size_t size) noexcept;
    static void* operator new[](std::size_t size) noexcept;
    static void operator delete(void* pointer) noexcept;
    static void operator delete[](void* pointer) noexcept;

    // Takes over other's animation, position, root bone and map. kOutOfMemory leaves this sampler as
    // it was.
    uint32_t copyFrom(const CAnimationSampler& other);

    // Replaces the map with count entries of kNoBone (count 0 leaves no map). kOutOfMemory keeps the
    // old map.
    uint32_t setMapLength(uint32_t count);
    uint32_t getMapLength() const { return mapLength_; }
    // kNoBone past the map.
    uint32_t getMapEntry(uint32_t track) const { return track < mapLength_ ? map_[track] : kNoBone; }
    // kTrackOutOfRange past the map.
    uint32_t setMapEntry(uint32_t track, uint32_t bone);
    const uint32_t* getMap() const { return map_; }
    // Set by the owner once it has bound every track of the attached block to a bone of boneData;
    // any change of the map or of the block clears it.
    void setMapResolved(const void* boneData) { mapResolvedFor_ = boneData; }
    bool isMapResolvedFor(const void* boneData) const { return boneData && mapResolvedFor_ == boneData; }

    // The tracks of the attached block bound to a bone below kLowBones, in track order, and whether
    // some track of the block is bound to no bone: a pose of the first bones only (the root) is read
    // without walking every track. Null with more than kMaxLowTracks of them. Kept until the map or
    // the block changes.
    static constexpr uint32_t kLowBones = 4;
    static constexpr uint32_t kMaxLowTracks = 8;
    struct LowTracks {
        uint32_t count = 0;
        uint32_t track[kMaxLowTracks] = {};
        bool anyUnbound = false;
    };
    const LowTracks* getLowTracks() const;

    // Attaches the block to the embedded animation data (see CAnimationDataVer::attach). A failure
    // leaves nothing attached here and is returned; success resets every map entry to kNoBone, or
    // with keepTrackEntries those past the block's tracks only (the caller checks the others).
    // contentId, when not 0, names the block's bytes (they do not change under it): the same block
    // attached again under the same id is not read and checked again.
    uint32_t attach(void* block, std::size_t size, bool keepTrackEntries = false, uint64_t contentId = 0);
    uint64_t getContentId() const { return data_ ? contentId_ : 0; }
    // What attach (keeping track entries) and a resolution of the map over boneData would leave,
    // taken from other when it holds the same block under the same content id (not 0) with a map of
    // the same length resolved over boneData; false, with nothing changed, otherwise. The time, the
    // key frames and the root bone stay.
    bool takeAttachment(const CAnimationSampler& other, const void* block, std::size_t size, uint64_t contentId,
                        const void* boneData);

    // What a sample of this sampler depends on: the bytes (by content id), the time and the key frames.
    // Two equal keys give bit-equal samples of every track for the same inputs.
    struct SampleKey {
        const uint8_t* data = nullptr;
        uint64_t contentId = 0;
        std::size_t size = 0;
        uint32_t timeBits = 0;
        uint32_t keyA = 0;
        uint32_t keyB = 0;
        bool operator==(const SampleKey&) const = default;
    };
    // False while the bytes are not named by a content id (they may change): nothing may be kept then.
    bool getSampleKey(SampleKey* out) const {
        if (!data_ || contentId_ == 0) return false;
        *out = {animation_.getData(), contentId_, attachedSize_, std::bit_cast<uint32_t>(time_), keyA_, keyB_};
        return true;
    }
    // Null while nothing is attached.
    const CAnimationData* getAnimation() const { return data_; }
    // Read from the embedded data directly (data_ is null or points at it): no virtual call per sample.
    const uint8_t* getData() const { return data_ ? animation_.getData() : nullptr; }
    uint32_t getFrameCount() const { return data_ ? animation_.getFrameCount() : 0; }
    uint32_t getTrackCount() const { return data_ ? animation_.getTrackCount() : 0; }

    float getTime() const { return time_; }
    void setTime(float time) { time_ = time; }
    uint32_t getKeyA() const { return keyA_; }
    uint32_t getKeyB() const { return keyB_; }
    void setKeyFrames(uint32_t keyA, uint32_t keyB) {
        keyA_ = keyA;
        keyB_ = keyB;
    }
    // Sets the time and the key frames around it: key A = frame of min(max(time, 0), last frame), key B
    // = the frame of min(max(time + 1, 0), last frame), both truncated; both 0 without an animation. A
    // time that is not a number counts as 0.
    void setFrameTime(float time);
    uint32_t getRootBone() const { return rootBone_; }
    void setRootBone(uint32_t bone) { rootBone_ = bone; }

    // Interpolated values of one track at the current time, starting from the caller's translation
    // and scale (the bone's bind values): an absent translation keeps the caller's, the scale is the
    // animated one times the caller's, an absent rotation is the identity. w of translation and scale
    // is 1. Values that would not be finite give the caller's values and the identity. kNoData,
    // kTrackOutOfRange or kNullArgument with nothing written.
    uint32_t sampleTransform(uint32_t track, vgVector* translation, vgQuaternion* rotation,
                             vgVector* scale) const;

    // The decoded key frames of one track, kept by an owner across samples of one block: a frame's
    // values depend on the bytes, the track, the frame and the starting translation only. A sampler
    // advanced by whole frames reads the frame that was key B before as key A now.
    struct KeptFrames {
        struct Frame {
            // Frames of another pass are stale; pass 0 is never current.
            uint64_t pass = 0;
            uint32_t frame = 0;
            uint32_t startBits[4] = {};
            vgVector translation;
            vgQuaternion rotation;
            vgVector scale;
        };
        Frame frames[2];
        // The frame read last; the other one is replaced first.
        uint32_t lastUsed = 0;
    };
    // sampleTransform reading its key frames through kept (current in pass).
    uint32_t sampleTransform(uint32_t track, vgVector* translation, vgQuaternion* rotation, vgVector* scale,
                             KeptFrames& kept, uint64_t pass) const;
    // The kept sampleTransform of a track (below the track count) from the bind translation and scale
    // of its bone, the translation then multiplied by the bind scale: a pose's full override of a bone
    // in the mask, without the checks its caller made once for every bone.
    void sampleBound(uint32_t track, const BoneBindValues& bind, vgVector* translation,
                     vgQuaternion* rotation, vgVector* scale, KeptFrames& kept, uint64_t pass) const;
    uint32_t sampleTranslation(vgVector* translation, uint32_t track) const;
    uint32_t sampleRotation(vgQuaternion* rotation, uint32_t track) const;
    // sampleTranslation and then sampleRotation of one track, reading both key frames through kept
    // (current in pass).
    uint32_t sampleTranslationAndRotation(vgVector* translation, vgQuaternion* rotation,
                                          uint32_t track, KeptFrames& kept, uint64_t pass) const;
    // Linear; an absent extra gives CAnimationDataVer::kNoExtraValue; w is 1.
    uint32_t sampleExtra(vgVector* out, uint32_t track) const;
    uint32_t hasTranslation(uint32_t track) const { return data_ ? animation_.hasTranslation(track) : 0; }

    // sampleTransform for callers that already hold the block (getData) and the key data of both
    // frames (block + getFrameOffset of each key) and give the time themselves.
    uint32_t sampleTrack(vgVector* translation, vgQuaternion* rotation, vgVector* scale,
                         const uint8_t* header, uint32_t keyA, const uint8_t* frameDataA, uint32_t keyB,
                         const uint8_t* frameDataB, float time, uint32_t track) const;

    // The library's rotation interpolation: b is negated when the dot product is negative; above
    // kLinearDot the quaternions are blended linearly (not normalised); otherwise by sines over the
    // angle asin(sqrt(1 - d²)).
    static constexpr float kLinearDot = 0.9999999f;
    static vgQuaternion slerp(const vgQuaternion& a, const vgQuaternion& b, float t);

private:
    // The interpolation weight at time between key A and key B: time - key A, kept within [0, 1] (both
    // keys are the same frame whenever it would leave that range); not a number gives 0.
    static float weightAt(float time, uint32_t keyA);
    // The values getTransform gives for the key frame from start (and the rest as a plain sample
    // starts), kept or decoded into the slot not read last.
    const KeptFrames::Frame& readKey(uint32_t key, uint32_t track, const vgVector& start, KeptFrames& kept,
                                     uint64_t pass) const;
    // Both key frames through kept, from the values the outputs hold, then the interpolation.
    void sampleKept(uint32_t track, vgVector* translation, vgQuaternion* rotation, vgVector* scale,
                    KeptFrames& kept, uint64_t pass) const;
    // Key B takes no part on a key frame (t 0).
    void interpolate(float t, const vgVector& translationA, const vgVector& translationB,
                     const vgQuaternion& rotationA, const vgQuaternion& rotationB, const vgVector& scaleA,
                     const vgVector& scaleB, vgVector* outTranslation, vgQuaternion* outRotation,
                     vgVector* outScale) const;

    // Points at animation_ once an attach succeeded; null otherwise.
    const CAnimationData* data_ = nullptr;
    CAnimationDataVer animation_;
    // The content id and size of the block animation_ holds; 0 when unknown.
    uint64_t contentId_ = 0;
    std::size_t attachedSize_ = 0;
    uint32_t rootBone_ = 0;
    float time_ = 0.0f;
    uint32_t keyA_ = 0;
    uint32_t keyB_ = 1;
    uint32_t mapLength_ = 0;
    // Entries from here on are all kNoBone.
    uint32_t mapBoundEnd_ = 0;
    const void* mapResolvedFor_ = nullptr;
    // mapLength_ bone indices on the library heap.
    uint32_t* map_ = nullptr;
    // Built on demand from the map and the track count; cleared with every change of either.
    mutable LowTracks lowTracks_;
    mutable bool lowTracksBuilt_ = false;
    mutable bool lowTracksFit_ = false;
};

}  // namespace kvAnimation
