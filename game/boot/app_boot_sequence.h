#pragma once

// One boot run: the 27 polled steps the boot scene's controller appends after the start-up steps, their
// completion flags and the progress they report. Phase one (steps 1-7) counts down from 4, phase two
// (steps 11-26) from 15; the bundle download in between passes the loader's own numbers. Offline every
// step that talks to the server returns at once (or only sets its flag) and the boot ends on the offline
// panel; the alternate entry ends on its own panel.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/boot/start_object_setup.h"
#include "game/framework/flow_step.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/ui/versus_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class BootProgress;
class BootSceneController;

class AppBootSequence : public std::enable_shared_from_this<AppBootSequence> {
public:
    static constexpr std::array<const char*, 27> kStepNames = {
        "LoadSettings",       "StartBackend",        "WaitForBackend",
        "RequestServerToken", "WaitForServerToken",  "SeedRandom",
        "StartDataLoad",      "WaitForData",         "StartBundleDownload",
        "WaitForBundles",     "RegisterServices",    "PlayerOptions",
        "BootGameManager",    "PreloadPanels",       "WaitForPanels",
        "InitializePanels",   "AnnouncePanels",      "WaitForPendingLoads",
        "WaitForPlayerData",  "PreloadPortraits",    "WaitForPortraits",
        "PreloadResources",   "WaitForResources",    "ReportLaunch",
        "ReportDataVersion",  "FlushPendingEntries", "Finish"};

    // The panels preloaded, in order; the 13th is home.
    static constexpr std::array<const char*, 18> kPreloadPanels = {"SystemDialog",
                                                                   "MessageDialog",
                                                                   "RewardDialog",
                                                                   "PurchaseConfirmDialog",
                                                                   "FighterAutoView",
                                                                   "RewardSummaryView",
                                                                   "SubPageMenu",
                                                                   "Settings",
                                                                   "Shop",
                                                                   "OnlineMatchPanel",
                                                                   "OnlineWaitingDialog",
                                                                   "OnlineLeaveDialog",
                                                                   "Home",
                                                                   "BattleModeScreen",
                                                                   "ResultsScreen",
                                                                   "OnlinePostBattleDialog",
                                                                   // Shown at once by the fight's start,
                                                                   // before the battle takes over.
                                                                   IVersusView::kViewName,
                                                                   "BattleHudPanel"};
    static constexpr std::size_t kHomePanelIndex = 12;

    static constexpr const char* kOfflinePanel = "OfflinePanel";
    static constexpr const char* kAlternatePanel = "AlternatePanel";
    // The start object's configured copy, not the start object itself: that one hosts the early
    // services (the settings, the backend's request manager), which live on after the boot.
    static constexpr const char* kStartupObjectName = StartObjectSetup::kInstanceName;
    static constexpr const char* kUiRootFolder = "UI/";
    static constexpr const char* kUiRootName = "UI";

    static constexpr const char* kStatusTexts[3] = {"Loading settings", "Downloading data",
                                                    "Preparing the game"};

    // Profiler blocks.
    static constexpr const char* kBootBlock = "Boot";
    static constexpr const char* kBackendBlock = "Boot.Backend";
    static constexpr const char* kDataBlock = "Boot.Data";
    static constexpr const char* kRegistrationBlock = "Boot.Registration";
    static constexpr const char* kPlayerOptionsBlock = "Boot.PlayerOptions";
    static constexpr const char* kPanelPreloadBlock = "Boot.PanelPreload";
    static constexpr const char* kPanelInitBlock = "Boot.PanelInitialisation";
    static constexpr const char* kPortraitBlock = "Boot.Portraits";
    static constexpr const char* kResourceBlock = "Boot.Resources";

    // Hub events (no payload).
    static constexpr const char* kPanelsReadyEvent = "Boot.PanelsReady";
    static constexpr const char* kBootReadyEvent = "Boot.Ready";

    // Settings keys and fixed texts.
    static constexpr const char* kDeviceIdKey = "deviceId";
    static constexpr const char* kInfoParameterKey = "infoParameter";
    static constexpr const char* kCloudScriptRevisionKey = "cloudScriptRevision";
    static constexpr const char* kPlayerIdKey = "playerId";
    static constexpr const char* kBuiltInEnvironment = "local";
    static constexpr const char* kProductionEnvironment = "production";
    static constexpr const char* kPendingEntriesFunction = "flushPlayerInfoEntries";
    static constexpr const char* kDataLoadLine = "Boot: loading the master data";
    static constexpr const char* kTokenLine = "Boot: server token received";
    static constexpr const char* kNoSessionKey =
        "Boot: the server token was refused; no session key was kept, the custom backend is not used";
    static constexpr const char* kTokenFailed = "Boot: the server token could not be requested";
    static constexpr const char* kBundlesFailed = "Boot: the asset bundles did not download: ";
    static constexpr const char* kPendingEntriesFailed = "Boot: the pending entries were not flushed: ";
    static constexpr const char* kStepFailed = "Boot: step {0} failed: {1}";

    static constexpr int kPhaseOneTotal = 4;
    static constexpr int kPhaseTwoTotal = 15;

    AppBootSequence(bool offline, bool alternateEntry, BootSceneController& controller);

    BootProgress* progress = nullptr;
    int phaseOneTotal = kPhaseOneTotal;
    bool offline = false;
    bool backendReady = false;
    bool serverTokenReady = false;
    bool dataLoaded = false;
    bool bundlesReady = false;
    int phaseTwoTotal = kPhaseTwoTotal;
    bool alternateEntry = false;
    bool panelsPreloaded = false;
    bool portraitsReady = false;
    bool resourcesReady = false;
    BootSceneController& controller;

    // Appends the 27 steps in table order.
    void Append(FlowStep& root);
    // Step 11.
    void RegisterServices();
    void OnAccountFailed();

    // A report of `remaining` of `total` to the progress display, when there is one.
    // `announce` false: the display only, no hub event (a waiting step's repeated report).
    void Report(int remaining, int total, bool announce = true);
    void Message(int index);

    bool LoadSettings();
    bool StartBackend();
    bool RequestServerToken();
    bool SeedRandom();
    bool StartDataLoad();
    bool StartBundleDownload();
    bool PlayerOptions();
    bool BootGameManager();
    bool PreloadPanels();
    bool InitializePanels();
    bool AnnouncePanels();
    bool PreloadPortraits();
    bool PreloadResources();
    bool ReportLaunch();
    bool ReportDataVersion();
    bool FlushPendingEntries();
    bool Finish();

    std::vector<std::string> PreloadList() const;

    // Shared with the debug chain: a service got or added on the object and registered; the random
    // source registered and seeded (with the engine's generator) from the clock's 100 ns ticks.
    template <class T>
    static platform::Ref<T> AddService(platform::GameObject* object) {
        const platform::Ref<T> service = GameObjectUtil::GetOrAddComponent<T>(object);
        ServiceLocator::Register(service);
        return service;
    }
    static void RegisterSeededRandom();

private:
    void OnDataLoaded();
    std::shared_ptr<void> backendStartup_;
    bool dataListening_ = false;
};
