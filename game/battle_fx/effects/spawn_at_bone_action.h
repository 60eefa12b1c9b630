#pragma once
// Spawns its pooled prefab at a fighter's bone (or between two bones, or on the ground under one),
// mirrored by side, and optionally has it follow the bones for a life of frames.
#include "game/battle_fx/effects/pooled_prefab_action.h"
#include "platform/core/type_registry.h"

class SpawnAtBoneAction : public PooledPrefabAction {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    bool flipBySide = false;
    bool flipDepth = false;
    int firstBone = 0;    // -2: the ground under bone 0
    int secondBone = -1;  // -1: none
    bool useOppositePlayer = false;
    float blendT = 0.5f;
    bool attachFollower = false;
    int life = -1;
    bool keepMoving = false;
    bool subscribeEnd = false;

    void OnEvent(int player, const void* data, int size) override;
};
