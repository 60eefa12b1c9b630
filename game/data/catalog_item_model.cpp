#include "game/data/catalog_item_model.h"

#include <vector>

#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"

std::shared_ptr<CatalogItemModel> CatalogItemModel::Create(const CatalogItemDef& record,
                                                           const InventoryIndex& inventory) {
    const std::vector<std::shared_ptr<OwnedItem>> items = inventory.GetItemsById<OwnedItem>(record.ItemId);
    std::shared_ptr<InventoryItem> held = items.empty() ? nullptr : items.front();
    auto model = std::make_shared<CatalogItemModel>(std::move(held));
    model->set_ItemId(record.ItemId);
    return model;
}

platform::Ref<platform::Sprite> CatalogItemModel::get_Icon() {
    if (icon_) return icon_;
    if (!Data || !Data->Definition) return nullptr;
    const auto entry = MasterDataStore::Instance().CatalogItems.TryGet(Data->Definition->ItemId);
    if (!entry) return nullptr;
    icon_ = ResourceCache::GetIconSprite(entry->IconName);
    return icon_;
}
