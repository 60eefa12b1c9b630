#pragma once
// One timed chest of the player, or a chest the player does not hold yet (no data).
#include <memory>
#include <string>

#include "game/data/inventory_index.h"
#include "game/data/catalog_item_def.h"
#include "game/data/timed_activity.h"
#include "game/data/item_model.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class ChestItemModel : public ItemModel {
public:
    explicit ChestItemModel(std::shared_ptr<InventoryItem> data) { SetData(std::move(data)); }

    // The first of the inventory's chests with the definition's item id (none: no data); the model is
    // built whether or not the catalog table knows the id.
    static std::shared_ptr<ChestItemModel> FromCatalogItem(const CatalogItemDef& definition,
                                                           const InventoryIndex& inventory);

    // Data when it is a chest, else null.
    std::shared_ptr<TimedActivity> get_ChestRecord() const {
        return std::dynamic_pointer_cast<TimedActivity>(Data);
    }
    // The catalog entry's icon, cached once found; std::out_of_range for an item the catalog table lacks.
    platform::Ref<platform::Sprite> GetIcon();

    std::string ItemId;

private:
    platform::Ref<platform::Sprite> icon_;
};
