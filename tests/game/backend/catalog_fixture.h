/*
 * Loads the title data once and hands it out as raw items, as a single item by id, or as a
 * complete ItemCatalog built by the factory.
 */
#pragma once

// The title catalog of data/backend, built into definitions the way the store service does.

#include <memory>
#include <string>
#include <vector>

#include "game/backend/playfab/catalog_item_factory.h"
#include "game/backend/playfab/item_catalog.h"
#include "platform/backend/title_data.h"

// The static title owns the list, so references into it stay valid between tests. Copy an item
// before changing it.
inline const std::vector<platform::backend::CatalogItem>& FixtureCatalogItems() {
    static const platform::backend::TitleData title =
        platform::backend::TitleData::Load(std::string(BATTLE_SOURCE_DIR) + "/data/backend");
    return *title.Catalog("");
}

inline const platform::backend::CatalogItem& FixtureItem(const std::string& itemId) {
    for (const auto& item : FixtureCatalogItems()) {
        if (item.ItemId == itemId) return item;
    }
    throw std::out_of_range("no fixture item " + itemId);
}

// Each call builds new definitions, so no two callers share a catalog.
inline std::shared_ptr<ItemCatalog> FixtureCatalog() {
    const CatalogItemFactory factory;
    IItemCatalog::Definitions definitions;
    for (const auto& item : FixtureCatalogItems()) definitions.push_back(factory.Create(item));
    return std::make_shared<ItemCatalog>(std::move(definitions));
}
