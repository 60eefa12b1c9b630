#include "combat/attack/attack_record_file.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace AttackRecordFile {
namespace {

using vesk::DataFileContainer;

struct Geometry {
    uint64_t tableOffset = 0;
    uint64_t recordSize = 0;
    uint64_t count = 0;
    uint64_t dataOffset = 0;
};

// For each byte of a record, the string field that covers it (-1: none). Empty when the fields
// overlap or leave the record, which no file layout does.
std::vector<int> fieldMap(const vesk::RecordLayout& layout) {
    std::vector<int> map(layout.recordSize, -1);
    for (size_t k = 0; k < layout.stringFields.size(); ++k) {
        const uint64_t field = layout.stringFields[k];
        if (field + sizeof(int64_t) > layout.recordSize) return {};
        for (uint64_t b = field; b < field + sizeof(int64_t); ++b) {
            if (map[b] >= 0) return {};
            map[b] = static_cast<int>(k);
        }
    }
    return map;
}

// The byte at position once the string fields are relocated against base, without relocating.
uint8_t relocatedByte(const BattleCore::ByteView& file, const Geometry& g, const vesk::RecordLayout& layout,
                      const std::vector<int>& fields, uintptr_t base, uint64_t position) {
    uint8_t original = 0;
    file.read(position, original);
    if (position < g.tableOffset || position - g.tableOffset >= g.count * g.recordSize) return original;
    const uint64_t inTable = position - g.tableOffset;
    const uint64_t within = inTable % g.recordSize;
    const int k = fields[within];
    if (k < 0) return original;
    const uint64_t field = layout.stringFields[k];
    int64_t value = 0;
    file.readI64(g.tableOffset + (inTable - within) + field, value);
    if (value == vesk::kAbsentOffset) return original;
    const uint64_t address = base + static_cast<uint64_t>(value);
    return static_cast<uint8_t>(address >> (8 * (within - field)));
}

}  // namespace

bool check(const uint8_t* bytes, uint64_t size, const vesk::RecordLayout& layout) {
    if (!bytes || size == 0 || layout.recordSize == 0) return false;
    if (std::find(layout.stringFields.begin(), layout.stringFields.end(), layout.nameField) ==
        layout.stringFields.end()) {
        return false;
    }
    const std::vector<int> fields = fieldMap(layout);
    if (fields.empty()) return false;

    const BattleCore::ByteView file(bytes, size);
    uint32_t tableOffset = 0, version = 0, count = 0, dataOffset = 0;
    if (!file.readU32(DataFileContainer::kTableOffsetField, tableOffset) ||
        !file.readU32(DataFileContainer::kVersionField, version) ||
        !file.readU32(DataFileContainer::kRecordCountField, count) ||
        !file.readU32(DataFileContainer::kDataOffsetField, dataOffset)) {
        return false;
    }
    if (layout.version && version != *layout.version) return false;
    if (count == 0) return true;

    const Geometry g{tableOffset, layout.recordSize, count, dataOffset};
    if (!file.contains(g.tableOffset, g.count * g.recordSize) || g.dataOffset > size) return false;

    // Every offset starts inside the data area; its address is then inside the buffer.
    const uint64_t dataLength = size - g.dataOffset;
    for (uint64_t i = 0; i < g.count; ++i) {
        for (uint32_t field : layout.stringFields) {
            int64_t value = 0;
            file.readI64(g.tableOffset + i * g.recordSize + field, value);
            if (value != vesk::kAbsentOffset && (value < 0 || static_cast<uint64_t>(value) >= dataLength)) {
                return false;
            }
        }
    }

    // A string is terminated when a zero lies at or after its start in the relocated bytes; a
    // string laid over the table reads the addresses that relocation will write there.
    const uintptr_t base = reinterpret_cast<uintptr_t>(bytes) + g.dataOffset;
    std::optional<uint64_t> lastZero;
    for (uint64_t p = size; p > 0; --p) {
        if (relocatedByte(file, g, layout, fields, base, p - 1) == 0) {
            lastZero = p - 1;
            break;
        }
    }
    for (uint64_t i = 0; i < g.count; ++i) {
        for (uint32_t field : layout.stringFields) {
            int64_t value = 0;
            file.readI64(g.tableOffset + i * g.recordSize + field, value);
            if (value == vesk::kAbsentOffset) continue;
            if (!lastZero || g.dataOffset + static_cast<uint64_t>(value) > *lastZero) return false;
        }
    }
    return true;
}

bool attach(vesk::DataFileContainer& file, std::shared_ptr<uint8_t[]> bytes, uint64_t size,
            const vesk::RecordLayout& layout) {
    file.release();
    if (!check(bytes.get(), size, layout)) return false;
    return file.attach(std::move(bytes), size, layout);
}

const char* Reader::text(uint32_t offset) const {
    int64_t value = vesk::kAbsentOffset;
    if (!view_.readI64(offset, value) || value == vesk::kAbsentOffset || value == 0) return nullptr;
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(value));
}

}  // namespace AttackRecordFile
