#pragma once

// A fighter the player owns; its metadata id is the fighter id of the master data.

#include "game/data/inventory_item.h"
#include "game/data/metadata_of.h"
#include "game/data/typed_item_list.h"

class UnitItem : public InventoryItem {
public:
    void Init(std::string instanceId, ItemCustomData customData,
              std::shared_ptr<const CatalogItemDef> definition) override {
        MetadataId = MetadataIdOf(definition.get());
        InventoryItem::Init(std::move(instanceId), std::move(customData), std::move(definition));
    }
    std::string ToString() const override { return InventoryItem::ToString() + " fighter " + MetadataId; }
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<UnitItem>>();
    }

    std::string MetadataId;
};
