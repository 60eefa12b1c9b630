/*
 * Checks a data file's header and record table, rewrites the string offsets in the records into
 * memory addresses, and indexes the records by name. attach works inside the buffer it is given,
 * in a fixed order: bounds and offsets, then the rewrite, then the terminators, and only then does
 * the container keep the bytes. Record addresses and index keys point into that buffer and are
 * valid only while it lives.
 */
#include "base/resource/data_file_container.h"

#include <algorithm>
#include <vector>

namespace vesk {

DataFileView::DataFileView(const uint8_t* data, uint64_t size) : ByteView(data, size) {
    // One scan finds the last zero byte; a string ends inside exactly when it starts at or before it.
    for (uint64_t i = this->size(); i > 0; --i) {
        // For the bytes 'a', 0, 'b' the last zero is at 1, so strings may start at 0 or 1 but not
        // at 2.
        if (this->data()[i - 1] == 0) {
            lastZero_ = i - 1;
            break;
        }
    }
}

const uint8_t* relocatedAddress(const uint8_t* field) {
    int64_t value;
    std::memcpy(&value, field, sizeof value);
    if (value == kAbsentOffset) return nullptr;
    return reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(value));
}

void relocateField(uint8_t* field, const uint8_t* base) {
    int64_t value;
    std::memcpy(&value, field, sizeof value);
    if (value == kAbsentOffset) return;
    // Must run once per field, as a second run would add the base again. The result holds for this
    // buffer only: a copy of the bytes would still point into the old one.
    const auto address = static_cast<int64_t>(reinterpret_cast<uintptr_t>(base + value));
    std::memcpy(field, &address, sizeof address);
}

namespace {

bool layoutFits(const RecordLayout& layout) {
    if (layout.recordSize == 0) return false;
    const auto fits = [&](uint32_t field) {
        // The first test keeps the unsigned subtraction from wrapping. In a 24-byte record the
        // last position that fits is 16.
        return field <= layout.recordSize && layout.recordSize - field >= sizeof(int64_t);
    };
    // The name field must be among the string fields because only those are checked and relocated;
    // attach later reads it as an address.
    return std::all_of(layout.stringFields.begin(), layout.stringFields.end(), fits) &&
           std::find(layout.stringFields.begin(), layout.stringFields.end(), layout.nameField) !=
               layout.stringFields.end();
}

}  // namespace

bool DataFileContainer::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size, const RecordLayout& layout) {
    // Comes before any test, so a refused file still drops the one attached earlier.
    release();
    if (!bytes || size == 0 || !layoutFits(layout)) return false;
    const DataFileView header(bytes.get(), size);
    uint32_t tableOffset = 0, version = 0, count = 0, dataOffset = 0;
    if (!header.readU32(kTableOffsetField, tableOffset) || !header.readU32(kVersionField, version) ||
        !header.readU32(kRecordCountField, count) || !header.readU32(kDataOffsetField, dataOffset)) {
        return false;
    }
    if (layout.version && version != *layout.version) return false;
    // With no records the two offsets are not tested, and none of the loops below uses them.
    if (count != 0) {
        // Both factors are below 2^32, so the table's length cannot overflow.
        if (!header.contains(tableOffset, uint64_t{count} * layout.recordSize)) return false;
        if (dataOffset > size) return false;

        // Every offset must start inside the data area before any byte is rewritten.
        const uint64_t dataLength = size - dataOffset;
        for (uint32_t i = 0; i < count; ++i) {
            const uint64_t record = tableOffset + uint64_t{i} * layout.recordSize;
            for (uint32_t field : layout.stringFields) {
                int64_t value = 0;
                // The result needs no test: the table lies inside the buffer and layoutFits keeps
                // each field inside its record.
                header.readI64(record + field, value);
                // With size 100 and dataOffset 60, the offsets 0 to 39 pass, 40 is already past
                // the end, and -1 is the only negative value accepted.
                if (value != kAbsentOffset && (value < 0 || static_cast<uint64_t>(value) >= dataLength)) {
                    return false;
                }
            }
        }
        // Kept so a refused file goes back to the bytes it arrived with.
        uint8_t* table = bytes.get() + tableOffset;
        const std::vector<uint8_t> original(table, table + uint64_t{count} * layout.recordSize);
        uint8_t* base = bytes.get() + dataOffset;
        for (uint32_t i = 0; i < count; ++i) {
            uint8_t* record = bytes.get() + tableOffset + uint64_t{i} * layout.recordSize;
            for (uint32_t field : layout.stringFields) relocateField(record + field, base);
        }

        // Terminators are tested on the final bytes: a string laid over the table changed with it.
        const DataFileView relocated(bytes.get(), size);
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* record = bytes.get() + tableOffset + uint64_t{i} * layout.recordSize;
            for (uint32_t field : layout.stringFields) {
                const uint8_t* text = relocatedAddress(record + field);
                if (text && !relocated.holdsString(static_cast<uint64_t>(text - bytes.get()))) {
                    // Relocation changed nothing outside the table, so this copy restores the
                    // whole buffer, which other owners may share.
                    std::copy(original.begin(), original.end(), table);
                    return false;
                }
            }
        }
    }

    bytes_ = std::move(bytes);
    size_ = size;
    tableOffset_ = tableOffset;
    recordSize_ = layout.recordSize;
    recordCount_ = count;
    for (uint32_t i = 0; i < count; ++i) {
        // emplace leaves an existing key alone, which makes the first record of a name win. A
        // record whose name is absent can be reached by index only.
        if (const char* name = relocatedString(record(i) + layout.nameField)) names_.emplace(name, i);
    }
    return true;
}

void DataFileContainer::release() {
    // The keys are views into the bytes, so the index is emptied before they are let go.
    names_.clear();
    bytes_.reset();
    size_ = 0;
    tableOffset_ = 0;
    recordSize_ = 0;
    recordCount_ = 0;
}

const uint8_t* DataFileContainer::record(uint32_t index) const {
    // With nothing attached the count is 0, so any index gives null.
    if (index >= recordCount_) return nullptr;
    return bytes_.get() + tableOffset_ + uint64_t{index} * recordSize_;
}

const uint8_t* DataFileContainer::findRecord(std::string_view name) const {
    const int32_t index = findIndex(name);
    return index < 0 ? nullptr : record(static_cast<uint32_t>(index));
}

int32_t DataFileContainer::findIndex(std::string_view name) const {
    const auto found = names_.find(name);
    return found == names_.end() ? -1 : static_cast<int32_t>(found->second);
}

}  // namespace vesk
