#include "game/battle/fighter_model_rig.h"

#include <vector>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

void FighterModelRig::CopyBoneTransforms(float) {
    ++copies_;
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    if (!scene) return;
    const std::vector<BoneTransformRecord>* bones = scene->GetBoneTransforms(PlayerIndex);
    if (!bones) return;
    const auto& names = BattleNativeBridge::BoneNames();
    for (std::size_t i = 0; i < names.size() && i < bones->size(); ++i) {
        platform::Transform* bone = gameObject().transform().Find(names[i]);
        if (!bone) continue;
        const BoneTransformRecord& record = (*bones)[i];
        bone->setLocalPosition({-record.position[0], record.position[1], record.position[2]});
        // rest: the position's fourth value, then the rotation quaternion.
        bone->setLocalRotation({record.rest[1], -record.rest[2], -record.rest[3], record.rest[4]});
    }
}

void FighterModelRig::RegisterType(platform::TypeRegistry& registry) {
    registry.add<FighterModelRig>("FighterModelRig")
        .base<platform::Behaviour>()
        .field("PlayerIndex", &FighterModelRig::PlayerIndex);
}
