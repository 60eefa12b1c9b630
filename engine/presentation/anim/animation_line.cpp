#include "presentation/anim/animation_line.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <new>

#include "presentation/anim/animation_data_status.h"
#include "presentation/anim/animation_sampler.h"
#include "presentation/anim/blend_math.h"
#include "presentation/anim/blender_animation.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {
namespace {

using namespace line_status;

static_assert(alignof(CBlenderAnimation) <= kAllocationAlignment);

constexpr vgVector kOrigin{0.0f, 0.0f, 0.0f, 1.0f};
constexpr vgQuaternion kIdentity{};

float finiteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// The requested fade, with the defaults standing in for fields that are not finite.
BlendFade finiteFade(const BlendFade& fade) {
    const BlendFade defaults;
    BlendFade out = fade;
    out.elapsed = finiteOr(fade.elapsed, defaults.elapsed);
    out.duration = finiteOr(fade.duration, defaults.duration);
    out.startWeight = finiteOr(fade.startWeight, defaults.startWeight);
    out.targetWeight = finiteOr(fade.targetWeight, defaults.targetWeight);
    out.weight = finiteOr(fade.weight, defaults.weight);
    return out;
}

// (1, 1, 1) for a bone the bone data does not have.
vgVector bindScaleOf(const CModelBoneData* boneData, uint32_t bone) {
    BoneBindValues bind;
    if (!boneData || !boneData->getBindValues(bone, &bind)) return {1.0f, 1.0f, 1.0f, 1.0f};
    return {bind.scale[0], bind.scale[1], bind.scale[2], 1.0f};
}

void scaleBy(vgVector& v, const vgVector& s) {
    v = {v.x * s.x, v.y * s.y, v.z * s.z, 1.0f};
}

void scaleBy(vgVector& v, float s) {
    v = {v.x * s, v.y * s, v.z * s, 1.0f};
}

using pose_math::rotationMatrix;

// The time the previous animation ran past its last frame, or the fraction of the frame it stood in.
float carriedTime(const CAnimationSampler& previous) {
    const float time = finiteOr(previous.getTime(), 0.0f);
    if (previous.getFrameCount() > 0) {
        const float past = time - static_cast<float>(previous.getFrameCount() - 1);
        if (past > 0.0f) return past;
    }
    return time - std::trunc(time);
}

void releaseMirror(CBlenderAnimation& entry) {
    entry.getPose().setMirrorFlag(false);
    entry.getPose().releaseMirrorTable();
}

CBlenderAnimation* createRing(uint32_t count) {
    void* block = allocate(std::size_t{count} * sizeof(CBlenderAnimation), kAllocationAlignment);
    if (!block) return nullptr;
    auto* ring = static_cast<CBlenderAnimation*>(block);
    for (uint32_t i = 0; i < count; ++i) new (&ring[i]) CBlenderAnimation();
    return ring;
}

void destroyRing(CBlenderAnimation* ring, uint32_t count) {
    if (!ring) return;
    for (uint32_t i = 0; i < count; ++i) ring[i].~CBlenderAnimation();
    kvAnimation::free(ring);
}

// The transforms of the bones both poses have.
void copyTransforms(const CPose& from, CPose& to) {
    const uint32_t count = std::min(from.getCount(), to.getCount());
    for (uint32_t bone = 0; bone < count; ++bone) {
        const PoseEntry& source = from.getEntries()[bone];
        PoseEntry& target = to.getEntries()[bone];
        target.translation = source.translation;
        target.rotation = source.rotation;
        target.scale = source.scale;
    }
}

}  // namespace

void* CAnimationLine::operator new(std::size_t size) noexcept {
    return allocate(size, kAllocationAlignment);
}
void* CAnimationLine::operator new[](std::size_t size) noexcept {
    return allocate(size, kAllocationAlignment);
}
void CAnimationLine::operator delete(void* pointer) noexcept {
    kvAnimation::free(pointer);
}
void CAnimationLine::operator delete[](void* pointer) noexcept {
    kvAnimation::free(pointer);
}

CAnimationLine::CAnimationLine() : ring_(createRing(1)) {
    // Without room the line has no slot at all, which every operation treats as an empty line.
    capacity_ = ring_ ? 1 : 0;
}

CAnimationLine::~CAnimationLine() {
    destroyRing(ring_, capacity_);
}

uint32_t CAnimationLine::setup(const CModelBoneData* boneData, uint32_t maxEntries, int32_t boneCount) {
    // One slot more than the entries tells a full ring from an empty one.
    if (!isUsableBoneData(boneData) || maxEntries == 0 || maxEntries == std::numeric_limits<uint32_t>::max())
        return kBadArgument;
    if (boneData->getBoneCount() == 0) {
        head_ = tail_;
        boneData_ = nullptr;
        return kNoBones;
    }
    if (boneCount < kGroup0Bones) return kBadArgument;
    const uint32_t bones =
        boneCount == kGroup0Bones ? boneData->getGroupBoneCount(0) : static_cast<uint32_t>(boneCount);
    if (bones == 0 || bones > boneData->getBoneCount()) return kBadArgument;

    // The new ring is complete before anything of the old state goes.
    const uint32_t capacity = maxEntries + 1;
    CBlenderAnimation* ring = createRing(capacity);
    if (!ring) return kNoMemory;
    for (uint32_t slot = 0; slot < capacity; ++slot) {
        if (const uint32_t status = ring[slot].setup(bones, boneData); status != kOk) {
            destroyRing(ring, capacity);
            return status;
        }
    }
    CTrackSampleMemo samples;
    if (samples.setup(bones) != kOk) {
        destroyRing(ring, capacity);
        return kNoMemory;
    }
    samples_.swap(samples);
    forgetKeptSamples();
    destroyRing(ring_, capacity_);
    ring_ = ring;
    capacity_ = capacity;
    head_ = tail_ = 0;
    frameSpeed_ = blendSpeed_ = 1.0f;
    lastFrameDelta_ = lastBlendDelta_ = 1.0f;
    previousTime_ = 0.0f;
    rootScale_ = 1.0f;
    boneData_ = boneData;
    maxEntries_ = maxEntries;
    dropCovered_ = false;
    enabled_ = true;
    resetRootValues();
    boneCount_ = bones;
    return kOk;
}

uint32_t CAnimationLine::play(void* block, std::size_t size, const BlendFade& fade, bool dropOlder,
                              uint32_t additive, uint32_t options, float startTime, uint64_t contentId) {
    if (!block) return kBadArgument;
    if (!boneData_) return kNotSetUp;

    // The free slot after the newest entry; it joins the queue only once every check passed.
    CBlenderAnimation& entry = ring_[tail_];
    CAnimationSampler& sampler = entry.getSampler();
    entry.setAdditive(additive);
    entry.getFade() = finiteFade(fade);
    // A slot that does not hold the block takes its parse and resolved map from the newest entry
    // when that one holds it: a replayed block moves round the ring parsed and searched once.
    if (!isEmpty() && !(sampler.getContentId() == contentId && sampler.isMapResolvedFor(boneData_)))
        sampler.takeAttachment(getNewestEntry()->getSampler(), block, size, contentId, boneData_);
    if (const uint32_t status = sampler.attach(block, size, true, contentId); animstatus::failed(status))
        return status;
    const uint32_t trackCount = sampler.getTrackCount();
    if (trackCount > boneCount_) return kTooManyTracks;
    if (entry.getPose().getCount() != boneCount_) return kEntryNotSetUp;
    // The slot mostly held the same block before: a bone that still has the track's id is the one
    // the search would find again (it found it first), so only the others are searched. A map left
    // as this search made it for the same block needs no search at all.
    if (!sampler.isMapResolvedFor(boneData_)) {
        const uint32_t bones = boneData_->getBoneCount();
        for (uint32_t track = 0; track < trackCount; ++track) {
            const uint32_t id = sampler.getAnimation()->getTrackId(track);
            const uint32_t kept = sampler.getMapEntry(track);
            if (kept < bones && boneData_->getBoneId(kept) == id) continue;
            sampler.setMapEntry(track, boneData_->findBoneById(id));
        }
        sampler.setMapResolved(boneData_);
    }

    while (nextSlot(tail_) == head_) dropOldest();
    tail_ = nextSlot(tail_);
    scaleMode_ = sampler.getAnimation()->getScaleMode();
    if (trackCount < rootTrack_) rootTrack_ = 0;
    resetRootValues();

    const uint32_t count = getEntryCount();
    CBlenderAnimation* previous = count > 1 ? getEntry(count - 2) : nullptr;
    const bool carried = previous && (options & kContinueFromPrevious) != 0;
    float start = finiteOr(startTime, 0.0f);
    if (carried) start += carriedTime(previous->getSampler());
    const float u = start - lastFrameDelta_ * frameSpeed_;

    uint32_t status = kOk;
    if (!previous) {
        // The first animation shows at once, over the bind pose.
        status = entry.getPose().setFromBind(boneData_, 0, boneCount_);
        entry.getFade() = BlendFade{kFadeLinear, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    } else {
        entry.getFade().advance(start < 0.0f ? start + 1.0f : blendSpeed_ * lastBlendDelta_);
        // What the previous animation showed is read only where this one does not cover it: the same
        // block replayed at full weight covers every bone the previous one drives. A layer replayed
        // every frame at its frame then samples once, not twice.
        const CAnimationData* before = previous->getSampler().getAnimation();
        const bool covered = before && before->getData() == static_cast<const uint8_t*>(block) &&
                             !entry.isAdditive() && blend_math::isFullWeight(entry.getWeight()) &&
                             !previous->getPose().getMirrorTable();
        // Bones the previous animation does not drive show what lay below it, not what the slot held
        // from an earlier animation. When the previous entry goes now and nothing is sampled over its
        // pose, the slots exchange their poses instead: every slot's pose is written whole before
        // it is read again.
        if (!(covered && dropOlder && entry.getPose().swapEntries(previous->getPose()))) {
            copyTransforms(previous->getPose(), entry.getPose());
            // The previous animation was the newest: the line's samples mostly stand at its state still.
            if (!covered)
                status = entry.getPose().applyAnimation(*previous, boneData_, 0, boneCount_, &samples_);
        }
        if (dropOlder) {
            while (getEntryCount() > 1) dropOldest();
        }
    }
    // After the pose below it: the samples then read the previous animation's key frames first and
    // keep the ones of this animation for its root motion and its evaluation.
    takeRootReference(entry, carried ? 0.0f : std::max(u, 0.0f), u);
    // The root reference mostly stood at the start already; the key frames follow from the time alone.
    if (std::bit_cast<uint32_t>(sampler.getTime()) != std::bit_cast<uint32_t>(start))
        sampler.setFrameTime(start);
    previousTime_ = start - lastFrameDelta_ * frameSpeed_;
    return status;
}

uint32_t CAnimationLine::pop() {
    if (isEmpty()) return kEmpty;
    dropOldest();
    if (!isEmpty()) {
        const uint32_t end = std::min(boneData_->getGroupBoneCount(0), boneCount_);
        getOldestEntry()->getPose().setFromBind(boneData_, 0, end);
    }
    return kOk;
}

void CAnimationLine::clear() {
    resetRootValues();
    for (uint32_t k = 0; k < getEntryCount(); ++k) releaseMirror(*getEntry(k));
    head_ = tail_;
    previousTime_ = 0.0f;
}

void CAnimationLine::advance(int32_t entry, float delta) {
    delta = finiteOr(delta, 0.0f);
    lastFrameDelta_ = lastBlendDelta_ = delta;
    if (!isEmpty()) previousTime_ = getNewestEntry()->getSampler().getTime();
    forEntries(entry, [&](CBlenderAnimation& e) {
        moveFrameTime(e, delta);
        moveFade(e, delta);
    });
    if (dropCovered_) dropCoveredEntries();
}

void CAnimationLine::advanceFrames(int32_t entry, float delta) {
    delta = finiteOr(delta, 0.0f);
    lastFrameDelta_ = delta;
    forEntries(entry, [&](CBlenderAnimation& e) { moveFrameTime(e, delta); });
}

void CAnimationLine::advanceBlend(int32_t entry, float delta) {
    delta = finiteOr(delta, 0.0f);
    lastBlendDelta_ = delta;
    forEntries(entry, [&](CBlenderAnimation& e) { moveFade(e, delta); });
    if (dropCovered_) dropCoveredEntries();
}

void CAnimationLine::setMaskAllEntries(uint32_t rootBone) {
    for (uint32_t slot = 0; slot < capacity_; ++slot) {
        if (rootBone == 0) {
            ring_[slot].setMaskAll(1);
        } else {
            ring_[slot].setMaskAll(0);
            ring_[slot].setMaskSubtree(1, rootBone);
        }
    }
}

void CAnimationLine::setSamplerRootBone(uint32_t bone) {
    for (uint32_t slot = 0; slot < capacity_; ++slot) ring_[slot].getSampler().setRootBone(bone);
}

uint32_t CAnimationLine::evaluate(CPose& pose) {
    if (!enabled_) return kOk;
    if (isEmpty()) {
        if (boneData_) pose.setFromBind(boneData_, 0, boneData_->getGroupBoneCount(0));
        return kEmpty;
    }
    return evaluateBones(pose, 0, boneCount_);
}

uint32_t CAnimationLine::evaluateRange(CPose& pose, uint32_t first, uint32_t end) {
    if (!enabled_) return kOk;
    if (isEmpty()) return kEmpty;
    if (end < first || first >= boneCount_) return kOutOfRange;
    return evaluateBones(pose, first, std::min(end, boneCount_));
}

vgMatrix44 CAnimationLine::getRootTransform() const {
    vgMatrix44 motion;
    motion.m[3][0] = rootTranslation_.x + rootStartTranslation_.x;
    motion.m[3][1] = rootTranslation_.y + rootStartTranslation_.y;
    motion.m[3][2] = rootTranslation_.z + rootStartTranslation_.z;
    const vgMatrix44 start = rotationMatrix(rootStartRotation_);
    motion = multiplyMatrix44(&motion, &start);
    const vgMatrix44 root = rotationMatrix(rootRotation_);
    return multiplyMatrix44(&root, &motion);
}

CBlenderAnimation* CAnimationLine::getSlot(uint32_t slot) {
    return slot < capacity_ ? &ring_[slot] : nullptr;
}

void CAnimationLine::setFrameSpeed(float speed) {
    frameSpeed_ = finiteOr(speed, 1.0f);
}

void CAnimationLine::setBlendSpeed(float speed) {
    blendSpeed_ = finiteOr(speed, 1.0f);
}

void CAnimationLine::setRootScale(float scale) {
    rootScale_ = finiteOr(scale, 1.0f);
}

void CAnimationLine::resetRootValues() {
    rootTranslation_ = kOrigin;
    rootStartTranslation_ = kOrigin;
    rootRotation_ = kIdentity;
    rootStartRotation_ = kIdentity;
}

void CAnimationLine::dropOldest() {
    releaseMirror(ring_[head_]);
    head_ = nextSlot(head_);
}

void CAnimationLine::dropCoveredEntries() {
    const uint32_t count = getEntryCount();
    for (uint32_t k = 1; k < count; ++k) {
        const CBlenderAnimation& entry = *getEntry(k);
        if (!entry.isAdditive() && blend_math::isFullWeight(entry.getWeight())) {
            for (uint32_t i = 0; i < k; ++i) dropOldest();
            return;
        }
    }
}

template <class Step>
void CAnimationLine::forEntries(int32_t entry, Step step) {
    const uint32_t count = getEntryCount();
    if (entry == kAllEntries) {
        for (uint32_t k = 0; k < count; ++k) step(*getEntry(k));
        return;
    }
    if (entry < 0) return;
    const auto k = static_cast<uint32_t>(entry);
    if (k < maxEntries_ && k < count) step(*getEntry(k));
}

void CAnimationLine::moveFrameTime(CBlenderAnimation& entry, float delta) const {
    CAnimationSampler& sampler = entry.getSampler();
    const float time = sampler.getTime() + frameSpeed_ * delta;
    // Past the float range the entry stands where it is.
    sampler.setFrameTime(std::isfinite(time) ? time : sampler.getTime());
}

void CAnimationLine::moveFade(CBlenderAnimation& entry, float delta) const {
    const float step = blendSpeed_ * delta;
    if (std::isfinite(step)) entry.getFade().advance(step);
}

void CAnimationLine::forgetKeptSamples() {
    samples_.clear();
    keptReference_.valid = false;
    keptRoot_.valid = false;
}

void CAnimationLine::takeRootReference(CBlenderAnimation& entry, float time, float u) {
    CAnimationSampler& sampler = entry.getSampler();
    sampler.setFrameTime(time);
    KeptRootReference key;
    key.valid = sampler.getSampleKey(&key.key);
    key.uBits = std::bit_cast<uint32_t>(u);
    key.rootTrack = rootTrack_;
    key.rootBone = sampler.getRootBone();
    key.rootScaleBits = std::bit_cast<uint32_t>(rootScale_);
    KeptRootReference& kept = keptReference_;
    if (key.valid && kept.valid && kept.key == key.key && kept.uBits == key.uBits &&
        kept.rootTrack == key.rootTrack && kept.rootBone == key.rootBone &&
        kept.rootScaleBits == key.rootScaleBits) {
        rootStartTranslation_ = kept.translation;
        rootStartRotation_ = kept.rotation;
        return;
    }
    // A root track the animation does not have leaves the reference at the origin. The root's key
    // frames are the ones the root motion reads when they start alike.
    CAnimationSampler::KeptFrames* frames =
        samples_.beginFrames(sampler) ? samples_.getFrames(rootTrack_) : nullptr;
    if (frames) {
        sampler.sampleTranslationAndRotation(&rootStartTranslation_, &rootStartRotation_, rootTrack_, *frames,
                                             samples_.getFramePass());
    } else {
        sampler.sampleTranslation(&rootStartTranslation_, rootTrack_);
        sampler.sampleRotation(&rootStartRotation_, rootTrack_);
    }
    if (u < 0.0f) {
        // Before its first frame the root moves in from the origin.
        scaleBy(rootStartTranslation_, u + 1.0f);
        rootStartRotation_ = CAnimationSampler::slerp(kIdentity, rootStartRotation_, u + 1.0f);
    }
    scaleBy(rootStartTranslation_, -1.0f);
    rootStartRotation_ = blend_math::conjugate(rootStartRotation_);
    scaleBy(rootStartTranslation_, bindScaleOf(boneData_, sampler.getRootBone()));
    scaleBy(rootStartTranslation_, rootScale_);
    key.translation = rootStartTranslation_;
    key.rotation = rootStartRotation_;
    kept = key;
}

void CAnimationLine::sampleRoot(const CBlenderAnimation& newest) {
    const CAnimationSampler& sampler = newest.getSampler();
    KeptRootSample key;
    key.valid = sampler.getSampleKey(&key.key);
    key.rootTrack = rootTrack_;
    if (key.valid && keptRoot_.valid && keptRoot_.key == key.key && keptRoot_.rootTrack == key.rootTrack) {
        rootTranslation_ = keptRoot_.translation;
        rootRotation_ = keptRoot_.rotation;
        return;
    }
    // A root track without translation, or none at all, stands at the origin.
    vgVector translation = kOrigin;
    vgQuaternion rotation = kIdentity;
    vgVector scale{1.0f, 1.0f, 1.0f, 1.0f};
    // The root's key frames are the ones the pose reads for the root bone when they start alike.
    CAnimationSampler::KeptFrames* frames =
        newest.samplesOwnTracks() && samples_.beginFrames(sampler) ? samples_.getFrames(rootTrack_) : nullptr;
    if (frames) {
        sampler.sampleTransform(rootTrack_, &translation, &rotation, &scale, *frames,
                                samples_.getFramePass());
    } else {
        sampler.sampleTransform(rootTrack_, &translation, &rotation, &scale);
    }
    const float time = sampler.getTime();
    if (time + 1.0f < 1.0f) {
        scaleBy(translation, time + 1.0f);
        rotation = CAnimationSampler::slerp(kIdentity, rotation, time + 1.0f);
    }
    if (rootTrack_ < boneCount_) scaleBy(translation, bindScaleOf(boneData_, rootTrack_));
    rootTranslation_ = translation;
    rootRotation_ = rotation;
    key.translation = translation;
    key.rotation = rotation;
    keptRoot_ = key;
}

void CAnimationLine::applyRootScale(CPose& pose) {
    PoseEntry& root = pose.getEntries()[rootTrack_];
    scaleBy(root.translation, rootScale_);
    scaleBy(root.scale, rootScale_);
    scaleBy(rootTranslation_, rootScale_);
}

uint32_t CAnimationLine::evaluateBones(CPose& pose, uint32_t first, uint32_t end) {
    if (!pose.getEntries()) return kNotSetUp;
    if (pose.getCount() < boneCount_) return kPoseTooSmall;
    const uint32_t count = getEntryCount();
    for (uint32_t k = 0; k + 1 < count; ++k) {
        getEntry(k + 1)->getPose().applyAnimation(*getEntry(k), boneData_, first, end);
    }
    const CBlenderAnimation& newest = *getEntry(count - 1);
    const bool rootInRange = rootTrack_ >= first && rootTrack_ < end;
    if (rootInRange) sampleRoot(newest);
    // A track without a bone of the model is normal for a shared animation: not a failure of the line.
    pose.applyAnimation(newest, boneData_, first, end, &samples_);
    if (rootInRange) applyRootScale(pose);
    return kOk;
}

}  // namespace kvAnimation
