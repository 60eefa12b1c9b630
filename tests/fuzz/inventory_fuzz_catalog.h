#pragma once
// The small catalog the inventory fuzz targets build their items against, and an inventory service
// over it, set up for one owner with no transport traffic of its own.
#include <memory>
#include <string>

#include "game/backend/inventory_item_factory.h"
#include "game/data/catalog_item_def.h"
#include "game/backend/playfab/catalog_item_factory.h"
#include "game/backend/playfab/inventory_service.h"
#include "game/backend/playfab/item_catalog.h"
#include "platform/backend/title_data.h"
#include "tests/game/backend/fixed_account_service.h"

inline constexpr const char* kFuzzCatalog = R"({"defaultVersion":"main","versions":{"main":[
 {"itemId":"card_jab","itemClass":"Card","customData":"{\"metadataId\":\"1\"}"},
 {"itemId":"fighter_kaito","itemClass":"Fighter","customData":"{\"metadataId\":\"1\"}"},
 {"itemId":"eq.gloves","itemClass":"Gear","customData":"{\"metadataId\":\"1\"}"},
 {"itemId":"potion_health","itemClass":"Consumable"},
 {"itemId":"gems.small","itemClass":"CurrencyPack","bundle":{"currencies":{"HC":10}}}]}})";

// A bare definition of the given kind with only its item id, for targets that build their own.
template <class T = CatalogItemDef>
std::shared_ptr<T> FuzzDefinition(const char* itemId) {
    auto definition = std::make_shared<T>();
    definition->ItemId = itemId;
    return definition;
}

inline std::shared_ptr<ItemCatalog> FuzzCatalog() {
    static const std::shared_ptr<ItemCatalog> catalog = [] {
        const auto title = platform::backend::TitleData::Parse(kFuzzCatalog, {}, {});
        const CatalogItemFactory definitions;
        IItemCatalog::Definitions list;
        for (const auto& item : *title.Catalog("")) list.push_back(definitions.Create(item));
        return std::make_shared<ItemCatalog>(std::move(list));
    }();
    return catalog;
}

// An inventory service for the player "owner", talking through the given transport.
inline InventoryService& FuzzInventoryService(ICloudScriptTransport& transport) {
    static FixedAccountService account("owner");
    static InventoryService service = [&] {
        auto factory = std::make_shared<InventoryItemFactory>();
        factory->SetContext(FuzzCatalog());
        InventoryService made;
        made.Setup(factory, account, transport, nullptr);
        return made;
    }();
    return service;
}
