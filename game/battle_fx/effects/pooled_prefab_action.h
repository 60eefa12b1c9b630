#pragma once
// The effect actions that spawn one pooled prefab: Prepare preloads its pool, Release releases the pool
// when the prefab carries the pooled-object component.
#include "game/services/battle_effect_action.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

class PooledPrefabAction : public BattleEffectAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    platform::Ref<platform::GameObject> prefab;

    void Prepare() override;
    void Release() override;
};
