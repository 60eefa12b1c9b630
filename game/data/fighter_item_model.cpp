/*
 * Builds the list entry for a fighter that a catalog item unlocks. Create goes from the record's
 * item id to the unlock definition, and from its fighter id to the fighter; only when both exist
 * does it call the constructor, which wraps the fighter in a preview unit.
 */
#include "game/data/fighter_item_model.h"

#include <stdexcept>

#include "game/data/master_data_store.h"

FighterItemModel::FighterItemModel(std::shared_ptr<const FighterUnlockDefinition> unlock,
                                   std::shared_ptr<const FighterDefinition> fighter,
                                   std::shared_ptr<InventoryItem> data)
    : fighter_(std::make_shared<OwnedUnitModel>(std::move(fighter), OwnedUnitModel::Preview)),
      unlock_(std::move(unlock)) {
    // Tests the member, since the parameter has already been moved from, and does so before
    // unlock_ is dereferenced for the item id.
    if (!unlock_) throw std::invalid_argument("FighterItemModel: no unlock definition");
    SetData(std::move(data));
    itemId_ = unlock_->CatalogItemId;
}

std::shared_ptr<FighterItemModel> FighterItemModel::Create(const CatalogItemDef& record) {
    const MasterDataStore& store = MasterDataStore::Instance();
    const std::shared_ptr<FighterUnlockDefinition> unlock = store.FighterUnlocks.TryGet(record.ItemId);
    if (!unlock) return nullptr;
    const std::shared_ptr<FighterDefinition> fighter = store.Fighters.TryGet(unlock->FighterId);
    if (!fighter) return nullptr;
    return std::make_shared<FighterItemModel>(unlock, fighter, nullptr);
}
