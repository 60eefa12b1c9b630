#include "game/data/catalog_item_model.h"

#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"

std::shared_ptr<CatalogItemModel> CatalogItemModel::Create(const CatalogItemDef& record,
                                                           const InventoryIndex& inventory) {
    std::shared_ptr<InventoryItem> held;
    for (const std::shared_ptr<OwnedItem>& item : inventory.GetItemsOfType<OwnedItem>()) {
        if (item->Definition && item->Definition->ItemId == record.ItemId) {
            held = item;
            break;
        }
    }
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
