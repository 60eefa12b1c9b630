#pragma once
// A list entry that stands for a fighter through its unlock item (shards that unlock the fighter once
// enough are held): a preview of the fighter, the unlock requirement and the player's unlock item.
#include <memory>
#include <string>

#include "game/data/counted_items.h"
#include "game/data/catalog_item_def.h"
#include "game/data/fighter_definition.h"
#include "game/data/fighter_unlock_definition.h"
#include "game/data/item_model.h"
#include "game/data/owned_unit_model.h"

class FighterItemModel : public ItemModel {
public:
    // The fighter-unlock kind of inventory item.
    using UnlockItem = CountedItemA;

    FighterItemModel(std::shared_ptr<const FighterUnlockDefinition> unlock,
                     std::shared_ptr<const FighterDefinition> fighter, std::shared_ptr<InventoryItem> data);

    // Null when the record's item id has no unlock definition or the unlock's fighter is missing.
    static std::shared_ptr<FighterItemModel> Create(const CatalogItemDef& record);

    const std::shared_ptr<OwnedUnitModel>& get_Fighter() const { return fighter_; }
    const std::shared_ptr<const FighterUnlockDefinition>& get_UnlockRequirement() const { return unlock_; }
    const std::string& get_ItemId() const { return itemId_; }
    const std::shared_ptr<const void>& get_StoreEntry() const { return storeEntry_; }
    void set_StoreEntry(std::shared_ptr<const void> entry) { storeEntry_ = std::move(entry); }
    // The data when it is an unlock item, else null.
    std::shared_ptr<UnlockItem> get_UnlockItem() const { return std::dynamic_pointer_cast<UnlockItem>(Data); }

private:
    std::shared_ptr<OwnedUnitModel> fighter_;
    std::shared_ptr<const void> storeEntry_;
    std::string itemId_;
    std::shared_ptr<const FighterUnlockDefinition> unlock_;
};
