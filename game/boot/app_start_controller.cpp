/*
 * Brings the application up to the point where a scene controller takes over. Awake prepares the
 * service locator and the step runner, then Start queues seven conditions on the runner's root
 * step, and a condition that returns false holds the queue until it returns true. SetUp places the
 * objects and hooks up the listeners that the second step waits for, and the sixth step passes the
 * same root to a boot or debug controller. The root, the start object and the offline flag are the
 * state the steps share, so their order matters.
 */
#include "game/boot/app_start_controller.h"

#include <exception>

#include "game/boot/boot_options.h"
#include "game/boot/boot_scene_controller.h"
#include "game/boot/debug_scene_controller.h"
#include "game/boot/flow_scene_controller.h"
#include "game/boot/start_object_setup.h"
#include "game/data/localization_hud.h"
#include "game/framework/debug_log.h"
#include "game/framework/flow_step_runner.h"
#include "game/framework/game_object_util.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/localization_languages.h"
#include "game/framework/main_thread_dispatcher.h"
#include "game/framework/message_hub.h"
#include "game/framework/save_data_store.h"
#include "game/framework/service_locator.h"
#include "game/framework/transform_util.h"
#include "game/services/shared_prefabs.h"
#include "game/services/sound_manager.h"
#include "game/ui/notice_popup.h"
#include "game/ui/global_overlay.h"
#include "game/ui/scene_ui_service.h"
#include "platform/core/application.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

using platform::GameObject;
using platform::Ref;

// Boot options replace the start mode and offline flag the component already holds, each only when
// it is set. This comes first because later steps branch on both values.
void AppStartController::Awake() {
    if (const auto& options = BootOptions::Current()) {
        if (options->startMode) startMode_ = *options->startMode;
        if (options->offline) offline_ = *options->offline;
    }
    MainThreadDispatcher::Initialize();
    LoadTimeProfiler::Enabled = true;
    // Clearing must come before the runner is registered, or the new registration would be wiped
    // with the old ones.
    ServiceLocator::Clear();
    const Ref<FlowStepRunner> runner = GameObjectUtil::GetOrAddComponent<FlowStepRunner>(&gameObject());
    ServiceLocator::Register<FlowStepRunner>(runner);
    root_ = runner->get_Root();
}

// Without a root nothing is queued, so the later steps may dereference root_ unchecked. Each name
// index pairs with the condition beside it: index 5, for example, names the hand-over to the scene
// controller.
void AppStartController::Start() {
    if (!root_) return;
    root_->Then(kStepNames[0], StepCondition(this, &AppStartController::SetUp))
        .Then(kStepNames[1], StepCondition(this, &AppStartController::StartupSignals))
        .Then(kStepNames[2], StepCondition(this, &AppStartController::Consent))
        .Then(kStepNames[3], StepCondition(this, &AppStartController::Stage))
        .Then(kStepNames[4], StepCondition(this, &AppStartController::CreateSharedPrefabs))
        .Then(kStepNames[5], StepCondition(this, &AppStartController::HandOverToSceneController))
        .Then(kStepNames[6], StepCondition(this, &AppStartController::HandOverStartObject));
}

// A std::exception while opening the store is logged and swallowed, so start-up goes on to place
// its objects even when the store did not open.
void AppStartController::OpenSaveStore() {
    try {
        SaveDataStore::Open(platform::Application::dataPath());
    } catch (const std::exception& error) {
        DebugLog::LogError(error.what());
    }
}

// Ends in true on its first call, which matters because another call would add both listeners
// again. They are added here, one step before StartupSignals begins to poll the values they write.
bool AppStartController::SetUp() {
    OpenSaveStore();
    MessageHub::AddListener<bool>(kFirstSignal,
                                  MessageCallback<bool>(this, &AppStartController::OnFirstSignal));
    MessageHub::AddListener<bool>(kSecondSignal,
                                  MessageCallback<bool>(this, &AppStartController::OnSecondSignal));
    // Records that there are listeners to remove; StopListening does nothing while this is false.
    listening_ = true;
    if (overlayAttachmentPrefab_) {
        overlayAttachment_ =
            TransformUtil::FindOrInstantiate(kOverlayAttachmentName, overlayAttachmentPrefab_);
        if (overlayAttachment_) overlayAttachment_->SetActive(false);
    }
    TransformUtil::FindOrInstantiate(kSceneObjectName, sceneObjectPrefab_);
    RegisterLocalization(TransformUtil::FindOrInstantiate(kLocalizationName, localizationPrefab_).get());
    // Kept in a member because the last two steps need it: one passes it to the scene controller,
    // the other configures it.
    startObject_ = TransformUtil::FindOrInstantiate(kStartObjectName, startObjectPrefab_);
    // Offline, neither the overlay panel is placed nor the scene UI service registered; the
    // certificate check below is added in both modes.
    if (!offline_) {
        if (const Ref<GlobalOverlay> overlay = GlobalOverlay::Instance()) {
            AttachToOverlay(kOverlayPanelName, *overlay, overlayPanelPrefab_, true);
        }
        RegisterSceneUiService();
    }
    platform::net::ServerCertificateValidation::Add(kCertificateCheckKey,
                                                    &AppStartController::ValidateServerCertificate);
    return true;
}

// The decision rests on the policy errors alone: no reported error gives true, any other value
// gives false.
bool AppStartController::ValidateServerCertificate(const platform::net::ServerCertificate& /*certificate*/,
                                                   unsigned policyErrors) {
    return policyErrors == platform::net::kSslPolicyNone;
}

// A null object is logged and start-up continues, but then no LocalizationHud is registered here.
// The languages are set before registration, so whoever fetches the service finds them filled in.
void AppStartController::RegisterLocalization(GameObject* localizationObject) {
    if (!localizationObject) {
        DebugLog::LogError("AppStartController: no localization object");
        return;
    }
    const Ref<LocalizationHud> hud = GameObjectUtil::GetOrAddComponent<LocalizationHud>(localizationObject);
    hud->SetLanguages(LocalizationLanguages::GetAll());
    ServiceLocator::Register<LocalizationHud>(hud);
}

// The service component sits on this controller's own object, while the panel it manages is a
// separate one. Setup runs before registration so that the service is not published without its
// panel.
void AppStartController::RegisterSceneUiService() {
    const Ref<GameObject> panel =
        TransformUtil::FindOrInstantiate(kSceneUiName, secondOverlayAttachmentPrefab_);
    const Ref<SceneUiService> service = GameObjectUtil::GetOrAddComponent<SceneUiService>(&gameObject());
    service->Setup(panel.get());
    ServiceLocator::Register<SceneUiService>(service);
}

// Returns null when there is no prefab or nothing could be placed, so callers must test the
// result. The active state is settled before reparenting, and SetActive is called only when the
// state differs.
Ref<GameObject> AppStartController::AttachToOverlay(std::string_view objectName, GlobalOverlay& overlay,
                                                    const Ref<GameObject>& prefab, bool active) {
    if (!prefab) return nullptr;
    const Ref<GameObject> placed = TransformUtil::FindOrInstantiate(objectName, prefab);
    if (!placed) return nullptr;
    placed->setName(std::string(objectName));
    if (placed->activeSelf() != active) placed->SetActive(active);
    placed->transform().SetParent(&overlay.get_PanelRoot(), false);
    return placed;
}

// The attachment goes to the overlay whichever value arrives; only the stored flag depends on it.
void AppStartController::OnFirstSignal(bool value) {
    firstSignal_ = value;
    if (const Ref<GlobalOverlay> overlay = GlobalOverlay::Instance())
        overlay->Attach(overlayAttachment_.get());
}

void AppStartController::OnSecondSignal(bool value) {
    secondSignal_ = value;
}

// Both latest values must be true at the same poll. If the first signal sends true and then false
// before the second sends true, the step keeps waiting.
bool AppStartController::StartupSignals() const {
    return firstSignal_ && secondSignal_;
}

bool AppStartController::Consent() {
    if (offline_) return true;
    // The step is polled until the gate passes, so this flag limits placing and showing the popup
    // to the first poll. A popup instance that already exists is reused.
    if (!consentAttached_) {
        consentAttached_ = true;
        if (!NoticePopup::get_Instance()) {
            if (const Ref<GlobalOverlay> overlay = GlobalOverlay::Instance()) {
                // Placed inactive, the popup does not wake: hand it over as the instance here.
                const Ref<GameObject> placed =
                    AttachToOverlay(kConsentPanelName, *overlay, consentPanelPrefab_, false);
                if (placed) NoticePopup::set_Instance(placed->GetComponent<NoticePopup>());
            }
        }
        // Accepted in an earlier run: never shown, and the gate passes at once.
        const Ref<NoticePopup> popup = NoticePopup::get_Instance();
        if (popup && !popup->get_Accepted().get_Value()) popup->Show();
    }
    return NoticePopup::GatePassed();
}

// The extra prefabs are instantiated without a search for an existing copy, so a repeated call
// would duplicate them; returning true at once prevents that.
bool AppStartController::CreateSharedPrefabs() {
    SharedPrefabs::EnsureCreated();
    if (extraPrefabA_) platform::Object::Instantiate(extraPrefabA_);
    if (extraPrefabB_) platform::Object::Instantiate(extraPrefabB_);
    return true;
}

// Called from the hand-over and again from OnDestroy, whichever comes first doing the work. The
// callbacks are built anew from the same object and methods as in SetUp, and must stay identical
// to them for the removal to match.
void AppStartController::StopListening() {
    if (!listening_) return;
    listening_ = false;
    MessageHub::RemoveListener<bool>(kFirstSignal,
                                     MessageCallback<bool>(this, &AppStartController::OnFirstSignal));
    MessageHub::RemoveListener<bool>(kSecondSignal,
                                     MessageCallback<bool>(this, &AppStartController::OnSecondSignal));
}

void AppStartController::OnDestroy() {
    StopListening();
    BaseBehaviour::OnDestroy();
}

// By now both signals have been received, so listening ends before control moves on. If the named
// host object is absent, the controller component is put on this object instead, with a warning.
bool AppStartController::HandOverToSceneController() {
    StopListening();
    Ref<GameObject> host = GameObject::Find(kSceneControllerName);
    if (!host) {
        DebugLog::LogWarning("AppStartController: no scene controller object; using the start object's own");
        host = Ref<GameObject>(&gameObject());
    }
    Ref<FlowSceneController> controller;
    // Modes 0, 2 and 3 lead to the boot controller and all others, such as 1, to the debug
    // controller. Mode 3 also turns analytics on before falling through.
    switch (startMode_) {
        case 3:
            analytics_ = true;
            [[fallthrough]];
        case 0:
        case 2:
            controller = GameObjectUtil::GetOrAddComponent<BootSceneController>(host.get());
            break;
        default:
            controller = GameObjectUtil::GetOrAddComponent<DebugSceneController>(host.get());
            break;
    }
    controller->Setup(*root_, &gameObject(), startObject_.get(), offline_, analytics_);
    return true;
}

// Queued in Start, before the scene controller receives the root, so it runs ahead of the steps
// that controller appends there.
bool AppStartController::HandOverStartObject() {
    StartObjectSetup::Configure(startObject_.get());
    return true;
}

// Also registers the component types this class relies on. The string names are separate from the
// member names, so renaming a member leaves the registered name unchanged.
void AppStartController::RegisterType(platform::TypeRegistry& registry) {
    FlowStepRunner::RegisterType(registry);
    SoundManager::RegisterType(registry);
    registry.add<AppStartController>("AppStartController")
        .base<platform::Behaviour>()
        .field("offline", &AppStartController::offline_, platform::kInstance | platform::kNonPublic)
        .field("startMode", &AppStartController::startMode_, platform::kInstance | platform::kNonPublic)
        .field("startObjectPrefab", &AppStartController::startObjectPrefab_,
               platform::kInstance | platform::kNonPublic)
        .field("localizationPrefab", &AppStartController::localizationPrefab_,
               platform::kInstance | platform::kNonPublic)
        .field("sceneObjectPrefab", &AppStartController::sceneObjectPrefab_,
               platform::kInstance | platform::kNonPublic)
        .field("overlayAttachmentPrefab", &AppStartController::overlayAttachmentPrefab_,
               platform::kInstance | platform::kNonPublic)
        .field("secondOverlayAttachmentPrefab", &AppStartController::secondOverlayAttachmentPrefab_,
               platform::kInstance | platform::kNonPublic)
        .field("extraPrefabA", &AppStartController::extraPrefabA_, platform::kInstance | platform::kNonPublic)
        .field("extraPrefabB", &AppStartController::extraPrefabB_, platform::kInstance | platform::kNonPublic)
        .field("consentPanelPrefab", &AppStartController::consentPanelPrefab_,
               platform::kInstance | platform::kNonPublic)
        .field("overlayPanelPrefab", &AppStartController::overlayPanelPrefab_,
               platform::kInstance | platform::kNonPublic);
    NoticePopup::RegisterType(registry);
    registry.add<LocalizationHud>("LocalizationHud").base<platform::Behaviour>();
}
