#include "game/data/chest_item_model.h"

#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"

std::shared_ptr<ChestItemModel> ChestItemModel::FromCatalogItem(const CatalogItemDef& definition,
                                                                const InventoryIndex& inventory) {
    std::shared_ptr<InventoryItem> held;
    for (const std::shared_ptr<TimedActivity>& chest : inventory.GetItemsOfType<TimedActivity>()) {
        if (chest->Definition && chest->Definition->ItemId == definition.ItemId) {
            held = chest;
            break;
        }
    }
    auto model = std::make_shared<ChestItemModel>(std::move(held));
    model->ItemId = definition.ItemId;
    return model;
}

platform::Ref<platform::Sprite> ChestItemModel::GetIcon() {
    if (icon_) return icon_;
    const std::string& id = Data && Data->Definition ? Data->Definition->ItemId : ItemId;
    icon_ = ResourceCache::GetIconSprite(MasterDataStore::Instance().CatalogItems[id]->IconName);
    return icon_;
}
