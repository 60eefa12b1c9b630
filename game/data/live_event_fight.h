#pragma once

// One fight of a live event, with its prepared opponent (null when the master data lacks the fighter).

#include <memory>

#include "game/data/live_event_fight_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/data/progress_node.h"

class LiveEventFight : public ProgressNode {
public:
    const std::shared_ptr<LiveEventFightDefinition>& get_Definition() const { return Definition; }
    void set_Definition(std::shared_ptr<LiveEventFightDefinition> definition) {
        Definition = std::move(definition);
    }
    const std::shared_ptr<OwnedUnitModel>& get_Opponent() const { return Opponent; }
    void set_Opponent(std::shared_ptr<OwnedUnitModel> opponent) { Opponent = std::move(opponent); }

    std::shared_ptr<LiveEventFightDefinition> Definition;
    std::shared_ptr<OwnedUnitModel> Opponent;
};
