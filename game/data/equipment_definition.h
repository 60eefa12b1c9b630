/*
 * Holds an equipment item in two forms: a row with the raw column values, and a definition in
 * which the category is an enum. A row supplies its id as the key and builds its own definition.
 */
#pragma once

// An equipment item (table Equipment).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/master_data_row.h"
#include "game/data/master_enums.h"

struct EquipmentRow : IMasterDataRow {
    std::string note;
    std::int32_t id = 0;
    std::string name;
    std::string spriteName;
    std::string category;
    std::int32_t value = 0;
    std::string catalogItemId;

    MasterKey GetKey() const override { return id; }
    std::any ToDefinition() const override;
};

class EquipmentDefinition {
public:
    // Removed from the category text before it is parsed ("Type_Weapon" reads as "Weapon").
    static constexpr const char* kRemovedCategoryText = "Type_";

    explicit EquipmentDefinition(const EquipmentRow& row);

    std::int32_t Id;
    std::string Name;
    std::string SpriteName;
    EquipmentCategory Category;
    std::int32_t Value;
    std::string CatalogItemId;
};

// The std::any holds exactly std::shared_ptr<EquipmentDefinition>, so an any_cast to another type,
// even a pointer to const, fails.
inline std::any EquipmentRow::ToDefinition() const {
    return std::make_shared<EquipmentDefinition>(*this);
}
