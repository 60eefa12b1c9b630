/*
 * Mirrors a pose in place by a table of single bones, reflected on their own, and bone pairs,
 * which trade reflected values. A table is copied from given entries or built from bone names,
 * where a left and a right name that lead to each other form a pair. The table and its two arrays
 * are separate blocks of the library heap, so that heap must exist before creation and until
 * destruction. Rotations are reflected relative to the bind pose, which leaves a bone resting in
 * its bind pose unchanged.
 */
#include "presentation/anim/mirror_table.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "presentation/anim/blend_math.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose.h"
#include "presentation/anim/pose_status.h"

namespace kvAnimation {
namespace {

using namespace pose_status;

// Without the scale flag: a single bone has no partner to exchange scale with.
constexpr uint32_t kSingleFlags = kMirrorTranslation | kMirrorRotation;
constexpr uint32_t kPairFlags = kMirrorTranslation | kMirrorRotation | kMirrorExchangeScale;

// Null means either a count of 0 or a failed allocation, so the caller has to look at the count as
// well. With a null source the block stays unfilled.
template <class T>
T* allocateCopy(const T* from, uint32_t count) {
    if (count == 0) return nullptr;
    void* block = allocate(std::size_t{count} * sizeof(T), kAllocationAlignment);
    if (block && from) std::memcpy(block, from, std::size_t{count} * sizeof(T));
    return static_cast<T*>(block);
}

// Guards the reflect functions, which use the axis as an offset from x; a larger value would reach
// past z.
bool isAxis(uint32_t axis) {
    return axis <= kMirrorAxisZ;
}

void reflect(vgVector& v, uint32_t axis) {
    (&v.x)[axis] = -(&v.x)[axis];
}

// Keeps the component of the axis and w, negates the other two.
vgQuaternion reflect(const vgQuaternion& q, uint32_t axis) {
    // A mirror keeps the turn about its own normal and reverses the turns about the other two
    // axes: with axis 0, a turn about X stays and a turn about Z changes direction.
    vgQuaternion out{-q.x, -q.y, -q.z, q.w};
    (&out.x)[axis] = (&q.x)[axis];
    return out;
}

// The bind rotation of a pose's bone, from the pose's bone data.
vgQuaternion bindRotation(const CPose& pose, uint32_t bone) {
    const CModelBoneData* boneData = pose.getBoneData();
    return boneData ? boneData->getBindRotation(bone) : vgQuaternion{};
}

// The rotation reflected about the bone's bind pose (rel = conj(bind) ⊗ rotation, bind ⊗ reflect(rel)).
vgQuaternion relativeToBind(const vgQuaternion& bind, const vgQuaternion& rotation) {
    return blend_math::multiply(blend_math::conjugate(bind), rotation);
}

// Replaces one side token of a bone name by the other side's; false when the name has none or the
// result does not fit.
bool otherSideName(const char* name, char* out, std::size_t capacity) {
    // Tokens are whole parts between '_' or '.', compared with case: "arm_L" becomes "arm_R",
    // while "Lower" does not match. Only the first matching token is replaced, so "L_hand_R"
    // becomes "R_hand_R".
    static constexpr const char* kSides[][2] = {{"L", "R"}, {"l", "r"}, {"Left", "Right"}, {"left", "right"}};
    const std::size_t length = std::strlen(name);
    std::size_t start = 0;
    while (start <= length) {
        std::size_t stop = start;
        while (stop < length && name[stop] != '_' && name[stop] != '.') ++stop;
        const std::size_t tokenLength = stop - start;
        for (const auto& pair : kSides) {
            for (int side = 0; side < 2; ++side) {
                const char* token = pair[side];
                const char* other = pair[1 - side];
                if (std::strlen(token) != tokenLength || std::strncmp(name + start, token, tokenLength) != 0)
                    continue;
                const std::size_t otherLength = std::strlen(other);
                // The new length must stay below the capacity to leave room for the terminator,
                // which the last copy brings along.
                if (length - tokenLength + otherLength >= capacity) return false;
                std::memcpy(out, name, start);
                std::memcpy(out + start, other, otherLength);
                std::memcpy(out + start + otherLength, name + stop, length - stop + 1);
                return true;
            }
        }
        start = stop + 1;
    }
    return false;
}

uint32_t counterpartOf(const CModelBoneData& boneData, uint32_t bone) {
    // A swap lengthens a name by one character at most, from "Left" to "Right".
    char other[CModelBoneData::kNameSize + 8];
    if (!otherSideName(boneData.getBoneName(bone), other, sizeof other)) return CModelBoneData::kNoBone;
    return boneData.findBone(other);
}

// The bone's partner when the two names point at each other; kNoBone otherwise.
uint32_t mutualCounterpart(const CModelBoneData& boneData, uint32_t bone) {
    // The check in both directions makes the relation symmetric. When two bones share a name, only
    // the one findBone returns can be paired; the other one stays single.
    const uint32_t other = counterpartOf(boneData, bone);
    if (other == CModelBoneData::kNoBone || other == bone) return CModelBoneData::kNoBone;
    return counterpartOf(boneData, other) == bone ? other : CModelBoneData::kNoBone;
}

void applySingle(CPose& pose, const MirrorSingleEntry& entry, uint32_t& status) {
    if (!isAxis(entry.axis)) {
        status = kMirrorBadAxis;
        return;
    }
    PoseEntry& bone = pose.getEntries()[entry.bone];
    if (entry.flags & kMirrorTranslation) reflect(bone.translation, entry.axis);
    if (entry.flags & kMirrorRotation) {
        const vgQuaternion bind = bindRotation(pose, entry.bone);
        bone.rotation = blend_math::multiply(bind, reflect(relativeToBind(bind, bone.rotation), entry.axis));
    }
}

void applyPair(CPose& pose, const MirrorPairEntry& entry, uint32_t& status) {
    PoseEntry& a = pose.getEntries()[entry.boneA];
    PoseEntry& b = pose.getEntries()[entry.boneB];
    const bool axisKnown = isAxis(entry.axis);
    // With an unknown axis the pair still exchanges translations, unreflected, and scales; the
    // rotations stay as they are.
    if (!axisKnown && (entry.flags & (kMirrorTranslation | kMirrorRotation))) status = kMirrorBadAxis;
    if (entry.flags & kMirrorTranslation) {
        // Copies, because both bones are overwritten. On axis 0, x values of 3 and -2 become 2 and
        // -3.
        vgVector fromA = a.translation;
        vgVector fromB = b.translation;
        if (axisKnown) {
            reflect(fromA, entry.axis);
            reflect(fromB, entry.axis);
        }
        a.translation = fromB;
        b.translation = fromA;
    }
    if ((entry.flags & kMirrorRotation) && axisKnown) {
        const vgQuaternion bindA = bindRotation(pose, entry.boneA);
        const vgQuaternion bindB = bindRotation(pose, entry.boneB);
        // Both offsets are taken before either rotation is written. Each bone then gets its
        // partner's reflected offset on top of its own bind rotation, so the two bind poses may
        // differ.
        const vgQuaternion relA = relativeToBind(bindA, a.rotation);
        const vgQuaternion relB = relativeToBind(bindB, b.rotation);
        a.rotation = blend_math::multiply(bindA, reflect(relB, entry.axis));
        b.rotation = blend_math::multiply(bindB, reflect(relA, entry.axis));
    }
    if (entry.flags & kMirrorExchangeScale) std::swap(a.scale, b.scale);
}

}  // namespace

PoseMirrorTable* createMirrorTable(const MirrorSingleEntry* singles, uint32_t singleCount,
                                   const MirrorPairEntry* pairs, uint32_t pairCount) {
    void* block = allocate(sizeof(PoseMirrorTable), kAllocationAlignment);
    if (!block) return nullptr;
    auto* table = new (block) PoseMirrorTable();
    table->singles = allocateCopy(singles, singleCount);
    table->pairs = allocateCopy(pairs, pairCount);
    // Both pointers are set by now, so destroyMirrorTable can free whichever array was allocated.
    // The counts are stored only once their arrays exist.
    if ((singleCount && !table->singles) || (pairCount && !table->pairs)) {
        destroyMirrorTable(table);
        return nullptr;
    }
    table->singleCount = singleCount;
    table->pairCount = pairCount;
    return table;
}

PoseMirrorTable* copyMirrorTable(const PoseMirrorTable* table) {
    if (!table) return nullptr;
    return createMirrorTable(table->singles, table->singleCount, table->pairs, table->pairCount);
}

void destroyMirrorTable(PoseMirrorTable* table) {
    if (!table) return;
    // The arrays go first, since their pointers live in the table block.
    free(table->singles);
    free(table->pairs);
    free(table);
}

PoseMirrorTable* buildMirrorTableByNames(const CModelBoneData& boneData, uint32_t axis) {
    const uint32_t count = boneData.getBoneCount();
    if (count == 0) return nullptr;
    uint32_t pairCount = 0;
    for (uint32_t bone = 0; bone < count; ++bone) {
        if (mutualCounterpart(boneData, bone) != CModelBoneData::kNoBone) ++pairCount;
    }
    // Both bones of a pair were counted. With 5 bones of which 2 match, this leaves 1 pair and 3
    // singles.
    pairCount /= 2;
    // The null sources leave the entries unfilled; the loop below writes each slot, because it
    // repeats the same pairing test as the count.
    PoseMirrorTable* table = createMirrorTable(nullptr, count - 2 * pairCount, nullptr, pairCount);
    if (!table) return nullptr;
    uint32_t singles = 0, pairs = 0;
    for (uint32_t bone = 0; bone < count; ++bone) {
        const uint32_t other = mutualCounterpart(boneData, bone);
        if (other == CModelBoneData::kNoBone) {
            table->singles[singles++] = {axis, kSingleFlags, bone};
        } else if (bone < other) {
            // The lower index writes the pair; the higher one is skipped, so no pair is mirrored
            // twice.
            table->pairs[pairs++] = {axis, kPairFlags, bone, other};
        }
    }
    return table;
}

uint32_t applyMirrorTable(CPose& pose, const PoseMirrorTable* table, uint32_t first, uint32_t end) {
    // An empty pose fails here because first is then never below the count. A range with first
    // equal to end passes but touches no bone.
    if (!table || !pose.getEntries() || end < first || first >= pose.getCount()) return kBadArgument;
    end = std::min(end, pose.getCount());
    auto inRange = [&](uint32_t bone) { return bone >= first && bone < end; };
    // Problems do not stop the run: the remaining entries are still applied and the last problem
    // found is the one returned.
    uint32_t status = kOk;
    for (uint32_t i = 0; i < table->singleCount; ++i) {
        const MirrorSingleEntry& entry = table->singles[i];
        if (entry.bone == CModelBoneData::kNoBone) {
            status = kMirrorNoBone;
        } else if (inRange(entry.bone)) {
            applySingle(pose, entry, status);
        }
    }
    for (uint32_t i = 0; i < table->pairCount; ++i) {
        const MirrorPairEntry& entry = table->pairs[i];
        if (entry.boneA == CModelBoneData::kNoBone || entry.boneB == CModelBoneData::kNoBone) {
            status = kMirrorNoPairBone;
        } else if (inRange(entry.boneA) && inRange(entry.boneB)) {
            applyPair(pose, entry, status);
        }
    }
    return status;
}

}  // namespace kvAnimation
