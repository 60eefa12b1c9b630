#pragma once
// Takes a reflection plane from its pool for the event's fighter: the plane stands under the other
// fighter. The instance is not moved.
#include "game/battle_fx/effects/pooled_prefab_action.h"
#include "platform/core/type_registry.h"

class ReflectionPlaneSpawnAction : public PooledPrefabAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    void OnEvent(int player, const void* data, int size) override;
};
