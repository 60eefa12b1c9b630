/*
 * Builds a pack image in memory and writes it to disk. PackWriter collects records; build() lays
 * out the header and key table, appends one padded unit per record, scrambles the result if asked,
 * and cuts it last. The key seed fixes the key table, and the table together with the first word
 * of the header part or unit seeds the keystream that scrambles the words after it. That word
 * therefore stays readable and must be final before scrambling starts. Fault fields replace
 * written values only; the layout itself is always worked out from the real sizes.
 */
#include "tools/datatool/pack_writer.h"

#include <zlib.h>

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace datatool {
namespace {

constexpr size_t kKeyTableSize = 128;
// Four words and the table, 16 + 128 = 144; the signature word in front is not counted, so the
// first unit starts at offset 148.
constexpr uint32_t kHeaderLength = 144;  // from the key word to the end of the key table
constexpr size_t kRecordFieldsSize = 24;

// The descrambling keystream: xorshift128 over signed words (arithmetic right shifts), seeded by
// four linear-congruential steps, 31-bit draws; one keystream word is the full-span range draw.
class Keystream {
public:
    explicit Keystream(uint32_t seed) {
        for (int32_t& word : state_) {
            // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. Seed 1 makes
            // the first state word 1103527590.
            seed = seed * 1103515245u + 12345u;
            word = static_cast<int32_t>(seed);
        }
    }

    // A 31-bit part and then the top bit as range(0, 1), which is bit 30 of its draw.
    uint32_t word() {
        // Two draws per word, and their order matters: swapping them changes every word of the
        // keystream.
        const uint32_t low = draw();
        const uint32_t top = draw() >> 30;
        return low | top << 31;
    }

private:
    uint32_t draw() {
        const int32_t oldest = state_[3];
        const auto t =
            static_cast<int32_t>(static_cast<uint32_t>(oldest) ^ (static_cast<uint32_t>(oldest) << 11));
        // The shifts by 19 and 8 act on signed values and copy the sign bit downwards. With
        // unsigned words the stream would differ as soon as a state word is negative.
        const int32_t n = state_[0] ^ (state_[0] >> 19) ^ t ^ (t >> 8);
        state_[3] = state_[2];
        state_[2] = state_[1];
        state_[1] = state_[0];
        state_[0] = n;
        return static_cast<uint32_t>(n) & 0x7FFFFFFFu;
    }

    int32_t state_[4];
};

class ByteSink {
public:
    explicit ByteSink(std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    void word(uint32_t value) {
        // Lowest byte first, whatever the byte order of the machine; readWord and xorWord use the
        // same order.
        for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(value >> shift));
    }
    void bytes(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    void zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }

private:
    std::vector<uint8_t>& bytes_;
};

uint32_t readWord(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | bytes[offset + i];
    return value;
}

void xorWord(std::vector<uint8_t>& bytes, size_t offset, uint32_t key) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] ^= static_cast<uint8_t>(key >> (8 * i));
}

// Each byte of the key word, cut to 7 bits to stay inside the 128-byte table, picks one byte of
// the seed. For 0x00000081 the lowest seed byte is keyTable[1] and the other three are
// keyTable[0].
uint32_t keystreamSeed(uint32_t keyWord, const std::vector<uint8_t>& keyTable) {
    uint32_t seed = 0;
    for (int i = 0; i < 4; ++i) {
        seed |= static_cast<uint32_t>(keyTable[(keyWord >> (8 * i)) & 0x7F]) << (8 * i);
    }
    return seed;
}

// Scrambles the words from offset 4 to offset + 4 + wordCount × 4 of a unit starting at start.
void scrambleUnit(std::vector<uint8_t>& image, size_t start, size_t wordCount,
                  const std::vector<uint8_t>& keyTable) {
    // The seed comes from the word as it stands in the image, so a checksum or key word damaged on
    // purpose still gives a reader the same keystream.
    Keystream keystream(keystreamSeed(readWord(image, start), keyTable));
    for (size_t i = 0; i < wordCount; ++i) xorWord(image, start + 4 + 4 * i, keystream.word());
}

uint32_t crc(std::span<const uint8_t> bytes) {
    return static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

std::vector<uint8_t> deflateBytes(std::span<const uint8_t> data, int level) {
    // compressBound gives the worst-case size; compress2 then replaces it with the real one, to
    // which the buffer is cut.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK) {
        throw std::runtime_error("zlib compression failed");
    }
    out.resize(size);
    return out;
}

// Appends one unit; returns its real length in bytes (the length word may be a deliberate lie).
size_t appendUnit(std::vector<uint8_t>& image, const PackRecordSource& record, int level) {
    if (record.name.find('\0') != std::string::npos) {
        throw std::invalid_argument("pack record name holds a zero byte: " + record.name);
    }
    const std::span<const uint8_t> raw(record.data);
    std::vector<uint8_t> stored;
    if (record.storage == PackStorage::kCompressed) stored = deflateBytes(raw, level);
    // A stream as long as its data would be read as stored bytes: store the data itself.
    if (record.storage == PackStorage::kStored || stored.size() == raw.size()) {
        stored.assign(raw.begin(), raw.end());
    }

    // Room for the name and at least one zero, rounded up to 4: 7 characters take 8 bytes, 4 take
    // 8, and an empty name takes 4.
    const size_t nameField = (record.name.size() + 4) & ~size_t{3};
    const size_t unpadded = kRecordFieldsSize + nameField + stored.size();
    // Whole words are needed because scrambling works word by word. A 7-character name with 5
    // stored bytes gives 24 + 8 + 5 = 37, padded to 40.
    const size_t length = (unpadded + 3) & ~size_t{3};
    if (length > UINT32_MAX) throw std::invalid_argument("pack record too large: " + record.name);

    const PackRecordFaults& faults = record.faults;
    // Taken over the unpacked data, so it does not depend on the compression level or on how the
    // record is stored.
    const uint32_t checksum = crc(raw) ^ (faults.wrongChecksum ? 1u : 0u);
    ByteSink sink(image);
    sink.word(checksum);
    sink.word(record.tag);
    sink.word(faults.unitLength.value_or(static_cast<uint32_t>(length)));
    sink.word(record.typeCode);
    sink.word(faults.storedSize.value_or(static_cast<uint32_t>(stored.size())));
    sink.word(faults.unpackedSize.value_or(static_cast<uint32_t>(raw.size())));
    sink.bytes(std::span(reinterpret_cast<const uint8_t*>(record.name.data()), record.name.size()));
    sink.zeros(nameField - record.name.size());
    sink.bytes(stored);
    sink.zeros(length - unpadded);
    return length;
}

}  // namespace

uint32_t packTypeCode(std::string_view text) {
    // A text that starts with "0x" is always read as a number, so "0xZZ" is refused and not taken
    // as four characters.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        uint32_t value = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data() + 2, end, value, 16);
        // Refuses trailing characters, values over 32 bits and a bare "0x".
        if (ec != std::errc() || ptr != end || text.size() == 2) {
            throw std::invalid_argument("bad type code: " + std::string(text));
        }
        return value;
    }
    // Short texts are filled up with zeros, so a zero byte inside the text would give two texts
    // the same code.
    if (text.empty() || text.size() > 4 || text.find('\0') != std::string_view::npos) {
        throw std::invalid_argument("bad type code: " + std::string(text));
    }
    uint32_t code = 0;
    for (size_t i = 0; i < 4; ++i) code = code << 8 | (i < text.size() ? static_cast<uint8_t>(text[i]) : 0u);
    return code;
}

std::vector<uint8_t> packKeyTable(uint32_t keySeed) {
    Keystream generator(keySeed);
    std::vector<uint8_t> table(kKeyTableSize);
    // Uses the top byte of each keystream word, so the table takes 128 words, or 256 draws.
    for (uint8_t& byte : table) byte = static_cast<uint8_t>(generator.word() >> 24);
    return table;
}

PackWriter::PackWriter(PackOptions options) : options_(std::move(options)) {}

PackWriter& PackWriter::add(PackRecordSource record) {
    records_.push_back(std::move(record));
    return *this;
}

PackWriter& PackWriter::add(std::string_view type, std::string_view name, std::span<const uint8_t> data,
                            PackStorage storage) {
    PackRecordSource record;
    record.typeCode = packTypeCode(type);
    record.name = std::string(name);
    record.data.assign(data.begin(), data.end());
    record.storage = storage;
    return add(std::move(record));
}

PackWriter& PackWriter::add(std::string_view type, std::string_view name, std::string_view text,
                            PackStorage storage) {
    return add(type, name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), storage);
}

std::vector<uint8_t> PackWriter::build() const {
    const PackHeaderFaults& faults = options_.faults;
    const std::vector<uint8_t> keyTable = packKeyTable(options_.keySeed);
    const uint32_t recordCount = faults.recordCount.value_or(static_cast<uint32_t>(records_.size()));

    std::vector<uint8_t> image;
    ByteSink sink(image);
    sink.word(kPackSignatureWord);
    // Must be zero here: the key word is put in by XOR below.
    sink.word(0);  // key word, once the count and the table are in place
    sink.word(kPackHeaderTagWord);
    sink.word(faults.headerLength.value_or(kHeaderLength));
    sink.word(recordCount);
    sink.bytes(keyTable);
    // Covers the record count and the key table, from offset 16 on. It is taken before scrambling
    // and includes a false count, so that fault alone leaves the header checksum matching.
    uint32_t keyWord = crc(std::span(image).subspan(16));
    if (faults.wrongKeyWord) keyWord ^= 0x00010000u;
    xorWord(image, 4, keyWord);

    std::vector<std::pair<size_t, size_t>> units;  // start and real length
    for (const PackRecordSource& record : records_) {
        const size_t start = image.size();
        // Keeps the real length, because the length word in the image may be false and would send
        // the scrambling astray.
        units.emplace_back(start, appendUnit(image, record, options_.compressionLevel));
    }

    if (options_.scrambled) {
        // Tag, length and record count; the key table stays plain.
        scrambleUnit(image, 4, 3, keyTable);
        // All words but the checksum: a unit of 40 bytes has 40 / 4 - 1 = 9 words to scramble.
        for (const auto& [start, length] : units) scrambleUnit(image, start, length / 4 - 1, keyTable);
    }
    // Comes last, since scrambling needs the whole image. A limit at or above the image size
    // changes nothing.
    if (faults.truncateTo && *faults.truncateTo < image.size()) image.resize(*faults.truncateTo);
    return image;
}

void PackWriter::writeFile(const std::filesystem::path& path) const {
    // Built before the file is opened, so a record that cannot be packed leaves an existing file
    // as it was.
    const std::vector<uint8_t> image = build();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace datatool
