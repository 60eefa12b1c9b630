/*
 * Takes the metadata id from the catalog definition during setup and leaves everything else to the
 * stackable base.
 */
#pragma once

// Equipment; its metadata id is the equipment id of the master data.

#include "game/backend/metadata_of.h"
#include "game/backend/stackable_item.h"

class GearItem : public StackableItem {
public:
    using StackableItem::Init;
    void Init(std::string instanceId, std::int32_t remainingUses, ItemCustomData customData,
              std::shared_ptr<const CatalogItemDef> definition) override {
        // Has to precede the base call: the definition is moved away there, and get() would then
        // return null.
        MetadataId = MetadataIdOf(definition.get());
        StackableItem::Init(std::move(instanceId), remainingUses, std::move(customData), std::move(definition));
    }
    std::string ToString() const override { return StackableItem::ToString() + " gear " + MetadataId; }
    std::unique_ptr<TypedItemList<>> NewList() const override { return std::make_unique<TypedItemList<GearItem>>(); }

    std::string MetadataId;
};
