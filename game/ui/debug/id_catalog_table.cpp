/*
 * Splits the fixed id list by id range; each call to Groups builds new vectors that keep table
 * order and duplicates, and a range without ids yields an empty group.
 */
#include "game/ui/debug/id_catalog_table.h"

#include "game/ui/debug/debug_ui_names.h"

std::span<const int32_t> IdCatalogTable::Ids() {
    return DebugUiNames::kCatalogIds;
}

int IdCatalogTable::GroupOf(int32_t id) {
    if (id >= 200 && id <= 399) return 0;
    if (id >= 400 && id <= 599) return 1;
    if (id >= 600 && id <= 699) return 2;
    if (id >= 100 && id <= 199) return 3;
    return 4;
}

std::array<std::vector<int32_t>, IdCatalogTable::kGroupCount> IdCatalogTable::Groups() {
    std::array<std::vector<int32_t>, kGroupCount> groups;
    for (const int32_t id : Ids()) groups[static_cast<size_t>(GroupOf(id))].push_back(id);
    return groups;
}
