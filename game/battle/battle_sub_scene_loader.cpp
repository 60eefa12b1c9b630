/*
 * Moves between sub-scenes and battles as a small state machine, advanced by Update. SwitchScene
 * begins a load and parks the next step in followingState_; the wait step polls the load, and
 * CompleteTransition enters the parked step before running the callback. A battle start uses the
 * same fields, with OnBattleStarted completing the transition when the manager calls back. Apart
 * from that, a set-up kept by Store waits until Update finds a battle scene to apply it to.
 */
#include "game/battle/battle_sub_scene_loader.h"

#include <utility>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/bridge/battle_core_host_messages.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/game_manager.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/data/battle_player_controllers.h"
#include "game/framework/debug_log.h"
#include "game/services/battle_event_hub.h"
#include "game/ui/versus_view.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"

// Holds one set-up at a time: storing again before Update has applied it replaces both the set-up
// and its callback.
void BattleSubSceneLoader::Store(const BattleLaunchSetup& setup, std::function<void()> startCallback) {
    saved_ = setup;
    startCallback_ = std::move(startCallback);
    pending_ = true;
}

void BattleSubSceneLoader::Apply(const BattleLaunchSetup& setup, BattleSceneController& scene) {
    scene.SetPlayerOptions(0, setup.list1);
    scene.SetPlayerOptions(1, setup.list2);
    scene.SetDamageNumbersShown(0, setup.option1);
    scene.SetDamageNumbersShown(1, setup.option2);
    scene.RequestEngineMode(setup.engineMode);
    scene.SetCardListMode(setup.sceneFlag ? 1 : 0);
    BattleCoreMessages::SetBattleParams(-1, setup.battleParam);
    // Exactly one of the two switches is raised, and the other is not lowered here.
    if (setup.debugSwitch)
        BattleCoreMessages::SetDebugSwitch6(1);
    else
        BattleCoreMessages::SetDebugSwitch7(1);
}

void BattleSubSceneLoader::SetUp() {
    screenWidth_ = platform::Screen::width();
    screenHeight_ = platform::Screen::height();
    returnRequested_ = false;
    // Ids already set are kept; a zero is replaced in the field itself, so the default also shows
    // there afterwards.
    if (unitIdA == 0) unitIdA = kDefaultUnitId;
    if (unitIdB == 0) unitIdB = kDefaultUnitId;
    setup_.unitId1 = unitIdA;
    setup_.unitId2 = unitIdB;
    setup_.list1 = {1};
    setup_.list2 = {1};
    setup_.label = BattleLaunchSetup::kDefaultLabel;
    setup_.Side1OptionValue = 0;
    setup_.Side2OptionValue = 0;
    setup_.engineMode = BattleLaunchSetup::kDefaultEngineMode;
    setup_.sceneFlag = false;
    setup_.option1 = true;
    setup_.option2 = true;
    setup_.offset = useFixedScene ? BattleLaunchSetup::kFixedSceneOffset : BattleLaunchSetup::kOffset;
    state_ = Step::ReturnPoll;
}

void BattleSubSceneLoader::Update() {
    RunStep();
    if (!pending_ || !saved_) return;
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    // The set-up stays pending and is tried again on the next update until a battle scene exists.
    if (!scene) return;
    // Cleared before the callback runs, so a callback that calls Store leaves its new set-up
    // pending for the next update.
    pending_ = false;
    Apply(*saved_, *scene);
    // Calls a copy, because the callback may replace startCallback_ through Store while it is
    // still running.
    if (const auto callback = startCallback_) callback();
}

void BattleSubSceneLoader::RunStep() {
    switch (state_) {
        case Step::ReturnPoll:
            return ReturnPoll();
        case Step::Wait:
            return WaitForLoad();
        case Step::AfterBattle:
            return AfterBattle();
        case Step::Launch:
            return StartBattle(setup_);
        default:
            return;  // A, B, C and none wait for a caller
    }
}

void BattleSubSceneLoader::LoadFixedScene() { SwitchScene(kFixedScene, Step::A); }

void BattleSubSceneLoader::LoadSelectedScene() { SwitchScene(useFixedScene ? kFixedScene : kDefaultScene, Step::A); }

void BattleSubSceneLoader::LoadEntryScene() {
    currentScene_.clear();  // forgotten, not unloaded
    // Lets the next SwitchScene past its same-name check; with the name cleared, that call also
    // finds nothing to unload.
    forgotten_ = true;
    SwitchScene(kEntryScene, Step::B);
}

void BattleSubSceneLoader::SwitchScene(const std::string& name, Step following, Callback callback) {
    // Asking for the current scene is ignored altogether: the following step is not entered and
    // the callback never runs.
    if (name == currentScene_ && !forgotten_) return;
    forgotten_ = false;
    DebugLog::Log(kSwitchLog + name);
    onTransitionDone_ = std::move(callback);
    followingState_ = following;
    // The default scene needs no load, so its transition completes within this call. Step and
    // scene name are set before the callback, which may therefore start another switch without
    // having it overwritten.
    if (name == kDefaultScene) {
        const Callback done = std::exchange(onTransitionDone_, {});
        state_ = followingState_;
        followingState_ = Step::None;
        currentScene_ = name;
        if (done) done();
        return;
    }
    if (!currentScene_.empty() && platform::SceneManager::GetSceneByName(currentScene_).isLoaded()) {
        platform::SceneManager::UnloadSceneAsync(currentScene_);
        platform::Resources::UnloadUnusedAssets();
    }
    // Loaded additively, so the scenes already open stay. The name below is recorded when the load
    // starts, which makes a repeated request during loading a no-op.
    pendingLoad_ = platform::SceneManager::LoadSceneAsync(name, platform::LoadSceneMode::Additive);
    state_ = Step::Wait;
    currentScene_ = name;
}

void BattleSubSceneLoader::WaitForLoad() {
    if (!pendingLoad_.isDone()) return;
    CompleteTransition();
}

void BattleSubSceneLoader::CompleteTransition() {
    // Emptied before it is called, so a callback that starts a new transition keeps the one it
    // registers.
    const Callback done = std::exchange(onTransitionDone_, {});
    state_ = followingState_;
    followingState_ = Step::None;
    if (done) done();
}

// Acts once per request and stays in this step. The current scene is only renamed to the default,
// which needs no load.
void BattleSubSceneLoader::ReturnPoll() {
    if (!returnRequested_) return;
    if (!currentScene_.empty()) {
        platform::Resources::UnloadUnusedAssets();
        currentScene_ = kDefaultScene;
    }
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(kMenuView, true, nullptr);
    state_ = Step::ReturnPoll;
    returnRequested_ = false;
}

void BattleSubSceneLoader::StartBattleWith(const BattleLaunchSetup& setup) {
    setup_ = setup;
    // Only marks the launch; the battle starts on the next RunStep, with no match built here,
    // unlike LaunchFromSetup.
    state_ = Step::Launch;
}

void BattleSubSceneLoader::LaunchFromSetup() {
    const auto first = BattleSceneController::CreateUnitModel(setup_.unitId1, kLaunchLevel, setup_.grade1,
                                                              setup_.variant1);
    const auto second = BattleSceneController::CreateUnitModel(setup_.unitId2, kLaunchLevel, setup_.grade2,
                                                               setup_.variant2);
    BattleNativeBridge::BuildMatchFromSetup(setup_, false, 0.0f, first, second);
    StartBattle(setup_);
}

void BattleSubSceneLoader::StartBattle(const BattleLaunchSetup& setup) {
    const BattleLaunchSetup launch = setup;  // `setup` may be this loader's own record
    // Idles the step machine until OnBattleStarted, so the launch step cannot start the battle
    // twice.
    state_ = Step::None;
    followingState_ = Step::AfterBattle;
    // Drops a callback left from an unfinished scene switch, which the battle's CompleteTransition
    // would otherwise run.
    onTransitionDone_ = nullptr;
    BattleEventHub::get_Instance().DumpDebugState();
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance()) {
        stack->Show(kVersusView, true, [](platform::GameObject* view) {
            GameManager* const manager = GameManager::get_Instance();
            const auto& match = manager ? manager->get_PlayerControllers() : nullptr;
            // Both fighters are needed; with fewer than two entries the view opens without them.
            if (!view || !match || match->Entries.size() < 2) return;
            if (IVersusView* const versus = IVersusView::On(*view))
                versus->ShowFighters(match->Entries[0]->get_Unit(), match->Entries[1]->get_Unit());
        });
    }
    GameManager* const manager = GameManager::get_Instance();
    if (!manager) return;
    // The callback runs later, so it holds a reference that is tested at that time instead of a
    // bare `this`.
    const platform::Ref<BattleSubSceneLoader> self(this);
    manager->StartBattle(false, false, [self, launch] {
        if (self) self->OnBattleStarted(launch);
    });
}

void BattleSubSceneLoader::OnBattleStarted(const BattleLaunchSetup& setup) {
    GameManager* const manager = GameManager::get_Instance();
    const platform::Ref<BattleSceneController> scene = manager ? manager->get_BattleScene() : nullptr;
    if (scene) {
        BattleCoreMessages::SetBattleParams(-1, setup.battleParam);
        if (const auto& match = manager->get_PlayerControllers()) match->SetLaunchValues(setup.param0, setup.param1);
        BattleCoreMessages::SetBattleParams(-1, setup.battleParam);
        scene->RequestEngineMode(setup.engineMode);
        scene->SetCardListMode(setup.sceneFlag ? 1 : 0);
        scene->SetDamageNumbersShown(0, setup.option1);
        scene->SetDamageNumbersShown(1, setup.option2);
        scene->SetPlayerOptions(0, setup.list1);
        scene->SetPlayerOptions(1, setup.list2);
        if (setup.debugSwitch)
            BattleCoreMessages::SetDebugSwitch6(1);
        else
            BattleCoreMessages::SetDebugSwitch7(1);
    }
    // Runs even without a battle scene, so the machine still reaches AfterBattle instead of idling
    // for good.
    CompleteTransition();
    onTransitionDone_ = nullptr;
}

void BattleSubSceneLoader::AfterBattle() {
    const platform::Ref<OnlineMatchScreen> online = OnlineMatchScreen::get_Instance();
    // An agreed rematch or a requested return brings back the online screen's parent object and
    // skips the scene switch.
    if (BattleCoreNative::NetworkIsRematchAgreed() == 1 || (online && online->ReturnToScreen)) {
        if (online) {
            online->ReturnToScreen = false;
            if (platform::Transform* parent = online->transform().parent()) parent->gameObject().SetActive(true);
        }
    } else {
        SwitchScene(useFixedScene ? kFixedScene : kDefaultScene, Step::C);
    }
    SetRootActive(true);
}
