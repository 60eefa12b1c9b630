#pragma once

// A card of the player's collection; the card models are built from its metadata id.

#include "game/backend/metadata_of.h"
#include "game/backend/stackable_item.h"

class CardItem : public StackableItem {
public:
    using StackableItem::Init;
    void Init(std::string instanceId, std::int32_t remainingUses, ItemCustomData customData,
              std::shared_ptr<const CatalogItemDef> definition) override {
        MetadataId = MetadataIdOf(definition.get());
        StackableItem::Init(std::move(instanceId), remainingUses, std::move(customData), std::move(definition));
    }
    std::string ToString() const override { return StackableItem::ToString() + " card " + MetadataId; }
    std::unique_ptr<TypedItemList<>> NewList() const override { return std::make_unique<TypedItemList<CardItem>>(); }

    std::string MetadataId;
};
