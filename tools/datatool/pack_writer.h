#pragma once
// Writes pack files: a signed header with a 128-byte key table, then one unit per record, each
// optionally zlib-compressed and optionally scrambled word by word. Written from the format on its
// own, so that the engine's reader and this writer check each other.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace datatool {

inline constexpr uint32_t kPackSignatureWord = 0x44525046u;
inline constexpr uint32_t kPackHeaderTagWord = 0x66686472u;
inline constexpr uint32_t kPackRecordTagWord = 0x72657364u;

// A type code from its text: up to four characters, the first in the highest byte ("MHD" is
// 0x4D484400), or a number written "0x...". Throws std::invalid_argument on anything else.
uint32_t packTypeCode(std::string_view text);

enum class PackStorage { kStored, kCompressed };

// Deliberate damage, for tests of readers. An empty field writes the correct value.
struct PackRecordFaults {
    std::optional<uint32_t> unitLength;
    std::optional<uint32_t> storedSize;
    std::optional<uint32_t> unpackedSize;
    bool wrongChecksum = false;  // the unit still descrambles; only the CRC check fails
};

struct PackHeaderFaults {
    std::optional<uint32_t> headerLength;
    std::optional<uint32_t> recordCount;
    bool wrongKeyWord = false;  // the header still descrambles; only the header checksum fails
    std::optional<size_t> truncateTo;
};

struct PackOptions {
    bool scrambled = true;
    uint32_t keySeed = 1;  // picks the key table
    int compressionLevel = 6;
    PackHeaderFaults faults;
};

struct PackRecordSource {
    uint32_t typeCode = 0;
    std::string name;  // must not hold a zero byte
    std::vector<uint8_t> data;
    PackStorage storage = PackStorage::kCompressed;
    uint32_t tag = kPackRecordTagWord;  // another tag gives a unit that readers step over
    PackRecordFaults faults;
};

class PackWriter {
public:
    explicit PackWriter(PackOptions options = {});

    PackWriter& add(PackRecordSource record);
    PackWriter& add(std::string_view type, std::string_view name, std::span<const uint8_t> data,
                    PackStorage storage = PackStorage::kCompressed);
    PackWriter& add(std::string_view type, std::string_view name, std::string_view text,
                    PackStorage storage = PackStorage::kCompressed);

    PackOptions& options() { return options_; }
    const std::vector<PackRecordSource>& records() const { return records_; }

    // The pack image. Throws std::invalid_argument for a record the format cannot hold.
    std::vector<uint8_t> build() const;
    // Throws std::runtime_error when the file cannot be written.
    void writeFile(const std::filesystem::path& path) const;

private:
    PackOptions options_;
    std::vector<PackRecordSource> records_;
};

// The 128-byte key table that a key seed picks.
std::vector<uint8_t> packKeyTable(uint32_t keySeed);

}  // namespace datatool
