#include "game/battle/battle_scene_controller.h"

#include "game/data/owned_unit_model.h"

namespace {

platform::Ref<BattleSceneController>& current() {
    static platform::Ref<BattleSceneController> controller;
    return controller;
}

}  // namespace

platform::Ref<BattleSceneController> BattleSceneController::get_Instance() { return current(); }

const std::vector<BoneTransformRecord>* BattleSceneController::GetBoneTransforms(int side) const {
    if (side < 0 || side >= static_cast<int>(bones_.size())) return nullptr;
    return &bones_[static_cast<std::size_t>(side)];
}

void BattleSceneController::SetBoneTransforms(int side, std::vector<BoneTransformRecord> records) {
    if (side >= 0 && side < static_cast<int>(bones_.size())) bones_[static_cast<std::size_t>(side)] = std::move(records);
}

void BattleSceneController::Awake() { current() = platform::Ref<BattleSceneController>(this); }

void BattleSceneController::OnDestroy() {
    if (current() == this) current() = nullptr;
}

std::shared_ptr<OwnedUnitModel> BattleSceneController::CreateUnitModel(int, int, int, int, int) {
    auto unit = std::make_shared<OwnedUnitModel>();
    unit->set_Hp(unit->get_MaxHp());
    return unit;
}
