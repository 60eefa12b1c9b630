#pragma once
// A running match of two units of one fighter whose second entry replays `controller`: what the
// auto-play view shows, for its tests and its benchmark.
#include <memory>

#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/inventory_item.h"
#include "game/data/owned_unit_model.h"

inline std::shared_ptr<BattlePlayerControllers> MatchReplayingOpponent(
    const std::shared_ptr<FighterDefinition>& definition, const std::shared_ptr<FighterAutoController>& controller) {
    auto match = std::make_shared<BattlePlayerControllers>();
    for (int i = 0; i < 2; ++i) {
        auto entry = std::make_shared<BattlePlayerEntry>();
        entry->set_Unit(OwnedUnitModel::CreateOwned(definition, std::make_shared<InventoryItem>("f")));
        match->Entries.push_back(entry);
    }
    match->Entries[1]->get_Unit()->get_AutoController().set_Value(controller);
    match->set_IsRunning(true);
    return match;
}
