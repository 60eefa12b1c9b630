#pragma once

// The first scene's start controller. Awake prepares the dispatcher, the load-time profiler, an empty
// service locator and the flow-step runner; Start appends the seven start-up steps to the runner's
// root, after which the chosen scene controller appends its own chain.

#include <string_view>

#include "game/framework/base_behaviour.h"
#include "game/framework/flow_step.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/net/server_certificate_validation.h"

namespace platform {
class TypeRegistry;
}
class GlobalOverlay;

class AppStartController : public BaseBehaviour {
public:
    // The names the placed objects get (an object of that name already in the scene is reused).
    static constexpr const char* kOverlayAttachmentName = "OverlayAttachment";
    static constexpr const char* kSceneObjectName = "SceneObject";
    static constexpr const char* kLocalizationName = "Localization";
    static constexpr const char* kStartObjectName = "StartObject";
    static constexpr const char* kOverlayPanelName = "OverlayPanel";
    static constexpr const char* kSceneUiName = "SceneUi";
    static constexpr const char* kConsentPanelName = "ConsentPanel";
    static constexpr const char* kSceneControllerName = "SceneController";

    static constexpr const char* kStepNames[7] = {"SetUp",         "StartupSignals",  "Consent",    "Stage",
                                                  "SharedPrefabs", "SceneController", "StartObject"};

    // Broadcast with a bool when the first screen is ready and when the services are ready.
    static constexpr const char* kFirstSignal = "AppStart.FirstSignal";
    static constexpr const char* kSecondSignal = "AppStart.SecondSignal";

    // The key the certificate check is installed under in the web stack.
    static constexpr const char* kCertificateCheckKey = "AppStartController";

    int get_Value() const { return value_; }
    void set_Value(int value) { value_ = value; }
    bool get_Offline() const { return offline_; }
    bool get_Analytics() const { return analytics_; }
    int get_StartMode() const { return startMode_; }
    const FlowStep::Ptr& get_Root() const { return root_; }

    void OnFirstSignal(bool value);
    void OnSecondSignal(bool value);

    static bool ValidateServerCertificate(const platform::net::ServerCertificate& certificate,
                                          unsigned policyErrors);
    // Opens the save store in the data directory; a failure is logged and start-up goes on.
    static void OpenSaveStore();
    static void RegisterLocalization(platform::GameObject* localizationObject);
    void RegisterSceneUiService();
    // Places the prefab under the overlay's panel root, named and with the active state given. Nothing
    // for an empty prefab.
    static platform::Ref<platform::GameObject> AttachToOverlay(
        std::string_view objectName, GlobalOverlay& overlay,
        const platform::Ref<platform::GameObject>& prefab, bool active);

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    // A controller gone before step 6 must not stay on the hub.
    void OnDestroy() override;

private:
    bool SetUp();
    bool StartupSignals() const;
    bool Consent();
    bool ConsentStarted();
    bool Stage() const { return true; }
    bool CreateSharedPrefabs();
    bool HandOverToSceneController();
    bool HandOverStartObject();
    void StopListening();

    int value_ = 0;
    bool offline_ = false;
    bool analytics_ = false;
    int startMode_ = 2;
    platform::Ref<platform::GameObject> startObjectPrefab_;
    platform::Ref<platform::GameObject> localizationPrefab_;
    platform::Ref<platform::GameObject> sceneObjectPrefab_;
    platform::Ref<platform::GameObject> overlayAttachmentPrefab_;
    platform::Ref<platform::GameObject> secondOverlayAttachmentPrefab_;
    platform::Ref<platform::GameObject> extraPrefabA_;
    platform::Ref<platform::GameObject> extraPrefabB_;
    platform::Ref<platform::GameObject> consentPanelPrefab_;
    platform::Ref<platform::GameObject> overlayPanelPrefab_;
    platform::Ref<platform::GameObject> startObject_;
    platform::Ref<platform::GameObject> overlayAttachment_;
    FlowStep::Ptr root_;
    bool firstSignal_ = false;
    bool secondSignal_ = false;
    bool consentAttached_ = false;
    bool listening_ = false;
};
