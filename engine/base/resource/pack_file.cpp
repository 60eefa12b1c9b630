#include "base/resource/pack_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>

#include "base/byte_view.h"
#include "base/sys/random_generator.h"

namespace vesk {
namespace {

// The most that deflate can expand: one 258-byte match per two bits. A record claiming more than
// this from its stored bytes cannot inflate, so it is refused before its buffer is allocated.
constexpr uint64_t kMaxDeflateRatio = 1032;

// Header words after the signature and the key word.
constexpr size_t kHeaderTagOffset = 8;
constexpr size_t kHeaderLengthOffset = 12;
constexpr size_t kRecordCountOffset = 16;

uint32_t loadWord(const uint8_t* bytes) {
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
    return word;
}

void storeWord(uint8_t* bytes, uint32_t word) {
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
    std::memcpy(bytes, &word, sizeof word);
}

// Pack words are little-endian.
BattleCore::ByteCursor packCursor(std::span<const uint8_t> bytes) {
    return BattleCore::ByteCursor(
        BattleCore::ByteView(bytes.data(), bytes.size(), std::endian::native == std::endian::big));
}

bool unitLengthFits(uint32_t length, size_t available) {
    return length >= kPackMinUnitLength && length % 4 == 0 && length <= available;
}

bool headerLengthValid(uint32_t length) {
    return length >= kPackMinHeaderLength && length <= kPackMaxHeaderLength && length % 4 == 0;
}

// Each byte of the unit's key word picks one byte of the seed from the key table by its low 7 bits.
int32_t keystreamSeed(uint32_t keyWord, const uint8_t* keyTable) {
    uint32_t seed = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        seed |= static_cast<uint32_t>(keyTable[(keyWord >> shift) & 0x7F]) << shift;
    }
    return static_cast<int32_t>(seed);
}

// The keystream of one unit: RandomGenerator::range(0, 2^32 - 1) of a generator seeded from the key
// table. For the full span range() is a 31-bit draw with bit 30 of a second draw as its top bit.
// The draws are stepped here, in registers, from the seeded generator's state: the descrambler makes
// two draws per word of every pack and an out-of-line call per draw costs it a third of its speed.
// The keystream of one unit: full 32-bit words of a generator seeded from the unit's key word.
class UnitKeystream {
public:
    UnitKeystream(uint32_t keyWord, const uint8_t* keyTable) : generator_(keystreamSeed(keyWord, keyTable)) {}
    uint32_t next() { return generator_.nextWord(); }

private:
    RandomGenerator generator_;
};

struct PackHeader {
    uint32_t signature = 0;
    uint32_t keyWord = 0;
    uint32_t tag = 0;
    uint32_t length = 0;
    uint32_t recordCount = 0;
};

// The first kPackMinImageSize bytes of an image, as they stand.
PackHeader readHeader(std::span<const uint8_t, kPackMinImageSize> bytes) {
    PackHeader header;
    BattleCore::ByteCursor cursor = packCursor(bytes);
    cursor.read(header.signature);
    cursor.read(header.keyWord);
    cursor.read(header.tag);
    cursor.read(header.length);
    cursor.read(header.recordCount);
    return header;
}

// The resource fields of a plain unit (its length already checked against the image). The unpacked
// size is not checked here: a record that claims too much is skipped when it is unpacked, so one
// oversized record does not refuse the pack around it.
bool parseResourceRecord(std::span<const uint8_t> unit, PackRecord& record) {
    BattleCore::ByteCursor cursor = packCursor(unit);
    uint32_t tag = 0;
    uint32_t length = 0;
    uint32_t storedSize = 0;
    if (!cursor.read(record.checksum) || !cursor.read(tag) || !cursor.read(length) ||
        !cursor.read(record.typeCode) || !cursor.read(storedSize) ||
        !cursor.read(record.unpackedSize)) {
        return false;
    }
    return cursor.readPaddedText(4, record.name) && cursor.readBytes(storedSize, record.stored);
}

// The counted units must be in place once descrambled; only then does the header read as plain.
bool descrambleImage(uint8_t* image, size_t size) {
    std::array<uint8_t, kPackKeyTableSize> keyTable;
    std::memcpy(keyTable.data(), image + kPackKeyTableOffset, keyTable.size());

    // The header unit is descrambled in a copy: its keystream also runs over the key table, which
    // stays as stored in the image.
    std::array<uint8_t, kPackMinImageSize> header;
    std::memcpy(header.data(), image, header.size());
    if (!unscramblePackUnit(header.data() + kPackHeaderOffset, header.data() + header.size(),
                            keyTable.data())) {
        return false;
    }
    const PackHeader fields = readHeader(header);
    if (fields.tag != kPackHeaderTag || !headerLengthValid(fields.length)) return false;

    // Record count as descrambled, key table as stored.
    uLong checksum = crc32(0, header.data() + kRecordCountOffset, 4);
    checksum = crc32(checksum, keyTable.data(), static_cast<uInt>(keyTable.size()));
    if (checksum != fields.keyWord) return false;

    // Bounded: every pass either fails or advances at least kPackMinUnitLength bytes.
    uint8_t* unit = image + kPackHeaderOffset + fields.length;
    const uint8_t* end = image + size;
    for (uint32_t i = 0; i < fields.recordCount; ++i) {
        unit = unscramblePackUnit(unit, end, keyTable.data());
        if (!unit) return false;
    }
    storeWord(image + kHeaderTagOffset, fields.tag);
    storeWord(image + kHeaderLengthOffset, fields.length);
    storeWord(image + kRecordCountOffset, fields.recordCount);
    return true;
}

// The structure of a plain image, read the way the list loader reads it.
bool checkPlainImage(const uint8_t* image, size_t size) {
    PackRecordWalker walker(image, size);
    PackRecord record;
    PackRecordWalker::Status status;
    while ((status = walker.next(record)) == PackRecordWalker::Status::kRecord) {
    }
    return status == PackRecordWalker::Status::kEnd;
}

}  // namespace

uint8_t* unscramblePackUnit(uint8_t* unit, const uint8_t* end, const uint8_t* keyTable) {
    if (!unit || !end || !keyTable || unit >= end) return nullptr;
    const auto available = static_cast<size_t>(end - unit);
    if (available < kPackMinUnitLength) return nullptr;

    UnitKeystream keystream(loadWord(unit), keyTable);
    const uint32_t tag = loadWord(unit + 4) ^ keystream.next();
    const uint32_t length = loadWord(unit + 8) ^ keystream.next();
    if (!unitLengthFits(length, available)) return nullptr;

    const std::span<uint8_t> words(unit, length);
    storeWord(&words[4], tag);
    storeWord(&words[8], length);
    for (size_t offset = 12; offset < words.size(); offset += 4) {
        storeWord(&words[offset], loadWord(&words[offset]) ^ keystream.next());
    }
    return unit + length;
}

bool preparePackImage(uint8_t* image, size_t size) {
    if (!image || size < kPackMinImageSize || loadWord(image) != kPackSignature) return false;
    if (loadWord(image + kHeaderTagOffset) != kPackHeaderTag && !descrambleImage(image, size)) return false;
    return checkPlainImage(image, size);
}

PackRecordWalker::PackRecordWalker(const uint8_t* image, size_t size) : image_(image), size_(size) {
    if (!image || size < kPackMinImageSize) {
        malformed_ = true;
        return;
    }
    const PackHeader header =
        readHeader(std::span<const uint8_t, kPackMinImageSize>(image, kPackMinImageSize));
    if (header.signature != kPackSignature || header.tag != kPackHeaderTag ||
        !headerLengthValid(header.length)) {
        malformed_ = true;
        return;
    }
    position_ = kPackHeaderOffset + header.length;
    recordCount_ = header.recordCount;
    unitsLeft_ = header.recordCount;
}

PackRecordWalker::Status PackRecordWalker::fail() {
    malformed_ = true;
    unitsLeft_ = 0;
    return Status::kMalformed;
}

PackRecordWalker::Status PackRecordWalker::next(PackRecord& record) {
    if (malformed_) return Status::kMalformed;
    BattleCore::ByteCursor cursor = packCursor(std::span<const uint8_t>(image_, size_));
    while (unitsLeft_ > 0) {
        uint32_t keyWord = 0, tag = 0, length = 0;
        std::span<const uint8_t> unit;
        if (!cursor.seek(position_) || !cursor.read(keyWord) || !cursor.read(tag) ||
            !cursor.read(length) || !unitLengthFits(length, size_ - position_) ||
            !cursor.seek(position_) || !cursor.readBytes(length, unit)) {
            return fail();
        }
        position_ = cursor.position();
        --unitsLeft_;
        if (tag != kPackRecordTag) continue;
        if (!parseResourceRecord(unit, record)) return fail();
        return Status::kRecord;
    }
    return Status::kEnd;
}

std::shared_ptr<uint8_t[]> unpackPackRecord(const PackRecord& record, PackRecordError* error) {
    const auto fail = [error](PackRecordError why) {
        if (error) *error = why;
        return std::shared_ptr<uint8_t[]>();
    };
    if (error) *error = PackRecordError::kNone;
    const uint32_t size = record.unpackedSize;
    const size_t storedSize = record.stored.size();
    const bool storedWhole = storedSize == size;
    if (size > kPackMaxUnpackedSize) return fail(PackRecordError::kTooLarge);
    if (!storedWhole && size > storedSize * kMaxDeflateRatio) return fail(PackRecordError::kInflate);

    // Left uninitialised: every byte is written by the copy or the inflater before it is read.
    uint8_t* raw = new (std::nothrow) uint8_t[std::max<size_t>(size, 1)];
    if (!raw) return fail(PackRecordError::kAllocation);
    std::shared_ptr<uint8_t[]> buffer(raw);
    if (storedWhole) {
        if (size != 0) std::memcpy(raw, record.stored.data(), size);
    } else {
        uLongf produced = size;
        if (uncompress(raw, &produced, record.stored.data(), static_cast<uLong>(storedSize)) != Z_OK ||
            produced != size) {
            return fail(PackRecordError::kInflate);
        }
    }
    if (crc32(0, raw, size) != record.checksum) return fail(PackRecordError::kChecksum);
    return buffer;
}

const char* packRecordErrorText(PackRecordError error) {
    switch (error) {
        case PackRecordError::kNone:
            return "no error";
        case PackRecordError::kTooLarge:
            return "unpacked size above the limit";
        case PackRecordError::kInflate:
            return "data does not inflate to its unpacked size";
        case PackRecordError::kChecksum:
            return "checksum mismatch";
        case PackRecordError::kAllocation:
            return "out of memory";
    }
    return "unknown error";
}

}  // namespace vesk
