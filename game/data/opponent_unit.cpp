/*
 * Turns an exception from the fighter model's opponent factory into a logged warning and a null
 * result.
 */
#include "game/data/opponent_unit.h"

#include <exception>
#include <string>

#include "game/framework/debug_log.h"

std::shared_ptr<OwnedUnitModel> OpponentUnit::Create(std::shared_ptr<const FighterDefinition> definition,
                                                     int deckPresetId, int masteryPresetId, int hpBonus) {
    if (!definition) return nullptr;
    // Read before the move below empties the pointer, because the warning in the catch still needs
    // the id.
    const int id = definition->Id;
    try {
        return OwnedUnitModel::CreateOpponent(std::move(definition), deckPresetId, masteryPresetId, hpBonus);
    } catch (const std::exception& e) {
        // One broken preset must not stop the build of the other fights.
        DebugLog::LogWarning(kCannotBuild, id, std::string(e.what()));
        return nullptr;
    }
}
