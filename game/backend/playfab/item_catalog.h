#pragma once

// The title catalog's definitions, in catalog order, by item id and by exact definition class (keyed
// by the class's registered type name). Created empty; filled when the catalog has loaded.

#include <map>
#include <memory>
#include <string>

#include "game/data/i_item_catalog.h"

// Shared from itself: the player's data keeps the store service's catalog, not a copy.
class ItemCatalog : public IItemCatalog, public std::enable_shared_from_this<ItemCatalog> {
public:
    ItemCatalog() = default;
    explicit ItemCatalog(Definitions definitions) { SetItems(std::move(definitions)); }

    // std::invalid_argument for an id listed twice or a null definition; the catalog is unchanged then.
    void SetItems(Definitions definitions);
    void set_Items(Definitions definitions) { SetItems(std::move(definitions)); }

    const Definitions& get_Items() const override { return items_; }
    std::shared_ptr<CatalogItemDef> FindById(std::string_view itemId) const override;
    const Definitions* OfClass(std::string_view className) const override;

private:
    Definitions items_;
    std::map<std::string, std::shared_ptr<CatalogItemDef>, std::less<>> byId_;
    std::map<std::string, Definitions, std::less<>> byClass_;
};
