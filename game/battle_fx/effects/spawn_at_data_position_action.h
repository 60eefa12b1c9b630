#pragma once
// Spawns its pooled prefab at the position an engine event carries (x negated), mirrored by side; an
// instance carrying the attach marker is parented under the attach object instead.
#include "game/battle_fx/effects/pooled_prefab_action.h"
#include "platform/core/type_registry.h"

class SpawnAtDataPositionAction : public PooledPrefabAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    bool flipBySide = false;
    bool flipDepth = false;

    // The payload is read only when it holds the whole vector (12 bytes); otherwise the origin is used.
    void OnEvent(int player, const void* data, int size) override;
};
