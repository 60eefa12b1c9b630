#include "game/battle/battle_sub_scene_loader.h"

#include <utility>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/bridge/battle_core_host_messages.h"
#include "platform/core/scene_manager.h"

void BattleSubSceneLoader::Store(const BattleLaunchSetup& setup, std::function<void()> startCallback) {
    saved_ = setup;
    startCallback_ = std::move(startCallback);
    pending_ = true;
}

void BattleSubSceneLoader::Apply(const BattleLaunchSetup& setup, BattleSceneController& scene) {
    scene.SetPlayerOptions(0, setup.Side1Options);
    scene.SetPlayerOptions(1, setup.Side2Options);
    scene.SetDamageNumbersShown(0, setup.Side1Switch);
    scene.SetDamageNumbersShown(1, setup.Side2Switch);
    scene.RequestEngineMode(setup.LaunchKind);
    scene.SetCardListMode(setup.ExtraSwitch ? 1 : 0);
    BattleCoreMessages::SetBattleParams(-1, setup.RoundTime);
    if (setup.ShortStageList)
        BattleCoreMessages::SetDebugSwitch6(1);
    else
        BattleCoreMessages::SetDebugSwitch7(1);
}

void BattleSubSceneLoader::Update() {
    if (!pending_ || !saved_) return;
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    if (!scene) return;
    pending_ = false;
    Apply(*saved_, *scene);
    if (const auto callback = startCallback_) callback();
}

void BattleSubSceneLoader::LoadFixedScene() {
    platform::SceneManager::LoadSceneAsync(kFixedScene, platform::LoadSceneMode::Additive);
}
