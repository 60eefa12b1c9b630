#pragma once

// The computer-controlled opponent of a story node or a live-event fight, built from its fighter record
// and the fight's presets. Null (with a warning) when the fighter record cannot make a model.

#include <memory>

#include "game/data/fighter_definition.h"
#include "game/data/owned_unit_model.h"

class OpponentUnit {
public:
    OpponentUnit() = delete;

    static constexpr const char* kCannotBuild = "OpponentUnit: cannot build the opponent {0}: {1}";

    // The fighter model's opponent factory with the fight's deck preset, mastery preset and HP bonus.
    static std::shared_ptr<OwnedUnitModel> Create(std::shared_ptr<const FighterDefinition> definition,
                                                  int deckPresetId, int masteryPresetId, int hpBonus);
};
