#pragma once
// A granted item shown by a prefab of its own: the catalog item id and the asset name of its catalog
// entry.
#include <memory>
#include <string>

#include "game/data/has_origin.h"

class CatalogItemDef;

class PrefabItemModel : public IHasOrigin {
public:
    // Logs the item id; the id and asset name are taken when the master data's catalog table holds it.
    static std::shared_ptr<PrefabItemModel> Create(const CatalogItemDef& definition);
    // The creation step both prefab-backed kinds share.
    static void ReadCatalogEntry(const CatalogItemDef& definition, std::string& itemId,
                                 std::string& assetName);

    std::string ItemId;
    std::string AssetName;
};
