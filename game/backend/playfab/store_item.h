/*
 * Joins a shared item definition with prices that belong to this one offer; StoreService builds
 * the offers with the definitions its catalog already holds.
 */
#pragma once
// One offer of a store: the offered item's definition and its prices.
#include <memory>
#include <utility>

#include "game/data/catalog_item_def.h"
#include "game/backend/playfab/price_table.h"

class StoreItem {
public:
    StoreItem(std::shared_ptr<CatalogItemDef> definition, PriceTable prices)
        : definition_(std::move(definition)), prices_(std::move(prices)) {}

    const std::shared_ptr<CatalogItemDef>& get_Definition() const { return definition_; }
    void set_Definition(std::shared_ptr<CatalogItemDef> definition) { definition_ = std::move(definition); }
    const PriceTable& get_Prices() const { return prices_; }
    void set_Prices(PriceTable prices) { prices_ = std::move(prices); }

private:
    // Copying an offer copies the pointer, not the definition. It must not be null when the offer
    // is passed to PurchaseItem, which reads the item id through it.
    std::shared_ptr<CatalogItemDef> definition_;
    PriceTable prices_;
};
