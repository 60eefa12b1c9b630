#pragma once

// A definition that names a row of the master data through its custom data's metadata id.

#include <string>

#include "game/data/catalog_item_def.h"

class MetadataItemDef : public CatalogItemDef {
public:
    void Init(const std::string& itemId, const std::string* itemClass, const std::string& displayName,
              const std::vector<std::string>& tags, const std::string& customData) override {
        CatalogItemDef::Init(itemId, itemClass, displayName, tags, customData);
        MetadataId = GetMetadataId();
    }
    std::string ToString() const override { return CatalogItemDef::ToString() + " metadata " + MetadataId; }

    std::string MetadataId;
};

// A card: the metadata id is the card id of the master data's card table.
class CardItemDef : public MetadataItemDef {};
// A fighter: the fighter id of the fighter table.
class UnitItemDef : public MetadataItemDef {};
// Equipment: the equipment id of the equipment table.
class GearItemDef : public MetadataItemDef {};
// A fighter ticket: the fighter id of the fighter table.
class TicketItemDef : public MetadataItemDef {};
// A fighter unlock: its item id is the key of the fighter-unlock table.
class FighterUnlockItemDef : public MetadataItemDef {};
