#pragma once

// A counted item that names a row of the master data: the metadata id of its definition.

#include "game/data/metadata_of.h"
#include "game/data/stackable_item.h"

class NamedStackableItem : public StackableItem {
public:
    using StackableItem::Init;
    void Init(std::string instanceId, std::int32_t remainingUses, ItemCustomData customData,
              std::shared_ptr<const CatalogItemDef> definition) override {
        MetadataId = MetadataIdOf(definition.get());
        StackableItem::Init(std::move(instanceId), remainingUses, std::move(customData),
                            std::move(definition));
    }

    std::string MetadataId;
};
