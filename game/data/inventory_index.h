#pragma once

// One player's inventory items: by instance id, by catalog item id, by exact item class (keyed by the
// class's registered type name; a DurationItem is not listed under GearItem) and all in insertion order.
// The four always hold the same items. Per-id and per-class lists stay in place once made, even empty.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/inventory_item.h"
#include "game/data/typed_item_list.h"
#include "game/framework/type_name_key.h"

// Shared from itself: the player's data keeps the inventory service's index, so patches to it show.
class InventoryIndex : public std::enable_shared_from_this<InventoryIndex> {
public:
    using Items = std::vector<std::shared_ptr<InventoryItem>>;

    static constexpr const char* kDuplicateId = "InventoryIndex: an item instance id is indexed twice: ";
    static constexpr const char* kMissingId = "InventoryIndex: no item with instance id ";

    InventoryIndex() = default;
    explicit InventoryIndex(const Items& items) {
        for (const auto& item : items) Add(item);
    }

    // std::invalid_argument for a null item, an instance id already indexed, or an item of another class
    // than the others of its catalog id; std::logic_error for an item without a definition.
    void Add(const std::shared_ptr<InventoryItem>& item);
    // std::out_of_range naming the id when it is not indexed.
    const std::shared_ptr<InventoryItem>& Get(std::string_view instanceId) const;
    bool Contains(std::string_view instanceId) const {
        return byInstance_.find(instanceId) != byInstance_.end();
    }
    std::size_t Count() const { return all_.size(); }
    const Items& All() const { return all_; }

    void Remove(std::string_view instanceId);
    // Walks a copy of the items, so the predicate may look at the index.
    void RemoveWhere(const std::function<bool(const std::string& instanceId)>& predicate);
    // All items, in insertion order; the index is empty afterwards.
    Items TakeAll();

    // The items of the catalog id that are T's; a new list each call.
    template <class T>
    std::vector<std::shared_ptr<T>> GetItemsById(std::string_view itemId) const {
        return Copy<T>(Lookup(byId_, itemId));
    }
    // The items of exactly class T; a new list each call.
    template <class T>
    std::vector<std::shared_ptr<T>> GetItemsOfType() const {
        return Copy<T>(Lookup(byClass_, TypeNameKey<T>()));
    }

    // Whether a list is kept under the catalog id or class name.
    bool HasIdList(std::string_view itemId) const { return Lookup(byId_, itemId) != nullptr; }
    bool HasClassList(std::string_view className) const { return Lookup(byClass_, className) != nullptr; }

private:
    using Lists = std::map<std::string, std::unique_ptr<TypedItemList<>>, std::less<>>;

    static const TypedItemList<>* Lookup(const Lists& lists, std::string_view key) {
        const auto it = lists.find(key);
        return it == lists.end() ? nullptr : it->second.get();
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> Copy(const TypedItemList<>* list) {
        if (!list) return {};
        if (const auto* exact = dynamic_cast<const TypedItemList<T>*>(list)) return exact->Items();
        std::vector<std::shared_ptr<T>> items;
        for (std::size_t i = 0; i < list->Size(); ++i) {
            if (auto typed = std::dynamic_pointer_cast<T>(list->At(i))) items.push_back(std::move(typed));
        }
        return items;
    }
    static void AddTo(Lists& lists, const std::string& key, const std::shared_ptr<InventoryItem>& item);

    struct Entry {
        std::shared_ptr<InventoryItem> item;
        std::string itemId;
        std::string className;
    };

    std::map<std::string, Entry, std::less<>> byInstance_;
    Lists byId_;
    Lists byClass_;
    Items all_;
};
