#pragma once

// One item of the player's inventory as the server reports it; item classes derive from it.

#include <string>

class InventoryItem {
public:
    InventoryItem(std::string itemId, std::string instanceId)
        : ItemId(std::move(itemId)), ItemInstanceId(std::move(instanceId)) {}
    virtual ~InventoryItem() = default;

    std::string ItemId;          // the catalog item
    std::string ItemInstanceId;  // this item
};
