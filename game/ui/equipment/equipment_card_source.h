#pragma once
// What the equipment cards read of the player's data: the store's offers, the equipment items and the
// inventory whose limit item caps the counts.
#include <memory>
#include <vector>

#include "game/backend/playfab/store_item.h"
#include "game/data/equipment_item_model.h"

class InventoryIndex;

struct EquipmentCardSource {
    std::vector<std::shared_ptr<StoreItem>> StoreItems;
    std::vector<std::shared_ptr<EquipmentItemModel>> Equipment;
    // None leaves every card's MaxCount as it is.
    std::shared_ptr<const InventoryIndex> Inventory;
};
