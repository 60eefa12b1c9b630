/*
 * Adds a use count to the inventory item and passes everything else on to the base class.
 */
#pragma once

// A counted item: the number of remaining uses is the amount shown for it.

#include <cstdint>

#include "game/data/inventory_item.h"
#include "game/data/typed_item_list.h"

class StackableItem : public InventoryItem {
public:
    using InventoryItem::Init;
    using InventoryItem::InventoryItem;
    // The using-declaration above keeps the base Init visible, which this overload would otherwise
    // hide; calling that one leaves RemainingUses unchanged.
    virtual void Init(std::string instanceId, std::int32_t remainingUses, ItemCustomData customData,
                      std::shared_ptr<const CatalogItemDef> definition) {
        InventoryItem::Init(std::move(instanceId), std::move(customData), std::move(definition));
        RemainingUses = remainingUses;
    }
    std::string ToString() const override {
        // Three remaining uses append " x3".
        return InventoryItem::ToString() + " x" + std::to_string(RemainingUses);
    }
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<StackableItem>>();
    }

    std::int32_t RemainingUses = 0;
};
