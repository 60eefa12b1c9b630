#pragma once
// What the attack and attack-hit files share: an attach that vets the whole file on the bytes as
// they were handed over, so that a refused file is never left half relocated, and a reader of one
// relocated record's fields.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/byte_view.h"
#include "base/resource/data_file_container.h"

namespace AttackRecordFile {

// True when the container would take these bytes under layout: header, version, a record table
// inside the file, every string offset inside the data area, and every string terminated inside
// the file once the offsets have become addresses. Writes nothing.
bool check(const uint8_t* bytes, uint64_t size, const vesk::RecordLayout& layout);

// check, then the container's attach. False, with the bytes untouched and the container empty,
// for a file that check refuses.
bool attach(vesk::DataFileContainer& file, std::shared_ptr<uint8_t[]> bytes, uint64_t size,
            const vesk::RecordLayout& layout);

// Reads the fields of one record of an attached container through the checked reader; a field
// that does not fit the record reads zero.
class Reader {
public:
    Reader(const uint8_t* record, uint32_t recordSize) : view_(record, recordSize) {}

    template <class T>
    T value(uint32_t offset) const {
        T result{};
        view_.read(offset, result);
        return result;
    }

    template <class T, size_t N>
    std::array<T, N> values(uint32_t offset) const {
        std::array<T, N> result{};
        for (size_t i = 0; i < N; ++i) result[i] = value<T>(static_cast<uint32_t>(offset + i * sizeof(T)));
        return result;
    }

    // A relocated string field: null when it is absent.
    const char* text(uint32_t offset) const;

private:
    BattleCore::ByteView view_;
};

// The decoded records of one attached file, with lookup by name (the first record of a name).
template <class Record>
class Table {
public:
    // decode(Reader, index) -> Record.
    template <class Decode>
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size, const vesk::RecordLayout& layout, Decode decode) {
        records_.clear();
        if (!AttackRecordFile::attach(file_, std::move(bytes), size, layout)) return false;
        records_.reserve(file_.recordCount());
        for (uint32_t i = 0; i < file_.recordCount(); ++i) {
            records_.push_back(decode(Reader(file_.record(i), layout.recordSize), i));
        }
        return true;
    }

    void release() {
        records_.clear();
        file_.release();
    }

    // Null for a null or unknown name; index is written only when found.
    const Record* find(const char* name, uint32_t* index) const {
        if (!name) return nullptr;
        const int32_t found = file_.findIndex(name);
        if (found < 0) return nullptr;
        if (index) *index = static_cast<uint32_t>(found);
        return &records_[static_cast<size_t>(found)];
    }

    const Record* record(uint32_t index) const { return index < records_.size() ? &records_[index] : nullptr; }
    uint32_t count() const { return static_cast<uint32_t>(records_.size()); }
    const uint8_t* data() const { return file_.data(); }
    uint64_t size() const { return file_.size(); }

private:
    vesk::DataFileContainer file_;
    std::vector<Record> records_;
};

}  // namespace AttackRecordFile
