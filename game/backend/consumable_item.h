#pragma once

// A consumable; its slot comes from the master data's catalog-item table (the entry's type code).

#include <cstdint>

#include "game/data/stackable_item.h"

class ConsumableItem : public StackableItem {
public:
    static constexpr std::int32_t kDefaultSlotId = 1;
    static constexpr const char* kNoCatalogEntry = "Consumable without a catalog-table entry, slot 1: ";

    using StackableItem::Init;
    // std::invalid_argument when the entry's type code is not a decimal integer.
    void Init(std::string instanceId, std::int32_t remainingUses, ItemCustomData customData,
              std::shared_ptr<const CatalogItemDef> definition) override;
    std::string ToString() const override {
        return StackableItem::ToString() + " slot " + std::to_string(SlotId);
    }
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<ConsumableItem>>();
    }

    std::int32_t SlotId = kDefaultSlotId;
};
