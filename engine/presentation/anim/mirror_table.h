#pragma once
// The mirror table of a pose: single bones reflected across a plane through their own bind pose, and
// left/right pairs that exchange their transforms, reflected. The table and its two arrays live in the
// library heap; a pose that carries one frees it with itself.
#include <cstdint>

namespace kvAnimation {

class CModelBoneData;
class CPose;

// Axis: the normal of the mirror plane.
enum MirrorAxis : uint32_t { kMirrorAxisX = 0, kMirrorAxisY = 1, kMirrorAxisZ = 2 };
enum MirrorFlags : uint32_t {
    kMirrorTranslation = 1u << 0,
    kMirrorRotation = 1u << 1,
    kMirrorExchangeScale = 1u << 2,  // pairs only
};

struct MirrorSingleEntry {
    uint32_t axis = kMirrorAxisX;
    uint32_t flags = 0;
    uint32_t bone = 0;
};

struct MirrorPairEntry {
    uint32_t axis = kMirrorAxisX;
    uint32_t flags = 0;
    uint32_t boneA = 0;
    uint32_t boneB = 0;
};

struct PoseMirrorTable {
    uint32_t singleCount = 0;
    MirrorSingleEntry* singles = nullptr;
    uint32_t pairCount = 0;
    MirrorPairEntry* pairs = nullptr;
};

// A table holding copies of the entries; null when the library heap has no room (nothing is kept).
PoseMirrorTable* createMirrorTable(const MirrorSingleEntry* singles, uint32_t singleCount,
                                   const MirrorPairEntry* pairs, uint32_t pairCount);
PoseMirrorTable* copyMirrorTable(const PoseMirrorTable* table);
// Frees the two arrays, then the table. Null is ignored.
void destroyMirrorTable(PoseMirrorTable* table);

// A table for a skeleton whose sides are told apart by name: bones whose names differ only in a side
// token ("L"/"R", "l"/"r", "Left"/"Right", "left"/"right", set off by '_' or '.') form pairs that
// exchange translation, rotation and scale; every other bone is reflected in place. Null for unusable
// bone data or a full heap.
PoseMirrorTable* buildMirrorTableByNames(const CModelBoneData& boneData, uint32_t axis = kMirrorAxisX);

// Applies the table to the bones [first, end) of the pose. kBadArgument for a null table, end < first
// or first past the entries; otherwise 0 or the last entry error (processing always goes on).
uint32_t applyMirrorTable(CPose& pose, const PoseMirrorTable* table, uint32_t first, uint32_t end);

}  // namespace kvAnimation
