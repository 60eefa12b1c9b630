/*
 * Takes a pooled instance for an event and places it in one of two ways. An instance with
 * AttachedSceneEffect goes under a named scene object and ignores the payload. Another one is put
 * at the payload's position, then mirrored by side, and flipped once more when the local player
 * index is 1.
 */
#include "game/battle_fx/effects/spawn_at_data_position_action.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/attached_scene_effect.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/effect_placement.h"
#include "game/framework/debug_log.h"
#include "game/framework/to_object_pool.h"
#include "platform/core/transform.h"

void SpawnAtDataPositionAction::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<SpawnAtDataPositionAction>()) return;
    PooledPrefabAction::RegisterType(registry);
    registry.add<SpawnAtDataPositionAction>("SpawnAtDataPositionAction")
        .base<PooledPrefabAction>()
        .field("flipBySide", &SpawnAtDataPositionAction::flipBySide)
        .field("flipDepth", &SpawnAtDataPositionAction::flipDepth);
}

void SpawnAtDataPositionAction::OnEvent(int player, const void* data, int size) {
    if (!prefab) return;
    platform::GameObject* const instance = TOObjectPool::Instantiate(*prefab);
    if (!instance) return;
    // The marker is looked for on the instance, not the prefab, so the instance has to be taken
    // before the path is chosen.
    if (instance->GetComponent<AttachedSceneEffect>()) {
        const platform::Ref<platform::GameObject> parent =
            platform::GameObject::Find(BattleEffectNames::kAttachParentObject);
        if (!parent) {
            DebugLog::LogWarning(BattleEffectNames::kNoAttachParent);
            // With no parent to hang it on, the instance is destroyed and not left loose in the
            // scene.
            platform::Object::Destroy(instance);
            return;
        }
        instance->transform().SetParent(&parent->transform(), false);
        return;
    }
    BattleSceneController* const scene = EffectPlacement::SceneOrError();
    if (!scene) return;
    const platform::Vector3 read = EffectPlacement::ReadVector(data, size).value_or(platform::Vector3::zero());
    // A payload of (2, 0, 3) is placed at (-2, 0, 3).
    instance->transform().setPosition({-read.x, read.y, read.z});
    const int local = scene->get_LocalPlayerIndex();
    EffectPlacement::ApplyMirror(*instance, *prefab, EffectPlacement::MirrorsBySide(player, local, flipBySide),
                                 flipDepth);
    // This comes after ApplyMirror because it negates the scale it finds: an x of 1 becomes -1,
    // and -1 becomes 1.
    if (local == 1) {
        platform::Vector3 scale = instance->transform().localScale();
        scale.x = -scale.x;
        instance->transform().setLocalScale(scale);
    }
}
