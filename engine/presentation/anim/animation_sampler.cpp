/*
 * Samples an animation's translation, rotation, scale and extra value at a time that falls between
 * two stored frames. A block is bound by attach or takeAttachment; setFrameTime then picks the two
 * key frames against that block's frame count, so it has to run again after a different block is
 * bound. The sample functions decode the key frames, blend them by how far the time lies past the
 * first, and replace a blend that is not finite. The variants taking KeptFrames do the same but
 * reuse decoded frames stored by the caller. Beside this, the sampler keeps a map from tracks to
 * bones, with a resolved mark and a short list derived from it that must be dropped whenever the
 * map or block changes.
 */
#include "presentation/anim/animation_sampler.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"

namespace kvAnimation {
namespace {

using namespace animstatus;

// Pins the threshold to the exact float 1 - 2^-23. Only dot products above it take the linear path
// in slerpQuaternion, so the sine path never divides by 0: at d = 1 - 2^-23, d * d rounds to 1 -
// 2^-22 and s is 2^-11.
static_assert(std::bit_cast<uint32_t>(CAnimationSampler::kLinearDot) == 0x3F7FFFFEu);

constexpr vgVector kUnitScale{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vgVector kOrigin{0.0f, 0.0f, 0.0f, 1.0f};
constexpr vgQuaternion kIdentity{};

template <class T>
bool isFinite(const T& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) &&
           std::isfinite(value.w);
}

bool isFinite3(const vgVector& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

// Both ends are weighted even at t 0, and 0 times an infinity is not a number, so a bad value in b
// spoils the result whatever the weight. Callers test the result for that. w is set to 1, not
// blended.
vgVector lerp(const vgVector& a, const vgVector& b, float t) {
    const float u = 1.0f - t;
    return {u * a.x + t * b.x, u * a.y + t * b.y, u * a.z + t * b.z, 1.0f};
}

// Every lane finite (neither infinite nor a NaN): its exponent bits are not all ones.
inline bool allFinite(const lanes::Row& v) {
    // With the sign bit cleared, the integer order of the bits follows the magnitude: 1.0 is
    // 0x3F800000 and passes, an infinity equals the limit and fails, and a NaN lies above it and
    // fails.
    constexpr lanes::Bits kMagnitude = {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF};
    constexpr lanes::Bits kInfinity = {0x7F800000, 0x7F800000, 0x7F800000, 0x7F800000};
    const lanes::Bits finite = (reinterpret_cast<lanes::Bits>(v) & kMagnitude) < kInfinity;
#if defined(__SSE__)
    // A true comparison sets every bit of its lane, so the four collected sign bits are 0xF only
    // when all lanes passed.
    return _mm_movemask_ps(reinterpret_cast<lanes::Row>(finite)) == 0xF;
#else
    return finite[0] && finite[1] && finite[2] && finite[3];
#endif
}

// The caller's value as a point (w = 1), or fallback when it is not finite either.
vgVector pointOr(const vgVector& value, const vgVector& fallback) {
    return isFinite3(value) ? vgVector{value.x, value.y, value.z, 1.0f} : fallback;
}

// CAnimationSampler::slerp, inline into the interpolation: the linear blend in lanes, each lane as
// the scalar form; the sign flip of b is exact.
[[gnu::always_inline]] inline vgQuaternion slerpQuaternion(const vgQuaternion& a, const vgQuaternion& b,
                                                           float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    vgQuaternion c = b;
    // A quaternion and its negation are the same rotation; flipping b on a negative dot product
    // takes the shorter way round. It also leaves d at 0 or above, so the angle is at most a
    // quarter turn, where asin has a single answer.
    if (d < 0.0f) {
        c = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    const float u = 1.0f - t;
    if (d > CAnimationSampler::kLinearDot) {
        const lanes::Row blended =
            lanes::Row{u, u, u, u} * lanes::load(&a.x) + lanes::Row{t, t, t, t} * lanes::load(&c.x);
        vgQuaternion out;
        lanes::store(&out.x, blended);
        return out;
    }
    // d is the cosine of the angle between the inputs and s its sine. For d = 0 and t = 0.5, s is
    // 1, the angle is pi/2 and both factors are sin(pi/4), about 0.707. An input that is not a
    // number fails both comparisons above and comes out of here as NaN, which the sampling
    // functions turn into the identity.
    const float s = std::sqrt(1.0f - d * d);
    const float angle = std::asin(s);
    const float ka = std::sin(u * angle) / s;
    const float kc = std::sin(t * angle) / s;
    return {a.x * ka + c.x * kc, a.y * ka + c.y * kc, a.z * ka + c.z * kc, a.w * ka + c.w * kc};
}

// The entries are uninitialised: the caller fills or copies all of them before the map is put to
// use.
uint32_t* allocateMap(uint32_t count) {
    return static_cast<uint32_t*>(allocate(std::size_t{count} * sizeof(uint32_t), kAllocationAlignment));
}

}  // namespace

// Since this is noexcept, a null from allocate makes the new expression give null without running
// a constructor, so the caller has to test the result.
void* CAnimationSampler::operator new(std::size_t size) noexcept {
    return allocate(size, kAllocationAlignment);
}
void* CAnimationSampler::operator new[](std::size_t size) noexcept {
    return allocate(size, kAllocationAlignment);
}
void CAnimationSampler::operator delete(void* pointer) noexcept {
    // Memory from allocate goes back through the library's own free, hence the qualified name, not
    // the C function.
    kvAnimation::free(pointer);
}
void CAnimationSampler::operator delete[](void* pointer) noexcept {
    kvAnimation::free(pointer);
}

CAnimationSampler::~CAnimationSampler() {
    mapLength_ = 0;
    kvAnimation::free(map_);
}

uint32_t CAnimationSampler::copyFrom(const CAnimationSampler& other) {
    if (&other == this) return kOk;
    // The new map is allocated and filled before any member changes, so running out of memory can
    // return with nothing to undo.
    uint32_t* map = nullptr;
    if (other.mapLength_ > 0) {
        map = allocateMap(other.mapLength_);
        if (!map) return kOutOfMemory;
        std::memcpy(map, other.map_, std::size_t{other.mapLength_} * sizeof(uint32_t));
    }
    kvAnimation::free(map_);
    map_ = map;
    mapLength_ = other.mapLength_;
    mapBoundEnd_ = other.mapBoundEnd_;
    mapResolvedFor_ = other.mapResolvedFor_;
    // The low track list is not copied; it is built again from the copied map when next asked for.
    lowTracksBuilt_ = false;
    animation_ = other.animation_;
    // data_ must point at this object's own animation_. Copying other's pointer would tie this
    // sampler to other's lifetime and to its later attachments.
    data_ = other.data_ ? &animation_ : nullptr;
    contentId_ = other.contentId_;
    attachedSize_ = other.attachedSize_;
    rootBone_ = other.rootBone_;
    time_ = other.time_;
    keyA_ = other.keyA_;
    keyB_ = other.keyB_;
    return kOk;
}

uint32_t CAnimationSampler::setMapLength(uint32_t count) {
    uint32_t* map = nullptr;
    if (count > 0) {
        // The new map first, so that a failure keeps the old one.
        map = allocateMap(count);
        if (!map) return kOutOfMemory;
        std::fill_n(map, count, kNoBone);
    }
    kvAnimation::free(map_);
    map_ = map;
    mapLength_ = count;
    // Every entry has just been set to kNoBone, so nothing is bound and attach has nothing to
    // clear.
    mapBoundEnd_ = 0;
    mapResolvedFor_ = nullptr;
    lowTracksBuilt_ = false;
    return kOk;
}

uint32_t CAnimationSampler::setMapEntry(uint32_t track, uint32_t bone) {
    if (track >= mapLength_) return kTrackOutOfRange;
    map_[track] = bone;
    // The bound end only grows here. Binding track 5 raises it to 6, and setting track 5 back to
    // kNoBone leaves it at 6, which still holds as an upper limit: entries from there on are
    // unbound.
    if (bone != kNoBone) mapBoundEnd_ = std::max(mapBoundEnd_, track + 1);
    // Any write clears the mark, even one that stores the same bone, so the owner calls
    // setMapResolved after its last entry.
    mapResolvedFor_ = nullptr;
    lowTracksBuilt_ = false;
    return kOk;
}

uint32_t CAnimationSampler::attach(void* block, std::size_t size, bool keepTrackEntries, uint64_t contentId) {
    // An id of 0 never matches, so a block without an id is read again on every attach.
    const bool same = contentId != 0 && data_ && contentId == contentId_ && size == attachedSize_ &&
                      animation_.getData() == static_cast<const uint8_t*>(block);
    if (!same) {
        // Dropped before the attempt, because the track count the list was built from no longer
        // holds whether the attach succeeds or fails.
        lowTracksBuilt_ = false;
        const uint32_t status = animation_.attach(block, size);
        if (failed(status)) {
            // Clearing the id as well stops a later attach of the same block from being taken as
            // already done. The map entries stay, but no longer count as resolved.
            data_ = nullptr;
            contentId_ = 0;
            mapResolvedFor_ = nullptr;
            return status;
        }
        contentId_ = contentId;
        attachedSize_ = size;
    }
    data_ = &animation_;
    // The mark survives only for the same block with its entries kept; in that case the owner need
    // not bind the tracks again.
    if (!same || !keepTrackEntries) mapResolvedFor_ = nullptr;
    // With 30 tracks, a map of 50 and a bound end of 40, keeping entries gives 30, so entries 30
    // to 39 are cleared below and the bound end becomes 30. Without keeping, entries 0 to 39 are
    // cleared.
    const uint32_t kept = keepTrackEntries ? std::min(animation_.getTrackCount(), mapLength_) : 0;
    // Past mapBoundEnd_ every entry is kNoBone already.
    if (kept < mapBoundEnd_) {
        lowTracksBuilt_ = false;
        std::fill(map_ + kept, map_ + mapBoundEnd_, kNoBone);
        mapBoundEnd_ = kept;
    }
    return kOk;
}

bool CAnimationSampler::takeAttachment(const CAnimationSampler& other, const void* block, std::size_t size,
                                       uint64_t contentId, const void* boneData) {
    // Equal map lengths let the entries be copied over the existing map, so nothing is allocated
    // and no step after this test can fail. This sampler need not have anything attached
    // beforehand.
    if (&other == this || contentId == 0 || !other.data_ || other.contentId_ != contentId ||
        other.attachedSize_ != size || other.animation_.getData() != static_cast<const uint8_t*>(block) ||
        !other.isMapResolvedFor(boneData) || other.mapLength_ != mapLength_)
        return false;
    animation_ = other.animation_;
    data_ = &animation_;
    contentId_ = contentId;
    attachedSize_ = size;
    // With length 0 the maps may be null, and memcpy does not accept null pointers even for 0
    // bytes.
    if (mapLength_ > 0) std::memcpy(map_, other.map_, std::size_t{mapLength_} * sizeof(uint32_t));
    mapBoundEnd_ = other.mapBoundEnd_;
    mapResolvedFor_ = other.mapResolvedFor_;
    lowTracksBuilt_ = false;
    return true;
}

const CAnimationSampler::LowTracks* CAnimationSampler::getLowTracks() const {
    // The list is built on the first call after a change and stored in mutable members, so this
    // const method does write to the sampler. Threads sharing one sampler must arrange that
    // themselves.
    if (!lowTracksBuilt_) {
        LowTracks low;
        bool fit = true;
        const uint32_t trackCount = getTrackCount();
        for (uint32_t track = 0; track < trackCount; ++track) {
            // getMapEntry gives kNoBone past the map, so tracks beyond a short map count as
            // unbound.
            const uint32_t bone = getMapEntry(track);
            if (bone == kNoBone) {
                low.anyUnbound = true;
            } else if (bone < kLowBones) {
                // Several tracks may name the same bone, so there can be more low tracks than low
                // bones. The ninth one ends the walk; the partly filled list is never handed out,
                // and the negative answer is kept too, so later calls do not walk the tracks
                // again.
                if (low.count == kMaxLowTracks) {
                    fit = false;
                    break;
                }
                low.track[low.count++] = track;
            }
        }
        lowTracks_ = low;
        lowTracksFit_ = fit;
        lowTracksBuilt_ = true;
    }
    return lowTracksFit_ ? &lowTracks_ : nullptr;
}

void CAnimationSampler::setFrameTime(float time) {
    time_ = time;
    const uint32_t frameCount = getFrameCount();
    // Returns before frameCount - 1 can wrap around to a huge last frame.
    if (frameCount == 0) {
        keyA_ = keyB_ = 0;
        return;
    }
    const float last = static_cast<float>(frameCount - 1);
    const auto frameAt = [last](float at) {
        // Written so that a time that is not a number gives frame 0.
        if (!(at > 0.0f)) return 0u;
        // The limit is applied before the conversion, since converting a float too large for the
        // integer type is undefined.
        return static_cast<uint32_t>(std::min(at, last));
    };
    // With 10 frames, time 3.25 gives keys 3 and 4, 9.5 gives 9 and 9, and -0.5 gives 0 and 0.
    // time_ itself stays unclamped; weightAt limits the weight instead.
    keyA_ = frameAt(time);
    keyB_ = frameAt(time + 1.0f);
}

float CAnimationSampler::weightAt(float time, uint32_t keyA) {
    const float t = time - static_cast<float>(keyA);
    // Negated so that NaN is caught together with 0 and negative values. Time 3.25 with key 3
    // gives 0.25; time 20 held at key 9 gives 11, cut to 1 on return.
    if (!(t > 0.0f)) return 0.0f;
    return std::min(t, 1.0f);
}

vgQuaternion CAnimationSampler::slerp(const vgQuaternion& a, const vgQuaternion& b, float t) {
    return slerpQuaternion(a, b, t);
}

// Inline into each sampling path: its ten operands would otherwise pass through memory.
[[gnu::always_inline]] inline void
CAnimationSampler::interpolate(float t, const vgVector& translationA, const vgVector& translationB,
                               const vgQuaternion& rotationA, const vgQuaternion& rotationB,
                               const vgVector& scaleA, const vgVector& scaleB, vgVector* outTranslation,
                               vgQuaternion* outRotation, vgVector* outScale) const {
    // In lanes, each lane as the scalar form computes it: (1 - t)·a + t·b, w 1.
    using lanes::Row;
    // outScale is both input and output: the caller's scale multiplies the animated one and is
    // also the fallback, so it is saved first. Keys of 1 and 3 at t 0.5 blend to 2, and a bind
    // scale of 0.5 makes that 1.
    const vgVector bindScale = *outScale;
    // On a key frame the second key takes no part (and was not decoded).
    const bool onKey = !(t > 0.0f);
    Row moved, scaled;
    vgQuaternion turned;
    if (onKey) {
        moved = lanes::withLast(lanes::load(&translationA.x), 1.0f);
        turned = rotationA;
        scaled = lanes::load(&scaleA.x);
    } else {
        const float u = 1.0f - t;
        const Row us = {u, u, u, u}, ts = {t, t, t, t};
        moved = lanes::withLast(us * lanes::load(&translationA.x) + ts * lanes::load(&translationB.x), 1.0f);
        turned = slerpQuaternion(rotationA, rotationB, t);
        scaled = lanes::withLast(us * lanes::load(&scaleA.x) + ts * lanes::load(&scaleB.x), 1.0f);
    }
    // w times 1: the same w when it is finite, and a w that is not finite is not kept below.
    scaled *= lanes::withLast(lanes::load(&bindScale.x), 1.0f);
    // Each output falls back on its own: the caller's bind value, or the identity rotation.
    if (allFinite(moved)) {
        lanes::store(&outTranslation->x, moved);
    } else {
        *outTranslation = pointOr(*outTranslation, kOrigin);
    }
    *outRotation = allFinite(lanes::load(&turned.x)) ? turned : kIdentity;
    if (allFinite(scaled)) {
        lanes::store(&outScale->x, scaled);
    } else {
        *outScale = pointOr(bindScale, kUnitScale);
    }
}

uint32_t CAnimationSampler::sampleTransform(uint32_t track, vgVector* translation, vgQuaternion* rotation,
                                            vgVector* scale) const {
    if (!data_) return kNoData;
    if (track >= animation_.getTrackCount()) return kTrackOutOfRange;
    if (!translation || !rotation || !scale) return kNullArgument;
    // Both ends start from the caller's translation, so a track without one blends that value with
    // itself.
    vgVector translations[2] = {*translation, *translation};
    vgQuaternion rotations[2];
    // The scales start from 1, not from the caller's scale, because interpolate multiplies by the
    // caller's scale at the end; starting from it would apply it twice.
    vgVector scales[2] = {kUnitScale, kUnitScale};
    // A key frame out of range decodes nothing: that frame keeps the starting values.
    animation_.getTransform(keyA_, track, &translations[0], &rotations[0], &scales[0]);
    const float t = weightAt(time_, keyA_);
    if (t > 0.0f) animation_.getTransform(keyB_, track, &translations[1], &rotations[1], &scales[1]);
    interpolate(t, translations[0], translations[1], rotations[0], rotations[1], scales[0], scales[1],
                translation, rotation, scale);
    return kOk;
}

// Inlined into its one caller: the lookup costs less than a call.
[[gnu::always_inline]] inline const CAnimationSampler::KeptFrames::Frame& CAnimationSampler::readKey(
    uint32_t key, uint32_t track, const vgVector& start, KeptFrames& kept, uint64_t pass) const {
    // The start is compared by its bits, as a decoded frame may contain parts of it. Thus 0 and -0
    // count as different, and a NaN matches itself.
    uint32_t startBits[4];
    std::memcpy(startBits, &start, sizeof startBits);
    // Neither the track nor the block is part of the test, so within one pass a KeptFrames may
    // serve only a single track of one block. The pass given must not be 0, which marks a slot
    // with nothing current.
    for (uint32_t i = 0; i < 2; ++i) {
        const KeptFrames::Frame& frame = kept.frames[i];
        if (frame.frame == key && frame.pass == pass &&
            std::memcmp(frame.startBits, startBits, sizeof startBits) == 0) {
            kept.lastUsed = i;
            return frame;
        }
    }
    // Decoded in place from the starting values of a plain sample.
    const uint32_t i = 1 - kept.lastUsed;
    // Going from keys 3 and 4 to keys 4 and 5, the lookup of 4 marks its slot as last read, so 5
    // replaces 3 and only one frame is decoded.
    KeptFrames::Frame& frame = kept.frames[i];
    frame.translation = start;
    frame.rotation = vgQuaternion{};
    frame.scale = kUnitScale;
    // A key frame out of range decodes nothing (the starting values stand) and is not kept.
    const bool decoded =
        animation_.getTransform(key, track, &frame.translation, &frame.rotation, &frame.scale) == kOk;
    // After a failed decode the slot still serves this call with the starting values, but pass 0
    // makes the next lookup decode again.
    frame.pass = decoded ? pass : 0;
    frame.frame = key;
    std::memcpy(frame.startBits, startBits, sizeof startBits);
    kept.lastUsed = i;
    return frame;
}

// Each key frame from the same starting values; key B is read by a second lookup, which never takes
// the slot key A was just read from.
[[gnu::always_inline]] inline void CAnimationSampler::sampleKept(uint32_t track, vgVector* translation,
                                                                 vgQuaternion* rotation, vgVector* scale,
                                                                 KeptFrames& kept, uint64_t pass) const {
    const KeptFrames::Frame& a = readKey(keyA_, track, *translation, kept, pass);
    const float t = weightAt(time_, keyA_);
    // translation still holds the start for both reads, because only interpolate writes the
    // outputs. On a key frame b is just a second name for a, and the other slot is left alone.
    const KeptFrames::Frame& b = t > 0.0f ? readKey(keyB_, track, *translation, kept, pass) : a;
    interpolate(t, a.translation, b.translation, a.rotation, b.rotation, a.scale, b.scale, translation,
                rotation, scale);
}

uint32_t CAnimationSampler::sampleTransform(uint32_t track, vgVector* translation, vgQuaternion* rotation,
                                            vgVector* scale, KeptFrames& kept, uint64_t pass) const {
    if (!data_) return kNoData;
    if (track >= animation_.getTrackCount()) return kTrackOutOfRange;
    if (!translation || !rotation || !scale) return kNullArgument;
    // As sampleTransform above, through the kept key frames.
    sampleKept(track, translation, rotation, scale, kept, pass);
    return kOk;
}

void CAnimationSampler::sampleBound(uint32_t track, const BoneBindValues& bind, vgVector* translation,
                                    vgQuaternion* rotation, vgVector* scale, KeptFrames& kept,
                                    uint64_t pass) const {
    *translation = {bind.translation[0], bind.translation[1], bind.translation[2], 1.0f};
    *scale = {bind.scale[0], bind.scale[1], bind.scale[2], 1.0f};
    sampleKept(track, translation, rotation, scale, kept, pass);
    // The bind scale has to be applied after sampling: a decoded translation replaces the start,
    // so scaling the start beforehand would miss it. An animated x of 3 under a bind scale of 2
    // becomes 6; w stays 1.
    translation->x *= bind.scale[0];
    translation->y *= bind.scale[1];
    translation->z *= bind.scale[2];
}

uint32_t CAnimationSampler::sampleTrack(vgVector* translation, vgQuaternion* rotation, vgVector* scale,
                                        const uint8_t* header, uint32_t keyA, const uint8_t* frameDataA,
                                        uint32_t keyB, const uint8_t* frameDataB, float time,
                                        uint32_t track) const {
    if (!data_) return kNoData;
    if (!translation || !rotation || !scale) return kNullArgument;
    vgVector translations[2] = {*translation, *translation};
    vgQuaternion rotations[2];
    vgVector scales[2] = {kUnitScale, kUnitScale};
    // Unlike sampleTransform, a frame that cannot be read ends the call with its status. The
    // outputs are written only by interpolate at the end, so they are still untouched then.
    if (const uint32_t status = animation_.readFrameTransform(&translations[0], &rotations[0], &scales[0],
                                                              keyA, track, header, frameDataA);
        status != kOk) {
        return status;
    }
    // Uses the time and key passed in; the sampler's own time and key frames play no part in this
    // function.
    const float t = weightAt(time, keyA);
    if (t > 0.0f) {
        if (const uint32_t status = animation_.readFrameTransform(&translations[1], &rotations[1], &scales[1],
                                                                  keyB, track, header, frameDataB);
            status != kOk) {
            return status;
        }
    }
    interpolate(t, translations[0], translations[1], rotations[0], rotations[1], scales[0], scales[1],
                translation, rotation, scale);
    return kOk;
}

uint32_t CAnimationSampler::sampleTranslation(vgVector* translation, uint32_t track) const {
    if (!data_) return kNoData;
    if (track >= animation_.getTrackCount()) return kTrackOutOfRange;
    if (!translation) return kNullArgument;
    vgVector translations[2] = {*translation, *translation};
    animation_.getTranslation(keyA_, track, &translations[0]);
    animation_.getTranslation(keyB_, track, &translations[1]);
    // x values of 2 and 6 at weight 0.25 give 0.75 * 2 + 0.25 * 6 = 3. No bind scale is applied
    // here, unlike in sampleBound.
    const vgVector moved = lerp(translations[0], translations[1], weightAt(time_, keyA_));
    *translation = isFinite(moved) ? moved : pointOr(*translation, kOrigin);
    return kOk;
}

uint32_t CAnimationSampler::sampleRotation(vgQuaternion* rotation, uint32_t track) const {
    if (!data_) return kNoData;
    if (track >= animation_.getTrackCount()) return kTrackOutOfRange;
    if (!rotation) return kNullArgument;
    // The rotation passed in is output only: both ends start from the identity, so its old value
    // never enters the result.
    vgQuaternion rotations[2];
    animation_.getRotation(keyA_, track, &rotations[0]);
    animation_.getRotation(keyB_, track, &rotations[1]);
    const vgQuaternion turned = slerp(rotations[0], rotations[1], weightAt(time_, keyA_));
    *rotation = isFinite(turned) ? turned : kIdentity;
    return kOk;
}

uint32_t CAnimationSampler::sampleTranslationAndRotation(vgVector* translation, vgQuaternion* rotation,
                                                         uint32_t track, KeptFrames& kept,
                                                         uint64_t pass) const {
    if (!data_) return kNoData;
    if (track >= animation_.getTrackCount()) return kTrackOutOfRange;
    if (!translation || !rotation) return kNullArgument;
    // A kept frame holds what getTranslation gives from the same start and getRotation from the
    // identity: the same parts decoded the same way, and none where the frame is out of range. Both
    // keys take part whatever the weight, as in the two calls.
    const KeptFrames::Frame& a = readKey(keyA_, track, *translation, kept, pass);
    // translation must not be written before this read: it is the start of both lookups, and a
    // changed start would miss the kept frame and decode key B from a different value.
    const KeptFrames::Frame& b = readKey(keyB_, track, *translation, kept, pass);
    const float t = weightAt(time_, keyA_);
    const vgVector moved = lerp(a.translation, b.translation, t);
    const vgQuaternion turned = slerpQuaternion(a.rotation, b.rotation, t);
    *translation = isFinite(moved) ? moved : pointOr(*translation, kOrigin);
    *rotation = isFinite(turned) ? turned : kIdentity;
    return kOk;
}

uint32_t CAnimationSampler::sampleExtra(vgVector* out, uint32_t track) const {
    if (!data_) return kNoData;
    if (track >= animation_.getTrackCount()) return kTrackOutOfRange;
    if (!out) return kNullArgument;
    // The caller's value takes no part here. If just one of the two frames has an extra, the
    // result blends between it and kNoExtraValue.
    vgVector extras[2] = {CAnimationDataVer::kNoExtraValue, CAnimationDataVer::kNoExtraValue};
    animation_.getExtra(keyA_, track, &extras[0]);
    animation_.getExtra(keyB_, track, &extras[1]);
    const vgVector value = lerp(extras[0], extras[1], weightAt(time_, keyA_));
    *out = isFinite(value) ? value : CAnimationDataVer::kNoExtraValue;
    return kOk;
}

}  // namespace kvAnimation
