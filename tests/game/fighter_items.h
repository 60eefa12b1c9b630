/*
 * Puts together a ready fighter item in memory, so a test needs to give just a fighter id, a held
 * amount and a required count.
 */
#pragma once
// A fighter item (shards) of the master data's fighter: held amount and the unlock's required count.
#include <memory>
#include <string>

#include "game/data/catalog_item_def.h"
#include "game/data/counted_items.h"
#include "game/data/fighter_item_model.h"
#include "game/data/fighter_unlock_definition.h"
#include "game/data/master_data_store.h"

namespace fighter_items {

inline std::shared_ptr<FighterItemModel> Shards(int fighterId, int amount, int required) {
    FighterUnlockRow unlock;
    // The unlock row and the catalog definition share this id: fighter 7 gives "shard_7", while
    // the held item itself is "s-7".
    unlock.catalogItemId = "shard_" + std::to_string(fighterId);
    unlock.fighterId = fighterId;
    unlock.requiredCount = required;
    auto definition = std::make_shared<CatalogItemDef>();
    definition->ItemId = unlock.catalogItemId;
    auto item = std::make_shared<CountedItemA>();
    item->Init("s-" + std::to_string(fighterId), amount, {}, definition);
    // The fighter comes from the shared master data store, so the result depends on what that
    // store holds at the time of the call.
    return std::make_shared<FighterItemModel>(std::make_shared<FighterUnlockDefinition>(unlock),
                                              MasterDataStore::Instance().Fighters.TryGet(fighterId), item);
}

}  // namespace fighter_items
