/*
 * Places a pooled effect beside one bone of the event's player and leaves its removal to
 * BoneAnchoredEffect. OnEvent first resolves the prefab, scene, bone records and bone position,
 * and only then takes an instance, so a failed lookup leaves the pool untouched. The instance is
 * then shifted, mirrored and bound to the player, in that order.
 */
#include "game/battle_fx/effects/bone_offset_effect_action.h"

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/battle_fx/effects/bone_anchored_effect.h"
#include "game/battle_fx/effects/effect_placement.h"
#include "game/framework/game_object_util.h"
#include "game/framework/to_object_pool.h"
#include "platform/core/transform.h"

void BoneOffsetEffectAction::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<BoneOffsetEffectAction>()) return;
    // The base type is registered first because the entry below refers to it.
    SpawnAtDataPositionAction::RegisterType(registry);
    registry.add<BoneOffsetEffectAction>("BoneOffsetEffectAction")
        .base<SpawnAtDataPositionAction>()
        .field("alternatePrefab", &BoneOffsetEffectAction::alternatePrefab)
        .field("xOffset", &BoneOffsetEffectAction::xOffset)
        .field("useAlternate", &BoneOffsetEffectAction::useAlternate);
}

void BoneOffsetEffectAction::OnEvent(int player, const void*, int) {
    if (!prefab) return;
    const platform::Ref<platform::GameObject>& chosen = useAlternate ? alternatePrefab : prefab;
    if (!chosen) return;
    BattleSceneController* const scene = EffectPlacement::SceneOrError();
    if (!scene) return;
    const std::vector<BoneTransformRecord>* records = scene->GetBoneTransforms(player);
    if (!records) return;
    const std::optional<platform::Vector3> bone =
        EffectPlacement::BonePositionAt(*records, BattleNativeBridge::IndexOfBone(BattleEffectNames::kOffsetBone));
    if (!bone) return;
    platform::GameObject* const instance = TOObjectPool::Instantiate(*chosen);
    if (!instance) return;
    const bool local = player == scene->get_LocalPlayerIndex();
    // The sign depends on the side: with the bone at x 1.0 and an offset of 0.2, the local
    // player's effect lands at 0.8 and the other's at 1.2. Height and depth stay those of the
    // bone.
    instance->transform().setPosition(*bone + platform::Vector3{local ? -xOffset : xOffset, 0.0f, 0.0f});
    EffectPlacement::ApplyMirror(*instance, *chosen, local, false);
    // A pooled instance may still carry the component from an earlier use, so it is reused and
    // Setup rebinds it to this player.
    GameObjectUtil::GetOrAddComponent<BoneAnchoredEffect>(instance)->Setup(player);
}
