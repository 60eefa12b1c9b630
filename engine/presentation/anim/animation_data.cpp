/*
 * Checks a packed block of per-frame bone transforms, converts it in place when it is big-endian,
 * and decodes single components or whole transforms from it. attach sets the pointers and counts
 * the getters use only once the whole block has passed its checks, so decoding afterwards tests
 * just the frame and track numbers. A track's descriptor says which of four components are present
 * and how each is encoded. Their parts lie packed in component order, both in the constant pool
 * and in a frame's keys, so reaching one means adding up the sizes of those before it.
 */
#include "presentation/anim/animation_data.h"

#include <bit>
#include <cmath>
#include <initializer_list>

#include "presentation/anim/animation_data_bytes.h"
#include "presentation/anim/kv_animation.h"

namespace kvAnimation {
namespace {

using namespace animstatus;

// "OMO" followed by a zero byte, read as a little-endian word.
constexpr uint32_t kZeroTerminatedMagicWord = 0x004F4D4F;

// Header field offsets.
constexpr uint32_t kMajorAt = 0x04;
constexpr uint32_t kMinorAt = 0x06;
constexpr uint32_t kScaleModeAt = 0x0C;
constexpr uint32_t kTrackCountAt = 0x0E;
constexpr uint32_t kFrameCountAt = 0x10;
constexpr uint32_t kFrameStrideAt = 0x12;
constexpr uint32_t kTrackTableAt = 0x14;
constexpr uint32_t kConstantPoolAt = 0x18;
constexpr uint32_t kKeyDataAt = 0x1C;

// Track record field offsets.
constexpr uint32_t kDescriptorAt = 0;
constexpr uint32_t kBoneIdAt = 4;
// Counted from the start of the constant pool, whereas the key offset below counts from the start
// of a frame's keys; one record therefore serves every frame.
constexpr uint32_t kConstantOffsetAt = 8;
constexpr uint32_t kKeyOffsetAt = 12;

// In order: translation, rotation, scale, extra. The same order fixes the descriptor bits and the
// packing of the parts.
constexpr uint32_t kComponentCount = 4;

// 1/65535, the step of a 16-bit quantised value.
constexpr float kInverse65535 = 1.0f / 65535.0f;
// The largest magnitude of a stored component of a packed quaternion (1/sqrt 2), and the step of its
// 10-bit fields.
constexpr float kValueMax = 0.70710677f;
constexpr float kCompressScale = kValueMax * 2.0f / 1023.0f;
// The exact bits are pinned because these factors scale the quantised keys; another rounding would
// shift decoded poses in their last bits.
static_assert(std::bit_cast<uint32_t>(kInverse65535) == 0x37800080u);
static_assert(std::bit_cast<uint32_t>(kValueMax) == 0x3F3504F3u);
static_assert(std::bit_cast<uint32_t>(kCompressScale) == 0x3AB53240u);

// Bytes per encoding, indexed by its number. Both tables must agree with what expand reads and
// what the reverse functions convert, since every walk over the parts advances by these sizes.
constexpr uint8_t kConstantPartSize[CAnimationDataVer::kEncodingCount] = {0, 0, 24, 0, 0, 24, 16, 12};
constexpr uint8_t kKeyPartSize[CAnimationDataVer::kEncodingCount] = {16, 12, 6, 13, 4, 6, 2, 0};

// Bits 24 to 27 of the descriptor flag components 0 to 3 as present.
bool hasPart(uint32_t descriptor, uint32_t component) {
    return (descriptor >> (24 + component) & 1u) != 0;
}
// Six bits per component, the first one highest. In 0x03044000 bits 24 and 25 are set, component 0
// has encoding 1 (shift 18) and component 1 has encoding 4 (shift 12).
uint32_t encodingOf(uint32_t descriptor, uint32_t component) {
    return descriptor >> (18 - 6 * component) & 0x3Fu;
}
// An unknown encoding counts as empty, here and in keySize. It therefore passes the layout check
// and is reported only when its component is decoded.
uint32_t constantSize(uint32_t encoding) {
    return encoding < CAnimationDataVer::kEncodingCount ? kConstantPartSize[encoding] : 0;
}
uint32_t keySize(uint32_t encoding) {
    return encoding < CAnimationDataVer::kEncodingCount ? kKeyPartSize[encoding] : 0;
}

// The component a unit quaternion leaves out: never negative.
float omittedComponent(float a, float b, float c) {
    // Stored values 0.6, 0 and 0 give 0.8. Rounding or bad data can push the sum of squares past
    // 1, as three components of 0.7071 do (about 1.5); the test then yields 0 instead of the root
    // of a negative number. A NaN radicand fails the test too.
    const float radicand = 1.0f - a * a - b * b - c * c;
    return radicand > 0.0f ? std::sqrt(radicand) : 0.0f;
}

// q runs from minimum at 0 to about minimum + range at 65535: with minimum -1 and range 2, q = 0
// gives -1 and q = 65535 gives 1, up to rounding.
float quantised16(float minimum, float range, uint16_t q) {
    return minimum + range * kInverse65535 * static_cast<float>(q);
}

// The three stored values go to the components other than the omitted one, in x, y, z, w order.
// Inline into the decoding, as expand is.
template <class T>
[[gnu::always_inline]] inline void placeAround(uint32_t omitted, float a, float b, float c, T* out) {
    const float r = omittedComponent(a, b, c);
    switch (omitted) {
        case 0:
            *out = {r, a, b, c};
            break;
        case 1:
            *out = {a, r, b, c};
            break;
        case 2:
            *out = {a, b, r, c};
            break;
        default:
            *out = {a, b, c, r};
            break;
    }
}

// Encodings 1 and 2 leave w as it was.
bool writesW(uint32_t encoding) {
    return encoding != 1 && encoding != 2;
}

// withW is false where the encoding leaves w alone. That lane then still holds the caller's old
// value, which must not cause good x, y and z to be rejected.
template <class T>
bool isFinite(const T& value, bool withW) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) &&
           (!withW || std::isfinite(value.w));
}

// Kept inline so that a decoded value stays in registers on the sampling path.
template <class T>
[[gnu::always_inline]] inline uint32_t expand(uint32_t encoding, const uint8_t* constants, const uint8_t* key,
                                              T* out) {
    switch (encoding) {
        case 0:
            out->x = loadF32(key);
            out->y = loadF32(key + 4);
            out->z = loadF32(key + 8);
            out->w = loadF32(key + 12);
            return kOk;
        case 1:
            out->x = loadF32(key);
            out->y = loadF32(key + 4);
            out->z = loadF32(key + 8);
            return kOk;
        // The constants hold three minima, then three ranges, so the range of a component sits 12
        // bytes after its minimum. Encoding 5 differs only in deriving w, which makes it the unit
        // quaternion form.
        case 2:
        case 5:
            out->x = quantised16(loadF32(constants), loadF32(constants + 12), loadU16(key));
            out->y = quantised16(loadF32(constants + 4), loadF32(constants + 16), loadU16(key + 2));
            out->z = quantised16(loadF32(constants + 8), loadF32(constants + 20), loadU16(key + 4));
            if (encoding == 5) out->w = omittedComponent(out->x, out->y, out->z);
            return kOk;
        case 3: {
            const uint8_t omitted = key[12];
            // An index above 3 names no component: out keeps its value and the status is still
            // success.
            if (omitted > 3) return kOk;
            placeAround(omitted, loadF32(key), loadF32(key + 4), loadF32(key + 8), out);
            return kOk;
        }
        case 4: {
            // Bits 0 and 1 give the omitted component; the three 10-bit fields follow, the first
            // stored value highest. A field of 0 gives -0.7071 and 1023 gives +0.7071. Zero falls
            // between two steps: 511 gives about -0.0007 and 512 about +0.0007.
            const uint32_t word = loadU32(key);
            const auto field = [word](uint32_t shift) {
                return static_cast<float>(word >> shift & 0x3FFu) * kCompressScale - kValueMax;
            };
            placeAround(word & 3u, field(22), field(12), field(2), out);
            return kOk;
        }
        // x and y are constant for the whole track; only z varies, by a 16-bit key between a
        // minimum and a range held after them.
        case 6:
            out->x = loadF32(constants);
            out->y = loadF32(constants + 4);
            out->z = quantised16(loadF32(constants + 8), loadF32(constants + 12), loadU16(key));
            out->w = omittedComponent(out->x, out->y, out->z);
            return kOk;
        // Constant over all frames: the key is not read, which matches its key size of 0.
        case 7:
            out->x = loadF32(constants);
            out->y = loadF32(constants + 4);
            out->z = loadF32(constants + 8);
            out->w = omittedComponent(out->x, out->y, out->z);
            return kOk;
        default:
            return kUnknownEncoding;
    }
}

// The two failures stay apart because callers treat them differently: a rotation that is not
// finite is replaced by kNoRotationValue, while one of unknown encoding leaves the output alone.
enum class Decoded { kWritten, kUnknownEncoding, kNotFinite };

// Decodes one present component part into out; out is left untouched unless it is written.
template <class T>
[[gnu::always_inline]] inline Decoded decodeChecked(uint32_t encoding, const uint8_t* constants,
                                                    const uint8_t* key, T* out) {
    // Starts from the caller's value so that an encoding which skips w hands the old w back.
    // Working on a copy also means a rejected value never reaches out, not even in part.
    T value = *out;
    if (expand(encoding, constants, key, &value) != kOk) return Decoded::kUnknownEncoding;
    if (!isFinite(value, writesW(encoding))) return Decoded::kNotFinite;
    // Field by field: the value was just written that way, and a wide copy would wait for it.
    out->x = value.x;
    out->y = value.y;
    out->z = value.z;
    out->w = value.w;
    return Decoded::kWritten;
}

// A copy of the header in native byte order. It stays valid while reverseBlock rewrites the block
// it came from.
struct BlockHeader {
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t scaleMode = 0;
    uint16_t trackCount = 0;
    uint16_t frameCount = 0;
    uint16_t frameStride = 0;
    uint32_t trackTableOffset = 0;
    uint32_t constantPoolOffset = 0;
    uint32_t keyDataOffset = 0;

    uint64_t trackTableSize() const { return uint64_t{trackCount} * CAnimationDataVer::kTrackRecordSize; }
    // Widened before multiplying: two 16-bit fields would multiply as int, and 65535 times 65535
    // exceeds its range.
    uint64_t keyDataSize() const { return uint64_t{frameCount} * frameStride; }
};

uint32_t readHeader(const AnimationDataBytes& bytes, BlockHeader& header) {
    // This one test covers the whole header, which is why the results of the reads below are not
    // looked at.
    if (!bytes.contains(0, CAnimationDataVer::kHeaderSize)) return kCorruptBlock;
    bytes.readU16(kMajorAt, header.major);
    bytes.readU16(kMinorAt, header.minor);
    if (header.major != CAnimationDataVer::kMajorVersion ||
        header.minor != CAnimationDataVer::kMinorVersion) {
        return kUnsupportedVersion;
    }
    bytes.readU16(kScaleModeAt, header.scaleMode);
    bytes.readU16(kTrackCountAt, header.trackCount);
    bytes.readU16(kFrameCountAt, header.frameCount);
    bytes.readU16(kFrameStrideAt, header.frameStride);
    bytes.readU32(kTrackTableAt, header.trackTableOffset);
    bytes.readU32(kConstantPoolAt, header.constantPoolOffset);
    bytes.readU32(kKeyDataAt, header.keyDataOffset);
    return kOk;
}

// Half-open ranges: 16 bytes at 32 and a range starting at 48 only touch, so they do not overlap.
// An empty range overlaps nothing, wherever it lies.
bool overlaps(uint64_t at, uint64_t size, uint64_t otherAt, uint64_t otherSize) {
    return size > 0 && otherSize > 0 && at < otherAt + otherSize && otherAt < at + size;
}

// Every region the block's fields point at lies inside it, and none of them overlaps the header or
// the track table: converting the byte order then cannot change a size or an offset it walks by.
uint32_t checkLayout(const AnimationDataBytes& bytes, const BlockHeader& header) {
    const uint64_t tableAt = header.trackTableOffset;
    const uint64_t tableSize = header.trackTableSize();
    if (tableAt < CAnimationDataVer::kHeaderSize || !bytes.contains(tableAt, tableSize)) return kCorruptBlock;

    const uint64_t keysAt = header.keyDataOffset;
    const uint64_t keysSize = header.keyDataSize();
    if (!bytes.contains(keysAt, keysSize) || overlaps(keysAt, keysSize, 0, CAnimationDataVer::kHeaderSize) ||
        overlaps(keysAt, keysSize, tableAt, tableSize)) {
        return kCorruptBlock;
    }
    const uint64_t poolAt = header.constantPoolOffset;
    // Only the start of the pool can be tested here, as the header holds no pool size; the loop
    // below tests the constants each track really uses.
    if (!bytes.contains(poolAt, 0)) return kCorruptBlock;

    for (uint64_t track = 0; track < header.trackCount; ++track) {
        const uint64_t record = tableAt + track * CAnimationDataVer::kTrackRecordSize;
        uint32_t descriptor = 0;
        uint32_t constantOffset = 0;
        uint32_t keyOffset = 0;
        bytes.readU32(record + kDescriptorAt, descriptor);
        bytes.readU32(record + kConstantOffsetAt, constantOffset);
        bytes.readU32(record + kKeyOffsetAt, keyOffset);
        uint64_t constantsSize = 0;
        uint64_t keysPartSize = 0;
        // Adds up the parts exactly as the decoders step over them, so a track that passes cannot
        // lead them outside its checked ranges.
        for (uint32_t component = 0; component < kComponentCount; ++component) {
            if (!hasPart(descriptor, component)) continue;
            constantsSize += constantSize(encodingOf(descriptor, component));
            keysPartSize += keySize(encodingOf(descriptor, component));
        }
        const uint64_t constantsAt = poolAt + constantOffset;
        if (!bytes.contains(constantsAt, constantsSize) ||
            overlaps(constantsAt, constantsSize, 0, CAnimationDataVer::kHeaderSize) ||
            overlaps(constantsAt, constantsSize, tableAt, tableSize)) {
            return kCorruptBlock;
        }
        // The offset is compared first because the unsigned subtraction would wrap if it exceeded
        // the stride. With a stride of 20 and parts of 12 and 4 bytes, offset 4 just fits and
        // offset 5 is refused.
        if (keyOffset > header.frameStride || keysPartSize > header.frameStride - keyOffset) {
            return kCorruptBlock;
        }
    }
    return kOk;
}

// Each field is reversed at its own width. The word at 0x08 is left as it is, since no field read
// here lies there.
void reverseHeader(uint8_t* block) {
    reverseFields<uint32_t>(block, 1);
    for (uint32_t at : {kMajorAt, kMinorAt, kScaleModeAt, kTrackCountAt, kFrameCountAt, kFrameStrideAt}) {
        reverseFields<uint16_t>(block + at, 1);
    }
    reverseFields<uint32_t>(block + kTrackTableAt, 3);
}

void reverseConstantPart(uint32_t encoding, uint8_t* at) {
    // Encodings 2 and 5 hold six floats, 6 four, 7 three; the others none.
    reverseFields<uint32_t>(at, constantSize(encoding) / sizeof(float));
}

// The fields must match the widths expand loads: an encoding 4 key is one 32-bit word, not
// separate fields, and encoding 7 has no key bytes to turn.
void reverseKeyPart(uint32_t encoding, uint8_t* at) {
    switch (encoding) {
        case 0:
            reverseFields<uint32_t>(at, 4);
            break;
        case 1:
        case 3:  // the index byte of encoding 3 stays
            reverseFields<uint32_t>(at, 3);
            break;
        case 2:
        case 5:
            reverseFields<uint16_t>(at, 3);
            break;
        case 4:
            reverseFields<uint32_t>(at, 1);
            break;
        case 6:
            reverseFields<uint16_t>(at, 1);
            break;
        default:
            break;
    }
}

// Converts a checked big-endian block: the header, the track records, every constant block, then
// every key of every frame, walking by the converted header and descriptors.
void reverseBlock(uint8_t* block, const BlockHeader& header) {
    // Works without bounds checks, so checkLayout must have passed first, and it must run once
    // only: a second pass would turn the bytes back.
    reverseHeader(block);
    uint8_t* table = block + header.trackTableOffset;
    // All four words of each record are turned before any is used, because both loops below load
    // descriptors and offsets as native values.
    reverseFields<uint32_t>(table, std::size_t{header.trackCount} * 4);
    uint8_t* pool = block + header.constantPoolOffset;
    for (uint32_t track = 0; track < header.trackCount; ++track) {
        const uint8_t* record = table + std::size_t{track} * CAnimationDataVer::kTrackRecordSize;
        const uint32_t descriptor = loadU32(record + kDescriptorAt);
        uint8_t* constants = pool + loadU32(record + kConstantOffsetAt);
        for (uint32_t component = 0; component < kComponentCount; ++component) {
            if (!hasPart(descriptor, component)) continue;
            const uint32_t encoding = encodingOf(descriptor, component);
            reverseConstantPart(encoding, constants);
            constants += constantSize(encoding);
        }
    }
    // Keys repeat in every frame at the same offsets, so the records are walked again for each
    // frame, one stride further on.
    uint8_t* frameKeys = block + header.keyDataOffset;
    for (uint32_t frame = 0; frame < header.frameCount; ++frame, frameKeys += header.frameStride) {
        for (uint32_t track = 0; track < header.trackCount; ++track) {
            const uint8_t* record = table + std::size_t{track} * CAnimationDataVer::kTrackRecordSize;
            const uint32_t descriptor = loadU32(record + kDescriptorAt);
            uint8_t* key = frameKeys + loadU32(record + kKeyOffsetAt);
            for (uint32_t component = 0; component < kComponentCount; ++component) {
                if (!hasPart(descriptor, component)) continue;
                const uint32_t encoding = encodingOf(descriptor, component);
                reverseKeyPart(encoding, key);
                key += keySize(encoding);
            }
        }
    }
}

}  // namespace

// Being noexcept, this lets a new expression yield null without running the constructor if
// allocate returns null, so callers must test the result.
void* CAnimationDataVer::operator new(std::size_t size) noexcept {
    return allocate(size, kAllocationAlignment);
}
void* CAnimationDataVer::operator new[](std::size_t size) noexcept {
    return allocate(size, kAllocationAlignment);
}
// Memory from allocate has to go back through the library's own free, for single objects and
// arrays alike.
void CAnimationDataVer::operator delete(void* pointer) noexcept {
    kvAnimation::free(pointer);
}
void CAnimationDataVer::operator delete[](void* pointer) noexcept {
    kvAnimation::free(pointer);
}

uint32_t CAnimationDataVer::constantPartSize(uint32_t encoding) {
    return constantSize(encoding);
}
uint32_t CAnimationDataVer::keyPartSize(uint32_t encoding) {
    return keySize(encoding);
}

// Accepts a block in either byte order. On any failure both the block and this object's earlier
// state stay unchanged. On success the object keeps pointers into the block and copies none of it,
// so the block must stay in place for as long as the getters are used.
uint32_t CAnimationDataVer::attach(void* block, std::size_t size) {
    if (!block) return kNullArgument;
    auto* bytes = static_cast<uint8_t*>(block);
    if (size < sizeof(uint32_t)) return kCorruptBlock;
    const uint32_t magic = loadU32(bytes);
    if (magic != kMagic && magic != kReversedMagic) {
        return magic == kZeroTerminatedMagicWord ? kZeroTerminatedMagic : kUnknownMagic;
    }
    const bool reversed = magic == kReversedMagic;
    const AnimationDataBytes view(bytes, size, reversed);
    BlockHeader header;
    if (const uint32_t status = readHeader(view, header); status != kOk) return status;
    if (const uint32_t status = checkLayout(view, header); status != kOk) return status;

    // Only after both checks: the conversion writes through the offsets they verified. The magic
    // word is turned as well, so the block is native from here on.
    if (reversed) reverseBlock(bytes, header);
    data_ = bytes;
    header_ = bytes;
    trackTable_ = bytes + header.trackTableOffset;
    constantPool_ = bytes + header.constantPoolOffset;
    keyData_ = bytes + header.keyDataOffset;
    keyDataOffset_ = header.keyDataOffset;
    frameCount_ = header.frameCount;
    trackCount_ = header.trackCount;
    frameStride_ = header.frameStride;
    scaleMode_ = header.scaleMode;
    return kOk;
}

// The end of the last frame's keys, counted from the start of the block: keys at 256 with 30
// frames of 20 bytes give 856. Constants placed behind the keys are not included.
uint32_t CAnimationDataVer::getDataSize() const {
    return keyDataOffset_ + frameCount_ * frameStride_;
}

// The frame is not range-checked; passing the frame count gives the end of the key data.
std::size_t CAnimationDataVer::getFrameOffset(uint32_t frame) const {
    return std::size_t{keyDataOffset_} + std::size_t{frameStride_} * frame;
}

uint32_t CAnimationDataVer::getTrackId(uint32_t track) const {
    if (track >= trackCount_) return kNoTrack;
    return loadU32(trackTable_ + std::size_t{track} * kTrackRecordSize + kBoneIdAt);
}

// A linear search on every call. If two tracks carry the same bone id, the first one wins.
uint32_t CAnimationDataVer::findTrack(uint32_t boneId) const {
    for (uint32_t track = 0; track < trackCount_; ++track) {
        if (loadU32(trackTable_ + std::size_t{track} * kTrackRecordSize + kBoneIdAt) == boneId) return track;
    }
    return kNoTrack;
}

// A track out of range reads as having no components rather than as an error. The component is not
// checked and is expected to be 0 to 3.
uint32_t CAnimationDataVer::hasComponent(uint32_t track, uint32_t component) const {
    if (track >= trackCount_) return 0;
    return hasPart(loadU32(trackTable_ + std::size_t{track} * kTrackRecordSize), component) ? 1 : 0;
}

// The frame is tested first, so its status is the one returned when both numbers are out of range.
uint32_t CAnimationDataVer::checkFrameAndTrack(uint32_t frame, uint32_t track) const {
    if (frame >= frameCount_) return kFrameOutOfRange;
    if (track >= trackCount_) return kTrackOutOfRange;
    return kOk;
}

// The raw decoding, without the finite check the getters apply: NaN or infinite input reaches out
// as it is. The caller must pass pointers to the exact parts of this component.
template <class T>
uint32_t CAnimationDataVer::ExpandData(uint32_t encoding, const uint8_t* constants, const uint8_t* key,
                                       T* out) {
    return expand(encoding, constants, key, out);
}

// The template body is visible only here, so these two instantiations are what other sources can
// link against.
template uint32_t CAnimationDataVer::ExpandData<vgVector>(uint32_t, const uint8_t*, const uint8_t*,
                                                          vgVector*);
template uint32_t CAnimationDataVer::ExpandData<vgQuaternion>(uint32_t, const uint8_t*, const uint8_t*,
                                                              vgQuaternion*);

// Shared by the four single-component getters, which pass a component of 0 to 3; that number
// indexes kAbsent unchecked.
template <class T>
uint32_t CAnimationDataVer::decodeComponent(uint32_t frame, uint32_t track, uint32_t component,
                                            T* out) const {
    static constexpr uint32_t kAbsent[kComponentCount] = {kNoTranslation, kNoRotation, kNoScale, kNoExtra};
    if (!out) return kNullArgument;
    if (const uint32_t status = checkFrameAndTrack(frame, track); status != kOk) return status;
    const uint8_t* record = trackTable_ + std::size_t{track} * kTrackRecordSize;
    const uint32_t descriptor = loadU32(record + kDescriptorAt);
    const uint8_t* constants = constantPool_ + loadU32(record + kConstantOffsetAt);
    const uint8_t* key = keyData_ + std::size_t{frame} * frameStride_ + loadU32(record + kKeyOffsetAt);
    // Steps over the parts of earlier components. With descriptor 0x03044000 the rotation key
    // begins 12 bytes after the track's key offset, behind the translation of encoding 1.
    for (uint32_t before = 0; before < component; ++before) {
        if (!hasPart(descriptor, before)) continue;
        constants += constantSize(encodingOf(descriptor, before));
        key += keySize(encodingOf(descriptor, before));
    }
    if (!hasPart(descriptor, component)) return kAbsent[component];
    switch (decodeChecked(encodingOf(descriptor, component), constants, key, out)) {
        case Decoded::kWritten:
            return kOk;
        case Decoded::kUnknownEncoding:
            return kUnknownEncoding;
        case Decoded::kNotFinite:
            break;
    }
    // A value that is not finite is reported as if the component were absent, so callers have one
    // fallback for both cases.
    return kAbsent[component];
}

// On any failure out keeps what the caller put there; no default is written, and the same holds
// for getScale.
uint32_t CAnimationDataVer::getTranslation(uint32_t frame, uint32_t track, vgVector* out) const {
    return decodeComponent(frame, track, 0, out);
}

uint32_t CAnimationDataVer::getRotation(uint32_t frame, uint32_t track, vgQuaternion* out) const {
    const uint32_t status = decodeComponent(frame, track, 1, out);
    // This status cannot come from a null out, which is refused earlier with another one, so the
    // write is valid. Other failures leave out alone.
    if (status == kNoRotation) *out = kNoRotationValue;
    return status;
}

uint32_t CAnimationDataVer::getScale(uint32_t frame, uint32_t track, vgVector* out) const {
    return decodeComponent(frame, track, 2, out);
}

uint32_t CAnimationDataVer::getExtra(uint32_t frame, uint32_t track, vgVector* out) const {
    const uint32_t status = decodeComponent(frame, track, 3, out);
    if (status == kNoExtra) *out = kNoExtraValue;
    return status;
}

// Decodes three components in one walk over the record, with no argument checks and no status.
// Translation and scale keep the caller's values when they are absent or cannot be decoded, so
// callers preset them; the extra component is not read.
void CAnimationDataVer::decodeTransform(const uint8_t* frameKeys, uint32_t track, vgVector* translation,
                                        vgQuaternion* rotation, vgVector* scale) const {
    const uint8_t* record = trackTable_ + std::size_t{track} * kTrackRecordSize;
    const uint32_t descriptor = loadU32(record + kDescriptorAt);
    const uint8_t* constants = constantPool_ + loadU32(record + kConstantOffsetAt);
    const uint8_t* key = frameKeys + loadU32(record + kKeyOffsetAt);
    if (hasPart(descriptor, 0)) {
        const uint32_t encoding = encodingOf(descriptor, 0);
        decodeChecked(encoding, constants, key, translation);
        constants += constantSize(encoding);
        key += keySize(encoding);
    }
    if (hasPart(descriptor, 1)) {
        const uint32_t encoding = encodingOf(descriptor, 1);
        // An unknown encoding leaves the caller's rotation in place; only a value that is not
        // finite, or an absent part below, brings in kNoRotationValue.
        if (decodeChecked(encoding, constants, key, rotation) == Decoded::kNotFinite)
            *rotation = kNoRotationValue;
        // Advances whether or not the decoding succeeded, since the scale part sits behind the
        // rotation either way.
        constants += constantSize(encoding);
        key += keySize(encoding);
    } else {
        *rotation = kNoRotationValue;
    }
    if (hasPart(descriptor, 2)) decodeChecked(encodingOf(descriptor, 2), constants, key, scale);
}

// Success means only that the arguments were valid. Missing parts are not reported; the single
// getters return a status for those.
uint32_t CAnimationDataVer::getTransform(uint32_t frame, uint32_t track, vgVector* translation,
                                         vgQuaternion* rotation, vgVector* scale) const {
    if (!translation || !rotation || !scale) return kNullArgument;
    if (const uint32_t status = checkFrameAndTrack(frame, track); status != kOk) return status;
    decodeTransform(keyData_ + std::size_t{frame} * frameStride_, track, translation, rotation, scale);
    return kOk;
}

uint32_t CAnimationDataVer::readFrameTransform(vgVector* translation, vgQuaternion* rotation, vgVector* scale,
                                               uint32_t frame, uint32_t track, const uint8_t* header,
                                               const uint8_t* frameKeys) const {
    if (!translation || !rotation || !scale) return kNullArgument;
    if (const uint32_t status = checkFrameAndTrack(frame, track); status != kOk) return status;
    // The key data is found from this object's own pointers; the caller's must agree with them.
    const uint8_t* ownKeys = keyData_ + std::size_t{frame} * frameStride_;
    // For a matching call, frameKeys equals header plus getFrameOffset(frame). Comparing after the
    // range check means ownKeys already belongs to an existing frame.
    if (header != header_ || frameKeys != ownKeys) return kNullArgument;
    decodeTransform(ownKeys, track, translation, rotation, scale);
    return kOk;
}

// Runs a full attach on a temporary object, so a big-endian block is converted in place as a side
// effect.
float CAnimationDataVer::getFrameCountOf(void* block, std::size_t size) {
    CAnimationDataVer data;
    const uint32_t status = data.attach(block, size);
    // A failure has its high bit set and so comes out negative, while counts up to 65535 are
    // exact. Test only the sign: a float this large moves in steps of 128, so 0x90000105 comes
    // back as the value of 0x90000100 and the codes cannot be told apart.
    if (status != kOk) return static_cast<float>(static_cast<int32_t>(status));
    return static_cast<float>(data.getFrameCount());
}

}  // namespace kvAnimation
