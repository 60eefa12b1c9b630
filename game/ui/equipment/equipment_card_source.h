#pragma once
// What the equipment cards read of the player's data: the store's offers and the equipment items.
#include <memory>
#include <vector>

#include "game/backend/playfab/store_item.h"
#include "game/data/equipment_item_model.h"

struct EquipmentCardSource {
    std::vector<std::shared_ptr<StoreItem>> StoreItems;
    std::vector<std::shared_ptr<EquipmentItemModel>> Equipment;
};
