/*
 * Simulates bones that trail behind the skeleton as points joined to their parents, and writes the
 * resulting matrices. load checks a block of records, builds the swing bones, links and chains in
 * fresh arrays and swaps them in. step then runs whole passes in a fixed order: compute the
 * animated bones, integrate the points, constrain them, store the link points, and blend simulated
 * with animated local matrices. Each pass reads what the one before left behind, so they cannot be
 * merged into one loop per bone. Entry i of the swing array belongs to bone firstSwingBone_ + i.
 */
#include "presentation/anim/swing_bone_set.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "presentation/anim/anim_status.h"
#include "presentation/anim/block_words.h"
#include "presentation/anim/bone_collision_shape.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_math.h"
#include "presentation/anim/pose_output.h"

namespace kvAnimation {
namespace {

using namespace anim_status;
using block_words::byteSwapped;
using namespace pose_math;

constexpr uint32_t kReversedMagic = 0x20425753;
constexpr uint32_t kRecordWords = 27;
// Record fields.
constexpr std::size_t kBoneId = 0;
constexpr std::size_t kForce = 4;
constexpr std::size_t kForceKinds = 8;
constexpr std::size_t kForceScales = 16;
constexpr std::size_t kWindSwitch = 24;
constexpr std::size_t kWindScale = 28;
constexpr std::size_t kRetention = 32;
constexpr std::size_t kAngles = 36;
constexpr std::size_t kShapeIds = 52;
constexpr std::size_t kLinkIds = 68;
constexpr std::size_t kStretch = 84;
constexpr std::size_t kLength = 100;
constexpr std::size_t kRadius = 104;
// Fields that load tests for NaN and infinity. The other twelve words of a record are ids, force
// kinds and the wind switch, which are read as integers.
constexpr std::size_t kFloatFields[] = {kForce,        kForceScales, kForceScales + 4, kWindScale,
                                        kRetention,    kAngles,      kAngles + 4,      kAngles + 8,
                                        kAngles + 12,  kStretch,     kStretch + 4,     kStretch + 8,
                                        kStretch + 12, kLength,      kRadius};
constexpr uint32_t kWindOff = 1;

// One step below the float nearest to pi. atan2 can therefore return a yaw slightly past a limit
// of 180 degrees, which the clamp in constrain then pulls back.
const float kPi = std::bit_cast<float>(0x40490FDAu);
// Above this cosine the blend of two rotations is linear (the float 0x3F7FFFFF).
const float kLinearBlendDot = std::bit_cast<float>(0x3F7FFFFFu);
const vgVector kZero{0.0f, 0.0f, 0.0f, 1.0f};
// Above pi/4 and pi/2 by more than any rounding of atan2.
constexpr float kQuarterTurnBound = 0.8f;
constexpr float kHalfTurnBound = 1.6f;
// Above atan(5) (1.3734) and pi - atan(1/4) (2.8966) by more than any rounding of atan2 and of the
// tests that bound the angles there.
constexpr float kSteepPitchBound = 1.38f;
constexpr float kBackYawBound = 2.92f;

float loadFloat(const uint8_t* p) {
    return std::bit_cast<float>(block_words::load(p));
}

// Null means either a count of 0 or a failed allocation, so the caller must look at the count to
// tell them apart. clear frees these blocks without running destructors, so T must not need one.
template <class T>
T* allocateArray(uint32_t count) {
    if (count == 0) return nullptr;
    void* block = allocate(std::size_t{count} * sizeof(T), kAllocationAlignment);
    if (!block) return nullptr;
    auto* items = static_cast<T*>(block);
    for (uint32_t i = 0; i < count; ++i) new (&items[i]) T();
    return items;
}

// Moves the filled entries to the front, in order; returns how many there are.
template <class T>
uint32_t closeGaps(T (&items)[CSwingBone::kSlots], bool (*filled)(const T&)) {
    // count never passes i, so an entry is written to a place already read. Bones {-1, 7, -1, 9}
    // become {7, 9, -1, -1} and 2 is returned.
    uint32_t count = 0;
    for (uint32_t i = 0; i < CSwingBone::kSlots; ++i) {
        if (filled(items[i])) items[count++] = items[i];
    }
    for (uint32_t i = count; i < CSwingBone::kSlots; ++i) items[i] = T{};
    return count;
}

// Takes degrees and returns radians: 90 gives about 1.5708.
float degrees(float value) {
    return value * kPi / 180.0f;
}

// Four float lanes. Each lane below takes the operations of the scalar Hamilton product in the same
// order, a - b as a + (-b): the results are the same to the bit (NaN signs aside).
using Lanes = float __attribute__((vector_size(16)));
using LaneBits = int32_t __attribute__((vector_size(16)));

// v with the sign of the lanes flagged in signs flipped.
Lanes flipped(Lanes v, LaneBits signs) {
    return reinterpret_cast<Lanes>(reinterpret_cast<LaneBits>(v) ^ signs);
}
constexpr int32_t kSign = INT32_MIN;

// The inverses of the parents a step does not move, made once per step.
struct ParentInverses {
    static constexpr uint32_t kCapacity = 4;
    uint32_t count = 0;
    uint32_t parents[kCapacity];
    // Filled as they are made, not set up first.
    union Slots {
        // The empty constructor leaves the matrices unset, so an entry at or past count must not
        // be read.
        Slots() {}
        vgMatrix44 matrices[kCapacity];
    } slots;
};

// The factors of a ⊗ b (x, y, z, w) that come from b, in the order of their terms:
// x = aw bx + ax bw + ay bz - az by, y = aw by - ax bz + ay bw + az bx,
// z = aw bz + ax by - ay bx + az bw, w = aw bw - ax bx - ay by - az bz.
struct ProductFactors {
    Lanes b1, b2, b3, b4;
};
ProductFactors productFactors(Lanes b) {
    return {b, flipped(lanes::permute<3, 2, 1, 0>(b), LaneBits{0, kSign, 0, kSign}),
            flipped(lanes::permute<2, 3, 0, 1>(b), LaneBits{0, 0, kSign, kSign}),
            flipped(lanes::permute<1, 0, 3, 2>(b), LaneBits{kSign, 0, 0, kSign})};
}
Lanes product(Lanes a, const ProductFactors& b) {
    return lanes::permute<3, 3, 3, 3>(a) * b.b1 + lanes::permute<0, 0, 0, 0>(a) * b.b2 +
           lanes::permute<1, 1, 1, 1>(a) * b.b3 + lanes::permute<2, 2, 2, 2>(a) * b.b4;
}

// Vectors of the swing step in lanes: every lane takes the scalar form's operation (pose_math), dots
// sum x, y, z left to right, and the last lane is never read, so the results are the same to the bit.
using lanes::Row;

Row lanesOf(const vgVector& v) {
    return lanes::load(&v.x);
}
// Lane arithmetic leaves a meaningless fourth lane, such as 2 after adding two points, so w is put
// back to 1 here.
vgVector stored(const Row& r) {
    vgVector v;
    lanes::store(&v.x, r);
    v.w = 1.0f;
    return v;
}
Row splat(float s) {
    return Row{s, s, s, s};
}
Row rowOf(const vgMatrix44& m, int i) {
    return lanes::load(m.m[i]);
}
float dot3(const Row& a, const Row& b) {
    return lanes::sum3(a * b);
}
float length3(const Row& v) {
    return std::sqrt(dot3(v, v));
}
// Unit vector along v, or fallback when the length is at most kEpsilon, infinite or NaN. (3, 0, 4)
// has length 5 and gives (0.6, 0, 0.8).
Row normalizedOr(const Row& v, const Row& fallback) {
    const float l = length3(v);
    // l is a square root: above kEpsilon it is finite when at most the largest float.
    if (!(l > kEpsilon && l <= std::numeric_limits<float>::max())) return fallback;
    return v * splat(1.0f / l);
}
// rowLength of rows 0-2 in lanes 0-2: the squares of the four columns summed left to right.
Row rowLengths(const vgMatrix44& m) {
    const Row s0 = rowOf(m, 0) * rowOf(m, 0), s1 = rowOf(m, 1) * rowOf(m, 1), s2 = rowOf(m, 2) * rowOf(m, 2);
    // Turns the squares from rows into columns, so that one chain of additions sums the three rows
    // at once. Lane 3 repeats row 2 and comes out as its length; constrain multiplies it by 0.
    const Row low01 = lanes::shuffle<0, 4, 1, 5>(s0, s1), low23 = lanes::permute<0, 0, 1, 1>(s2);
    const Row high01 = lanes::shuffle<2, 6, 3, 7>(s0, s1), high23 = lanes::permute<2, 2, 3, 3>(s2);
    const Row c0 = lanes::shuffle<0, 1, 4, 5>(low01, low23), c1 = lanes::shuffle<2, 3, 6, 7>(low01, low23);
    const Row c2 = lanes::shuffle<0, 1, 4, 5>(high01, high23),
              c3 = lanes::shuffle<2, 3, 6, 7>(high01, high23);
    return lanes::sqrt(c0 + c1 + c2 + c3);
}
const Row kZeroRow{0.0f, 0.0f, 0.0f, 1.0f};
constexpr lanes::Bits kXyz{-1, -1, -1, 0};

// The three axes turned by q, as rotateVectors turns them (q ⊗ v ⊗ q⁻¹), in lanes.
void rotateAxes(const vgQuaternion& q, const Row (&in)[3], Row (&out)[3]) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // A zero or NaN quaternion turns nothing. Otherwise the conjugate is divided by n, so q need
    // not be of unit length: (0, 0, 0, 2) has n = 4 and inverse (0, 0, 0, 0.5), which leaves the
    // axes as they were.
    if (!(n > 0.0f)) {
        for (int i = 0; i < 3; ++i) out[i] = in[i];
        return;
    }
    Lanes lq;
    std::memcpy(&lq, &q, sizeof lq);
    const ProductFactors inverse = productFactors(flipped(lq, LaneBits{kSign, kSign, kSign, 0}) / n);
    for (int i = 0; i < 3; ++i) {
        const Lanes p = lanes::select(kXyz, in[i], Row{});  // w = +0
        out[i] = product(product(lq, productFactors(p)), inverse);
    }
}

}  // namespace

CSwingBoneSet::~CSwingBoneSet() {
    clear();
}

void CSwingBoneSet::clear() {
    kvAnimation::free(swings_);
    kvAnimation::free(chains_);
    kvAnimation::free(animated_);
    kvAnimation::free(animatedLocal_);
    kvAnimation::free(simulatedLocal_);
    kvAnimation::free(pending_);
    swings_ = nullptr;
    chains_ = nullptr;
    animated_ = animatedLocal_ = simulatedLocal_ = nullptr;
    pending_ = nullptr;
    swingCount_ = chainCount_ = pendingCount_ = 0;
    ++generation_;
}

// Works in three phases: check the block without touching it, allocate, then byte-swap and build.
// A failure in the first two leaves both the block and the present swing bones as they were. The
// records are not copied: each swing bone keeps a pointer into data, so the block has to stay in
// place while record is used.
uint32_t CSwingBoneSet::load(void* data, std::size_t size, const Bones& bones) {
    auto* bytes = static_cast<uint8_t*>(data);
    if (!bytes) return kBadArgument;
    if (!bones.boneData || bones.entryCount == 0) return kNotSetUp;
    if (size < kHeaderSize) return kCorruptBlock;
    const uint32_t magic = block_words::load(bytes);
    const bool reversed = magic == kReversedMagic;
    if (magic != kMagic && !reversed) return kSwingBadMagic;
    auto word = [&](std::size_t at) {
        return reversed ? byteSwapped(block_words::load(bytes + at)) : block_words::load(bytes + at);
    };
    const uint32_t count = word(8);
    // The product is formed in 64 bits, as 0x80000000 records of 108 bytes would wrap to 0 in 32.
    // The subtraction cannot wrap because size was compared with the header first. Bytes left over
    // after the last record are accepted.
    if (uint64_t{kRecordSize} * count > size - kHeaderSize) return kCorruptBlock;
    if (word(4) != kVersion) return kSwingBadVersion;
    // One NaN or infinity would spread from a point to its children and linked bones and then stay
    // in their velocity, so such a block is refused whole.
    for (uint32_t i = 0; i < count; ++i) {
        for (const std::size_t field : kFloatFields) {
            if (!std::isfinite(std::bit_cast<float>(word(kHeaderSize + kRecordSize * i + field))))
                return kCorruptBlock;
        }
    }
    if (bones.group3Count == 0) return kGroup3Empty;

    // Everything is allocated before anything changes; a chain per swing bone at most.
    CSwingBoneSet fresh;
    fresh.swings_ = allocateArray<CSwingBone>(count);
    fresh.chains_ = allocateArray<SwingChain>(count);
    fresh.animated_ = allocateArray<vgMatrix44>(count);
    fresh.animatedLocal_ = allocateArray<vgMatrix44>(count);
    fresh.simulatedLocal_ = allocateArray<vgMatrix44>(count);
    fresh.pending_ = allocateArray<uint32_t>(count);
    // With a count of 0 the null arrays are expected. On a real failure the destructor of fresh
    // gives back whatever was allocated.
    if (count > 0 && (!fresh.swings_ || !fresh.chains_ || !fresh.animated_ || !fresh.animatedLocal_ ||
                      !fresh.simulatedLocal_ || !fresh.pending_)) {
        return kNoMemory;
    }
    fresh.swingCount_ = count;
    fresh.entryCount_ = bones.entryCount;
    fresh.settings_ = settings_;
    // Three header words and 27 for each record. From here the records are read without swapping,
    // and since the magic is turned as well, loading the same block again takes the straight path.
    if (reversed) block_words::reverse(bytes, 3 + std::size_t{kRecordWords} * count);

    const CModelBoneData& boneData = *bones.boneData;
    // First bone after the collision shapes. With shapeFirst = 40 and three shapes e is 43, and a
    // swing bone on bone 45 goes to entry 2.
    const uint32_t e = bones.shapeFirst + bones.shapeCount;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* record = bytes + kHeaderSize + kRecordSize * i;
        const uint32_t b = boneData.findGroup3BoneById(block_words::load(record + kBoneId));
        // Drops records whose bone is unknown, carries a shape or has no entry in the array: with
        // e = 43 and five records, bones 43 to 47 fit. Entries that no record fills keep valid =
        // 0.
        if (b == CModelBoneData::kNoBone || b < e || b >= bones.entryCount || b - e >= count) continue;
        CSwingBone& swing = fresh.swings_[b - e];
        // A later record for the same bone replaces the earlier one entirely.
        swing = CSwingBone{};
        swing.record = record;
        swing.bone = b;
        swing.parentBone = boneData.getParent(b);
        swing.baseForce = loadFloat(record + kForce) / 1000.0f * settings_.gravityStep;
        for (int c = 0; c < 2; ++c) {
            swing.forceKinds[c] = block_words::load(record + kForceKinds + 4 * c);
            swing.forceScales[c] = loadFloat(record + kForceScales + 4 * c) / 100.0f;
        }
        swing.windResponse = block_words::load(record + kWindSwitch) != kWindOff ? 1 : 0;
        swing.windScale = loadFloat(record + kWindScale) / 100.0f;
        swing.velocityRetention = loadFloat(record + kRetention) / 100.0f;
        for (int a = 0; a < 4; ++a) swing.angleLimits[a] = degrees(loadFloat(record + kAngles + 4 * a));
        swing.signedLength = loadFloat(record + kLength);
        swing.length = std::fabs(swing.signedLength);
        swing.collisionRadius = loadFloat(record + kRadius);
        boneData.getLocalMatrix(b, &swing.localBind);
        BoneBindValues bind;
        boneData.getBindValues(b, &bind);
        for (int a = 0; a < 3; ++a) swing.bindScale[a] = bind.scale[a];
        for (uint32_t s = 0; s < CSwingBone::kSlots; ++s) {
            const uint32_t shapeBone =
                boneData.findGroup3BoneById(block_words::load(record + kShapeIds + 4 * s));
            if (shapeBone >= bones.shapeFirst && shapeBone < e) {
                swing.slots[s].bone = static_cast<int32_t>(shapeBone);
                // Points into the caller's shapes, which must outlive these swing bones or be
                // replaced together with a clear.
                swing.slots[s].shape = &bones.shapes[shapeBone - bones.shapeFirst];
            }
            const uint32_t linkBone =
                boneData.findGroup3BoneById(block_words::load(record + kLinkIds + 4 * s));
            if (linkBone >= e && linkBone < bones.entryCount) {
                swing.links[s].bone = static_cast<int32_t>(linkBone);
                swing.links[s].stretch = loadFloat(record + kStretch + 4 * s) / 100.0f;
            }
        }
        swing.slotCount = closeGaps<SwingCollisionSlot>(
            swing.slots, [](const SwingCollisionSlot& s) { return s.bone >= 0; });
        swing.linkCount = closeGaps<SwingLink>(swing.links, [](const SwingLink& l) { return l.bone >= 0; });
        swing.valid = 1;
    }

    auto swingOn = [&](uint32_t bone) -> CSwingBone* {
        if (bone < e || bone >= bones.entryCount || bone - e >= count) return nullptr;
        CSwingBone& swing = fresh.swings_[bone - e];
        return swing.valid && swing.bone == bone ? &swing : nullptr;
    };
    // A second pass, because a parent or a link may belong to a later record. Links to bones
    // without a swing bone are removed here; from then on the code follows links[l].swing without
    // a null test.
    for (uint32_t k = 0; k < count; ++k) {
        CSwingBone& swing = fresh.swings_[k];
        if (!swing.valid) continue;
        swing.parentSwing = swingOn(swing.parentBone);
        for (uint32_t l = 0; l < swing.linkCount;) {
            if (CSwingBone* linked = swingOn(static_cast<uint32_t>(swing.links[l].bone))) {
                swing.links[l++].swing = linked;
            } else {
                for (uint32_t m = l + 1; m < swing.linkCount; ++m) swing.links[m - 1] = swing.links[m];
                swing.links[--swing.linkCount] = SwingLink{};
            }
        }
    }

    // Chains: a swing bone takes the id of its nearest chained parent swing bone, or opens a chain at
    // its topmost one; linked chains then merge, and the ids given up still count.
    int32_t ids = 0;
    for (uint32_t k = 0; k < count; ++k) {
        CSwingBone& swing = fresh.swings_[k];
        if (!swing.valid || swing.chainId >= 0) continue;
        CSwingBone* top = &swing;
        int32_t found = -1;
        for (CSwingBone* up = swing.parentSwing; up; up = up->parentSwing) {
            if (up->chainId >= 0) {
                found = up->chainId;
                break;
            }
            top = up;
        }
        // No id was found on the way up. The topmost bone and the starting one take the new id;
        // bones between them reach the topmost one at their own turn and take it from there.
        if (found < 0) {
            found = ids++;
            top->chainId = found;
        }
        swing.chainId = found;
    }
    for (uint32_t k = 0; k < count; ++k) {
        CSwingBone& swing = fresh.swings_[k];
        if (!swing.valid) continue;
        for (uint32_t l = 0; l < swing.linkCount; ++l) {
            const int32_t old = swing.links[l].swing->chainId;
            if (old == swing.chainId) continue;
            // Renames the whole other chain. If a bone of chain 0 links to chain 2, chain 2 is
            // left with no bones and a null first, which the loops over chains pass by.
            for (uint32_t j = 0; j < count; ++j) {
                if (fresh.swings_[j].valid && fresh.swings_[j].chainId == old)
                    fresh.swings_[j].chainId = swing.chainId;
            }
        }
    }
    fresh.chainCount_ = static_cast<uint32_t>(ids);
    for (uint32_t i = 0; i < fresh.chainCount_; ++i) {
        SwingChain& chain = fresh.chains_[i];
        CSwingBone* last = nullptr;
        // Strings the chain together by rising bone index, so a parent with a lower index is
        // integrated and constrained before its children.
        for (uint32_t k = 0; k < count; ++k) {
            CSwingBone& swing = fresh.swings_[k];
            if (!swing.valid || swing.chainId != static_cast<int32_t>(i)) continue;
            (last ? last->chainSuccessor : chain.first) = &swing;
            last = &swing;
            ++chain.count;
        }
    }

    if (fresh.chainCount_ == 0) fresh.clear();
    // The swaps exchange array pointers: the swing bones stay where they are in memory, so the
    // pointers between them hold. The old arrays are freed with fresh. If no record found a bone,
    // an empty set replaces the old one.
    std::swap(swings_, fresh.swings_);
    std::swap(swingCount_, fresh.swingCount_);
    std::swap(chains_, fresh.chains_);
    std::swap(chainCount_, fresh.chainCount_);
    std::swap(animated_, fresh.animated_);
    std::swap(animatedLocal_, fresh.animatedLocal_);
    std::swap(simulatedLocal_, fresh.simulatedLocal_);
    std::swap(pending_, fresh.pending_);
    entryCount_ = fresh.entryCount_;
    firstSwingBone_ = e;
    pendingCount_ = 0;
    ++generation_;
    return swingCount_ == 0 ? kGroup3Empty : kOk;
}

// The subtraction is unsigned: a bone below firstSwingBone_ wraps to a huge number and fails the
// range test.
CSwingBone* CSwingBoneSet::findByBone(uint32_t bone) {
    // A swing bone on bone b sits at b - firstSwingBone_; the others hold no bone.
    if (bone - firstSwingBone_ < swingCount_) {
        CSwingBone& swing = swings_[bone - firstSwingBone_];
        return swing.bone == bone ? &swing : nullptr;
    }
    for (uint32_t k = 0; k < swingCount_; ++k) {
        if (swings_[k].bone == bone) return &swings_[k];
    }
    return nullptr;
}

void CSwingBoneSet::setTimeScale(float scale) {
    for (uint32_t k = 0; k < swingCount_; ++k) swings_[k].timeScale = scale;
}

void CSwingBoneSet::setSimulationEnabled(bool enabled) {
    for (uint32_t i = 0; i < chainCount_; ++i) {
        for (CSwingBone* s = chains_[i].first; s; s = s->chainSuccessor)
            s->simulationEnabled = enabled ? 1 : 0;
    }
}

void CSwingBoneSet::setFollowsAnimation(bool follows) {
    for (uint32_t i = 0; i < chainCount_; ++i) {
        for (CSwingBone* s = chains_[i].first; s; s = s->chainSuccessor)
            s->followsAnimation = follows ? 1 : 0;
    }
}

const vgMatrix44& CSwingBoneSet::parentMatrix(const CSwingBone& swing, const vgMatrix44* matrices) const {
    // Like every parentless bone above group 0, one without a parent hangs from bone 0.
    return swing.parentBone < entryCount_ ? matrices[swing.parentBone] : matrices[0];
}

// A swing bone hangs from the simulated tip of its parent swing bone if it has one, otherwise from
// its bind offset under the parent matrix.
vgVector CSwingBoneSet::anchorOf(const CSwingBone& swing, const vgMatrix44* matrices) const {
    if (swing.parentSwing) return swing.parentSwing->position;
    return transformPoint(row(swing.localBind, 3), parentMatrix(swing, matrices));
}

// A mask of -1 lets enabled shapes through even when they have no category bit; otherwise one
// shared bit is enough, as with mask 4 and category 6.
bool CSwingBoneSet::passesMask(const CBoneCollisionShape& shape) const {
    return shape.isEnabled() && (masks_[0] == -1 || (masks_[0] & shape.getCategoryBits()) != 0);
}

void CSwingBoneSet::step(CPoseOutput& pose, vgMatrix44* matrices, const int32_t (&masks)[2]) {
    // A pose with fewer bones than load was told of would be indexed past its end.
    if (!swings_ || !matrices || pose.getCount() < entryCount_) return;
    const uint32_t count = entryCount_;

    // Marks bones that do not follow the animation as done, so the loop below computes an animated
    // matrix for the followers and for unmarked bones without a swing bone.
    for (uint32_t k = 0; k < swingCount_; ++k) {
        if (swings_[k].valid) pose.setComputed(swings_[k].bone, !swings_[k].followsAnimation);
    }
    for (uint32_t b = firstSwingBone_; b < count; ++b) {
        if (!pose.isComputed(b)) pose.computeBone(matrices, &matrices[0], b);
    }
    // The step writes the matrices of its valid swing bones alone: the inverse of any other parent
    // holds for the whole step, and the bones hanging from one parent share it.
    ParentInverses inverses;
    // The bone's matrix under its parent's inverse.
    auto localOf = [&](const CSwingBone& swing) -> vgMatrix44 {
        const uint32_t parent = swing.parentBone < entryCount_ ? swing.parentBone : 0;
        // constrain rewrites the matrix of a parent that is itself a swing bone between the two
        // uses of localOf, so its inverse must not be kept.
        const bool moves = parent - firstSwingBone_ < swingCount_ &&
                           swings_[parent - firstSwingBone_].valid &&
                           swings_[parent - firstSwingBone_].bone == parent;
        if (!moves) {
            for (uint32_t i = 0; i < inverses.count; ++i) {
                if (inverses.parents[i] == parent)
                    return multiplyMatrix44(&matrices[swing.bone], &inverses.slots.matrices[i]);
            }
            if (inverses.count < ParentInverses::kCapacity) {
                vgMatrix44& inverse = inverses.slots.matrices[inverses.count];
                inverses.parents[inverses.count++] = parent;
                inverse = inverseMatrix44(&matrices[parent]);
                return multiplyMatrix44(&matrices[swing.bone], &inverse);
            }
        }
        const vgMatrix44 inverse = inverseMatrix44(&matrices[parent]);
        return multiplyMatrix44(&matrices[swing.bone], &inverse);
    };
    for (uint32_t k = 0; k < swingCount_; ++k) {
        const CSwingBone& swing = swings_[k];
        animatedLocal_[k] = vgMatrix44{};
        if (!swing.valid || !swing.followsAnimation) continue;
        animated_[k] = matrices[swing.bone];
        animatedLocal_[k] = localOf(swing);
    }
    masks_[0] = masks[0];
    masks_[1] = masks[1];

    // The points are integrated before the first constraint, since constraining one bone also
    // moves its linked bones, and integrating those afterwards would discard the shift.
    for (uint32_t i = 0; i < chainCount_; ++i) {
        for (CSwingBone* s = chains_[i].first; s; s = s->chainSuccessor) integrate(*s, matrices);
    }
    for (uint32_t i = 0; i < chainCount_; ++i) {
        for (CSwingBone* s = chains_[i].first; s; s = s->chainSuccessor) constrain(*s, matrices);
    }
    // Link points are kept per link: a bone without links has none.
    for (uint32_t i = 0; i < chainCount_; ++i) {
        for (CSwingBone* s = chains_[i].first; s; s = s->chainSuccessor) {
            if (s->linkCount > 0) refreshLinkPoints(*s);
        }
    }

    // Local matrices of the simulated pose are taken before blend writes its first result into
    // matrices. The flags are lowered so that blend can tell which parents already hold their
    // final matrix.
    for (uint32_t k = 0; k < swingCount_; ++k) {
        const CSwingBone& swing = swings_[k];
        if (!swing.valid) continue;
        simulatedLocal_[k] = localOf(swing);
        pose.setComputed(swing.bone, false);
    }
    pendingCount_ = 0;
    for (uint32_t k = 0; k < swingCount_; ++k) {
        if (swings_[k].valid) blend(pose, matrices, k);
    }
    placePending(pose, matrices);
}

// Puts the bone in its bind pose under the parent, at rest. Used on a bone's first step and on
// each step while its simulation is off.
void CSwingBoneSet::reset(CSwingBone& swing, vgMatrix44* matrices) {
    const vgMatrix44 m = multiplyMatrix44(&swing.localBind, &parentMatrix(swing, matrices));
    matrices[swing.bone] = m;
    swing.position = swing.previousPosition = transformPoint({swing.signedLength, 0.0f, 0.0f, 1.0f}, m);
    swing.velocity = kZero;
    swing.timeScale = 1.0f;
    // Where two bones link to each other, the first one reset keeps its link and removes the one
    // pointing back, so the pair is corrected once per step and not twice.
    for (uint32_t l = 0; l < swing.linkCount; ++l) {
        CSwingBone& other = *swing.links[l].swing;
        for (uint32_t m2 = 0; m2 < other.linkCount;) {
            if (other.links[m2].swing == &swing) {
                for (uint32_t n = m2 + 1; n < other.linkCount; ++n) other.links[n - 1] = other.links[n];
                other.links[--other.linkCount] = SwingLink{};
            } else {
                ++m2;
            }
        }
    }
}

// Finds the unconstrained new position of the tip; the matrix is left to constrain, except where
// reset places both.
void CSwingBoneSet::integrate(CSwingBone& swing, vgMatrix44* matrices) {
    const uint32_t steps = swing.stepCount++;
    if (steps == 0) {
        reset(swing, matrices);
        return;
    }
    if (steps == 1) {
        // Rest distances wait for the second step: during the first, a linked bone may not have
        // been placed yet. By now each has been through reset once.
        for (uint32_t l = 0; l < swing.linkCount; ++l) {
            swing.links[l].restDistance =
                length(sub(swing.previousPosition, swing.links[l].swing->previousPosition));
        }
    }
    if (!swing.simulationEnabled) {
        reset(swing, matrices);
        return;
    }
    if (swing.frozen) return;

    const Row externalForce = lanesOf(swing.externalForce);
    Row external = kZeroRow;
    if (dot3(externalForce, externalForce) < kEpsilon) {
        swing.externalForce = kZero;
    } else if (settings_.wind && swing.windResponse) {
        external = externalForce * splat(swing.windScale);
    }
    const vgMatrix44& parent = parentMatrix(swing, matrices);
    Row force = external;
    for (int c = 0; c < 2; ++c) {
        // With the default gravity step, a record force of 1000 and a scale of 50 give 0.16333334
        // * 0.5 = 0.08166667, and kForceDown takes that from y.
        const float m = swing.baseForce * swing.forceScales[c];
        switch (swing.forceKinds[c]) {
            case CSwingBone::kForceDown:
                force = force + Row{0.0f, -m, 0.0f, 1.0f};
                break;
            case CSwingBone::kForceUp:
                force = force + Row{0.0f, m, 0.0f, 1.0f};
                break;
            case CSwingBone::kForceParentAxis:
                force = force + rowOf(parent, 0) * splat(m);
                break;
            case CSwingBone::kForceBindAxis: {
                const vgMatrix44 frame = multiplyMatrix44(&swing.localBind, &parent);
                force = force + rowOf(frame, 0) * splat(m);
                break;
            }
            case CSwingBone::kForceSpring: {
                const vgMatrix44 frame = multiplyMatrix44(&swing.localBind, &parent);
                // Pulls towards the tip's bind position with a strength capped at m: from a
                // distance of 2 with m = 0.5 the pull is scaled by 0.25.
                Row pull = throughPoint(Row{swing.signedLength, 0.0f, 0.0f, 1.0f}, frame) -
                           lanesOf(swing.previousPosition);
                const float l = length3(pull);
                if (l > m && l > 0.0f) pull = pull * splat(m / l);
                force = force + pull;
                break;
            }
            default:
                break;
        }
    }
    // Velocity 2, inertia 1, retention 0.9, force 0.1 and a time scale of 0.5 give a motion of 1.9
    // and a move of 0.95. constrain divides by the time scale again, so an unhindered bone stores
    // 1.9 as its velocity.
    const Row motion = lanesOf(swing.velocity) * splat(swing.inertia * swing.velocityRetention) + force;
    swing.position = stored(lanesOf(swing.previousPosition) + motion * splat(swing.timeScale));
}

// Corrects the integrated point in turn for length, links, collisions, angle limits and floor,
// then builds the bone's matrix from it. Later corrections win: the length or angle step that
// follows may undo part of a link or collision correction.
void CSwingBoneSet::constrain(CSwingBone& swing, vgMatrix44* matrices) {
    if (swing.stepCount == 1 || !swing.simulationEnabled || swing.frozen) return;
    const vgMatrix44& parent = parentMatrix(swing, matrices);
    const vgMatrix44 frame = multiplyMatrix44(&swing.localBind, &parent);
    const Row axisX = normalizedOr(rowOf(frame, 0), Row{1.0f, 0.0f, 0.0f, 1.0f});
    const Row origin = rowOf(frame, 3);
    // A negative length means the tip lies on the negative X side; sign mirrors the point so that
    // the angles and the turn are measured from the positive axis.
    const float sign = swing.signedLength < 0.0f ? -1.0f : 1.0f;
    // Without a swing parent the anchor hangs from a matrix nothing here moves. It is the origin when
    // the bind's last element is 1: the same sums, the last term 1·t instead of t.
    const Row fixedAnchor = swing.parentSwing ? kZeroRow
                            : swing.localBind.m[3][3] == 1.0f && settings_.shortcuts
                                ? origin
                                : lanesOf(anchorOf(swing, matrices));

    // Brings a point back to its bone's length from the anchor along its present direction, or
    // along axisX when it sits on the anchor.
    auto keepLength = [&](CSwingBone& s) __attribute__((always_inline)) {
        const Row anchor = &s == &swing && !swing.parentSwing ? fixedAnchor : lanesOf(anchorOf(s, matrices));
        s.position = stored(anchor + normalizedOr(lanesOf(s.position) - anchor, axisX) * splat(s.length));
    };
    keepLength(swing);

    for (uint32_t l = 0; l < swing.linkCount; ++l) {
        CSwingBone& other = *swing.links[l].swing;
        const Row difference = lanesOf(swing.position) - lanesOf(other.position);
        const float d = length3(difference);
        const float limit = swing.links[l].restDistance * swing.links[l].stretch;
        // Links pull together and do not push apart. With d = 5 and a limit of 4 the factor is
        // 0.1, so each end moves 0.5 towards the other.
        if (!(d > kEpsilon) || !(d > limit)) continue;
        const Row half = difference * splat((d - limit) / d * 0.5f);
        swing.position = stored(lanesOf(swing.position) - half);
        other.position = stored(lanesOf(other.position) + half);
        keepLength(swing);
        keepLength(other);
    }

    const Row anchor = swing.parentSwing ? lanesOf(swing.parentSwing->position) : fixedAnchor;
    const Row boneLength = splat(swing.length);
    // The direction from the anchor to the point, made again only once a push has moved the point.
    Row toPoint;
    bool toPointStale = true;
    for (uint32_t c = 0; c < swing.slotCount; ++c) {
        const CBoneCollisionShape& shape = *swing.slots[c].shape;
        if (!passesMask(shape)) continue;
        Row push;
        if (toPointStale) toPoint = normalizedOr(lanesOf(swing.position) - anchor, axisX);
        toPointStale = false;
        const Row dir = toPoint;
        // Tests the middle of the bone first. The middle moves half as far as the tip, so the tip
        // is shifted by twice the push.
        if (shape.pushPoint(&push, anchor + dir * splat(swing.length * 0.5f), swing.collisionRadius)) {
            const Row pushed = (anchor + dir * boneLength) + push * splat(2.0f * swing.pushScale);
            const Row moved = anchor + normalizedOr(pushed - anchor, dir) * boneLength;
            swing.position = stored(moved);
            toPoint = normalizedOr(moved - anchor, axisX);
        }
        const Row tip = anchor + toPoint * boneLength;
        if (shape.pushPoint(&push, tip, swing.collisionRadius)) {
            const Row pushed = tip + push * splat(swing.pushScale);
            swing.position = stored(anchor + normalizedOr(pushed - anchor, axisX) * boneLength);
            toPointStale = true;
        }
    }

    for (uint32_t c = 0; swing.linkCount > 0 && c < swing.slotCount; ++c) {
        const CBoneCollisionShape& shape = *swing.slots[c].shape;
        if (!passesMask(shape)) continue;
        for (uint32_t l = 0; l < swing.linkCount; ++l) {
            CSwingBone& other = *swing.links[l].swing;
            // Tests a point halfway between where the middle of the linked pair was last step,
            // carried along with the shape, and where it is now, so that a pair that has crossed
            // the shape within one step can still be caught.
            const Row kept = throughPoint(lanesOf(swing.slots[c].points[l]), shape.getWorld());
            const Row mid = (lanesOf(swing.position) + lanesOf(other.position)) * splat(0.5f);
            const Row test = (kept + mid) * splat(0.5f);
            Row push;
            if (!shape.pushPoint(&push, test, swing.collisionRadius)) continue;
            swing.position = stored(lanesOf(swing.position) + ((test + push) - mid) * splat(swing.pushScale));
            keepLength(swing);
            keepLength(other);
        }
    }

    // Angle limits in the bind frame.
    const Row axes[3] = {axisX, normalizedOr(rowOf(frame, 1), Row{0.0f, 1.0f, 0.0f, 1.0f}),
                         normalizedOr(rowOf(frame, 2), Row{0.0f, 0.0f, 1.0f, 1.0f})};
    Row position;
    {
        const Row relative = lanesOf(swing.position) - origin;
        const float x = sign * dot3(relative, axes[0]);
        const float y = sign * dot3(relative, axes[1]);
        const float z = sign * dot3(relative, axes[2]);
        if (dot3(relative, relative) > kEpsilon) {
            position = origin + normalizedOr(relative, axisX) * boneLength;
        } else {
            position = origin + axes[0];
        }
        const float r = std::sqrt(x * x + y * y);
        // The record may give the limits in either order, while std::clamp needs the lower one
        // first.
        const float pitchLow = std::min(swing.angleLimits[0], swing.angleLimits[1]);
        const float pitchHigh = std::max(swing.angleLimits[0], swing.angleLimits[1]);
        const float yawLow = std::min(swing.angleLimits[2], swing.angleLimits[3]);
        const float yawHigh = std::max(swing.angleLimits[2], swing.angleLimits[3]);
        // A point ahead of the bone (x > 0: |yaw| <= pi/2) no farther off its plane than along it
        // (|z| <= r: |pitch| <= pi/4) is within limits that take in those angles: no limit applies,
        // whatever the last bit of the angles, so they are not computed. So is one with |z| <= 5r
        // (|pitch| <= atan 5) and, if behind (x <= 0), |y| > |x| / 4 (|yaw| < pi - atan 1/4: the
        // strict test keeps out x = -0, y = 0, whose yaw is pi), for limits that wide.
        // Comparisons fail for NaN.
        const bool pitchWithin =
            (std::fabs(z) <= r && pitchLow < -kQuarterTurnBound && pitchHigh > kQuarterTurnBound) ||
            (std::fabs(z) <= r * 5.0f && pitchLow < -kSteepPitchBound && pitchHigh > kSteepPitchBound);
        const bool yawWithin =
            (x > 0.0f && yawLow < -kHalfTurnBound && yawHigh > kHalfTurnBound) ||
            ((x > 0.0f || std::fabs(y) > -x * 0.25f) && yawLow < -kBackYawBound && yawHigh > kBackYawBound);
        const bool within = settings_.shortcuts && pitchWithin && yawWithin;
        // With a positive length, x = 1, y = 0, z = 1 gives r = 1 and a pitch of about -0.785. A
        // lower limit of -0.524 (30 degrees) turns the direction into 0.866 along the X axis and
        // 0.5 along Z.
        const float pitch = within ? 0.0f : std::atan2(-z, r);
        const float yaw = within ? 0.0f : std::atan2(y, x);
        const float limitedPitch = std::clamp(pitch, pitchLow, pitchHigh);
        const float limitedYaw = std::clamp(yaw, yawLow, yawHigh);
        if (!within && (limitedPitch != pitch || limitedYaw != yaw)) {
            const float h = sign * length3(position - origin);
            const float cp = std::cos(limitedPitch);
            const Row direction =
                (axes[0] * splat(cp * std::cos(limitedYaw)) + axes[1] * splat(cp * std::sin(limitedYaw))) -
                axes[2] * splat(std::sin(limitedPitch));
            position = origin + direction * splat(h);
        }
    }

    // Orientation: the bone turns from its bind axis onto the point.
    if (swing.floorClamp && position[1] < settings_.floorHeight) position[1] = settings_.floorHeight;
    vgQuaternion turn;
    // For a negative length the bone's X axis must point away from the tip, hence the sign.
    const vgVector from = stored(axisX), target = stored((position - origin) * splat(sign));
    shortestArcQuaternion(&turn, &from, &target);
    Row turned[3];
    rotateAxes(turn, axes, turned);
    // The axes were brought to unit length, so the parent's scale and the bind scale are put back
    // into the rows here.
    const Row scales =
        rowLengths(parent) * Row{swing.bindScale[0], swing.bindScale[1], swing.bindScale[2], 0.0f};
    const Row m[4] = {lanes::select(kXyz, turned[0] * lanes::broadcast<0>(scales), Row{}),
                      lanes::select(kXyz, turned[1] * lanes::broadcast<1>(scales), Row{}),
                      lanes::select(kXyz, turned[2] * lanes::broadcast<2>(scales), Row{}),
                      lanes::withLast(origin, 1.0f)};
    std::memcpy(matrices[swing.bone].m, m, sizeof m);
    // Taken from the finished matrix, so the tip carries the scale in row 0: with a scale of 2 a
    // length of 3 puts it 6 away.
    position = origin + m[0] * splat(swing.signedLength);
    // The bone's length may reach past the clamped point: the simulated point stays above the floor.
    if (swing.floorClamp && position[1] < settings_.floorHeight) position[1] = settings_.floorHeight;
    swing.position = stored(position);

    // Velocity comes from the move that was actually made, so what length, collisions, limits or
    // floor took away does not come back as motion in the next step. A time scale near 0 gives no
    // velocity, which avoids the division.
    swing.velocity =
        swing.timeScale > kEpsilon
            ? stored((position - lanesOf(swing.previousPosition)) * splat(1.0f / swing.timeScale))
            : kZero;
    swing.previousPosition = swing.position;
}

// Records the middle of each linked pair in the shape's own space for the collision test of the
// next step. Shapes kept out by the mask are included, so their points are current if the mask
// changes.
void CSwingBoneSet::refreshLinkPoints(CSwingBone& swing) {
    for (uint32_t c = 0; c < swing.slotCount; ++c) {
        const CBoneCollisionShape& shape = *swing.slots[c].shape;
        for (uint32_t l = 0; l < swing.linkCount; ++l) {
            const vgVector mid =
                scale(add(swing.previousPosition, swing.links[l].swing->previousPosition), 0.5f);
            swing.slots[c].points[l] = transformPoint(mid, shape.getInverseWorld());
        }
    }
}

// Mixes animated and simulated local matrices: a weight of 1 gives the animation, 0 the
// simulation. Rotation, scale and offset are mixed apart, so the rows are first brought to unit
// length, in place. A bone that does not follow the animation has the identity as its animated
// side.
void CSwingBoneSet::blend(CPoseOutput& pose, vgMatrix44* matrices, uint32_t k) {
    const CSwingBone& swing = swings_[k];
    const float w = swing.animationWeight;
    vgMatrix44& a = animatedLocal_[k];
    vgMatrix44& s = simulatedLocal_[k];
    // Not following the animation the animated local is the identity: its rows are of length 1 and
    // its quaternion is (0, 0, 0, 1), as computed.
    const bool identity = !swing.followsAnimation;
    const Row scaleA = identity ? Row{1.0f, 1.0f, 1.0f, 1.0f} : rowLengths(a);
    const Row scaleS = rowLengths(s);
    // Rows of a positive length to unit length, the reciprocals taken lane by lane.
    const auto toUnitRows = [](vgMatrix44& m, const Row& lengths) {
        const Row reciprocals = Row{1.0f, 1.0f, 1.0f, 1.0f} / lengths;
        if (lengths[0] > 0.0f) lanes::store(m.m[0], rowOf(m, 0) * lanes::broadcast<0>(reciprocals));
        if (lengths[1] > 0.0f) lanes::store(m.m[1], rowOf(m, 1) * lanes::broadcast<1>(reciprocals));
        if (lengths[2] > 0.0f) lanes::store(m.m[2], rowOf(m, 2) * lanes::broadcast<2>(reciprocals));
    };
    if (!identity) toUnitRows(a, scaleA);
    toUnitRows(s, scaleS);
    vgQuaternion qa, qs;
    if (!identity) matrixToQuaternion(&qa, &a);
    matrixToQuaternion(&qs, &s);
    const Row la = lanes::load(&qa.x);
    Row ls = lanes::load(&qs.x);
    const Row products = la * ls;
    float d = ((products[0] + products[1]) + products[2]) + products[3];
    // q and -q are the same rotation; flipping one where the dot product is negative takes the
    // shorter way round.
    if (d < 0.0f) {
        ls = -ls;
        d = -d;
    }
    float fa = w, fs = 1.0f - w;
    // At a weight of exactly 1 or +0 the factors below come out as (1, +0) or (+0, 1) for any angle
    // but NaN: sin(θ)/sin(θ) is 1 and sin(+0)/sin(θ) is +0, since 0 < θ <= π/2.
    const bool atEnd = settings_.shortcuts && (w == 1.0f || std::bit_cast<uint32_t>(w) == 0) && d == d;
    if (!atEnd && !(d > kLinearBlendDot)) {
        // theta is the angle between the quaternions, from 0 to pi/2 since d is not negative. With
        // d = 0.5 and w = 0.25 theta is about 1.047, and the factors come to about 0.30 and 0.82.
        const float theta = std::asin(std::sqrt(std::max(0.0f, 1.0f - d * d)));
        const float sinTheta = std::sin(theta);
        fa = std::sin(w * theta) / sinTheta;
        fs = std::sin((1.0f - w) * theta) / sinTheta;
    }
    vgQuaternion q;
    lanes::store(&q.x, splat(fa) * la + splat(fs) * ls);
    lanes::Row rows[3];
    rotationRows(q, rows);
    const Row scales = splat(w) * scaleA + splat(1.0f - w) * scaleS;
    vgMatrix44 local;
    lanes::store(local.m[0], rows[0] * lanes::broadcast<0>(scales));
    lanes::store(local.m[1], rows[1] * lanes::broadcast<1>(scales));
    lanes::store(local.m[2], rows[2] * lanes::broadcast<2>(scales));
    lanes::store(local.m[3], lanes::withLast(rowOf(a, 3) * splat(w) + rowOf(s, 3) * splat(1.0f - w), 1.0f));

    const bool parentReady = swing.parentBone >= entryCount_ || pose.isComputed(swing.parentBone);
    if (parentReady) {
        matrices[swing.bone] = multiplyMatrix44(&local, &parentMatrix(swing, matrices));
        // A bone that neither follows nor simulates is left unmarked, so
        // CPoseOutputEx::updateGroup3 computes it from the pose afterwards.
        pose.setComputed(swing.bone, swing.followsAnimation || swing.simulationEnabled);
    } else {
        // The parent has no final matrix yet, so the slot holds the local matrix until
        // placePending multiplies it. Each swing bone is added at most once, so one place per
        // swing bone in pending_ suffices.
        matrices[swing.bone] = local;
        pending_[pendingCount_++] = swing.bone;
        pose.setComputed(swing.bone, false);
    }
}

void CSwingBoneSet::placePending(CPoseOutput& pose, vgMatrix44* matrices) {
    const CModelBoneData* boneData = pose.getBoneData();
    auto isPending = [&](uint32_t bone) {
        for (uint32_t i = 0; i < pendingCount_; ++i) {
            if (pending_[i] == bone) return true;
        }
        return false;
    };
    // A pending bone holds its local matrix; its uncomputed parent either holds one too (pending) or
    // already holds its own final placement.
    auto waiting = [&](uint32_t bone) {
        return bone < entryCount_ && !pose.isComputed(bone) && isPending(bone);
    };
    for (uint32_t i = 0; i < pendingCount_; ++i) {
        const uint32_t bone = pending_[i];
        // Each round climbs from the bone to its topmost waiting ancestor, places that one and
        // marks it computed, so the line is resolved from the top down. If 43 waits for 45 and 45
        // for 47, the rounds place 47, 45 and 43.
        while (waiting(bone)) {
            uint32_t top = bone;
            for (uint32_t parent = boneData->getParent(top); waiting(parent);
                 parent = boneData->getParent(top)) {
                top = parent;
            }
            const uint32_t parent = boneData->getParent(top);
            const vgMatrix44& parentMatrix = parent < entryCount_ ? matrices[parent] : matrices[0];
            matrices[top] = multiplyMatrix44(&matrices[top], &parentMatrix);
            pose.setComputed(top, true);
        }
    }
}

}  // namespace kvAnimation
