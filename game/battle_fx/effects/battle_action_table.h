#pragma once
// An authored action set: its (key, action) definitions become its bindings on every enable, each
// printed as one line, and are subscribed at once. The first of two actions under one key runs first.
#include <string>
#include <vector>

#include "game/services/battle_action_set.h"
#include "platform/core/type_registry.h"

struct BattleActionDefinition {
    std::string key;
    platform::Ref<BattleEffectAction> action;
};

class BattleActionTable : public BattleActionSet {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    std::vector<BattleActionDefinition> Definitions;

    // Rebuilds the bindings from the definitions and subscribes them.
    void Build() override;
};
