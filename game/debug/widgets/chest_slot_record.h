#pragma once
// One slot of the inventory's chest slots: its state, the chest in it and the inventory item it is.
#include <memory>
#include <utility>

class ChestItemModel;
class InventoryItem;

class ChestSlotRecord {
public:
    explicit ChestSlotRecord(int state) : state_(state) {}

    int get_State() const { return state_; }
    void set_State(int state) { state_ = state; }
    const std::shared_ptr<ChestItemModel>& get_Chest() const { return chest_; }
    void set_Chest(std::shared_ptr<ChestItemModel> chest) { chest_ = std::move(chest); }
    const std::shared_ptr<InventoryItem>& get_Item() const { return item_; }
    void set_Item(std::shared_ptr<InventoryItem> item) { item_ = std::move(item); }

private:
    int state_;
    std::shared_ptr<ChestItemModel> chest_;
    std::shared_ptr<InventoryItem> item_;
};
