#pragma once
// One consumable stack of the inventory screen: icon and count.
#include <memory>
#include <string>

#include "game/data/inventory_item.h"
#include "game/data/item_model.h"
#include "platform/core/object.h"

class ConsumableItemEntry : public ItemModel, public platform::Object {
public:
    explicit ConsumableItemEntry(std::shared_ptr<InventoryItem> item) { SetData(std::move(item)); }

    void OnDataChanged() override;

    std::string Icon;
    float Count = 0.0f;
};
