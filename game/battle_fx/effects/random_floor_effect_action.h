#pragma once
// Spawns its pooled prefab at every bone of one bone set picked at random (no mirroring).
#include <cstdint>
#include <vector>

#include "game/battle_fx/effects/pooled_prefab_action.h"
#include "platform/core/type_registry.h"

struct stEffectGeneratePositionSet {
    std::vector<std::int32_t> listPosition;
};

class RandomFloorEffectAction : public PooledPrefabAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    std::vector<stEffectGeneratePositionSet> sets;

    void OnEvent(int player, const void* data, int size) override;
};
