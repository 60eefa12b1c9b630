#pragma once

// A row of the catalog-item table (CatalogItems, keyed by the item id).

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/catalog_item_definition.h"
#include "game/data/master_data_row.h"

struct CatalogItemRow : IMasterDataRow {
    std::string itemId;
    std::int32_t aux = 0;
    std::string displayName;
    std::string typeCode;
    std::string extra;
    std::string iconName;
    std::int32_t amount = 0;
    std::string description;
    std::int32_t count = 0;
    std::string mediaName;

    MasterKey GetKey() const override { return itemId; }
    std::any ToDefinition() const override {
        auto item = std::make_shared<CatalogItemDefinition>(itemId);
        item->Aux = aux;
        item->DisplayName = displayName;
        item->TypeCode = typeCode;
        item->Extra = extra;
        item->IconName = iconName;
        item->Amount = amount;
        item->Description = description;
        item->Count = count;
        item->MediaName = mediaName;
        return item;
    }
};
