#pragma once

// Equipment; its metadata id is the equipment id of the master data.

#include "game/data/named_stackable_item.h"

class GearItem : public NamedStackableItem {
public:
    std::string ToString() const override { return StackableItem::ToString() + " gear " + MetadataId; }
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<GearItem>>();
    }
};
