#pragma once
// One key stack of the inventory screen's key list: icon, display name and count.
#include <memory>
#include <string>

#include "game/data/inventory_item.h"
#include "game/data/item_model.h"
#include "platform/core/object.h"

class KeyItemEntry : public ItemModel, public platform::Object {
public:
    explicit KeyItemEntry(std::shared_ptr<InventoryItem> item) { SetData(std::move(item)); }

    void OnDataChanged() override;

    std::string Icon;
    std::string Name;
    float Count = 0.0f;
};
