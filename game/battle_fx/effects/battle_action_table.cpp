/*
 * Turns authored definitions into bindings in the base class's list and then subscribes them.
 * Registration covers the base set and the definition struct before the table that uses them.
 */
#include "game/battle_fx/effects/battle_action_table.h"

#include <cstdio>

#include "game/battle_fx/effects/battle_effect_names.h"

void BattleActionTable::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<BattleActionTable>()) return;
    BattleActionSet::RegisterType(registry);
    registry.add<BattleActionDefinition>("BattleActionDefinition")
        .field("key", &BattleActionDefinition::key)
        .field("action", &BattleActionDefinition::action);
    registry.add<BattleActionTable>("BattleActionTable")
        .base<BattleActionSet>()
        .field("Definitions", &BattleActionTable::Definitions);
}

void BattleActionTable::Build() {
    std::vector<BattleActionBinding>& bindings = get_Bindings();
    // Build can run many times, and without clearing first each run would add every definition
    // again.
    bindings.clear();
    for (const BattleActionDefinition& definition : Definitions) {
        bindings.push_back({definition.key, definition.action});
        std::printf("%s%s\n", BattleEffectNames::kTablePrefix, definition.key.c_str());
    }
    // Comes after the loop so that the full list is in place when subscribing.
    Subscribe();
}
