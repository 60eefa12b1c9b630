#include "game/data/opponent_unit.h"

#include <exception>
#include <string>

#include "game/framework/debug_log.h"

std::shared_ptr<OwnedUnitModel> OpponentUnit::Create(std::shared_ptr<const FighterDefinition> definition,
                                                     int deckPresetId, int masteryPresetId, int hpBonus) {
    (void)deckPresetId;
    (void)masteryPresetId;
    (void)hpBonus;
    if (!definition) return nullptr;
    const int id = definition->Id;
    try {
        return std::make_shared<OwnedUnitModel>(std::move(definition), OwnedUnitModel::Opponent);
    } catch (const std::exception& e) {
        DebugLog::LogWarning(kCannotBuild, id, std::string(e.what()));
        return nullptr;
    }
}
