/*
 * Builds an equipment definition from its table row, copying the plain columns and parsing the
 * category into an enum once a fixed marker has been cut out of its text.
 */
#include "game/data/equipment_definition.h"

#include <string_view>

#include "game/data/master_data_convert.h"

namespace {

std::string WithoutRemovedText(std::string text) {
    const std::string_view removed = EquipmentDefinition::kRemovedCategoryText;
    // Each search resumes at the place of the last cut, so repeated markers go too:
    // "Type_Type_Weapon" is cut at 0 twice and gives "Weapon".
    for (std::size_t at = text.find(removed); at != std::string::npos; at = text.find(removed, at)) {
        text.erase(at, removed.size());
    }
    return text;
}

}  // namespace

EquipmentDefinition::EquipmentDefinition(const EquipmentRow& row)
    : Id(row.id),
      Name(row.name),
      SpriteName(row.spriteName),
      Category(MasterDataConvert::Strict<EquipmentCategory>(WithoutRemovedText(row.category), "category")),
      Value(row.value),
      CatalogItemId(row.catalogItemId) {}
