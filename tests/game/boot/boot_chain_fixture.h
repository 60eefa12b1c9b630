/*
 * Sets up a complete world for the boot and records what the boot does in it. The constructor
 * installs process-wide state (backend, social kit, save data, boot options, dialog openers, hub
 * listeners), and TearDown and the destructor withdraw it again. StartBoot has a
 * BootSceneController append the chain to root, and Run then advances runtime and root frame by
 * frame. Meanwhile the listeners fill the vectors and counters that the tests compare. A test that
 * needs other settings assigns configure before it runs the boot.
 */
#pragma once
// The boot chain on the shipped resources and the fixture world: a runtime on data/resources, the local
// backend (its calls logged), the social-login fake, the settings pointed at the local routes, and
// recorders for the boot's hub events, the dialogs and the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/playfab/backend_installer.h"
#include "game/backend/web_client_setup.h"
#include "game/battle/cpu_ai_data_loader.h"
#include "game/boot/boot_events.h"
#include "game/boot/boot_options.h"
#include "game/boot/boot_scene_controller.h"
#include "game/boot/boot_types.h"
#include "game/data/app_settings.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/framework/flow_step.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/memory_save_data_store.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/backend/local_backend.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/player_prefs.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/kits/recording_social_login_kit.h"
#include "platform/net/local_http_router.h"
#include "tests/platform/core/runtime_fixture.h"

class BootChainTest : public platform::testing::RuntimeTest {
protected:
    static constexpr const char* kDevice = "boot-chain-device";
    static inline const std::filesystem::path kData = std::filesystem::path(BATTLE_SOURCE_DIR) / "data";

    BootChainTest() {
        // The base class has already started a runtime by now. It is restarted with the shipped
        // resources before the fixture creates or registers anything, so that nothing belongs to
        // the replaced one.
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = kData / "resources";
        restart(std::move(chosen));
        RegisterBootTypes(platform::TypeRegistry::instance());
        CpuAiDataLoader::SetResourceRoot((kData / "cpuai" / "resources").string());
        ServiceLocator::Clear();
        // The hub is reset before the recorders are added further down; a reset after them would
        // remove them and leave steps, percents and panels empty.
        MessageHub::Reset();
        MasterDataStore::ResetInstance();
        LoadTimeProfiler::Reset();
        LoadTimeProfiler::Enabled = true;
        kit = std::make_unique<platform::kits::RecordingSocialLoginKit>();
        platform::backend::LocalBackendOptions world;
        world.titleDataDirectory = kData / "backend_world";
        world.liveRevision = 3;
        // The backend shares the kit's tokens, so it can resolve an access token the kit issued to
        // a user. The kit therefore has to exist before the backend.
        world.socialLoginTokens = kit->SharedTokens();
        backend = std::make_unique<platform::backend::LocalBackend>(world);
        platform::backend::BackendClient::SetCurrent(backend.get());
        platform::kits::SocialLoginKit::SetCurrent(kit.get());
        // A login id stored before the boot gives the custom-id sign-in a fixed device.
        platform::PlayerPrefs::SetString(BackendInstaller::kLoginIdKey, kDevice);
        SaveDataStore::SetInstance(&saveData);
        // The server-error opener records the message and never calls the function it is handed,
        // so nothing answers the dialog on the user's behalf.
        ModelDialogs::SetOpeners(
            [this](const std::string& error, std::function<void()>) { serverErrors.push_back(error); },
            [this] { ++fatalDialogs; });
        BootOptions options;
        // The lambda reads configure when the boot calls it, so a test can still assign it after
        // construction. Local routes are set first, which lets configure override a route or a
        // setting.
        options.configureSettings = [this](AppSettings& settings) {
            WebClientSetup::UseLocalRoutes(*backend, settings);
            if (configure) configure(settings);
        };
        BootOptions::Set(options);
        logs_ = platform::Debug::logMessageReceived().connect(
            [this](const std::string& message, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Warning) warnings.push_back(message);
                if (type == platform::LogType::Error) logErrors.push_back(message);
            });
        MessageHub::AddListener<BootStepStarted>(
            BootEvents::kStepStarted,
            MessageCallback<BootStepStarted>([this](const BootStepStarted& e) { steps.push_back(e.index); }));
        MessageHub::AddListener<BootProgressChanged>(
            BootEvents::kProgressChanged,
            MessageCallback<BootProgressChanged>(
                [this](const BootProgressChanged& e) { percents.push_back(e.percent); }));
        MessageHub::AddListener<BootPanelShown>(
            BootEvents::kPanelShown,
            MessageCallback<BootPanelShown>([this](const BootPanelShown& e) { panels.push_back(e.name); }));
        MessageHub::AddListener<BootFatalErrorShown>(
            BootEvents::kFatalErrorShown,
            MessageCallback<BootFatalErrorShown>([this](const BootFatalErrorShown&) { ++fatalEvents; }));
    }
    ~BootChainTest() override {
        // The log handler, the options and the openers capture this fixture, so they must be gone
        // before its members are destroyed.
        platform::Debug::logMessageReceived().disconnect(logs_);
        BootOptions::Clear();
        ModelDialogs::SetOpeners(nullptr, nullptr);
        SaveDataStore::SetInstance(nullptr);
        platform::net::LocalHttpRouter::Instance().Clear();
        platform::kits::SocialLoginKit::SetCurrent(nullptr);
    }
    void TearDown() override {
        // The base teardown comes first, while services, hub and backend are still in place for
        // whatever it shuts down.
        RuntimeTest::TearDown();
        ServiceLocator::Clear();
        MessageHub::Reset();
        MasterDataStore::ResetInstance();
        LoadTimeProfiler::Enabled = false;
        LoadTimeProfiler::Reset();
        // The current backend is a plain pointer to a member, so it is cleared before that member
        // is destroyed.
        platform::backend::BackendClient::SetCurrent(nullptr);
    }

    // The boot scene's root with the controller and the host of the early services; the chain appended.
    void StartBoot(bool offline, bool alternateEntry = false) {
        // Place also assigns host, so it has to run before host.get() is passed to Setup.
        controller = Place<BootSceneController>();
        controller->Setup(root, nullptr, host.get(), offline, alternateEntry);
    }
    template <class Controller>
    platform::Ref<Controller> Place() {
        // The host and the controller's object are siblings under one scene root. Tests that must
        // prepare the host before Setup call Place directly instead of StartBoot.
        sceneRoot = platform::GameObject::Create("BootScene");
        host = platform::GameObject::Create("Host");
        host->transform().SetParent(&sceneRoot->transform(), false);
        const platform::Ref<platform::GameObject> holder = platform::GameObject::Create("SceneController");
        holder->transform().SetParent(&sceneRoot->transform(), false);
        return holder->AddComponent<Controller>();
    }
    // Frames until the chain is done, a fatal box opened, or the condition holds.
    void Run(const std::function<bool()>& until = nullptr, int frames = 1500) {
        // The conditions are tested before each frame, so one that already holds costs no frame.
        // Running out of frames (1500 at 1/60 s, 25 seconds of game time) is not reported, so
        // callers check get_IsDone themselves.
        for (int i = 0; i < frames && !root.get_IsDone() && fatalEvents == 0 && !(until && until()); ++i) {
            tick(1, 1.0f / 60.0f);
            root.Update(1.0 / 60.0);
        }
    }
    // Looks at the latest step started, so Reached(12) also holds at step 13, and it is false
    // before the first step.
    bool Reached(int step) const { return !steps.empty() && steps.back() >= step; }
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        // Script calls are listed by their function name; an entry without one, such as a sign-in,
        // is listed by its operation.
        for (const auto& entry : backend->CallLog())
            calls.push_back(entry.Function.empty() ? entry.Operation : entry.Function);
        return calls;
    }

    // Declared before the backend and so destroyed after it, as the backend works with the kit's
    // tokens.
    std::unique_ptr<platform::kits::RecordingSocialLoginKit> kit;
    std::unique_ptr<platform::backend::LocalBackend> backend;
    MemorySaveDataStore saveData;
    std::function<void(AppSettings&)> configure;
    FlowStep root;
    platform::Ref<platform::GameObject> sceneRoot;
    platform::Ref<platform::GameObject> host;
    platform::Ref<BootSceneController> controller;
    std::vector<int> steps;
    std::vector<int> percents;
    std::vector<std::string> panels;
    std::vector<std::string> serverErrors;
    std::vector<std::string> warnings;
    std::vector<std::string> logErrors;
    int fatalDialogs = 0;
    // Counts the hub event, while fatalDialogs counts calls of the dialog opener. Run stops on
    // this one.
    int fatalEvents = 0;

private:
    platform::Debug::LogSignal::Connection logs_ = 0;
};
