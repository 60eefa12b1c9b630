/*
 * Carries the scene controller's life cycle: Awake claims the single static slot, Start creates
 * the host and the engine, Update runs the current state, and OnDestroy takes it all down again.
 * The state is a member function pointer that SetState records and Update calls once a frame. Two
 * flags gate the rest: instanceOwner_ marks the controller that holds the slot, and started_ says
 * that host and engine both exist. Mode changes go through RequestEngineMode, which StartMode and
 * Close build on.
 */
#include "game/battle/battle_scene_controller.h"

#include <cmath>
#include <exception>

#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_sub_scene_loader.h"
#include "game/battle/battle_voice_player.h"
#include "game/battle/bridge/battle_core_host_messages.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/game_manager.h"
#include "game/battle/lighting_preset_library.h"
#include "game/battle/stage_animation_object.h"
#include "game/battle/versus/online_battle_link.h"
#include "game/data/battle_card_store.h"
#include "game/framework/debug_log.h"
#include "game/services/bgm_player.h"
#include "game/services/shared_prefabs.h"
#include "game/services/sound_manager.h"
#include "game/ui/scene_ui_service.h"
#include "platform/core/application.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"

namespace {

// The slot holds a counted reference from Awake until OnDestroy clears it.
platform::Ref<BattleSceneController>& current() {
    static platform::Ref<BattleSceneController> controller;
    return controller;
}

BattleSceneController::TraceHandler& traceHandler() {
    static BattleSceneController::TraceHandler handler;
    return handler;
}

// New objects of the battle (the host's, the models) belong to the stage scene once it is there.
void activateStageScene() {
    // Called from Start and again from StartMode, so a stage scene that is not loaded at the first
    // call can still become the active one at the second.
    const platform::Scene stage = platform::SceneManager::GetSceneByName(BattleSceneNames::kStageScene);
    if (stage.isLoaded()) platform::SceneManager::SetActiveScene(stage);
}

// Searches by name at every call and caches nothing, so callers have to handle null each time.
platform::Ref<BattleSubSceneLoader> findSubSceneLoader() {
    const platform::Ref<platform::GameObject> object =
        platform::GameObject::Find(BattleSceneNames::kSubSceneLoaderObject);
    return object ? object->GetComponent<BattleSubSceneLoader>() : platform::Ref<BattleSubSceneLoader>();
}

}  // namespace

platform::Ref<BattleSceneController> BattleSceneController::get_Instance() { return current(); }

BattleNativeBridge* BattleSceneController::GetHost() { return BattleNativeBridge::get_Instance(); }

void BattleSceneController::set_Trace(TraceHandler handler) { traceHandler() = std::move(handler); }

// The test matters because calling an empty std::function throws.
void BattleSceneController::Trace(std::string_view step) {
    if (traceHandler()) traceHandler()(step);
}

// Only records the state; it runs when Update next reaches it. The name is kept as a bare pointer,
// so pass a string literal or something that lives as long.
void BattleSceneController::SetState(State state, const char* name) {
    state_ = state;
    stateName_ = name;
    Trace(name);
}

// A controller that finds the slot taken returns early with instanceOwner_ still false, which
// turns its Start, Update and OnDestroy into no-ops and leaves the first controller's engine and
// host alone.
void BattleSceneController::Awake() {
    DebugLog::Log(std::string(kAwakeLog) + gameObject().name());
    if (const platform::Ref<BattleSceneController> first = current(); first && first.get() != this) {
        // A second scene controller: the running scene starts over, this one goes.
        first->BeginSetup();
        platform::Object::Destroy(&gameObject());
        return;
    }
    current() = platform::Ref<BattleSceneController>(this);
    instanceOwner_ = true;
    platform::Application::setTargetFrameRate(kTargetFrameRate);
    const platform::Ref<BattleSubSceneLoader> loader = findSubSceneLoader();
    if (loader) {
        const platform::Vector2 size{static_cast<float>(loader->ReferenceWidth),
                                     static_cast<float>(loader->ReferenceHeight)};
        designScreenSize_ = {static_cast<int>(size.x), static_cast<int>(size.y)};
    } else {
        // Read before the resolution change at the end of this method, so without a loader the
        // design size is the screen's size from before that change.
        designScreenSize_ = {platform::Screen::width(), platform::Screen::height()};
    }
    for (int i = 0; i < 2; ++i) {
        proxies_[static_cast<std::size_t>(i)] = std::make_shared<BattlePlayerProxy>(i);
        stepInts_[static_cast<std::size_t>(i)].reserve(64);
    }
    if (EffectDriver) EffectDriver->Initialize();
    try {
        SharedPrefabs::EnsureCreated();
    } catch (const std::exception& error) {
        // The shared objects carry sounds and effects only; a battle runs without them.
        DebugLog::LogWarning(error.what());
    }
    if (!loader) {
        const int width = platform::Screen::width();
        const int height = platform::Screen::height();
        // Guards both divisions: a zero height here, a zero aspect below.
        if (width > 0 && height > 0) {
            const float aspect = static_cast<float>(width) / static_cast<float>(height);
            // Keeps the screen's shape at a fixed width, and the added 0.5 rounds to the nearest
            // pixel: 1366 x 768 gives 719.65, so 1280 x 720.
            platform::Screen::SetResolution(kDesignWidth,
                                            static_cast<int>(static_cast<float>(kDesignWidth) / aspect + 0.5f));
        }
    }
}

// The host comes first, then the engine, and the host is registered only once the engine exists.
void BattleSceneController::Start() {
    if (!instanceOwner_) return;
    BattleNativeBridge::CreateInstance(DebugLine, DebugSphere, DebugCylinder, DebugBox);
    BattleNativeBridge* const host = BattleNativeBridge::get_Instance();
    if (!host) {
        DebugLog::LogError(kNoHostLog);
        return;
    }
    BattleCoreNative::EngineCreate();
    host->Register(true);
    // Set only when both exist. After the early return above it stays false, so Update runs no
    // state and OnDestroy does not destroy an engine that was never created.
    started_ = true;
    SubscribeEngineEvents();
    BattleVoicePlayer::BindEvents();
    activateStageScene();
}

void BattleSceneController::Update() {
    if (!instanceOwner_) return;
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    // The last size starts as 0 x 0, so the first frame after the start sends the real size; later
    // frames send only changes.
    if (started_ && (width != lastScreenSize_[0] || height != lastScreenSize_[1])) {
        BattleCoreNative::EngineSetScreenSize(width, height);
        lastScreenSize_ = {width, height};
    }
    if (!state_) return;
    // A missing host is logged once at start; no state runs without it.
    if (!started_) return;
    (this->*state_)();
    // The mode is read after the state has run, so a state that called Close leaves -1 here and
    // neither call follows.
    if (engineMode_ == 2) OnlineBattleLink::Pump();
    if (engineMode_ != -1) ExitWaitTest();
}

void BattleSceneController::ExitWaitTest() {
    if (state_ != &BattleSceneController::ExitWaitState || !BattleCoreNative::EngineIsTaskReady()) return;
    if (const platform::Ref<platform::GameObject> transition =
            platform::GameObject::Find(BattleSceneNames::kOnlineTransitionObject))
        platform::Object::Destroy(transition.get());
    if (const platform::Ref<BattleSubSceneLoader> loader = findSubSceneLoader()) {
        loader->ExitFlag = 1;
    } else if (GameManager* const manager = GameManager::get_Instance()) {
        manager->EndBattle(false, false, nullptr);
    }
    // Leaves ExitWaitState, so the test at the top fails from the next frame on.
    Close();
}

void BattleSceneController::RequestEngineMode(int32_t mode) {
    DebugLog::Log(std::string(kModeLog) + std::to_string(mode));
    BattleCoreNative::EngineRequestMode(mode);
    // Compares with the previous mode, which is why engineMode_ is assigned last: asking for mode
    // 2 twice reaches the engine twice but begins the link once.
    if (mode == 2 && engineMode_ != 2) OnlineBattleLink::Begin();
    // The battle's end: the effect actions release their pools and further subscriptions.
    if (mode == -1) SendToActionRunner(BattleSceneNames::kReleaseActionsMethod);
    engineMode_ = mode;
}

void BattleSceneController::SendToActionRunner(const char* method) {
    if (const platform::Ref<platform::GameObject> runner =
            platform::GameObject::Find(BattleSceneNames::kActionRunnerObject))
        runner->SendMessage(method);
}

void BattleSceneController::BeginSetup() { SetState(&BattleSceneController::SetupState, "Setup"); }

void BattleSceneController::StartMode() {
    if (BattleNativeBridge* const host = GetHost()) {
        // Cleared before the start message, so whatever is set during or after it is kept.
        host->set_PlayersReady(false);
        host->set_CharactersLoaded(false);
        host->set_RoundActive(false);
    }
    BattleCoreMessages::Start();
    activateStageScene();
    switch (engineMode_) {
        case 4:
            SetState(&BattleSceneController::InitWaitState, "InitWait");
            break;
        case 1:
            SetState(&BattleSceneController::ViewerWaitPlayerState, "ViewerWaitPlayer");
            break;
        // Mode 2 comes here too, as does any value other than 1 and 4.
        default:
            SetupHud();
            SetState(&BattleSceneController::WaitPlayersState, "WaitPlayers");
            // Called directly so that the first wait step happens now and not at the next Update.
            WaitPlayersState();
            break;
    }
    if (const platform::Ref<SceneUiService> ui = SceneUiService::get_Instance()) {
        if (const platform::Ref<platform::GameObject>& rig = ui->get_ViewerRig())
            rig->SetActive(engineMode_ == 1);
    }
}

void BattleSceneController::Close() {
    RequestEngineMode(-1);
    BattleVoicePlayer::UnloadCueSheet(0);
    BattleVoicePlayer::UnloadCueSheet(1);
    if (const platform::Ref<platform::GameObject> stage =
            platform::GameObject::Find(BattleSceneNames::kStageAnimationObject)) {
        if (const platform::Ref<StageAnimationObject> animation = stage->GetComponent<StageAnimationObject>())
            animation->StopAll();
    }
    SetState(&BattleSceneController::ClosedState, "Closed");
}

void BattleSceneController::StartBattle() {
    ++battlesStarted_;
    battleRunning_ = true;
    BeginSetup();
}

// Every call is counted, but the close runs only if StartBattle was called since the last
// EndBattle.
void BattleSceneController::EndBattle() {
    ++battlesEnded_;
    if (battleRunning_) Close();
    battleRunning_ = false;
}

// Users go before what they use: proxies and subscriptions first, then the host's resource
// requests, then the engine, and the host last.
void BattleSceneController::OnDestroy() {
    if (!instanceOwner_ || current() != this) return;
    DebugLog::Log(kDestroyLog);
    for (auto& proxy : proxies_) proxy.reset();
    for (BattleEventSubscription& subscription : subscriptions_) subscription.Dispose();
    subscriptions_.clear();
    BattleVoicePlayer::UnbindEvents();
    if (BgmPlayer::get_Instance()) SoundManager::StopBgm();
    if (BattleNativeBridge* const host = GetHost()) {
        host->StopResourceRequests();
        Trace("requests stopped");
    }
    if (started_) {
        BattleCoreNative::EngineDestroy();
        Trace("engine destroyed");
    }
    // Asks for the host again instead of reusing the pointer fetched before the engine was
    // destroyed.
    if (GetHost()) {
        BattleNativeBridge::Shutdown();
        Trace("host shut down");
    }
    started_ = false;
    // Cleared last, so get_Instance still answers with this controller during the tear-down.
    current() = nullptr;
}

// Returns a reference, so the empty answer has to be a static object; a temporary would dangle.
const std::shared_ptr<BattlePlayerProxy>& BattleSceneController::GetProxy(int index) const {
    static const std::shared_ptr<BattlePlayerProxy> none;
    return index == 0 || index == 1 ? proxies_[static_cast<std::size_t>(index)] : none;
}

const std::vector<BoneTransformRecord>* BattleSceneController::GetBoneTransforms(int side) const {
    if (side < 0 || side >= static_cast<int>(bones_.size())) return nullptr;
    return &bones_[static_cast<std::size_t>(side)];
}

void BattleSceneController::SetBoneTransforms(int side, std::vector<BoneTransformRecord> records) {
    if (side >= 0 && side < static_cast<int>(bones_.size())) bones_[static_cast<std::size_t>(side)] = std::move(records);
}

// A missing proxy counts as not down, so false does not prove that the fighter exists.
bool BattleSceneController::IsPlayerDown(int index) const {
    const std::shared_ptr<BattlePlayerProxy>& proxy = GetProxy(index);
    return proxy && proxy->GetHp() <= 0.0f;
}

platform::Vector2 BattleSceneController::GetDesignScreenSize() const {
    return {static_cast<float>(designScreenSize_[0]), static_cast<float>(designScreenSize_[1])};
}

// Any other index is ignored here, while the matching getter reads side 0 for everything but 1.
void BattleSceneController::SetDamageNumbersShown(int player, bool shown) {
    if (player == 0 || player == 1) damageNumbersShown_[static_cast<std::size_t>(player)] = shown;
}

// Replaces the whole list whatever its length, so it need not keep the initial kOptionCount
// entries.
void BattleSceneController::SetPlayerOptions(int index, std::vector<int32_t> options) {
    if (index == 0 || index == 1) playerOptions_[static_cast<std::size_t>(index)] = std::move(options);
}

// Hands out the card store's own map, so a caller's changes are seen by its other users.
std::map<std::string, platform::Ref<platform::Object>>& BattleSceneController::get_CardPictureCache() {
    return BattleCardStore::get_CardPictureCache();
}

std::map<int, platform::Ref<platform::Object>>& BattleSceneController::get_PortraitCache() {
    return BattleCardStore::get_PortraitCache();
}
