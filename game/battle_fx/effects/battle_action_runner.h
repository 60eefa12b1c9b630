#pragma once
// The battle scene's holder of action sets: the scene calls PrepareAll (by name, on the object with the
// fixed runner name) once the players are set up, and ReleaseAll when the battle ends.
#include <vector>

#include "game/framework/base_behaviour.h"
#include "game/services/battle_action_set.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class BattleActionRunner : public BaseBehaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    std::vector<platform::Ref<BattleActionSet>> Sets;

    void PrepareAll();
    void ReleaseAll();
};
