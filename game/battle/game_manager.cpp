/*
 * Drives the move from the menus to a fight and back as a small state machine whose steps are
 * broadcast on the message hub. StartBattle ends what is running, makes sure a battle scene is
 * attached and hands over to BeginBattle. A finished fight comes back through SubmitBattleResult,
 * called by the scene or by the delay that StartTimeLimit starts. The result then travels as a hub
 * event, which OnBattleResult also hears. The current match lives in controllers_ and the waiting
 * result in pendingResult_, so they are set before the step that reads them.
 */
#include "game/battle/game_manager.h"

#include <nlohmann/json.hpp>

#include "game/backend/analytics_reports.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/cpu_ai_data_service.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/battle/fighter_auto_service.h"
#include "game/services/fighter_preview_service.h"
#include "game/services/mode_behaviour_switch.h"
#include "game/services/scene_transition_service.h"
#include "game/services/sound_manager.h"
#include "game/ui/battle_view_refresh_target.h"
#include "game/ui/delayed_callback.h"
#include "game/ui/global_overlay.h"
#include "game/ui/scene_ui_service.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_controller_registry.h"
#include "game/ui/versus_view.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"

namespace {

const char* stateName(int32_t state) {
    switch (state) {
        case GameManager::Idle:
            return "Idle";
        case GameManager::InBattle:
            return "InBattle";
        case GameManager::Ending:
            return "Ending";
        default:
            return "Unknown";
    }
}

void uploadWithService(const std::shared_ptr<FighterAutoController>& record,
                       const std::shared_ptr<OwnedUnitModel>& fighter) {
    FighterAutoService* const service = FighterAutoService::get_Instance();
    if (!service || !record || !fighter) return;
    // The service may use the record across frames while it sends: the callbacks keep it alive.
    service->Upload(
        *record, *fighter, [record] {}, [record] {});
}

platform::Ref<GameManager>& cached() {
    static platform::Ref<GameManager> instance;
    return instance;
}

}  // namespace

GameManager* GameManager::get_Instance() {
    if (!cached()) cached() = platform::Ref<GameManager>(ServiceLocator::Find<GameManager>());
    return cached().get();
}

// The default uploader is installed here, so a replacement passed to set_RecordUploader lasts only
// if it is set after Awake. Both registrations are undone in OnDestroy with the same object and
// method pairs.
void GameManager::Awake() {
    uploader_ = uploadWithService;
    MessageHub::AddListener<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        kBattleResultEvent, {this, &GameManager::OnBattleResult});
    BattleNativeBridge::add_HostTextEvent({this, &GameManager::OnPlayerMessage});
}

void GameManager::OnDestroy() {
    BaseBehaviour::OnDestroy();
    BattleNativeBridge::remove_HostTextEvent({this, &GameManager::OnPlayerMessage});
    MessageHub::RemoveListener<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
        kBattleResultEvent, {this, &GameManager::OnBattleResult});
    // A destroyed manager that is not the cached one leaves the cache alone.
    if (cached() == this) cached() = nullptr;
}

// The field is written before the broadcast, so a listener that reads get_State already sees the
// new value. Setting the same state again is broadcast too.
void GameManager::set_State(int32_t state) {
    state_ = state;
    MessageHub::Broadcast<int32_t>(kStateChangedEvent, state);
    DebugLog::Log(std::string(kStateLog) + stateName(state));
}

void GameManager::Boot() {
    auto controllers = std::make_shared<BattlePlayerControllers>();
    controllers->set_MatchMode(BattlePlayerControllers::kInitialiseMode);
    // The initialisation run has no fighters: there is no result for the server.
    controllers->set_SubmitResult(false);
    controllers_ = controllers;
    controllers_->ResetEntries();
    // StartBattle takes the match from controllers_, so the new match is stored and its entries
    // reset first.
    StartBattle(false, false, nullptr);
}

// Accepts null, which just clears the reference. The finish callback holds a platform reference
// and tests it before the call, rather than relying on a raw this.
void GameManager::AttachScene(const platform::Ref<BattleSceneController>& scene) {
    battleScene_ = scene;
    if (!battleScene_) return;
    const platform::Ref<GameManager> self(this);
    battleScene_->set_OnBattleFinished([self] {
        if (self) self->SubmitBattleResult();
    });
}

// EndBattle runs first without the menu, so a fight still in progress passes through Ending and
// Idle before the new one sets InBattle. An attached scene is then reused and the callback runs
// before this method returns; otherwise the start continues in the load callback.
void GameManager::StartBattle(bool hideViews, bool, Callback callback) {
    EndBattle(false, false, nullptr);
    if (battleScene_) {
        AttachScene(battleScene_);
        BeginBattle(hideViews);
        if (callback) callback();
        return;
    }
    CpuAiDataService::SendTablesToEngine();
    const platform::Ref<GameManager> self(this);
    SceneTransitionService::Get().LoadScene(
        SceneTransitionService::kBattleScene,
        [self, hideViews, callback](bool) {
            if (!self) return;
            // The stage comes beside the battle scene: the scene's set-up waits for it.
            if (!platform::SceneManager::GetSceneByName(BattleSceneNames::kStageScene).isLoaded())
                platform::SceneManager::LoadScene(BattleSceneNames::kStageScene,
                                                  platform::LoadSceneMode::Additive);
            // BeginBattle starts the fight through battleScene_, so the loaded scene must be
            // attached first.
            self->AttachScene(BattleSceneController::get_Instance());
            self->BeginBattle(hideViews);
            if (callback) callback();
        },
        true, SceneTransitionService::kAdditiveMode);
}

void GameManager::BeginBattle(bool hideViews) {
    set_State(InBattle);
    if (battleScene_) battleScene_->StartBattle();
    const int32_t mode = MatchMode();
    if (const platform::Ref<ViewStackManager> views = ViewStackManager::Instance()) {
        // Mode 2 takes precedence over hideViews: the battle panel is spared whatever the caller
        // asked.
        if (mode == 2) {
            views->HideAllExcept(kBattlePanel);
        } else if (hideViews) {
            views->HideAll();
        }
        if (controllers_ && controllers_->get_ShowExtraPanel())
            views->ShowKeepingOthers(kExtraPanel, nullptr);
        // The versus cover shown while the fight loaded fades out now that the battle has taken over.
        if (views->IsShown(IVersusView::kViewName))
            if (IVersusView* const cover = IVersusView::On(*views->FindPanel(IVersusView::kViewName))) cover->Close();
    }
    const platform::Ref<ModeBehaviourSwitch> modes = ModeBehaviourSwitch::get_Instance();
    modes->SetGroupEnabled(ModeBehaviourSwitch::kMenuGroup, mode == 1);
    modes->SetGroupEnabled(ModeBehaviourSwitch::kBattleGroup, true);
    // MatchMode also answers 0 when there are no controllers; ReportFightStart then sends nothing,
    // while the pending preview is still cancelled.
    if (mode == 0) {
        ReportFightStart();
        if (FighterPreviewService* const preview = FighterPreviewService::get_Instance())
            preview->CancelPending();
    }
}

void GameManager::ReportFightStart() const {
    if (controllers_) AnalyticsReports::ReportBattleStart(*controllers_);
}

// Has two independent halves. The scene half runs whenever a scene is attached, even in Idle; the
// state and menu half runs only from InBattle, so a second call does not open the menu again.
// battleScene_ is kept, which lets the next StartBattle skip the load.
void GameManager::EndBattle(bool playMenu, bool, Callback callback) {
    if (battleScene_) {
        const platform::Ref<ModeBehaviourSwitch> modes = ModeBehaviourSwitch::get_Instance();
        modes->SetGroupEnabled(ModeBehaviourSwitch::kMenuGroup, true);
        modes->SetGroupEnabled(ModeBehaviourSwitch::kBattleGroup, false);
        battleScene_->EndBattle();
        platform::Resources::UnloadUnusedAssets();
    }
    if (state_ == InBattle) {
        set_State(Ending);
        set_State(Idle);
        if (playMenu) {
            SoundManager::PlayBgm(kMenuBgm);
            const char* panel = kMenuPanel;
            if (const platform::Ref<OnlineMatchScreen> online = OnlineMatchScreen::get_Instance();
                online && online->ReturnToScreen) {
                // The request is used up here, so the next return goes to the home panel unless it
                // is raised again.
                online->ReturnToScreen = false;
                panel = NetworkMatchClient::IsConnected() ? kOnlineConnectedPanel : kOnlineLostPanel;
            }
            if (const platform::Ref<ViewStackManager> views = ViewStackManager::Instance())
                views->Show(panel, true, nullptr);
            if (const platform::Ref<GlobalOverlay> overlay =
                    platform::Object::FindObjectOfType<GlobalOverlay>())
                overlay->SetPanelVisible(true);
        }
    }
    if (callback) callback();
}

// The timer carries no result: SubmitBattleResult reads pendingResult_ when the delay fires, so
// the result is stored before Run.
void GameManager::StartTimeLimit(std::shared_ptr<BattleResult> result) {
    pendingResult_ = std::move(result);
    const platform::Ref<DelayedCallback> delay =
        platform::GameObject::Create("BattleResultDelay")->AddComponent<DelayedCallback>();
    const platform::Ref<GameManager> self(this);
    delay->set_Callback([self] {
        if (self) self->SubmitBattleResult();
    });
    const auto parameter = MasterDataStore::Instance().GameParameters.TryGet(kResultDelayParameter);
    // A missing or empty parameter gives a delay of 0, and GetFirst is not called on an empty
    // list.
    delay->Duration = parameter && !parameter->get_Values().empty() ? parameter->GetFirst() : 0.0f;
    delay->Run();
}

void GameManager::SubmitBattleResult() {
    const std::shared_ptr<BattleResult> result = pendingResult_;
    // The scene also calls in once the fighters have loaded, before any result exists: nothing to hand in.
    if (!result) return;
    // A result belongs to the match it ended, which a newer match may have replaced meanwhile.
    const std::shared_ptr<BattlePlayerControllers> controllers =
        result && result->get_Match() ? result->get_Match() : controllers_;
    // Two routes end in the same hub event. With submission on, it is broadcast from the
    // endpoint's success callback, and an error shows a dialog with no broadcast; with submission
    // off, it goes out at once.
    if (controllers && controllers->get_SubmitResult()) {
        if (endpoint_) {
            // The endpoint's answer is the result the screens wait for.
            endpoint_(
                result,
                [controllers, result] {
                    if (result) AnalyticsReports::ReportBattleResult(*result);
                    MessageHub::Broadcast<std::shared_ptr<BattlePlayerControllers>,
                                          std::shared_ptr<BattleResult>>(kBattleResultEvent, controllers,
                                                                         result);
                },
                [](const std::string& message) { SystemDialog::ShowError(message); });
        } else {
            SystemDialog::ShowError(kNoEndpoint);
        }
    } else {
        MessageHub::Broadcast<std::shared_ptr<BattlePlayerControllers>, std::shared_ptr<BattleResult>>(
            kBattleResultEvent, controllers, result);
    }
    // Such results skip the upload. For the others it starts without waiting for the endpoint's
    // answer.
    if (result && result->get_WithoutBattle()) return;
    UploadRecord();
}

// Follows the first entry to its unit and that unit's auto-play controller; a gap anywhere in the
// chain ends the upload silently.
void GameManager::UploadRecord() {
    if (!controllers_ || controllers_->Entries.empty() || !controllers_->Entries.front() || !uploader_)
        return;
    const std::shared_ptr<OwnedUnitModel>& fighter = controllers_->Entries.front()->get_Unit();
    if (!fighter) return;
    const std::shared_ptr<FighterAutoController> record = fighter->GetAutoController();
    if (!record) return;
    uploader_(record, fighter);
}

// Reached through the hub event that SubmitBattleResult broadcasts. Mode 2 and results without a
// battle go to Idle here, so a later EndBattle finds no InBattle state and leaves out the menu
// panel and music; in other cases the state waits for EndBattle.
void GameManager::OnBattleResult(const std::shared_ptr<BattlePlayerControllers>&,
                                 const std::shared_ptr<BattleResult>& result) {
    if (const platform::Ref<SceneUiService> ui = ServiceLocator::Find<SceneUiService>()) {
        if (const platform::Ref<platform::GameObject> panel = ui->get_Panel(); panel && !panel->activeSelf())
            panel->SetActive(true);
    }
    if (MatchMode() == 2 || (result && result->get_WithoutBattle())) set_State(Idle);
}

void GameManager::OnPlayerMessage(const HostTextEventArgs& message) {
    if (controllers_) controllers_->ReceiveMessage(message);
}

// Being static, it works on the scene's own singleton rather than battleScene_. The online screen
// is refreshed before the battle view, and either may be absent.
void GameManager::RefreshBattleViews() {
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    if (!scene || scene->get_State() != 2) return;
    if (const platform::Ref<OnlineMatchScreen> online = OnlineMatchScreen::get_Instance())
        online->RefreshStep();
    if (const platform::Ref<ViewControllerRegistry> registry =
            platform::Object::FindObjectOfType<ViewControllerRegistry>()) {
        if (BattleViewRefreshTarget* const target = registry->Find<BattleViewRefreshTarget>())
            target->RefreshStep();
    }
}
