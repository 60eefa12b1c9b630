#include "game/data/catalog_lookup.h"

#include <string>

#include "game/data/catalog_item_definition.h"
#include "game/data/catalog_link_definition.h"
#include "game/data/catalog_range_definition.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"

std::shared_ptr<CatalogItemDefinition> CatalogLookup::Find(std::string_view itemId) {
    for (const auto& [key, item] : MasterDataStore::Instance().CatalogItems) {
        if (item && item->ItemId == itemId) return item;
    }
    DebugLog::LogError(kMissingItem, std::string(itemId));
    return nullptr;
}

std::shared_ptr<CatalogItemDefinition> CatalogRangeDefinition::GetCatalogItem() const {
    return CatalogLookup::Find(CatalogItemId);
}

std::shared_ptr<CatalogItemDefinition> CatalogLinkDefinition::GetCatalogItem() const {
    return CatalogLookup::Find(CatalogItemId);
}
