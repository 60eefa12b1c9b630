/*
 * Turns an effect event into a pooled instance placed at one bone or between two. OnEvent settles
 * the bone numbers and the fighter, asks EffectPlacement for the point, and only then takes an
 * instance, so missing bone data takes nothing from the pool. Mirroring and the optional follower
 * come last, as they work on the instance.
 */
#include "game/battle_fx/effects/spawn_at_bone_action.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/bone_follow_effect.h"
#include "game/battle_fx/effects/effect_placement.h"
#include "game/framework/game_object_util.h"
#include "game/framework/to_object_pool.h"
#include "platform/core/transform.h"

void SpawnAtBoneAction::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<SpawnAtBoneAction>()) return;
    PooledPrefabAction::RegisterType(registry);
    registry.add<SpawnAtBoneAction>("SpawnAtBoneAction")
        .base<PooledPrefabAction>()
        .field("flipBySide", &SpawnAtBoneAction::flipBySide)
        .field("flipDepth", &SpawnAtBoneAction::flipDepth)
        .field("firstBone", &SpawnAtBoneAction::firstBone)
        .field("secondBone", &SpawnAtBoneAction::secondBone)
        .field("useOppositePlayer", &SpawnAtBoneAction::useOppositePlayer)
        .field("blendT", &SpawnAtBoneAction::blendT)
        .field("attachFollower", &SpawnAtBoneAction::attachFollower)
        .field("life", &SpawnAtBoneAction::life)
        .field("keepMoving", &SpawnAtBoneAction::keepMoving)
        .field("subscribeEnd", &SpawnAtBoneAction::subscribeEnd);
}

void SpawnAtBoneAction::OnEvent(int player, const void*, int) {
    if (!prefab) return;
    // The replaced number stays in the field, so later events and the follower's Setup get 0 as
    // well.
    if (firstBone == -1) firstBone = 0;
    BattleSceneController* const scene = EffectPlacement::SceneOrError();
    if (!scene) return;
    // Swapped before the bones are read: the position, the side test and the follower below all
    // use the swapped fighter.
    if (useOppositePlayer) player = EffectPlacement::OtherPlayer(player);
    const std::vector<BoneTransformRecord>* records = scene->GetBoneTransforms(player);
    if (!records) return;
    // From here on -2 has become bone 0, while -1 goes on to PairTarget unchanged, as no second
    // bone.
    if (secondBone == -2) secondBone = 0;
    const std::optional<platform::Vector3> at = EffectPlacement::PairTarget(*records, firstBone, secondBone, blendT);
    if (!at) return;
    platform::GameObject* const instance =
        TOObjectPool::InstantiateAt(*prefab, *at, prefab->transform().rotation());
    if (!instance) return;
    EffectPlacement::ApplyMirror(*instance, *prefab,
                                 EffectPlacement::MirrorsBySide(player, scene->get_LocalPlayerIndex(), flipBySide),
                                 flipDepth);
    if (attachFollower) {
        // A pooled instance may still carry the follower of an earlier use, so that one is set up
        // again with this event's values and no second one is added.
        GameObjectUtil::GetOrAddComponent<BoneFollowEffect>(instance)->Setup(player, firstBone, secondBone, life,
                                                                             keepMoving, subscribeEnd, blendT);
    }
}
