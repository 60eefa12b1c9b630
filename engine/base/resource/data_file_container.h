#pragma once
// The record container shared by the engine's binary data files: a small header, a table of
// fixed-size records and a data area that string fields address by 64-bit offsets. Attaching
// checks every count, offset and string against the buffer, then turns the offsets into addresses
// in place and indexes the records by name.
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/byte_view.h"

namespace vesk {

// Data files are little-endian and their offsets become addresses in place.
static_assert(std::endian::native == std::endian::little, "the data files assume a little-endian host");

// An offset field that is absent, before and after relocation.
inline constexpr int64_t kAbsentOffset = -1;

// Bounds-checked reads of one data file, which also knows where strings may end.
class DataFileView : public BattleCore::ByteView {
public:
    DataFileView() = default;
    DataFileView(const uint8_t* data, uint64_t size);

    // True when a zero-terminated string starts at offset and its terminator lies inside.
    bool holdsString(uint64_t offset) const { return lastZero_ && offset <= *lastZero_; }

private:
    std::optional<uint64_t> lastZero_;
};

// A relocated 64-bit field: the address it holds, or null when it is absent (-1).
const uint8_t* relocatedAddress(const uint8_t* field);
inline const char* relocatedString(const uint8_t* field) {
    return reinterpret_cast<const char*>(relocatedAddress(field));
}
// Turns an offset field into the address base + offset, in place; -1 stays -1.
void relocateField(uint8_t* field, const uint8_t* base);

// Records by name, first record of a name wins; the keys point into the attached bytes.
using RecordNameIndex = std::map<std::string_view, uint32_t, std::less<>>;

// Where a file type keeps its strings within its fixed-size records.
struct RecordLayout {
    uint32_t recordSize = 0;
    std::span<const uint32_t> stringFields;  // byte positions of the 64-bit string offsets
    uint32_t nameField = 0;                  // one of stringFields: the lookup key
    std::optional<uint32_t> version;         // the one accepted version; none: not tested
};

class DataFileContainer {
public:
    // Header word positions.
    static constexpr uint64_t kTableOffsetField = 4;
    static constexpr uint64_t kVersionField = 8;
    static constexpr uint64_t kRecordCountField = 16;
    static constexpr uint64_t kDataOffsetField = 20;
    static constexpr uint64_t kHeaderSize = 24;

    // Keeps the bytes and relocates them; false (with nothing kept) for no bytes, another version,
    // a table or string outside the buffer, or a layout whose fields do not fit its records.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size, const RecordLayout& layout);
    void release();

    bool attached() const { return bytes_ != nullptr; }
    uint32_t recordCount() const { return recordCount_; }
    // The record at index, null past the end.
    const uint8_t* record(uint32_t index) const;
    // The first record of that name, null when none; its index through findIndex (-1 when none).
    const uint8_t* findRecord(std::string_view name) const;
    int32_t findIndex(std::string_view name) const;
    const RecordNameIndex& nameIndex() const { return names_; }

    const uint8_t* data() const { return bytes_.get(); }
    uint64_t size() const { return size_; }

private:
    std::shared_ptr<uint8_t[]> bytes_;
    uint64_t size_ = 0;
    uint64_t tableOffset_ = 0;
    uint32_t recordSize_ = 0;
    uint32_t recordCount_ = 0;
    RecordNameIndex names_;
};

}  // namespace vesk
