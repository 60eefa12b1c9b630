#pragma once
// Writes record-container files: a 24-byte header, a table of fixed-size records and a data area
// that string fields address by 64-bit offsets (-1 for no string). The layout of a record (which
// field sits where, and of what type) comes with the writer, the values from readable records.
//
// Source form (JSON), as recordtool takes it with "format": "container":
//   { "version": 8, "fileWord": 0, "word12": 0,
//     "layout": { "recordSize": 48,
//                 "fields": [ { "key": "directionType", "type": "u8", "offset": 1 },
//                             { "key": "name", "type": "string", "offset": 8 },
//                             { "key": "motion", "type": "string", "offset": 16, "count": 4 } ] },
//     "records": [ { "name": "hit_a", "directionType": 2, "motion": ["m0", null, "m2"] } ],
//     "faults": { "tableOffset": 1000, "recordCount": 9, "dataOffset": 4, "truncateTo": 50 } }
// Field types: string, u8, i8, u16, i16, u32, i32, f32, i64. A field with a count holds that many
// values one after the other and takes an array of at most that many. A string value is a text, null
// (no string) or { "offset": n } (n stored as it is, for damaged files). Missing values write 0,
// missing strings -1. "faults" only serve tests of readers.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace datatool {

inline constexpr uint32_t kContainerTableOffsetField = 4;
inline constexpr uint32_t kContainerVersionField = 8;
inline constexpr uint32_t kContainerWord12Field = 12;
inline constexpr uint32_t kContainerRecordCountField = 16;
inline constexpr uint32_t kContainerDataOffsetField = 20;
inline constexpr uint32_t kContainerHeaderSize = 24;
inline constexpr int64_t kNoStringOffset = -1;

enum class RecordFieldType { kString, kU8, kI8, kU16, kI16, kU32, kI32, kF32, kI64 };

struct RecordField {
    std::string key;
    RecordFieldType type = RecordFieldType::kU32;
    uint32_t offset = 0;
    uint32_t count = 1;
};

struct RecordLayoutSpec {
    uint32_t recordSize = 0;
    std::vector<RecordField> fields;
};

// Deliberate damage, for tests of readers. An empty field writes the correct value.
struct RecordContainerFaults {
    std::optional<uint32_t> tableOffset;
    std::optional<uint32_t> recordCount;
    std::optional<uint32_t> dataOffset;
    std::optional<size_t> truncateTo;
};

struct RecordContainerOptions {
    uint32_t fileWord = 0;
    uint32_t version = 0;
    uint32_t word12 = 0;
    RecordContainerFaults faults;
};

class RecordContainerWriter {
public:
    // Throws std::invalid_argument for a field that does not fit the record size.
    explicit RecordContainerWriter(RecordLayoutSpec layout, RecordContainerOptions options = {});

    // A record as a JSON object of field values. Throws std::invalid_argument for an unknown key or
    // a value the field cannot hold.
    RecordContainerWriter& add(const nlohmann::json& record);

    RecordContainerOptions& options() { return options_; }
    const RecordLayoutSpec& layout() const { return layout_; }
    size_t recordCount() const { return records_.size(); }

    // The file: header, table right after it, data area after the table (8-byte aligned).
    std::vector<uint8_t> build() const;

private:
    RecordLayoutSpec layout_;
    RecordContainerOptions options_;
    std::vector<nlohmann::json> records_;
};

// Throws std::invalid_argument with the reason for a source it cannot read.
RecordLayoutSpec recordLayoutFromJson(const nlohmann::json& layout);
RecordContainerWriter recordContainerFromSource(const nlohmann::json& source);

}  // namespace datatool
