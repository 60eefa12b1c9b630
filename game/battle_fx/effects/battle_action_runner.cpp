/*
 * Passes prepare and release calls on to a list of action sets, in list order for both, and skips
 * empty entries. Registration exposes the list as a field and both methods under the shared scene
 * names, so a caller by name must use those same constants.
 */
#include "game/battle_fx/effects/battle_action_runner.h"

#include "game/battle/battle_scene_names.h"

void BattleActionRunner::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<BattleActionRunner>()) return;
    registry.add<BattleActionRunner>("BattleActionRunner")
        .base<platform::Behaviour>()
        .field("Sets", &BattleActionRunner::Sets)
        .method(BattleSceneNames::kPrepareActionsMethod, &BattleActionRunner::PrepareAll)
        .method(BattleSceneNames::kReleaseActionsMethod, &BattleActionRunner::ReleaseAll);
}

void BattleActionRunner::PrepareAll() {
    for (const platform::Ref<BattleActionSet>& set : Sets) {
        if (set) set->PrepareActions();
    }
}

void BattleActionRunner::ReleaseAll() {
    for (const platform::Ref<BattleActionSet>& set : Sets) {
        if (set) set->ReleaseActions();
    }
}
