#pragma once

// The player's inventory items by catalog item id and by item class. Lookups of an id or class without
// items answer a new empty list in the caller's list type (a vector of shared pointers to the item class).

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/backend/inventory_item.h"
#include "game/framework/type_name_key.h"

class InventoryIndex {
public:
    InventoryIndex() = default;
    explicit InventoryIndex(const std::vector<std::shared_ptr<InventoryItem>>& items) {
        for (const auto& item : items) Add(item);
    }

    // std::invalid_argument for an instance id already indexed.
    void Add(const std::shared_ptr<InventoryItem>& item);
    // std::out_of_range naming the id when it is not indexed.
    const std::shared_ptr<InventoryItem>& GetByInstanceId(std::string_view instanceId) const;

    // The items of the catalog id that are of the list's element class.
    template <class List>
    List GetItemsById(std::string_view itemId) const {
        return Convert<List>(Lookup(byId_, itemId));
    }
    // The items of exactly the list's element class.
    template <class List>
    List GetItemsOfType() const {
        using Item = typename List::value_type::element_type;
        return Convert<List>(Lookup(byClass_, TypeNameKey<Item>()));
    }

private:
    using Items = std::vector<std::shared_ptr<InventoryItem>>;
    using Index = std::map<std::string, Items, std::less<>>;

    static const Items* Lookup(const Index& index, std::string_view key) {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &it->second;
    }
    template <class List>
    static List Convert(const Items* items) {
        using Item = typename List::value_type::element_type;
        List list;
        if (!items) return list;
        for (const auto& item : *items) {
            if (auto typed = std::dynamic_pointer_cast<Item>(item)) list.push_back(std::move(typed));
        }
        return list;
    }

    Index byId_;
    Index byClass_;
    std::map<std::string, std::shared_ptr<InventoryItem>, std::less<>> byInstance_;
};
