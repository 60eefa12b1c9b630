/*
 * Holds no state of its own: each player passes in its presentation cache, which Presentation
 * fills and the swap helpers reuse. PlaceFacing builds a rig's pose from the battle's current bone
 * records and the local side, so it has to be called again for each shot.
 */
#include "game/battle_fx/battle_clip_rig.h"

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/battle_fx_names.h"
#include "game/services/mode_behaviour_switch.h"
#include "platform/math/quaternion.h"

platform::Ref<platform::Behaviour> BattleClipRig::Presentation(platform::Ref<platform::Behaviour>& cache) {
    // The cache is the caller's own reference, so the lookup is repeated only while that is empty
    // or its object is gone.
    if (!cache) cache = ModeBehaviourSwitch::get_Instance()->Get(BattleFxNames::kPresentationKind);
    return cache;
}

int BattleClipRig::LocalSide() {
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    return scene ? scene->get_LocalPlayerIndex() : 0;
}

platform::Vector3 BattleClipRig::GroundPosition(int side) {
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    if (!scene) return {};
    const std::vector<BoneTransformRecord>* bones = scene->GetBoneTransforms(side);
    const int bone = BattleNativeBridge::IndexOfBone(BattleFxNames::kGroundBone);
    // A side without records, or with too few to reach the ground bone, falls back to the origin.
    if (!bones || bone >= static_cast<int>(bones->size())) return {};
    const auto& position = (*bones)[static_cast<std::size_t>(bone)].position;
    // Mirrors x and drops the height: a bone at (1.5, 0.9, 2) gives (-1.5, 0, 2).
    return {-position[0], 0.0f, position[2]};
}

void BattleClipRig::TurnForLocalSide(platform::Transform& rig) {
    // Depends on the local side, not on the side the rig stands under, so both shots get the same
    // turn.
    if (LocalSide() == 1) rig.setRotation(rig.rotation() * platform::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
}

void BattleClipRig::PlaceFacing(platform::Transform& rig, int side) {
    rig.setPosition(GroundPosition(side));
    // The turn below multiplies onto the current rotation. Without this reset, a second placement
    // for local side 1 would add up to 360 degrees and cancel the turn.
    rig.setRotation(platform::Quaternion::identity());
    rig.setLocalScale(platform::Vector3::one());
    TurnForLocalSide(rig);
}

void BattleClipRig::SetEnabled(const platform::Ref<platform::Behaviour>& behaviour, bool enabled) {
    if (behaviour) behaviour->setEnabled(enabled);
}

void BattleClipRig::SwapIn(platform::Ref<platform::Behaviour>& cache, const platform::Ref<platform::Behaviour>& own) {
    SetEnabled(Presentation(cache), false);
    SetEnabled(own, true);
}

void BattleClipRig::SwapOut(platform::Ref<platform::Behaviour>& cache, const platform::Ref<platform::Behaviour>& own) {
    SetEnabled(Presentation(cache), true);
    SetEnabled(own, false);
}

void BattleClipRig::AddAndPlay(platform::Animation& animation, const std::shared_ptr<platform::AnimationClip>& clip) {
    // The clip must not be null. It is added and played under the same name, which is how Play
    // finds it.
    animation.AddClip(clip, clip->name());
    animation.Play(clip->name());
}
