#pragma once
// A granted bundle shown by the prefab of the fighter model it names: the catalog item id and the asset
// name of its catalog entry.
#include <memory>
#include <string>

#include "game/data/has_origin.h"

class CatalogItemDef;

class FighterModelItem : public IHasOrigin {
public:
    // Logs the item id; the id and asset name are taken when the master data's catalog table holds it.
    static std::shared_ptr<FighterModelItem> Create(const CatalogItemDef& definition);

    std::string ItemId;
    std::string AssetName;
};
