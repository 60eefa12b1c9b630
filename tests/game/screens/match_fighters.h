#pragma once
// Fighters of a class and rarity for the match set-up tests, and the rarity rows they need.
#include <memory>
#include <string>

#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"

namespace match_fighters {

inline std::shared_ptr<OwnedUnitModel> Member(int id, int rarity, const char* fighterClass, int hp = 100) {
    FighterRow row;
    row.id = id;
    row.key = "fighter" + std::to_string(id);
    row.rarity = rarity;
    row.fighterClass = fighterClass;
    auto unit = std::make_shared<OwnedUnitModel>(std::make_shared<FighterDefinition>(row), OwnedUnitModel::Own);
    unit->SetHealth(hp, 100);
    return unit;
}

inline void AddRarities(int highest) {
    for (int rarity = 0; rarity <= highest; ++rarity) {
        RarityRow row;
        row.rarity = rarity;
        MasterDataStore::Instance().Rarities.Set(rarity, std::make_shared<RarityDefinition>(row));
    }
}

}  // namespace match_fighters
