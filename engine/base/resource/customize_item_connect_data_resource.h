#pragma once
// "CID": the connect records of the customize items, copied out of the file in file order. The
// item service finds a record by its item id and loads the model the record names.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"

struct CustomizeItemConnectRecord {
    static constexpr size_t kSize = 84;
    static constexpr size_t kNameOffset = 4;

    // The item id (offset 0).
    uint32_t itemId() const;
    // The item's model name (offset 4); attach has checked that it ends inside the record.
    const char* modelName() const { return reinterpret_cast<const char*>(bytes.data() + kNameOffset); }

    std::array<uint8_t, kSize> bytes{};
};

class CustomizeItemConnectDataResource : public vesk::ResourceData {
public:
    // File header: the record table's offset and the record count.
    static constexpr uint64_t kTableOffsetField = 4;
    static constexpr uint64_t kRecordCountField = 24;

    // False for no bytes, a table outside the bytes or a model name without its terminator.
    bool attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) override;
    void release() override { records.clear(); }

    std::vector<CustomizeItemConnectRecord> records;
};

class CIDResourceHandle : public vesk::ResourceHandleBase<CustomizeItemConnectDataResource> {};
