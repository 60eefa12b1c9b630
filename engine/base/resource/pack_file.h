#pragma once
// Pack files: the container of every battle data record. A pack is prepared once in place (checked
// and descrambled) and then read record by record through PackRecordWalker.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vesk {

// Word values; in the file their bytes appear lowest first (the signature reads F, P, R, D).
inline constexpr uint32_t kPackSignature = 0x44525046u;
inline constexpr uint32_t kPackHeaderTag = 0x66686472u;
inline constexpr uint32_t kPackRecordTag = 0x72657364u;

// Signature word plus the largest header unit: the smallest usable image.
inline constexpr size_t kPackMinImageSize = 148;
inline constexpr size_t kPackHeaderOffset = 4;
inline constexpr size_t kPackKeyTableOffset = 20;
inline constexpr size_t kPackKeyTableSize = 128;
// The header unit must reach the record count and must not run past the key table.
inline constexpr uint32_t kPackMinHeaderLength = 16;
inline constexpr uint32_t kPackMaxHeaderLength = 144;
inline constexpr uint32_t kPackMinUnitLength = 12;
// Checksum, tag, length, type code, stored size, unpacked size.
inline constexpr uint32_t kPackRecordFieldsSize = 24;
// No record of the game comes near this; a larger claim is a corrupt record, never an allocation.
inline constexpr uint32_t kPackMaxUnpackedSize = 64u << 20;

// One resource record of a prepared image. The views point into the image.
struct PackRecord {
    uint32_t checksum = 0;  // CRC-32 of the unpacked bytes
    uint32_t typeCode = 0;
    std::string_view name;
    std::span<const uint8_t> stored;  // a zlib stream when its size differs from unpackedSize
    uint32_t unpackedSize = 0;
};

// Checks the image and removes the scrambling in place. True when the image is a usable pack; a
// prepared or plain image passes again without a byte changing. Plain and scrambled packs get the
// same structural checks: header length, every counted unit inside the image, a multiple of 4 and
// at least 12 long, and each resource record's name and data within its unit. A record's unpacked
// size is left to unpackPackRecord: a record too large to unpack is skipped, not a broken pack.
bool preparePackImage(uint8_t* image, size_t size);

// Whether the descrambler may use 256-bit vectors where the processor has them (the default); the
// 128-bit path gives the same bytes. Returns the setting before. For tests of both paths.
bool allowWideDescramble(bool allowed);

// Descrambles one unit in place with the keystream that its first word picks from the key table
// (kPackKeyTableSize bytes). Returns the following unit, or null (with nothing written) when the
// unit does not fit before end or its length is malformed.
uint8_t* unscramblePackUnit(uint8_t* unit, const uint8_t* end, const uint8_t* keyTable);

// Walks the resource records of a prepared image in file order, stepping over units with other
// tags. Visits at most the header's record count of units, each at least kPackMinUnitLength long,
// so a walk always ends. A unit that breaks the structure stops the walk with kMalformed.
class PackRecordWalker {
public:
    enum class Status { kRecord, kEnd, kMalformed };

    PackRecordWalker(const uint8_t* image, size_t size);

    // The header's record count (units, resource records or not); 0 for an unreadable header.
    uint32_t recordCount() const { return recordCount_; }
    Status next(PackRecord& record);

private:
    Status fail();

    const uint8_t* image_;
    size_t size_;
    size_t position_ = 0;
    uint32_t recordCount_ = 0;
    uint32_t unitsLeft_ = 0;
    bool malformed_ = false;
};

// The record's bytes in a buffer of its unpacked size (at least one byte is allocated, so an empty
// record is not mistaken for a failure): copied when stored whole, else inflated in one call.
// Empty when the data does not inflate to exactly unpackedSize, the CRC-32 differs from the
// checksum, the size is above kPackMaxUnpackedSize or the allocation fails; why goes to *error
// when given.
enum class PackRecordError { kNone, kTooLarge, kInflate, kChecksum, kAllocation };
std::shared_ptr<uint8_t[]> unpackPackRecord(const PackRecord& record, PackRecordError* error = nullptr);
// Words for a diagnostic: "checksum mismatch" and so on.
const char* packRecordErrorText(PackRecordError error);

}  // namespace vesk
