#pragma once

// The items under one key of the inventory index, held as a list of one item class.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/data/inventory_item.h"

// TypedItemList<> is the common base; TypedItemList<T> holds items of class T.
template <class T = void>
class TypedItemList;

template <>
class TypedItemList<void> {
public:
    virtual ~TypedItemList() = default;
    // std::bad_cast for an item of another class than the list's.
    virtual void Add(const std::shared_ptr<InventoryItem>& item) = 0;
    virtual void Remove(const InventoryItem& item) = 0;
    virtual bool Accepts(const InventoryItem& item) const = 0;
    virtual std::size_t Size() const = 0;
    virtual std::shared_ptr<InventoryItem> At(std::size_t index) const = 0;
};

template <class T>
class TypedItemList : public TypedItemList<void> {
public:
    void Add(const std::shared_ptr<InventoryItem>& item) override {
        auto typed = std::dynamic_pointer_cast<T>(item);
        if (!typed) throw std::bad_cast();
        items_.push_back(std::move(typed));
    }
    void Remove(const InventoryItem& item) override {
        const auto it =
            std::find_if(items_.begin(), items_.end(), [&](const auto& held) { return held.get() == &item; });
        if (it != items_.end()) items_.erase(it);
    }
    bool Accepts(const InventoryItem& item) const override {
        if constexpr (std::is_same_v<T, InventoryItem>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&item) != nullptr;
        }
    }
    std::size_t Size() const override { return items_.size(); }
    std::shared_ptr<InventoryItem> At(std::size_t index) const override { return items_.at(index); }

    const std::vector<std::shared_ptr<T>>& Items() const { return items_; }

private:
    std::vector<std::shared_ptr<T>> items_;
};
