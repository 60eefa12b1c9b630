/*
 * On an event, draws one bone set and spawns the prefab at each of its bones, with the prefab's
 * own rotation and the positions of the player who raised the event.
 */
#include "game/battle_fx/effects/random_floor_effect_action.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/effect_placement.h"
#include "game/framework/to_object_pool.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"

void RandomFloorEffectAction::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<RandomFloorEffectAction>()) return;
    PooledPrefabAction::RegisterType(registry);
    registry.add<stEffectGeneratePositionSet>("stEffectGeneratePositionSet")
        .field("listPosition", &stEffectGeneratePositionSet::listPosition);
    registry.add<RandomFloorEffectAction>("RandomFloorEffectAction")
        .base<PooledPrefabAction>()
        .field("sets", &RandomFloorEffectAction::sets);
}

void RandomFloorEffectAction::OnEvent(int player, const void*, int) {
    if (!prefab || sets.empty()) return;
    // The size is the exclusive bound: three sets give 0, 1 or 2. The check for empty sets above
    // keeps the index valid.
    const int pick = platform::Random::Range(0, static_cast<int>(sets.size()));
    for (std::int32_t bone : sets[static_cast<std::size_t>(pick)].listPosition) {
        // -1 stands for bone 0; the loop variable is a copy, so the stored set keeps its -1.
        if (bone == -1) bone = 0;
        BattleSceneController* const scene = EffectPlacement::SceneOrError();
        if (!scene) return;
        const std::vector<BoneTransformRecord>* records = scene->GetBoneTransforms(player);
        if (!records) return;
        const std::optional<platform::Vector3> at = EffectPlacement::BonePositionAt(*records, bone);
        // A bone outside the records ends the whole event; instances spawned for earlier bones
        // stay.
        if (!at) return;
        TOObjectPool::InstantiateAt(*prefab, *at, prefab->transform().rotation());
    }
}
