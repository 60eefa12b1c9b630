#pragma once

// An id mapped to one enumeration value (table EnumEntries).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_convert.h"
#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"

struct EnumEntryRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::string value;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class EnumEntryDefinition {
public:
    explicit EnumEntryDefinition(const EnumEntryRow& row)
        : Id(row.id), Value(MasterDataConvert::Guarded<EntryKind>(row.value)) {}

    // The entry of the id in the store; null, without an error, when there is none.
    static std::shared_ptr<EnumEntryDefinition> Find(std::int32_t id);

    std::int32_t Id;
    EntryKind Value;
};

inline std::any EnumEntryRow::ToDefinition() const {
    return std::make_shared<EnumEntryDefinition>(*this);
}
