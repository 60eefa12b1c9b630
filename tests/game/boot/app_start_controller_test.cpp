/*
 * Runs the application's start from its first scene and checks which steps pass, which wait and
 * what they leave behind. A test loads the scene with changed flags, ticks until the start is held
 * at two signals, sends them and ticks on to the scene controller, the shared objects and the
 * start object's child. Offline runs skip the user interface and the consent panel; online runs
 * also wait there until consent is given and the panel has closed. The services found at the end
 * come from the global service locator.
 */
#include "game/boot/app_start_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/boot/boot_scene_controller.h"
#include "game/boot/debug_scene_controller.h"
#include "game/data/localization_hud.h"
#include "game/framework/flow_step_runner.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/services/shared_prefabs.h"
#include "game/ui/notice_popup.h"
#include "game/ui/scene_ui_service.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/net/server_certificate_validation.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

const std::filesystem::path kData = std::filesystem::path(BATTLE_SOURCE_DIR) / "data";

class AppStartTest : public platform::testing::RuntimeTest {
protected:
    AppStartTest() {
        // The scene file names its components by type, so the controller must be registered before
        // a scene with it is loaded.
        AppStartController::RegisterType(platform::TypeRegistry::instance());
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = kData / "resources";
        // Resources are read from the shipped data, but scenes from the test's own directory,
        // where LoadStart writes its changed copy. The shipped scene is not touched.
        chosen.sceneDirectory = dataDir.path() / "scenes";
        restart(std::move(chosen));
    }

    // The shipped first scene with the controller's flags changed, loaded and woken.
    void LoadStart(bool offline, int startMode) {
        nlohmann::json scene = nlohmann::json::parse(std::ifstream(kData / "scenes" / "Start.json"));
        // The controller is found by position, as the first component of the first object;
        // reordering the scene file would change the fields of something else.
        auto& fields = scene["objects"][0]["components"][0]["fields"];
        fields["offline"] = offline;
        fields["startMode"] = startMode;
        std::filesystem::create_directories(dataDir.path() / "scenes");
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the scene is loaded.
        std::ofstream(dataDir.path() / "scenes" / "Start.json") << scene.dump();
        platform::SceneManager::LoadScene("Start");
        tick();
        controller = GameObject::Find("AppStart")->GetComponent<AppStartController>();
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(controller, nullptr);
    }

    void Signal(bool first, bool second) {
        MessageHub::Broadcast<bool>(AppStartController::kFirstSignal, first);
        MessageHub::Broadcast<bool>(AppStartController::kSecondSignal, second);
    }

    // The last three steps leave their marks: a scene controller, the shared objects and the start
    // object's configured child.
    static bool StepsDone() {
        const Ref<GameObject> host = GameObject::Find(AppStartController::kSceneControllerName);
        const Ref<GameObject> start = GameObject::Find(AppStartController::kStartObjectName);
        // Either controller counts, so the same check serves all start modes; the null tests come
        // first because the objects are missing until their steps have run.
        return host &&
               (host->GetComponent<BootSceneController>() || host->GetComponent<DebugSceneController>()) &&
               SharedPrefabs::get_Created() && start && start->transform().childCount() == 1;
    }

    Ref<AppStartController> controller;
};

// Modes 0, 2 and 3 lead to the boot controller, and 1, 4 and the out of range -1 to the debug one.
// Mode 3 is the one with analytics on.
struct ModeCase {
    int mode;
    bool boot;
    bool analytics;
};

class AppStartModeTest : public AppStartTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AppStartModeTest, OfflineRunPassesTheSevenStepsAndPicksTheController) {
    LoadStart(true, GetParam().mode);
    tick(3);
    EXPECT_FALSE(StepsDone());  // held at the start-up signals
    Signal(true, true);
    tick(8);
    ASSERT_TRUE(StepsDone());

    const Ref<GameObject> host = GameObject::Find(AppStartController::kSceneControllerName);
    const Ref<FlowSceneController> chosen =
        GetParam().boot ? Ref<FlowSceneController>(host->GetComponent<BootSceneController>())
                        : Ref<FlowSceneController>(host->GetComponent<DebugSceneController>());
    ASSERT_NE(chosen, nullptr);
    // The controller that was not chosen must be absent, not just unused.
    EXPECT_EQ(GetParam().boot ? host->GetComponent<DebugSceneController>() == nullptr
                              : host->GetComponent<BootSceneController>() == nullptr,
              true);
    EXPECT_TRUE(chosen->offline());
    EXPECT_EQ(chosen->alternateEntry(), GetParam().analytics);
    EXPECT_EQ(controller->get_Analytics(), GetParam().analytics);
    EXPECT_EQ(chosen->host(), GameObject::Find(AppStartController::kStartObjectName));

    EXPECT_NE(ServiceLocator::Find<FlowStepRunner>(), nullptr);
    ASSERT_NE(ServiceLocator::Find<LocalizationHud>(), nullptr);
    EXPECT_EQ(ServiceLocator::Find<LocalizationHud>()->languages().size(), 13u);
    // Offline, the steps for the scene interface, the overlay and the consent panel create
    // nothing, and the run still reaches its end.
    EXPECT_EQ(ServiceLocator::Find<SceneUiService>(), nullptr);
    EXPECT_EQ(GameObject::Find(AppStartController::kOverlayPanelName), nullptr);
    EXPECT_EQ(GameObject::Find(AppStartController::kConsentPanelName), nullptr);
    // The listener is removed once the signals have done their work, so a later broadcast cannot
    // restart the step.
    EXPECT_EQ(MessageHub::GetListenerCount(AppStartController::kFirstSignal), 0);
    EXPECT_EQ(controller->get_Root(), ServiceLocator::Find<FlowStepRunner>()->get_Root());
}

INSTANTIATE_TEST_SUITE_P(StartModes, AppStartModeTest,
                         ::testing::Values(ModeCase{0, true, false}, ModeCase{1, false, false},
                                           ModeCase{2, true, false}, ModeCase{3, true, true},
                                           ModeCase{4, false, false}, ModeCase{-1, false, false}));

TEST_F(AppStartTest, AFalseSignalKeepsTheSignalStepWaiting) {
    LoadStart(true, 2);
    tick(2);
    // Both signals have arrived, but one carries false; arrival alone must not let the start go
    // on.
    Signal(true, false);
    tick(4);
    EXPECT_FALSE(StepsDone());
    Signal(true, true);
    tick(8);
    EXPECT_TRUE(StepsDone());
}

TEST_F(AppStartTest, OnlineConsentAcceptedEarlierIsNeverShownAndPassesAtOnce) {
    // Stored as a number, as builds before the notice popup stored it.
    platform::PlayerPrefs::SetInt(NoticePopup::kAcceptedKey, 1);
    LoadStart(false, 2);
    tick(2);
    Signal(true, true);
    tick(8);
    const Ref<NoticePopup> panel = NoticePopup::get_Instance();
    ASSERT_NE(panel, nullptr);
    // The panel is created even though consent is stored, but stays switched off, and its step
    // passes without waiting.
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(panel->get_IsShown());
    EXPECT_NE(ServiceLocator::Find<SceneUiService>(), nullptr);
    EXPECT_EQ(ServiceLocator::Find<SceneUiService>()->get_Panel(),
              GameObject::Find(AppStartController::kSceneUiName));
    EXPECT_NE(GameObject::Find(AppStartController::kOverlayPanelName), nullptr);
    EXPECT_TRUE(StepsDone());
    panel->Show();  // accepted: stays hidden
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(AppStartTest, OnlineConsentIsShownUntilAcceptedAndClosed) {
    LoadStart(false, 1);
    tick(2);
    Signal(true, true);
    tick(6);
    const Ref<NoticePopup> panel = NoticePopup::get_Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->get_IsShown());
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // Closing is not consent, so the step keeps waiting and the panel can be shown again.
    panel->Close();  // closed without accepting: still waiting
    tick(4);
    EXPECT_FALSE(StepsDone());
    panel->Show();
    panel->Accept();
    // After 0.1 s of the 0.15 s animation the panel does not yet count as closed; the eight ticks
    // that follow take it past the end and let the remaining steps run.
    tick(1, 0.1f);  // the close animation runs 0.15 s
    EXPECT_FALSE(panel->get_IsClosed());
    tick(8);
    EXPECT_TRUE(panel->get_IsClosed());
    EXPECT_TRUE(StepsDone());
    // The acceptance has been stored, which is what lets a later start pass without showing the
    // panel.
    EXPECT_TRUE(NoticePopup::StoredAcceptance());
}

TEST_F(AppStartTest, TheInstalledCertificateCheckRefusesEveryPlatformFinding) {
    LoadStart(true, 2);
    // The check is installed during the start, so the start has to run before validation is asked.
    tick(2);
    const platform::net::ServerCertificate certificate{"api.example.test", "CN=api.example.test", {}};
    EXPECT_TRUE(
        platform::net::ServerCertificateValidation::Validate(certificate, platform::net::kSslPolicyNone));
    for (const unsigned finding :
         {platform::net::kRemoteCertificateNotAvailable, platform::net::kRemoteCertificateNameMismatch,
          platform::net::kRemoteCertificateChainErrors}) {
        // Each finding is tried alone, first on the controller's function and then through the
        // platform's entry point that connections use.
        EXPECT_FALSE(AppStartController::ValidateServerCertificate(certificate, finding));
        EXPECT_FALSE(platform::net::ServerCertificateValidation::Validate(certificate, finding));
    }
}

}  // namespace
