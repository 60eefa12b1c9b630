/*
 * Creates a model item and has PrefabItemModel read the catalog entry into its two strings.
 */
#include "game/data/fighter_model_item.h"

#include "game/data/prefab_item_model.h"

std::shared_ptr<FighterModelItem> FighterModelItem::Create(const CatalogItemDef& definition) {
    auto model = std::make_shared<FighterModelItem>();
    PrefabItemModel::ReadCatalogEntry(definition, model->ItemId, model->AssetName);
    return model;
}
