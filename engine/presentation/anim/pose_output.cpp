#include "presentation/anim/pose_output.h"

#include <algorithm>
#include <cstring>
#include <new>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "presentation/anim/anim_status.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {
namespace {

using namespace anim_status;
using pose_math::kEpsilon;

// Both pairs equal in every bit of every lane (-0 and 0 differ, a NaN equals its own bits only).
inline bool sameBits(const lanes::Row& a, const lanes::Row& b, const lanes::Row& c, const lanes::Row& d) {
#if defined(__SSE2__)
    const __m128i ab = _mm_cmpeq_epi32(_mm_castps_si128(a), _mm_castps_si128(b));
    const __m128i cd = _mm_cmpeq_epi32(_mm_castps_si128(c), _mm_castps_si128(d));
    return _mm_movemask_epi8(_mm_and_si128(ab, cd)) == 0xFFFF;
#else
    return std::memcmp(&a, &b, sizeof a) == 0 && std::memcmp(&c, &d, sizeof c) == 0;
#endif
}

}  // namespace

CPoseOutput::~CPoseOutput() {
    kvAnimation::free(kept_);
}

void* CPoseOutput::operator new(std::size_t size) noexcept {
    return allocate(size, kAllocationAlignment);
}

void CPoseOutput::operator delete(void* pointer) noexcept {
    kvAnimation::free(pointer);
}

uint32_t CPoseOutput::setup(const CModelBoneData* boneData, float) {
    if (!isUsableBoneData(boneData)) return kBadArgument;
    const uint32_t count = boneData->getBoneCount();
    if (count == 0) return kBadArgument;
    // The kept rows first, so that a lack of room leaves everything as it was.
    void* block = allocate(std::size_t{count} * sizeof(KeptLocalRows), kAllocationAlignment);
    if (!block) return kNoMemory;
    if (const uint32_t status = CPose::setup(count, boneData); status != kOk) {
        kvAnimation::free(block);
        return status;
    }
    auto* kept = static_cast<KeptLocalRows*>(block);
    for (uint32_t i = 0; i < count; ++i) new (&kept[i]) KeptLocalRows();
    kvAnimation::free(kept_);
    kept_ = kept;
    keptCount_ = count;
    for (uint32_t g = 0; g < kGroupCount; ++g) counts_[g] = boneData->getGroupBoneCount(g);
    return setFromBind(boneData, 0, count);
}

uint32_t CPoseOutput::getGroupFirst(uint32_t g) const {
    uint32_t first = 0;
    for (uint32_t i = 0; i < g && i < kGroupCount; ++i) first += counts_[i];
    return first;
}

void CPoseOutput::clearComputed() {
    if (getEntries()) std::memset(marks(), 0, getCount());
}

void CPoseOutput::setComputedRange(uint32_t first, uint32_t end, bool value) {
    const uint32_t to = std::min(end, getCount());
    if (first < to) std::memset(marks() + first, value ? 1 : 0, to - first);
}

uint32_t CPoseOutput::checkGroup(uint32_t g, const vgMatrix44* matrices) const {
    if (counts_[g] == 0) return kGroup0Empty + g;
    if (!matrices) return kBadArgument;
    if (!getBoneData() || !getEntries()) return kNotSetUp;
    return kOk;
}

// Inline into the placement loops: the call itself cost a tenth of the bone.
[[gnu::always_inline]] inline void CPoseOutput::composeBone(const PoseEntry* entries, uint32_t count,
                                                            KeptLocalRows* kept, vgMatrix44* matrices,
                                                            const vgMatrix44* root, uint32_t bone,
                                                            uint32_t parent) {
    // The local matrix Rot·diag(1/B), each row i < 3 scaled by Bi·Si (Si alone without a parent), then
    // times the parent's matrix; in lanes, each element computed in the scalar order. Unrolled by hand:
    // this runs for every bone several times a frame.
    using lanes::Row;
    const PoseEntry& entry = entries[bone];
    const Row q = lanes::load(&entry.rotation.x);
    const Row s = lanes::load(&entry.scale.x);
    const bool hasParent = parent < count;
    const vgMatrix44* parentMatrix = hasParent ? &matrices[parent] : root;
    const uint32_t mode = hasParent ? entry.scaleMode : kScaleNone;
    const bool compensates = mode == kScaleParentMatrix || mode == kScaleParentLocal;
    // Without compensation the scaled rows follow from the rotation, the scale and whether there is a
    // parent alone: rows made from the same bits are those bits' rows.
    KeptLocalRows* const keep = kept && !compensates ? &kept[bone] : nullptr;
    const uint32_t kind = hasParent ? kKeptUnderParent : kKeptWithoutParent;
    Row scaled[3];
    if (keep && keep->kind == kind && sameBits(q, keep->rotation, s, keep->scale)) {
        scaled[0] = keep->rows[0];
        scaled[1] = keep->rows[1];
        scaled[2] = keep->rows[2];
    } else {
        Row local[3];
        pose_math::rotationRows(entry.rotation, local);
        Row rowScale = s;
        if (hasParent) {
            Row b = {1.0f, 1.0f, 1.0f, 1.0f};
            if (compensates) {
                if (mode == kScaleParentMatrix) {
                    // Lane i: the length of the parent's row i over all four of its elements.
                    const auto& m = parentMatrix->m;
                    const Row q0 = lanes::load(m[0]) * lanes::load(m[0]);
                    const Row q1 = lanes::load(m[1]) * lanes::load(m[1]);
                    const Row q2 = lanes::load(m[2]) * lanes::load(m[2]);
                    // Lane 3 sums to 1: its root 1 leaves the last lane alone below.
                    const Row squares = Row{q0[0], q1[0], q2[0], 1.0f} + Row{q0[1], q1[1], q2[1], 0.0f} +
                                        Row{q0[2], q1[2], q2[2], 0.0f} + Row{q0[3], q1[3], q2[3], 0.0f};
                    b = lanes::sqrt(squares);
                } else {
                    const vgVector& ps = entries[parent].scale;
                    b = Row{ps.x, ps.y, ps.z, 1.0f};
                }
                const float product = b[0] * b[1] * b[2];
                if (-kEpsilon < product && product < kEpsilon) {
                    b = Row{1.0f, 1.0f, 1.0f, 1.0f};
                } else {
                    // Each column j of the rotation divided by Bj; the last lane (0) by 1.
                    local[0] /= b;
                    local[1] /= b;
                    local[2] /= b;
                    if (mode == kScaleParentLocal) b = Row{1.0f, 1.0f, 1.0f, 1.0f};
                }
            }
            rowScale = b * s;
        }
        scaled[0] = local[0] * lanes::broadcast<0>(rowScale);
        scaled[1] = local[1] * lanes::broadcast<1>(rowScale);
        scaled[2] = local[2] * lanes::broadcast<2>(rowScale);
        if (keep) {
            keep->rotation = q;
            keep->scale = s;
            keep->rows[0] = scaled[0];
            keep->rows[1] = scaled[1];
            keep->rows[2] = scaled[2];
            keep->kind = kind;
        }
    }
    static constexpr vgMatrix44 identity{};
    const vgMatrix44& p = parentMatrix ? *parentMatrix : identity;
    const Row parentRows[4] = {lanes::load(p.m[0]), lanes::load(p.m[1]), lanes::load(p.m[2]),
                               lanes::load(p.m[3])};
    const Row out0 = lanes::productRow(scaled[0], parentRows);
    const Row out1 = lanes::productRow(scaled[1], parentRows);
    const Row out2 = lanes::productRow(scaled[2], parentRows);
    // The translation row (x, y, z, 1): its last product 1·r[3] is r[3] to the bit (a NaN comes out
    // quiet from the sum either way).
    const vgVector& t = entry.translation;
    const Row out3 = t.x * parentRows[0] + t.y * parentRows[1] + t.z * parentRows[2] + parentRows[3];
    vgMatrix44& out = matrices[bone];
    lanes::store(out.m[0], out0);
    lanes::store(out.m[1], out1);
    lanes::store(out.m[2], out2);
    lanes::store(out.m[3], out3);
}

void CPoseOutput::updateRange(vgMatrix44* matrices, const vgMatrix44* root, uint32_t first, uint32_t end) {
    const uint32_t count = getCount();
    const CModelBoneData* boneData = getBoneData();
    PoseEntry* const entries = getEntries();
    KeptLocalRows* const kept = keptRows();
    uint32_t i = first;
    if (end <= count) {
        // Mostly every parent comes before its bone or lies outside the range: then each bone composes
        // straight from its final parent and no marks are needed until the first one that does not.
        // The parents are read from their row, held across the matrix stores.
        const uint32_t* const parents = boneData->getParents();
        const uint32_t known = parents ? std::min(end, boneData->getBoneCount()) : 0;
        for (; i < end; ++i) {
            const uint32_t parent = i < known ? parents[i] : CModelBoneData::kNoBone;
            if (parent >= i && parent < end) break;
            composeBone(entries, count, kept, matrices, root, i, parent);
        }
        if (i == end) {
            clearComputed();
            return;
        }
    }
    // The bones outside the range and those placed already count as computed.
    const uint32_t from = std::min(first, count), to = std::min(std::max(end, from), count);
    const uint32_t placed = std::min(i, to);
    setComputedRange(0, placed, true);
    setComputedRange(placed, to, false);
    setComputedRange(to, count, true);
    uint8_t* const marks = this->marks();
    for (; i < end; ++i) {
        if (i < count && marks[i]) continue;
        // Mostly the parent comes first and is placed already: no climb, no call.
        const uint32_t parent = boneData->getParent(i);
        if (i < count && (parent >= count || marks[parent])) {
            composeBone(entries, count, kept, matrices, root, i, parent);
            marks[i] = 1;
        } else {
            computeBone(matrices, root, i);
        }
    }
    clearComputed();
}

uint32_t CPoseOutput::updateGroup0(vgMatrix44* matrices, const vgMatrix44* root) {
    if (const uint32_t status = checkGroup(0, matrices); status != kOk) return status;
    updateRange(matrices, root, 0, counts_[0]);
    return kOk;
}

uint32_t CPoseOutput::updateHangingGroup(uint32_t g, vgMatrix44* matrices) {
    if (const uint32_t status = checkGroup(g, matrices); status != kOk) return status;
    const uint32_t first = getGroupFirst(g);
    updateRange(matrices, groupRoot(matrices), first, first + counts_[g]);
    return kOk;
}

uint32_t CPoseOutput::updateGroup1(vgMatrix44* matrices) {
    return updateHangingGroup(1, matrices);
}

uint32_t CPoseOutput::updateGroup2(vgMatrix44* matrices) {
    return updateHangingGroup(2, matrices);
}

uint32_t CPoseOutput::updateGroup3(vgMatrix44* matrices) {
    return updateHangingGroup(3, matrices);
}

uint32_t CPoseOutput::updateBone(vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone) {
    if (!matrices) return kBadArgument;
    if (!getBoneData() || !getEntries()) return kNotSetUp;
    if (bone >= getCount()) return kOutOfRange;
    const uint32_t parent = getBoneData()->getParent(bone);
    const bool hasParent = parent < getCount();
    if (hasParent) setComputed(parent, true);
    computeBone(matrices, root, bone);
    if (hasParent) setComputed(parent, false);
    setComputed(bone, false);
    return kOk;
}

uint32_t CPoseOutput::updateBoneAndAncestors(vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone) {
    if (!matrices) return kBadArgument;
    if (!getBoneData() || !getEntries()) return kNotSetUp;
    if (bone >= getCount()) return kOutOfRange;
    computeBone(matrices, root, bone);
    for (uint32_t b = bone; b < getCount(); b = getBoneData()->getParent(b)) setComputed(b, false);
    return kOk;
}

void CPoseOutput::computeBone(vgMatrix44* matrices, const vgMatrix44* root, uint32_t bone) {
    const CModelBoneData* boneData = getBoneData();
    // Without recursion, so that a long chain cannot exhaust the stack: place the topmost uncomputed
    // ancestor until the bone itself is placed. The bone data refuses parent cycles.
    if (isComputed(bone)) return;
    if (const uint32_t parent = boneData->getParent(bone); parent >= getCount() || isComputed(parent)) {
        // Mostly so: the bones come after their parents.
        composeBone(getEntries(), getCount(), keptRows(), matrices, root, bone, parent);
        setComputed(bone, true);
        return;
    }
    while (!isComputed(bone)) {
        uint32_t top = bone;
        for (uint32_t parent = boneData->getParent(top); parent < getCount() && !isComputed(parent);
             parent = boneData->getParent(top)) {
            top = parent;
        }
        composeBone(getEntries(), getCount(), keptRows(), matrices, root, top, boneData->getParent(top));
        setComputed(top, true);
    }
}

}  // namespace kvAnimation
