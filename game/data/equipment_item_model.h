#pragma once
// One equipment item of the player: its master-data definition, the inventory item it came from and the
// fighter it is equipped to.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/granted_item_entry.h"
#include "game/data/equipment_definition.h"
#include "game/data/item_model.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class StoreItem;

class EquipmentItemModel : public ItemModel {
public:
    explicit EquipmentItemModel(std::shared_ptr<const EquipmentDefinition> definition);

    // Null when the item's metadata id is not a number or names no equipment.
    static std::shared_ptr<EquipmentItemModel> FromInventoryItem(const InventoryItem& item);
    static platform::Ref<platform::Sprite> GetSpriteOf(const EquipmentDefinition& definition);
    // Cached once found.
    platform::Ref<platform::Sprite> GetSprite();
    // The tier label of the equipment id: one label per thousand ids, clamped to the table.
    static const std::string& TierLabel(const std::vector<std::string>& labels, std::int32_t equipmentId);

    std::int32_t Id = 0;
    std::shared_ptr<const EquipmentDefinition> Definition;
    std::string EquippedTo;
    std::shared_ptr<const GrantedItemEntry> GrantSource;
    std::string ItemId;
    // The store offer of the same catalog item, when the menu linked one.
    std::shared_ptr<StoreItem> StoreOffer;

private:
    platform::Ref<platform::Sprite> sprite_;
};
