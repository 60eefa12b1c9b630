/*
 * Builds an item model by looking up the definition's id in the master data catalog and copying
 * the entry's id and asset name.
 */
#include "game/data/prefab_item_model.h"

#include "game/data/catalog_item_def.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"

void PrefabItemModel::ReadCatalogEntry(const CatalogItemDef& definition, std::string& itemId,
                                       std::string& assetName) {
    DebugLog::Log(definition.get_ItemId());
    const auto entry = MasterDataStore::Instance().CatalogItems.TryGet(definition.get_ItemId());
    // Both outputs keep what they held, so for an unknown id Create returns a model with empty
    // strings, not null.
    if (!entry) return;
    itemId = entry->ItemId;
    assetName = entry->MediaName;
}

std::shared_ptr<PrefabItemModel> PrefabItemModel::Create(const CatalogItemDef& definition) {
    auto model = std::make_shared<PrefabItemModel>();
    ReadCatalogEntry(definition, model->ItemId, model->AssetName);
    return model;
}
