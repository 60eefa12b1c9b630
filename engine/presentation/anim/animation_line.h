#pragma once
// One animation line (layer): the animations played on it queue in a ring of animation blenders. A
// newly played animation fades in over the result of the older ones, older entries go once a newer one
// covers them fully, and the newest entry drives the root motion of the model. The line advances frame
// and blend time, evaluates the queue into a pose and builds the root transform.
#include <cstddef>
#include <cstdint>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/anim_status.h"
#include "presentation/anim/blend_fade.h"
#include "presentation/anim/blender_animation.h"
#include "presentation/anim/track_sample_memo.h"

namespace kvAnimation {

class CModelBoneData;
class CPose;

namespace line_status {

inline constexpr uint32_t kOk = anim_status::kOk;
// Null block, unusable bone data, bad counts.
inline constexpr uint32_t kBadArgument = anim_status::kBadArgument;
inline constexpr uint32_t kOutOfRange = anim_status::kOutOfRange;
inline constexpr uint32_t kNoBones = anim_status::kNoBones;
inline constexpr uint32_t kNotSetUp = anim_status::kNotSetUp;
inline constexpr uint32_t kNoMemory = anim_status::kNoMemory;
// The animation has more tracks than the line bones.
inline constexpr uint32_t kTooManyTracks = anim_status::kTooManyTracks;
// An entry's pose is not sized for the line.
inline constexpr uint32_t kEntryNotSetUp = anim_status::kEntryNotSetUp;
inline constexpr uint32_t kPoseTooSmall = anim_status::kPoseTooSmall;
inline constexpr uint32_t kEmpty = anim_status::kEmpty;

}  // namespace line_status

class CAnimationLine {
public:
    // Entry index of the time operations meaning every queued entry.
    static constexpr int32_t kAllEntries = -1;
    // Bone count of setup meaning the bones of group 0.
    static constexpr int32_t kGroup0Bones = -1;
    static constexpr uint32_t kDefaultMaxEntries = 5;
    // Option of play: the new animation continues from the time reached by the one before it.
    static constexpr uint32_t kContinueFromPrevious = 1u << 0;

    // One slot and no bone data: nothing can be played before setup.
    CAnimationLine();
    ~CAnimationLine();
    CAnimationLine(const CAnimationLine&) = delete;
    CAnimationLine& operator=(const CAnimationLine&) = delete;

    // Lines live on the library heap; null when it is exhausted.
    static void* operator new(std::size_t size) noexcept;
    static void* operator new[](std::size_t size) noexcept;
    static void operator delete(void* pointer) noexcept;
    static void operator delete[](void* pointer) noexcept;

    // A ring for maxEntries queued animations over boneCount bones (kGroup0Bones: those of group 0),
    // every entry set up for the bone data; speeds, deltas, root values and flags start over. The
    // bone data must outlive the line. kBadArgument for unusable bone data, maxEntries 0 or a bone
    // count of 0 or past the bone data; kNoBones for bone data without bones; kNoMemory when the heap
    // has no room. Every failure but kNoBones leaves the line as it was.
    uint32_t setup(const CModelBoneData* boneData, uint32_t maxEntries, int32_t boneCount);

    // Queues the animation in the size bytes at block (writable; it must outlive its entry). The first
    // animation on an empty line shows at full weight at once; a later one starts with fade, already
    // advanced by one blend step, over the result of the entries before it (all of which go with
    // dropOlder). additive is the blender's mode (1 adds). startTime is in frames; with
    // kContinueFromPrevious the time the previous animation ran past its end (or the fraction of its
    // frame) is added. Fields of fade or a start time that are not finite count as the defaults.
    // A failure leaves the queue as it was. Statuses: kBadArgument, kNotSetUp, those of attach,
    // kTooManyTracks, kEntryNotSetUp, or what evaluating the entry below reported. contentId: see
    // CAnimationSampler::attach.
    uint32_t play(void* block, std::size_t size, const BlendFade& fade, bool dropOlder, uint32_t additive,
                  uint32_t options, float startTime, uint64_t contentId = 0);
    // Drops the oldest entry; the entry that becomes the oldest sits over the bind pose. kEmpty.
    uint32_t pop();
    // Empties the queue (mirror tables of the entries freed) and resets the root motion.
    void clear();

    // Moves the frame time of one queued entry (an index below the max entries) or, with kAllEntries,
    // of every one by the frame speed times delta, and its fade by the blend speed times delta; then drops
    // covered entries when that is switched on. A delta that is not finite counts as 0.
    void advance(int32_t entry, float delta);
    // The frame time only.
    void advanceFrames(int32_t entry, float delta);
    // The fade only, then covered entries are dropped when that is switched on.
    void advanceBlend(int32_t entry, float delta);

    // The mask of every slot, queued or not: root bone 0 takes every bone, another bone its subtree.
    void setMaskAllEntries(uint32_t rootBone);
    // The root bone of the sampler in every slot, queued or not; its bind scale scales the root
    // reference of the animations played afterwards.
    void setSamplerRootBone(uint32_t bone);

    // Evaluates the queue into the pose, oldest first, and samples the root motion of the newest
    // entry. A disabled line does nothing; an empty one puts group 0 of the pose into the bind pose
    // and returns kEmpty. kNotSetUp for a pose without entries, kPoseTooSmall for one with fewer
    // entries than the line has bones (nothing written).
    uint32_t evaluate(CPose& pose);
    // The same for the bones [first, end) (end cut to the line's bones); the root motion only when
    // the root bone is among them. An empty line leaves the pose untouched. kOutOfRange for end <
    // first or first past the line's bones.
    uint32_t evaluateRange(CPose& pose, uint32_t first, uint32_t end);

    // The root motion since the start of the newest animation: the root's current translation and
    // rotation relative to its reference when that animation was played.
    vgMatrix44 getRootTransform() const;

    bool isEmpty() const { return head_ == tail_; }
    uint32_t getEntryCount() const { return tail_ >= head_ ? tail_ - head_ : tail_ + capacity_ - head_; }
    // Queued entry k, 0 the oldest; null past the queue.
    CBlenderAnimation* getEntry(uint32_t k) { return k < getEntryCount() ? &ring_[slotOf(k)] : nullptr; }
    const CBlenderAnimation* getEntry(uint32_t k) const {
        return k < getEntryCount() ? &ring_[slotOf(k)] : nullptr;
    }
    // Null when empty.
    CBlenderAnimation* getOldestEntry() { return getEntry(0); }
    CBlenderAnimation* getNewestEntry() { return isEmpty() ? nullptr : getEntry(getEntryCount() - 1); }
    const CBlenderAnimation* getNewestEntry() const {
        return isEmpty() ? nullptr : getEntry(getEntryCount() - 1);
    }
    // Every ring slot, queued or not (one more than the max entries once set up).
    uint32_t getSlotCount() const { return capacity_; }
    CBlenderAnimation* getSlot(uint32_t slot);

    const CModelBoneData* getBoneData() const { return boneData_; }
    uint32_t getBoneCount() const { return boneCount_; }
    uint32_t getMaxEntries() const { return maxEntries_; }
    // The scale mode of the newest animation's header.
    uint32_t getScaleMode() const { return scaleMode_; }

    // Track of the root in the newest animation, also the root's bone index.
    uint32_t getRootTrack() const { return rootTrack_; }
    void setRootTrack(uint32_t track) { rootTrack_ = track; }
    // Speeds and the root scale that are not finite are taken as 1.
    float getFrameSpeed() const { return frameSpeed_; }
    void setFrameSpeed(float speed);
    float getBlendSpeed() const { return blendSpeed_; }
    void setBlendSpeed(float speed);
    // Extra scale of the root bone and of the root motion.
    float getRootScale() const { return rootScale_; }
    void setRootScale(float scale);
    bool getDropCovered() const { return dropCovered_; }
    void setDropCovered(bool drop) { dropCovered_ = drop; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    float getLastFrameDelta() const { return lastFrameDelta_; }
    float getLastBlendDelta() const { return lastBlendDelta_; }
    // The newest entry's time before the last advance.
    float getPreviousTime() const { return previousTime_; }
    const vgVector& getRootTranslation() const { return rootTranslation_; }
    const vgVector& getRootStartTranslation() const { return rootStartTranslation_; }
    const vgQuaternion& getRootRotation() const { return rootRotation_; }
    const vgQuaternion& getRootStartRotation() const { return rootStartRotation_; }

private:
    // Without a division where the slot lies in the ring already, as it mostly does.
    uint32_t slotOf(uint32_t k) const {
        const uint32_t slot = head_ + k;
        return slot < capacity_ ? slot : slot % capacity_;
    }
    uint32_t nextSlot(uint32_t slot) const {
        return slot + 1 < capacity_ ? slot + 1 : (slot + 1) % capacity_;
    }
    void resetRootValues();
    void dropOldest();
    void dropCoveredEntries();
    // Runs step on the addressed queued entries.
    template <class Step>
    void forEntries(int32_t entry, Step step);
    void moveFrameTime(CBlenderAnimation& entry, float delta) const;
    void moveFade(CBlenderAnimation& entry, float delta) const;
    // The root of a newly played entry at the reference time u, from which its root motion counts.
    void takeRootReference(CBlenderAnimation& entry, float time, float u);
    void sampleRoot(const CBlenderAnimation& newest);
    void forgetKeptSamples();
    void applyRootScale(CPose& pose);
    uint32_t evaluateBones(CPose& pose, uint32_t first, uint32_t end);

    uint32_t rootTrack_ = 0;
    vgVector rootTranslation_{0.0f, 0.0f, 0.0f, 1.0f};
    vgVector rootStartTranslation_{0.0f, 0.0f, 0.0f, 1.0f};
    vgQuaternion rootRotation_{};
    vgQuaternion rootStartRotation_{};
    uint32_t capacity_ = 0;
    uint32_t head_ = 0;
    uint32_t tail_ = 0;
    // capacity_ entries on the library heap.
    CBlenderAnimation* ring_ = nullptr;
    float frameSpeed_ = 1.0f;
    float blendSpeed_ = 1.0f;
    float lastFrameDelta_ = 1.0f;
    float lastBlendDelta_ = 1.0f;
    float previousTime_ = 0.0f;
    float rootScale_ = 1.0f;
    const CModelBoneData* boneData_ = nullptr;
    uint32_t maxEntries_ = kDefaultMaxEntries;
    uint32_t scaleMode_ = 0;
    bool dropCovered_ = false;
    uint32_t boneCount_ = 0;
    bool enabled_ = true;

    // Samples kept while the sampler's state (and what else they depend on) stays the same.
    CTrackSampleMemo samples_;
    struct KeptRootReference {
        bool valid = false;
        CAnimationSampler::SampleKey key;
        uint32_t uBits = 0;
        uint32_t rootTrack = 0;
        uint32_t rootBone = 0;
        uint32_t rootScaleBits = 0;
        vgVector translation;
        vgQuaternion rotation;
    };
    KeptRootReference keptReference_;
    struct KeptRootSample {
        bool valid = false;
        CAnimationSampler::SampleKey key;
        uint32_t rootTrack = 0;
        vgVector translation;
        vgQuaternion rotation;
    };
    KeptRootSample keptRoot_;
};

}  // namespace kvAnimation
