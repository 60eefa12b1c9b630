#pragma once
// Base of the models that wrap one server item object of the player's inventory.
#include <cstdint>
#include <memory>

#include "game/data/inventory_index.h"
#include "game/data/inventory_item.h"
#include "game/data/stackable_item.h"
#include "game/data/has_origin.h"

class ItemModel : public IHasOrigin {
public:
    ItemModel() = default;
    ~ItemModel() override = default;

    const std::shared_ptr<InventoryItem>& get_Data() const { return Data; }
    // Stores the item and runs the refresh hook.
    void SetData(std::shared_ptr<InventoryItem> data) {
        Data = std::move(data);
        OnDataChanged();
    }

    // Stores the item without the refresh hook.
    void set_Data(std::shared_ptr<InventoryItem> data) { Data = std::move(data); }
    // Takes the inventory's item of the same instance id (std::out_of_range when the inventory lacks
    // it), then runs the refresh hook; nothing without data.
    void RefreshFrom(const InventoryIndex& inventory) {
        if (!Data) return;
        SetData(inventory.Get(Data->InstanceId));
    }
    bool HasStackItem() const { return dynamic_cast<const StackableItem*>(Data.get()) != nullptr; }

    // The counted item's remaining uses; 0 without data or for data that is not a counted item.
    std::int32_t GetAmount() const {
        const auto* stack = dynamic_cast<const StackableItem*>(Data.get());
        return stack ? stack->RemainingUses : 0;
    }

    // Refresh hook, run after the model got new data.
    virtual void OnDataChanged() {}

    // The wrapped server object; may be null.
    std::shared_ptr<InventoryItem> Data;
};
