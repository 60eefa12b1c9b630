/*
 * Keeps three views of the same shared items: one item per instance id, and lists per catalog id
 * and runtime class name.
 */
#include "game/backend/inventory_index.h"

void InventoryIndex::Add(const std::shared_ptr<InventoryItem>& item) {
    if (!item) throw std::invalid_argument("InventoryIndex: a null item");
    // emplace leaves an existing entry alone, and the throw comes before either list is touched,
    // so a rejected duplicate changes nothing.
    if (!byInstance_.emplace(item->ItemInstanceId, item).second)
        throw std::invalid_argument("InventoryIndex: item instance " + item->ItemInstanceId +
                                    " is indexed twice");
    byId_[item->ItemId].push_back(item);
    byClass_[RuntimeTypeNameKey(*item)].push_back(item);
}

const std::shared_ptr<InventoryItem>& InventoryIndex::GetByInstanceId(std::string_view instanceId) const {
    const auto it = byInstance_.find(instanceId);
    if (it == byInstance_.end())
        throw std::out_of_range("InventoryIndex: no item with instance id " + std::string(instanceId));
    return it->second;
}
