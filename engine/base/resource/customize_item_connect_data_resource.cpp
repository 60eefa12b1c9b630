/*
 * Copies a file's records into an owned vector after checking the table against the file's size.
 * The vector is published only once every record has passed, so a refused file leaves the list
 * empty.
 */
#include "base/resource/customize_item_connect_data_resource.h"

#include <algorithm>
#include <cstring>

#include "base/resource/data_file_container.h"

uint32_t CustomizeItemConnectRecord::itemId() const {
    uint32_t id;
    // Copied out because a byte array need not be aligned for a uint32_t.
    std::memcpy(&id, bytes.data(), sizeof id);
    return id;
}

bool CustomizeItemConnectDataResource::attach(std::shared_ptr<uint8_t[]> bytes, uint64_t size) {
    records.clear();
    if (!bytes || size == 0) return false;
    const vesk::DataFileView file(bytes.get(), size);
    uint32_t tableOffset = 0;
    uint16_t count = 0;
    if (!file.readU32(kTableOffsetField, tableOffset) || !file.readU16(kRecordCountField, count))
        return false;
    // The product is taken in 64 bits; 3 records need 252 bytes from tableOffset.
    if (!file.contains(tableOffset, uint64_t{count} * CustomizeItemConnectRecord::kSize)) return false;

    std::vector<CustomizeItemConnectRecord> read(count);
    for (uint16_t i = 0; i < count; ++i) {
        std::memcpy(read[i].bytes.data(),
                    bytes.get() + tableOffset + uint64_t{i} * CustomizeItemConnectRecord::kSize,
                    CustomizeItemConnectRecord::kSize);
        const auto name = read[i].bytes.begin() + CustomizeItemConnectRecord::kNameOffset;
        // modelName() hands the name out as a C string, so a zero must lie within the record's
        // last 80 bytes.
        if (std::find(name, read[i].bytes.end(), uint8_t{0}) == read[i].bytes.end()) return false;
    }
    records = std::move(read);
    return true;
}
