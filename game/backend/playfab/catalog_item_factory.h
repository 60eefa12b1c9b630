#pragma once

// Builds one catalog definition from one item of the title catalog, through the definition handler of
// the item's class (the CatalogItemDef handler for a class without one of its own).

#include <memory>

#include "game/data/catalog_item_def.h"
#include "platform/backend/backend_records.h"

class CatalogItemFactory {
public:
    CatalogItemFactory();

    // CatalogDataError naming the item id when the item's data does not fit its kind.
    std::shared_ptr<CatalogItemDef> Create(const platform::backend::CatalogItem& item) const;

    // Makes every definition kind and handler of the item-class table known by name; done once.
    static void RegisterTypes();
};
