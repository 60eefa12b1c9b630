#pragma once

// A row of the small asset table (AssetEntries); loaded and kept, read by nothing else yet.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"

struct AssetEntryRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::string value;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class AssetEntryDefinition {
public:
    explicit AssetEntryDefinition(const AssetEntryRow& row) : Id(row.id), Value(row.value) {}

    std::int32_t Id;
    std::string Value;
};

inline std::any AssetEntryRow::ToDefinition() const {
    return std::make_shared<AssetEntryDefinition>(*this);
}
