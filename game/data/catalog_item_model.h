#pragma once
// A catalog item offered in the store or granted as a reward, with the player's item of it if any.
#include <memory>

#include "game/data/counted_items.h"
#include "game/data/inventory_index.h"
#include "game/data/catalog_item_def.h"
#include "game/data/catalog_entry_model.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class CatalogItemModel : public CatalogEntryModel {
public:
    // The catalog-item kind of inventory item.
    using OwnedItem = CountedItemD;

    using CatalogEntryModel::CatalogEntryModel;

    // With the first of the inventory's catalog items of the record's id as data (none when the player
    // holds none).
    static std::shared_ptr<CatalogItemModel> Create(const CatalogItemDef& record,
                                                    const InventoryIndex& inventory);

    // The catalog entry's icon, cached once found; null without data or for an item the table lacks.
    platform::Ref<platform::Sprite> get_Icon();

private:
    platform::Ref<platform::Sprite> icon_;
};
