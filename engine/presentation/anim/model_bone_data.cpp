/*
 * Turns a caller's bone block, in either byte order, into a skeleton that can be queried by index,
 * name or id. The constructor checks header, records and data blocks through BlockReader, orders
 * the bones by parent, and only then converts the block in place and sets the members that make
 * the object usable. From then on names, ids and kinds are read straight from the little-endian
 * block, while bind values, parents and inverse bind matrices come from arrays allocated at load.
 * A refused block leaves the bone count at zero, which the lookups test against.
 */
#include "presentation/anim/model_bone_data.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "presentation/anim/kv_animation.h"

namespace kvAnimation {
namespace {

// Seven words: magic, version, bone count and four group counts. The groups start at 0x0C and take
// 16 bytes, so they end at 0x1C, where the records begin.
constexpr std::size_t kHeaderSize = 0x1C;
constexpr std::size_t kHeaderWords = 7;
constexpr std::size_t kMagicField = 0x00;
constexpr std::size_t kVersionField = 0x04;
constexpr std::size_t kBoneCountField = 0x08;
constexpr std::size_t kGroupCountField = 0x0C;

// A 64-byte name and three words: 64 + 3 x 4 = 76 bytes.
constexpr std::size_t kRecordSize = 76;
constexpr std::size_t kKindField = 64;
constexpr std::size_t kParentField = 68;
constexpr std::size_t kIdField = 72;
constexpr std::size_t kRecordWords = 3;  // kind, parent, id

// Translation, rotation and scale, three floats each, open a data block. The subkind of an
// extended block is the word right behind them, at 36.
constexpr uint32_t kBindFloats = 9;
constexpr uint32_t kBindSize = kBindFloats * 4;
constexpr uint32_t kExtendedKind = 4;
constexpr std::size_t kSubkindField = 36;

// Data block size of a bone, from its kind and, for the extended kind, its subkind. An unknown
// subkind gives 0: the format would start the next block on top of this one, which leaves the layout
// (and what a byte-order conversion should turn) undecided, so such a block is refused.
uint32_t blockSizeOf(uint32_t kind, uint32_t subkind) {
    // Kinds below 4 hold just the bind values; kinds above 4 have no block and are accepted with
    // size 0. checkLayout tells that 0 from the one for an unknown subkind by testing the kind as
    // well.
    if (kind < kExtendedKind) return kBindSize;
    if (kind > kExtendedKind) return 0;
    switch (subkind) {
        case 0:
            return 52;
        case 3:
        case 4:
            return 68;
        case 1:
        case 2:
        case 5:
            return 76;
        default:
            return 0;
    }
}

// Built from single bytes, so the result does not depend on the host's byte order and p needs no
// alignment.
uint32_t loadLittle(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// For example 0x11223344 becomes 0x44332211.
uint32_t byteSwapped(uint32_t value) {
    return value >> 24 | (value >> 8 & 0xFF00u) | (value << 8 & 0xFF0000u) | value << 24;
}

float loadFloat(const uint8_t* p) {
    return std::bit_cast<float>(loadLittle(p));
}

void reverseWords(uint8_t* p, std::size_t words) {
    for (std::size_t i = 0; i < words; ++i, p += 4) {
        std::swap(p[0], p[3]);
        std::swap(p[1], p[2]);
    }
}

// Bounds-checked reads of 32-bit words of a block in either byte order.
class BlockReader {
public:
    BlockReader(const uint8_t* bytes, std::size_t size, bool bigEndian)
        : bytes_(bytes), size_(size), bigEndian_(bigEndian) {}

    // Written as a subtraction because at + length could wrap; the first test keeps size_ - at
    // from wrapping in turn.
    bool contains(uint64_t at, uint64_t length) const { return at <= size_ && length <= size_ - at; }

    bool word(uint64_t at, uint32_t* out) const {
        if (!contains(at, 4)) return false;
        const uint32_t little = loadLittle(bytes_ + at);
        *out = bigEndian_ ? byteSwapped(little) : little;
        return true;
    }

    // A NaN or infinity in one bone's bind values would spread through the world matrices to its
    // descendants, so such a block is refused at load.
    bool finiteFloats(uint64_t at, uint32_t count) const {
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t bits = 0;
            if (!word(at + 4u * i, &bits) || !std::isfinite(std::bit_cast<float>(bits))) return false;
        }
        return true;
    }

    // A zero within the field of length bytes at at.
    bool terminated(uint64_t at, std::size_t length) const {
        return contains(at, length) && std::memchr(bytes_ + at, 0, length) != nullptr;
    }

private:
    const uint8_t* bytes_;
    std::size_t size_;
    bool bigEndian_;
};

// The constructor fills in the bone count and the groups; checkLayout reads the count and adds
// dataSize, which is measured from the header and not from the first data block.
struct BlockLayout {
    uint32_t boneCount = 0;
    uint32_t groups[CModelBoneData::kGroupCount] = {};
    uint32_t dataSize = 0;
};

// Checks everything but the parent chains and fills the per-bone offsets of the data blocks.
bool checkLayout(const BlockReader& reader, BlockLayout* layout, uint32_t* offsets) {
    const uint64_t records = kHeaderSize;
    const uint64_t data = records + uint64_t{kRecordSize} * layout->boneCount;
    if (!reader.contains(records, data - records)) return false;
    uint64_t cursor = data;
    for (uint32_t bone = 0; bone < layout->boneCount; ++bone) {
        const uint64_t record = records + uint64_t{kRecordSize} * bone;
        uint32_t kind = 0, parent = 0;
        // The terminator has to lie within the 64 bytes, since findBone runs strcmp over the field
        // and getBoneName hands it out as a C string.
        if (!reader.terminated(record, CModelBoneData::kNameSize) ||
            !reader.word(record + kKindField, &kind) || !reader.word(record + kParentField, &parent)) {
            return false;
        }
        // orderByParents uses parents as indices into its state array, so anything but kNoBone
        // must be an existing bone.
        if (parent != CModelBoneData::kNoBone && parent >= layout->boneCount) return false;
        uint32_t subkind = 0;
        // A block's start is known only from the sizes of the blocks before it, so one undecided
        // size would make the later offsets meaningless.
        if (kind == kExtendedKind && !reader.word(cursor + kSubkindField, &subkind)) return false;
        const uint32_t size = blockSizeOf(kind, subkind);
        if ((kind == kExtendedKind && size == 0) || !reader.contains(cursor, size)) return false;
        if (size >= kBindSize && !reader.finiteFloats(cursor, kBindFloats)) return false;
        if (cursor - data > std::numeric_limits<uint32_t>::max()) return false;
        // Kinds 0, 5 and 4 with subkind 3 get the offsets 0, 36 and 36, and the data ends at 36 +
        // 68 = 104.
        offsets[bone] = static_cast<uint32_t>(cursor - data);
        cursor += size;
    }
    if (cursor > std::numeric_limits<uint32_t>::max()) return false;
    layout->dataSize = static_cast<uint32_t>(cursor);
    return true;
}

// Orders the bones so that every parent comes before its children; false when the parents form a
// cycle. state holds one byte per bone.
bool orderByParents(const BlockReader& reader, uint32_t boneCount, uint32_t* order, uint8_t* state) {
    enum : uint8_t { kUnseen = 0, kOnPath = 1, kPlaced = 2 };
    auto parentOf = [&](uint32_t bone) {
        uint32_t parent = CModelBoneData::kNoBone;
        reader.word(kHeaderSize + uint64_t{kRecordSize} * bone + kParentField, &parent);
        return parent;
    };
    std::memset(state, kUnseen, boneCount);
    uint32_t placed = 0;
    for (uint32_t start = 0; start < boneCount; ++start) {
        // Walk up to a root or a placed bone, then place the walked chain top-down.
        uint32_t length = 0;
        for (uint32_t bone = start; bone != CModelBoneData::kNoBone && state[bone] != kPlaced;
             bone = parentOf(bone)) {
            // Meeting a bone of the current walk again means its ancestors lead back to it. Bones
            // of earlier walks are already kPlaced and end the loop before this test.
            if (state[bone] == kOnPath) return false;
            state[bone] = kOnPath;
            ++length;
        }
        uint32_t bone = start;
        // The same chain is walked again and written from the back. With bone 0 under 2 and 2
        // under root 1, the walk from 0 has length 3 and writes order[2] = 0, order[1] = 2,
        // order[0] = 1; the later starts 1 and 2 are already placed and add nothing.
        for (uint32_t i = length; i > 0; --i, bone = parentOf(bone)) {
            order[placed + i - 1] = bone;
            state[bone] = kPlaced;
        }
        placed += length;
    }
    return true;
}

// Blocks lie back to back, so a block's size is the distance to the next one (to the data end for the
// last); a block without a size is then empty rather than read again as part of its neighbour.
uint32_t blockSizeAt(const uint32_t* offsets, uint32_t bone, uint32_t boneCount, uint32_t dataEnd) {
    // Offsets 0, 36, 36 with a data end of 72 give the sizes 36, 0 and 36.
    return (bone + 1 < boneCount ? offsets[bone + 1] : dataEnd) - offsets[bone];
}

// Has to run after the last read through the BlockReader, which would swap the converted words
// back. Names are single bytes and are left out.
void convertByteOrder(uint8_t* block, const BlockLayout& layout, const uint32_t* offsets) {
    reverseWords(block, kHeaderWords);
    const std::size_t dataStart = kHeaderSize + kRecordSize * layout.boneCount;
    // dataSize counts from the header but the offsets count from the first data block, so the end
    // is moved to their origin.
    const uint32_t dataEnd = layout.dataSize - static_cast<uint32_t>(dataStart);
    for (uint32_t bone = 0; bone < layout.boneCount; ++bone) {
        reverseWords(block + kHeaderSize + kRecordSize * bone + kKindField, kRecordWords);
        reverseWords(block + dataStart + offsets[bone],
                     blockSizeAt(offsets, bone, layout.boneCount, dataEnd) / 4);
    }
}

}  // namespace

CModelBoneData::CModelBoneData(void* block, std::size_t size) {
    // Kept even when a check below fails, so that getHeader can return it; the object stays
    // unusable because dataSize_ and boneCount_ are still 0.
    header_ = static_cast<uint8_t*>(block);
    if (!header_ || size < kHeaderSize) return;

    const uint32_t magic = loadLittle(header_ + kMagicField);
    if (magic != kMagic && magic != byteSwapped(kMagic)) return;
    const BlockReader reader(header_, size, magic != kMagic);
    BlockLayout layout;
    uint32_t version = 0;
    reader.word(kVersionField, &version);
    reader.word(kBoneCountField, &layout.boneCount);
    if (version != kVersion || layout.boneCount == 0) return;
    // Summed in 64 bits so that large counts cannot wrap to a small total. The total may be less
    // than the bone count, as group 3 takes the remainder, but a larger one could make
    // getGroupBoneCount subtract below zero.
    uint64_t grouped = 0;
    for (uint32_t g = 0; g < kGroupCount; ++g) {
        reader.word(kGroupCountField + 4 * g, &layout.groups[g]);
        grouped += layout.groups[g];
    }
    if (grouped > layout.boneCount) return;
    // Records must fit before anything is sized from the count.
    if (!reader.contains(kHeaderSize, uint64_t{kRecordSize} * layout.boneCount)) return;

    const std::size_t count = layout.boneCount;
    // Five bytes per bone: first the order array with four bytes each, then one state byte each
    // from count * 4 on.
    auto* scratch = static_cast<uint8_t*>(allocate(count * 5, kAllocationAlignment));
    auto* offsets = static_cast<uint32_t*>(allocate(count * 4, kAllocationAlignment));
    auto* matrices = static_cast<vgMatrix44*>(allocate(count * sizeof(vgMatrix44), kAllocationAlignment));
    auto* bind = static_cast<BoneBindValues*>(allocate(count * sizeof(BoneBindValues), kAllocationAlignment));
    auto* parents = static_cast<uint32_t*>(allocate(count * 4, kAllocationAlignment));
    uint32_t* order = reinterpret_cast<uint32_t*>(scratch);
    // The sequence matters: checkLayout writes to offsets, so the allocations are tested first,
    // and orderByParents depends on the parent range that checkLayout has verified.
    const bool valid = scratch && offsets && matrices && bind && parents &&
                       checkLayout(reader, &layout, offsets) &&
                       orderByParents(reader, layout.boneCount, order, scratch + count * 4);
    if (!valid) {
        free(scratch);
        free(offsets);
        free(matrices);
        free(bind);
        free(parents);
        return;
    }

    // The first write to the block, placed after the last check that can refuse it. The reader
    // must not be used below this line.
    if (magic != kMagic) convertByteOrder(header_, layout, offsets);
    offsets_ = offsets;
    data_ = header_ + kHeaderSize + kRecordSize * count;
    inverseBind_ = matrices;
    boneCount_ = layout.boneCount;
    dataSize_ = layout.dataSize;
    for (uint32_t g = 0; g < kGroupCount; ++g) groupCounts_[g] = layout.groups[g];
    const uint32_t dataEnd = dataSize_ - static_cast<uint32_t>(data_ - header_);
    for (uint32_t bone = 0; bone < boneCount_; ++bone) {
        // Starts as the identity, which remains when the block is too short to hold nine floats.
        BoneBindValues& values = *new (&bind[bone]) BoneBindValues();
        if (blockSizeAt(offsets_, bone, boneCount_, dataEnd) < kBindSize) continue;
        const uint8_t* block = data_ + offsets_[bone];
        for (int i = 0; i < 3; ++i) {
            values.translation[i] = loadFloat(block + 4 * i);
            values.rotation[i] = loadFloat(block + 12 + 4 * i);
            values.scale[i] = loadFloat(block + 24 + 4 * i);
        }
    }
    // Set before the matrix loop, because getLocalMatrix and getParent read bind_, parents_ and
    // boneCount_ rather than the local arrays.
    bind_ = bind;
    for (uint32_t bone = 0; bone < boneCount_; ++bone)
        parents[bone] = loadLittle(header_ + kHeaderSize + kRecordSize * bone + kParentField);
    parents_ = parents;

    // World bind matrices, parents first: W(i) = L(i) x W(parent(i)).
    for (uint32_t i = 0; i < boneCount_; ++i) {
        const uint32_t bone = order[i];
        vgMatrix44 local;
        getLocalMatrix(bone, &local);
        const uint32_t parent = getParent(bone);
        matrices[bone] = parent == kNoBone ? local : multiplyMatrix44(&local, &matrices[parent]);
    }
    free(scratch);
    // A separate pass, since children multiply by their parent's world matrix; inverting inside
    // the loop above would hand them the inverse instead.
    for (uint32_t bone = 0; bone < boneCount_; ++bone) matrices[bone] = inverseMatrix44(&matrices[bone]);
}

CModelBoneData::~CModelBoneData() {
    clear();
}

// The block itself belongs to the caller and is not freed.
void CModelBoneData::clear() {
    free(inverseBind_);
    free(offsets_);
    free(bind_);
    free(parents_);
    inverseBind_ = nullptr;
    bind_ = nullptr;
    parents_ = nullptr;
    offsets_ = nullptr;
    data_ = nullptr;
    dataSize_ = 0;
    boneCount_ = 0;
}

// The last group ignores its stored count. With counts 10, 4, 6, 0 and 25 bones it starts at 20
// and has 5 bones.
uint32_t CModelBoneData::getGroupBoneCount(uint32_t group) const {
    if (group >= kGroupCount) return 0;
    if (group == kGroupCount - 1) return boneCount_ - getGroupFirstBone(group);
    return groupCounts_[group];
}

// A group past the last gives the sum of all four counts.
uint32_t CModelBoneData::getGroupFirstBone(uint32_t group) const {
    uint32_t first = 0;
    for (uint32_t g = 0; g < group && g < kGroupCount; ++g) first += groupCounts_[g];
    return first;
}

const char* CModelBoneData::getBoneName(uint32_t bone) const {
    if (bone >= boneCount_) return nullptr;
    return reinterpret_cast<const char*>(header_ + kHeaderSize + kRecordSize * bone);
}

uint32_t CModelBoneData::getBoneId(uint32_t bone) const {
    if (bone >= boneCount_) return kNoBone;
    return loadLittle(header_ + kHeaderSize + kRecordSize * bone + kIdField);
}

// The 0 given out of range is also a kind that a real bone can have, so check the index first
// where the difference matters.
uint32_t CModelBoneData::getBoneKind(uint32_t bone) const {
    if (bone >= boneCount_) return 0;
    return loadLittle(header_ + kHeaderSize + kRecordSize * bone + kKindField);
}

// A linear search that compares case and all; the lowest index wins among duplicates.
uint32_t CModelBoneData::findBone(const char* name) const {
    if (!name) return kNoBone;
    for (uint32_t bone = 0; bone < boneCount_; ++bone) {
        if (std::strcmp(getBoneName(bone), name) == 0) return bone;
    }
    return kNoBone;
}

uint32_t CModelBoneData::findBoneById(uint32_t id) const {
    for (uint32_t bone = 0; bone < boneCount_; ++bone) {
        if (getBoneId(bone) == id) return bone;
    }
    return kNoBone;
}

// Finds a group 3 bone even when a bone of an earlier group has the same id, which findBoneById
// would return instead.
uint32_t CModelBoneData::findGroup3BoneById(uint32_t id) const {
    for (uint32_t bone = getGroupFirstBone(kGroupCount - 1); bone < boneCount_; ++bone) {
        if (getBoneId(bone) == id) return bone;
    }
    return kNoBone;
}

// For a bone without a block the pointer is still not null: it points to where the next block
// starts or the data ends, so test the size before reading. Out of range, size is left unwritten.
const uint8_t* CModelBoneData::getBoneDataBlock(uint32_t bone, uint32_t* size) const {
    if (bone >= boneCount_) return nullptr;
    if (size)
        *size = blockSizeAt(offsets_, bone, boneCount_, dataSize_ - static_cast<uint32_t>(data_ - header_));
    return data_ + offsets_[bone];
}

vgQuaternion CModelBoneData::getBindRotation(uint32_t bone) const {
    static constexpr BoneBindValues kIdentityBind{};
    const BoneBindValues* bind = findBindValues(bone);
    if (!bind) bind = &kIdentityBind;
    vgQuaternion out;
    eulerToQuaternion(&out, bind->rotation[0], bind->rotation[1], bind->rotation[2]);
    return out;
}

// Each row is a rotated axis times its scale, with the translation in the last row. A turn of 90
// degrees about Z alone gives row 0 = (0, 1, 0) and row 1 = (-1, 0, 0), each times its scale.
uint32_t CModelBoneData::getLocalMatrix(uint32_t bone, vgMatrix44* out) const {
    const BoneBindValues* bind = findBindValues(bone);
    if (!out || !bind) return kStatusOutOfRange;
    const float s1 = std::sin(bind->rotation[0]), c1 = std::cos(bind->rotation[0]);
    const float s2 = std::sin(bind->rotation[1]), c2 = std::cos(bind->rotation[1]);
    const float s3 = std::sin(bind->rotation[2]), c3 = std::cos(bind->rotation[2]);
    const float* s = bind->scale;
    auto& m = out->m;
    m[0][0] = s[0] * (c2 * c3);
    m[0][1] = s[0] * (c2 * s3);
    m[0][2] = s[0] * -s2;
    m[0][3] = 0.0f;
    m[1][0] = s[1] * (s1 * s2 * c3 - c1 * s3);
    m[1][1] = s[1] * (s1 * s2 * s3 + c1 * c3);
    m[1][2] = s[1] * (s1 * c2);
    m[1][3] = 0.0f;
    m[2][0] = s[2] * (c1 * s2 * c3 + s1 * s3);
    m[2][1] = s[2] * (c1 * s2 * s3 - s1 * c3);
    m[2][2] = s[2] * (c1 * c2);
    m[2][3] = 0.0f;
    m[3][0] = bind->translation[0];
    m[3][1] = bind->translation[1];
    m[3][2] = bind->translation[2];
    m[3][3] = 1.0f;
    return kStatusOk;
}

const vgMatrix44* CModelBoneData::getInverseBindMatrix(uint32_t bone) const {
    return bone < boneCount_ ? &inverseBind_[bone] : nullptr;
}

}  // namespace kvAnimation
