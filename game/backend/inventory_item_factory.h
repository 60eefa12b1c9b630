#pragma once

// Builds and refreshes inventory items from the server's item instances, through the item handler of
// each instance's item class (the plain InventoryItem handler for a class without one of its own),
// with the definitions of the catalog it is given as its context.

#include <memory>

#include "game/data/inventory_item.h"
#include "game/data/i_item_catalog.h"
#include "platform/backend/backend_records.h"

class InventoryItemFactory {
public:
    static constexpr const char* kMissingContext =
        "InventoryItemFactory: no item catalog given; keeping the last";

    InventoryItemFactory();

    // A null catalog is refused with an error line; the previous one stays.
    void SetContext(std::shared_ptr<const IItemCatalog> catalog);
    const std::shared_ptr<const IItemCatalog>& Context() const { return catalog_; }

    // std::logic_error without a context; the handler's errors for data that does not fit.
    std::shared_ptr<InventoryItem> Create(const platform::backend::ItemInstance& server) const;
    // Re-initialises the item in place from a newer copy of it.
    void Update(InventoryItem& item, const platform::backend::ItemInstance& server) const;

    // Makes every item class and handler of the item-class table known by name; done once.
    static void RegisterTypes();

private:
    const IItemCatalog& Catalog() const;

    std::shared_ptr<const IItemCatalog> catalog_;
};
