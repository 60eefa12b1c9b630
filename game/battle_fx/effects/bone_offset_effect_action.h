#pragma once
// Spawns its prefab (or the alternate) at a fixed bone of the event's fighter, shifted sideways by the
// x offset toward the fighter's facing, and anchors it to that fighter until its end event.
#include "game/battle_fx/effects/spawn_at_data_position_action.h"

class BoneOffsetEffectAction : public SpawnAtDataPositionAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    platform::Ref<platform::GameObject> alternatePrefab;
    float xOffset = 0.2f;
    bool useAlternate = false;

    void OnEvent(int player, const void* data, int size) override;
};
