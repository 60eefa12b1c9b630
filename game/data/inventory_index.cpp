#include "game/data/inventory_index.h"

#include <algorithm>
#include <stdexcept>

void InventoryIndex::AddTo(Lists& lists, const std::string& key, const std::shared_ptr<InventoryItem>& item) {
    auto& list = lists[key];
    if (!list) list = item->NewList();
    list->Add(item);
}

void InventoryIndex::Add(const std::shared_ptr<InventoryItem>& item) {
    if (!item) throw std::invalid_argument("InventoryIndex: a null item");
    if (Contains(item->InstanceId)) throw std::invalid_argument(kDuplicateId + item->InstanceId);
    const std::string& itemId = item->get_ItemId();
    const std::string className = RuntimeTypeNameKey(*item);
    // A key's list holds one class; an item of another class under it is refused before anything changes.
    for (const auto* list : {Lookup(byId_, itemId), Lookup(byClass_, className)}) {
        if (list && !list->Accepts(*item))
            throw std::invalid_argument("InventoryIndex: item " + item->InstanceId +
                                        " is of another class than " + itemId + "'s other items");
    }
    AddTo(byId_, itemId, item);
    AddTo(byClass_, className, item);
    byInstance_.emplace(item->InstanceId, Entry{item, itemId, className});
    all_.push_back(item);
}

const std::shared_ptr<InventoryItem>& InventoryIndex::Get(std::string_view instanceId) const {
    const auto it = byInstance_.find(instanceId);
    if (it == byInstance_.end()) throw std::out_of_range(kMissingId + std::string(instanceId));
    return it->second.item;
}

void InventoryIndex::Remove(std::string_view instanceId) {
    const auto it = byInstance_.find(instanceId);
    if (it == byInstance_.end()) return;
    // Under the keys it was added with, whatever its definition says now.
    const Entry entry = it->second;
    const std::shared_ptr<InventoryItem>& item = entry.item;
    byInstance_.erase(it);
    if (const auto list = byId_.find(entry.itemId); list != byId_.end()) list->second->Remove(*item);
    if (const auto list = byClass_.find(entry.className); list != byClass_.end()) list->second->Remove(*item);
    all_.erase(std::find(all_.begin(), all_.end(), item));
}

void InventoryIndex::RemoveWhere(const std::function<bool(const std::string& instanceId)>& predicate) {
    const Items snapshot = all_;
    for (const auto& item : snapshot) {
        if (predicate(item->InstanceId)) Remove(item->InstanceId);
    }
}

InventoryIndex::Items InventoryIndex::TakeAll() {
    Items items = std::move(all_);
    all_.clear();
    byInstance_.clear();
    byId_.clear();
    byClass_.clear();
    return items;
}
