#pragma once
// "SBI": per animation name, the swing bones that stay simulated while that animation plays. A file
// written in the other byte order is converted in place when attached.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "base/resource/data_file_container.h"
#include "base/resource/resource_data.h"

class SwingBoneIgnoreDataFileHandle : public vesk::ResourceData {
public:
    static constexpr uint32_t kByteOrderMagic = 0x5342496Eu;
    // Header: eight words.
    static constexpr uint64_t kHeaderSize = 32;
    static constexpr uint64_t kTableOffsetField = 4;
    static constexpr uint64_t kRecordCountField = 16;
    static constexpr uint64_t kWordAreaField = 24;
    static constexpr uint64_t kNameAreaField = 28;
    // Record: word count, 4 bytes not read, word offset, name offset.
    static constexpr uint64_t kRecordSize = 24;
    static constexpr uint64_t kWordCountField = 0;
    static constexpr uint64_t kWordsField = 8;
    static constexpr uint64_t kNameField = 16;

    // One relocated record, as the swing-bone service reads it.
    struct Record {
        uint32_t count = 0;
        const uint8_t* words = nullptr;  // count 32-bit words inside the file; null when absent
        const char* name = nullptr;      // null when the record has no name

        int32_t word(uint32_t i) const {
            int32_t value;
            std::memcpy(&value, words + uint64_t{i} * sizeof value, sizeof value);
            return value;
        }
    };

    // False (nothing kept) for no bytes, an unknown byte-order word, or a table, word list or name
    // that does not lie inside the file.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override;

    const uint8_t* getData() const { return bytes_.get(); }
    uint64_t getSize() const { return size_; }
    const std::vector<Record>& records() const { return records_; }
    const vesk::RecordNameIndex& nameMap() const { return names_; }
    // The first record of that name, null when none.
    const Record* find(std::string_view name) const;

private:
    bool build(uint8_t* bytes, uint64_t size);

    std::shared_ptr<uint8_t[]> bytes_;
    uint64_t size_ = 0;
    std::vector<Record> records_;
    vesk::RecordNameIndex names_;
};
