/*
 * Turns an inventory item into an equipment model by resolving its metadata id against the
 * equipment table, and serves icons and tier labels. The constructor refuses a null definition,
 * which GetSprite relies on when it dereferences it.
 */
#include "game/data/equipment_item_model.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/inventory_item.h"
#include "game/data/item_metadata_id.h"
#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"

EquipmentItemModel::EquipmentItemModel(std::shared_ptr<const EquipmentDefinition> definition)
    : Definition(std::move(definition)) {
    if (!Definition) throw std::invalid_argument("EquipmentItemModel: no definition");
    Id = Definition->Id;
}

std::shared_ptr<EquipmentItemModel> EquipmentItemModel::FromInventoryItem(const InventoryItem& item) {
    const auto lookup = ItemMetadataId::Find(item, MasterDataStore::Instance().Equipment);
    if (lookup.status != ItemMetadataId::Status::Found) return nullptr;
    auto model = std::make_shared<EquipmentItemModel>(lookup.definition);
    // An item without a definition of its own still gives a model, whose ItemId then stays empty.
    if (item.Definition) model->ItemId = item.Definition->ItemId;
    return model;
}

platform::Ref<platform::Sprite> EquipmentItemModel::GetSpriteOf(const EquipmentDefinition& definition) {
    return ResourceCache::GetIconSprite(definition.SpriteName);
}

platform::Ref<platform::Sprite> EquipmentItemModel::GetSprite() {
    // An empty result is not remembered, so the next call looks the sprite up again.
    if (!sprite_) sprite_ = GetSpriteOf(*Definition);
    return sprite_;
}

const std::string& EquipmentItemModel::TierLabel(const std::vector<std::string>& labels,
                                                 std::int32_t equipmentId) {
    // Static, because a reference to it is returned; a label returned below refers into the
    // caller's table instead and lives only as long as that does.
    static const std::string kNone;
    if (labels.empty()) return kNone;
    // With three labels, id 2500 gives index 2, id 7000 is clamped from 7 to 2, and id 999 gives
    // 0. The table must not be empty here, since the upper bound would be -1, below the lower one.
    const std::int32_t index =
        std::clamp<std::int32_t>(equipmentId / 1000, 0, static_cast<std::int32_t>(labels.size()) - 1);
    return labels[static_cast<std::size_t>(index)];
}
