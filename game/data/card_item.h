#pragma once

// A card of the player's collection; the card models are built from its metadata id.

#include "game/data/named_stackable_item.h"

class CardItem : public NamedStackableItem {
public:
    std::string ToString() const override { return StackableItem::ToString() + " card " + MetadataId; }
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<CardItem>>();
    }
};
