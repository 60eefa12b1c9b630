#include "game/data/chest_item_model.h"

#include <vector>

#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"

std::shared_ptr<ChestItemModel> ChestItemModel::FromCatalogItem(const CatalogItemDef& definition,
                                                                const InventoryIndex& inventory) {
    const std::vector<std::shared_ptr<TimedActivity>> chests =
        inventory.GetItemsById<TimedActivity>(definition.ItemId);
    std::shared_ptr<InventoryItem> held = chests.empty() ? nullptr : chests.front();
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
