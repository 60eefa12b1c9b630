// Contracts of the pack reader that need no pack: refusals at the edges of its arguments, and the
// record unpacking on its own. Whole packs are tested against the data builder in tests/tools.
#include "base/resource/pack_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/sys/random_generator.h"

namespace {

TEST(PackFile, UnscrambleRefusesUnitsThatCannotHoldTheirHeader) {
    std::array<uint8_t, 64> area{};
    const std::array<uint8_t, vesk::kPackKeyTableSize> keyTable{};
    uint8_t* begin = area.data();
    uint8_t* end = area.data() + area.size();
    EXPECT_EQ(vesk::unscramblePackUnit(nullptr, end, keyTable.data()), nullptr);
    EXPECT_EQ(vesk::unscramblePackUnit(begin, end, nullptr), nullptr);
    EXPECT_EQ(vesk::unscramblePackUnit(begin, nullptr, keyTable.data()), nullptr);
    EXPECT_EQ(vesk::unscramblePackUnit(end, end, keyTable.data()), nullptr);
    // Eight bytes are too few, because the length word alone sits at offsets 8 to 11.
    EXPECT_EQ(vesk::unscramblePackUnit(end - 8, end, keyTable.data()), nullptr);
    // A refused unit must be left untouched, so the checks have to come before the first write.
    EXPECT_EQ(area, (std::array<uint8_t, 64>{}));
}

// Writes the lowest byte first whatever the host's byte order: 0x04030201 becomes 01 02 03 04.
void storeWord(std::vector<uint8_t>& bytes, size_t offset, uint32_t word) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(word >> (8 * i));
}

uint32_t loadWord(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t word = 0;
    // Starts from the highest byte, so each shift makes room for the next lower one, the reverse
    // of storeWord.
    for (int i = 3; i >= 0; --i) word = word << 8 | bytes[offset + i];
    return word;
}

// The descrambler's keystream is the generator's full-span range, seeded by the key table bytes
// that the key word's bytes pick by their low seven bits.
TEST(PackFile, KeystreamIsTheGeneratorsFullSpanRange) {
    std::array<uint8_t, vesk::kPackKeyTableSize> keyTable;
    // 37 is odd, so within 256 entries no value repeats modulo 256, and picking a wrong index
    // yields a wrong seed.
    for (size_t i = 0; i < keyTable.size(); ++i) keyTable[i] = static_cast<uint8_t>(i * 37 + 11);

    // The second word is the first with the top bit of each byte set, so both must pick entries 1
    // to 4 and give the same seed. The others reach the index limits 0 and 127.
    for (uint32_t keyWord : {0x04030201u, 0x84838281u, 0x7F00FF80u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(keyWord);
        uint32_t seed = 0;
        // The lowest key byte supplies the lowest seed byte. For 0x04030201 the entries are 0x30,
        // 0x55, 0x7A and 0x9F, giving the seed 0x9F7A5530.
        for (int i = 0; i < 4; ++i) seed |= uint32_t{keyTable[(keyWord >> (8 * i)) & 0x7F]} << (8 * i);
        RandomGenerator generator(static_cast<int32_t>(seed));
        std::vector<uint32_t> keystream(62);
        for (uint32_t& word : keystream) word = generator.range(0, 0xFFFFFFFFu);

        // A unit of zeros but for its key word and a length that descrambles to the whole unit.
        std::vector<uint8_t> unit(256);
        storeWord(unit, 0, keyWord);
        // Descrambling is an XOR, so storing 256 ^ keystream[1] makes the length come out as 256.
        // The index is 1 because the keystream starts at offset 4, after the key word.
        storeWord(unit, 8, keystream[1] ^ static_cast<uint32_t>(unit.size()));
        // Success returns the address just past the unit.
        ASSERT_EQ(vesk::unscramblePackUnit(unit.data(), unit.data() + unit.size(), keyTable.data()),
                  unit.data() + unit.size());
        EXPECT_EQ(loadWord(unit, 0), keyWord);
        EXPECT_EQ(loadWord(unit, 4), keystream[0]);
        EXPECT_EQ(loadWord(unit, 8), unit.size());
        // Zero XOR keystream is the keystream itself, so the descrambled bytes show it directly.
        // The length word, index 1, was checked above.
        for (size_t i = 2; i < keystream.size(); ++i) ASSERT_EQ(loadWord(unit, 4 + 4 * i), keystream[i]) << i;
    }
}

TEST(PackFile, PrepareRefusesImagesWithoutAHeader) {
    std::vector<uint8_t> zeros(vesk::kPackMinImageSize);
    EXPECT_FALSE(vesk::preparePackImage(nullptr, 0));
    EXPECT_FALSE(vesk::preparePackImage(nullptr, zeros.size()));
    EXPECT_FALSE(vesk::preparePackImage(zeros.data(), zeros.size() - 1));
    EXPECT_FALSE(vesk::preparePackImage(zeros.data(), zeros.size()));  // no signature

    vesk::PackRecord record;
    EXPECT_EQ(vesk::PackRecordWalker(nullptr, 0).next(record), vesk::PackRecordWalker::Status::kMalformed);
    EXPECT_EQ(vesk::PackRecordWalker(zeros.data(), zeros.size()).next(record),
              vesk::PackRecordWalker::Status::kMalformed);
}

// The record only views the stored bytes, so the caller's buffer has to outlive its use.
vesk::PackRecord recordOf(std::span<const uint8_t> stored, uint32_t unpackedSize, uint32_t checksum) {
    vesk::PackRecord record;
    record.stored = stored;
    record.unpackedSize = unpackedSize;
    record.checksum = checksum;
    return record;
}

uint32_t crcOf(std::span<const uint8_t> bytes) {
    return static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

TEST(PackFile, UnpackCopiesOrInflatesAndChecksTheCrc) {
    constexpr std::string_view kText = "a record of some length, a record of some length";
    const std::vector<uint8_t> text(kText.begin(), kText.end());
    std::vector<uint8_t> stream(compressBound(text.size()));
    // Goes in as the buffer's capacity and comes back as the bytes written; the resize below then
    // cuts off the unused tail.
    uLongf streamSize = stream.size();
    ASSERT_EQ(compress(stream.data(), &streamSize, text.data(), text.size()), Z_OK);
    stream.resize(streamSize);
    const auto size = static_cast<uint32_t>(text.size());

    // Nothing in the record flags compression. Here the stored bytes are as many as the unpacked
    // size, and they are copied as they stand.
    std::shared_ptr<uint8_t[]> copied = vesk::unpackPackRecord(recordOf(text, size, crcOf(text)));
    ASSERT_TRUE(copied);
    EXPECT_EQ(std::vector<uint8_t>(copied.get(), copied.get() + size), text);
    // The checksum is that of the text, not of the stream: it covers the unpacked bytes.
    std::shared_ptr<uint8_t[]> inflated = vesk::unpackPackRecord(recordOf(stream, size, crcOf(text)));
    ASSERT_TRUE(inflated);
    EXPECT_EQ(std::vector<uint8_t>(inflated.get(), inflated.get() + size), text);

    EXPECT_FALSE(vesk::unpackPackRecord(recordOf(text, size, crcOf(text) ^ 1)));
    // A stream that unpacks to one byte more or less than declared is refused, even with the right
    // checksum.
    EXPECT_FALSE(vesk::unpackPackRecord(recordOf(stream, size + 1, crcOf(text))));
    EXPECT_FALSE(vesk::unpackPackRecord(recordOf(stream, size - 1, crcOf(text))));
    EXPECT_FALSE(vesk::unpackPackRecord(recordOf({}, vesk::kPackMaxUnpackedSize + 1, 0)));
    // An empty record is a success, not an empty result.
    EXPECT_TRUE(vesk::unpackPackRecord(recordOf({}, 0, 0)));
}

}  // namespace
