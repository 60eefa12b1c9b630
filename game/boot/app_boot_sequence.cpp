/*
 * Appends the boot to a flow as 27 polled steps, from settings, backend and data through bundles,
 * services and panels to the closing step. A work step starts something and returns true at once;
 * where the work is asynchronous, a later step polls a flag that a callback sets. The callbacks
 * that set flags hold the sequence weakly, while the flow's steps own it. Offline runs keep the
 * same steps but let the waits for skipped work pass. The order matters, because later steps look
 * up in the service locator what earlier ones registered.
 */
#include "game/boot/app_boot_sequence.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <string>

#include "game/backend/services/card_service.h"
#include "game/backend/analytics/analytics_bootstrap.h"
#include "game/backend/analytics/attribution_starter.h"
#include "game/backend/analytics/test_group_reporter.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/playfab/i_player_info_service.h"
#include "game/backend/playfab/i_segment_info_source.h"
#include "game/backend/playfab/segment_info_record.h"
#include "game/backend/services/achievement_service.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/fighter_level_service.h"
#include "game/backend/services/flow_step_ticker.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/member_list_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/backend/services/server_key_value_store.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/backend/transport/web_request_client.h"
#include "game/battle/fighter_auto_provider.h"
#include "game/battle/fighter_auto_service.h"
#include "game/battle/game_manager.h"
#include "game/boot/backend_startup.h"
#include "game/boot/boot_events.h"
#include "game/boot/boot_options.h"
#include "game/boot/boot_progress.h"
#include "game/boot/boot_scene_controller.h"
#include "game/data/app_settings.h"
#include "game/data/app_settings_base.h"
#include "game/data/asset_bundle_service.h"
#include "game/data/data_loader.h"
#include "game/data/i_account_service.h"
#include "game/data/master_data_boot.h"
#include "game/data/master_data_loader.h"
#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "game/data/typed_object_registry.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/message_hub.h"
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/screens/shared/viewer_entry_record.h"
#include "game/screens/story/story_battle_setup_screen.h"
#include "game/screens/tutorial/tutorial_tree_host.h"
#include "game/services/battle_data_service.h"
#include "game/services/diagnostics_service.h"
#include "game/services/fighter_preview_service.h"
#include "game/services/game_center_service.h"
#include "game/services/inbox_service.h"
#include "game/services/item_use_facade.h"
#include "game/services/node_tree_service.h"
#include "game/services/scene_transition_service.h"
#include "game/services/shared_prefabs.h"
#include "game/services/sound_manager.h"
#include "game/ui/gestures/screen_raycast_controller.h"
#include "game/ui/home/home_footer_menu.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_names.h"
#include "game/ui/view_controller_registry.h"
#include "game/ui/view_stack_manager.h"
#include "platform/bt/blackboard.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

using platform::GameObject;
using platform::Ref;

namespace {

// What the view shows for the pair, so the log and the bar agree.
int PercentOf(int remaining, int total) {
    // With 3 of 4 remaining this gives 1 - 0.75 = 0.25, so 25. The clamp covers a remaining count
    // above the total (0) or below zero (100); the caller has ruled out a total of 0.
    const float fill = 1.0f - static_cast<float>(remaining) / static_cast<float>(total);
    const float clamped = fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill);
    return static_cast<int>(clamped * 100.0f);
}

}  // namespace

AppBootSequence::AppBootSequence(bool offlineRun, bool alternate, BootSceneController& owner)
    : offline(offlineRun), alternateEntry(alternate), controller(owner) {}

std::vector<std::string> AppBootSequence::PreloadList() const {
    return {kPreloadPanels.begin(), kPreloadPanels.end()};
}

void AppBootSequence::Report(int remaining, int total, bool announce) {
    // A total below 1 shows and announces nothing, which also keeps PercentOf from dividing by
    // zero.
    if (total < 1) return;
    // The view is optional; the broadcast below goes out without it.
    if (progress) progress->SetProgress(remaining, total);
    if (!announce) return;
    MessageHub::Broadcast<BootProgressChanged>(BootEvents::kProgressChanged,
                                               BootProgressChanged{PercentOf(remaining, total)});
}

void AppBootSequence::Message(int index) {
    // The index goes straight into kStatusTexts with no range check, so callers must pass a valid
    // one.
    if (progress) progress->SetMessage(std::string(kStatusTexts[index]));
}

void AppBootSequence::Append(FlowStep& root) {
    using Step = bool (AppBootSequence::*)();
    struct Entry {
        Step action;  // null: a wait
        int report;   // -1: none
        bool eachPoll;
    };
    // Each step holds this pointer, so the sequence lives as long as the flow keeps its steps.
    // shared_from_this needs the object to be owned by a shared_ptr already.
    const std::shared_ptr<AppBootSequence> self = shared_from_this();
    // Waits read the flags; the boolean is the step's condition.
    const std::array<std::function<bool()>, 27> conditions = {
        [self] { return self->LoadSettings(); },
        [self] { return self->StartBackend(); },
        [self] { return self->backendReady; },
        [self] { return self->RequestServerToken(); },
        [self] { return self->serverTokenReady; },
        [self] { return self->SeedRandom(); },
        [self] { return self->StartDataLoad(); },
        [self] { return self->dataLoaded; },
        [self] { return self->StartBundleDownload(); },
        [self] { return self->bundlesReady; },
        [self] {
            self->RegisterServices();
            return true;
        },
        [self] { return self->PlayerOptions(); },
        [self] { return self->BootGameManager(); },
        [self] { return self->PreloadPanels(); },
        [self] { return self->bundlesReady && (self->offline || self->panelsPreloaded); },
        [self] { return self->InitializePanels(); },
        [self] { return self->AnnouncePanels(); },
        [self] { return self->controller.PendingLoads().empty(); },
        [self] {
            // Looked up afresh on each poll; a missing API service or missing user data counts as
            // not loaded yet, so the step waits instead of failing.
            const ApiService* const api = ServiceLocator::Find<ApiService>();
            return api && api->get_UserData() && api->get_UserData()->IsLoaded.get_Value();
        },
        [self] { return self->PreloadPortraits(); },
        [self] { return self->portraitsReady; },
        [self] { return self->PreloadResources(); },
        [self] { return self->resourcesReady; },
        [self] { return self->ReportLaunch(); },
        [self] { return self->ReportDataVersion(); },
        [self] { return self->FlushPendingEntries(); },
        [self] { return self->Finish(); }};
    // Remaining steps reported after each step's work (phase one of 4, phase two of 15); -1 none.
    static constexpr std::array<int, 27> kReports = {4,  3,  -1, 2, -1, 1, 0, -1, -1, -1, 15, 14, 13, 12,
                                                     11, 10, 9,  8, 7,  6, 5, 4,  3,  2,  1,  0,  -1};
    // The true entries are steps 15, 18, 19, 21 and 23, which are waits; the other waits, 3, 5, 8
    // and 10, report nothing.
    static constexpr std::array<bool, 27> kEachPoll = {
        false, false, false, false, false, false, false, false, false, false, false, false, false, false,
        true,  false, false, true,  true,  false, true,  false, true,  false, false, false, false};
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const int report = kReports[i];
        const bool eachPoll = kEachPoll[i];
        // started and reported belong to each step's own closure, which is mutable so that they
        // last from one poll to the next.
        root.Then(
            kStepNames[i],
            [self, index, report, eachPoll, condition = conditions[i], started = false,
             reported = false]() mutable {
                if (!started) {
                    started = true;
                    MessageHub::Broadcast<BootStepStarted>(BootEvents::kStepStarted,
                                                           BootStepStarted{index, kStepNames[index - 1]});
                }
                // Polled until true. The work steps return true the first time, which is what
                // keeps their work from running again.
                const bool done = condition();
                // Steps 1 to 7 count against the first total and the rest against the second. With
                // a total of 15, step 12 reports 14 remaining, so 1/15 is done, or 6 percent.
                const int total = index <= 7 ? self->phaseOneTotal : self->phaseTwoTotal;
                // A waiting step shows its report on every poll and announces it once.
                if (report >= 0 && (done || eachPoll)) {
                    self->Report(report, total, !reported);
                    reported = true;
                }
                return done;
            },
            true);
    }
}

bool AppBootSequence::LoadSettings() {
    // This block stays open for the whole boot and is closed in Finish.
    LoadTimeProfiler::Begin(kBootBlock, true);
    GameObject* const host = controller.host().get();
    const Ref<AppSettings> settings = GameObjectUtil::GetOrAddComponent<AppSettings>(host);
    settings->LoadFromResource();
    // Applied after LoadFromResource and before registration, so the options can override the
    // resource and other services find the final settings.
    if (const auto& options = BootOptions::Current(); options && options->configureSettings)
        options->configureSettings(*settings);
    // The device id below is fetched through the locator, so the settings have to be registered
    // first.
    ServiceLocator::Register(settings);
    // The device-information service is the settings' base.
    settings->SetValue(kDeviceIdKey, ServiceLocator::Get<AppSettingsBase>().get_DeviceId());
    AddService<DiagnosticsService>(host);
    return true;
}

bool AppBootSequence::StartBackend() {
    // Closed in StartDataLoad, so it also spans the token request and the seeding.
    LoadTimeProfiler::Begin(kBackendBlock);
    auto startup = std::make_shared<BackendStartup>(*this, *controller.host());
    // The member keeps the startup alive after this method returns; step 3 waits for backendReady.
    backendStartup_ = startup;
    startup->Run();
    return true;
}

bool AppBootSequence::RequestServerToken() {
    const Ref<WebRequestClient> client = AddService<WebRequestClient>(controller.host().get());
    const AppSettings& settings = ServiceLocator::Get<AppSettings>();
    client->Configure(settings.customBackendUrlPrefix, ServiceLocator::Find<IPlayerUpdateHandler>());
    const std::weak_ptr<AppBootSequence> self = weak_from_this();
    const IAccountService* const account = ServiceLocator::Find<IAccountService>();
    // Without an account service the request still goes out, with an empty ticket.
    const std::string ticket = account ? account->LoginTicket() : std::string();
    // A plain pointer, so that the callback given to the client does not hold a Ref back to it.
    WebRequestClient* const raw = client.get();
    client->Authenticate(
        ticket,
        [self, raw] {
            const auto sequence = self.lock();
            if (!sequence) return;
            // An error status answers too: the custom backend is optional, the boot goes on without it.
            if (raw->SessionKey) {
                DebugLog::Log(kTokenLine);
            } else {
                DebugLog::LogWarning(kNoSessionKey);
            }
            // Set with or without a session key, so step 5 ends either way.
            sequence->serverTokenReady = true;
        },
        [](WebRequestClient::RetryAction retry) {
            // The flag stays unset here: step 5 keeps waiting while the dialog offers the retry.
            SystemDialog::ShowServerError(kTokenFailed, std::move(retry));
        });
    return true;
}

bool AppBootSequence::SeedRandom() {
    RegisterSeededRandom();
    return true;
}

void AppBootSequence::RegisterSeededRandom() {
    // The wall clock is counted in units of 100 ns and cut to its low 32 bits, so the seed repeats
    // about every 429 seconds (2^32 / 10^7). Both generators below start from the same seed.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
            platform::Time::wallClock().time_since_epoch())
            .count();
    const auto seed = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xffffffffu);
    ServiceLocator::Register(std::make_shared<RandomSource>(seed));
    platform::Random::InitState(seed);
}

bool AppBootSequence::StartDataLoad() {
    LoadTimeProfiler::End(kBackendBlock);
    LoadTimeProfiler::Begin(kDataBlock, true);
    DebugLog::Log(kDataLoadLine);
    const AppSettings& settings = ServiceLocator::Get<AppSettings>();
    const IPlayerInfoService* const environment = ServiceLocator::Find<IPlayerInfoService>();
    // One listener is enough however often this runs. It is added before the load starts, so an
    // event sent early is not missed.
    if (!dataListening_) {
        dataListening_ = true;
        const std::weak_ptr<AppBootSequence> self = weak_from_this();
        MessageHub::AddListener<>(DataLoader::kDataLoadedEvent, MessageCallback<>([self] {
                                      if (const auto sequence = self.lock()) sequence->dataLoaded = true;
                                  }));
    }
    MasterDataBoot::Start(*controller.host(), settings,
                          environment ? environment->MetadataFile() : std::string(),
                          environment ? environment->MetadataBase() : std::string());
    return true;
}

bool AppBootSequence::StartBundleDownload() {
    LoadTimeProfiler::End(kDataBlock);
    // Offline nothing is downloaded; setting the flag lets the waits of steps 10 and 15 pass.
    if (offline) {
        bundlesReady = true;
        return true;
    }
    const AppSettings& settings = ServiceLocator::Get<AppSettings>();
    const IPlayerInfoService* const environment = ServiceLocator::Find<IPlayerInfoService>();
    // The info service's address is used only when there is one and no version override is set;
    // otherwise the settings supply it.
    const std::string url = settings.assetBundleVersionOverride.empty() && environment
                                ? environment->AssetBaseUrl()
                                : settings.GetAssetBundleUrl();
    Message(1);
    // One of one remaining puts the bar at 0 until the download reports its own counts.
    Report(1, 1);
    const std::weak_ptr<AppBootSequence> self = weak_from_this();
    AssetBundleService::Initialize(
        *controller.sceneRoot(), url,
        [self] {
            if (const auto sequence = self.lock()) sequence->bundlesReady = true;
        },
        [self](const std::string& error) {
            // The boot goes on without the bundles; the screens load what they can.
            DebugLog::LogError(kBundlesFailed + error);
            // A failure sets the same flag as success; without this, step 10 would keep waiting.
            if (const auto sequence = self.lock()) sequence->bundlesReady = true;
        },
        [self](const std::string&, int remaining, int total) {
            // remaining and total are the download's own here, unrelated to the two phase totals.
            if (const auto sequence = self.lock()) sequence->Report(remaining, total);
        },
        nullptr);
    return true;
}

// The game's services are registered offline too, so that later lookups find them; the mode
// decides on the analytics and on the Init calls at the end.
void AppBootSequence::RegisterServices() {
    LoadTimeProfiler::Begin(kRegistrationBlock, true);
    Message(2);
    // Equal counts put the bar back to 0 for the second phase while the services are made.
    Report(phaseTwoTotal, phaseTwoTotal);
    GameObject* const root = controller.sceneRoot().get();
    AddService<SceneTransitionService>(root);
    ServiceLocator::Register(std::make_shared<ResourceCache>());
    AddService<TypedObjectRegistry>(root);

    ViewStackManager::InstantiateRoot(kUiRootFolder, kUiRootName);
    SoundManager::get_Instance()->Setup();
    SharedPrefabs::EnsureCreated();

    const Ref<StoryService> story = GameObjectUtil::GetOrAddComponent<StoryService>(root);
    ServiceLocator::Register(story);
    StoryBattleSetupScreen::Install(*story);
    ServiceLocator::Register(GameObjectUtil::GetOrAddComponent<LiveEventService>(root));
    ServiceLocator::Register(std::make_shared<ChallengeService>());
    ServiceLocator::Register(std::make_shared<MemberListService>());
    ServiceLocator::Register(std::make_shared<CardService>());
    const auto facade = ServiceLocator::Register(std::make_shared<ServerApiFacade>());
    const Ref<HomeFooterMenu> footer = AddService<HomeFooterMenu>(root);
    ServiceLocator::Register(std::make_shared<TeamService>());
    AddService<BattleDataService>(root);
    ServiceLocator::Register(std::make_shared<AchievementService>());
    AddService<GameCenterService>(root);
    AddService<MainDataService>(root);
    // The API service's load chain runs on its ticker.
    ServiceLocator::Register(GameObjectUtil::GetOrAddComponent<FlowStepTicker>(root));
    const auto api = ServiceLocator::Register(std::make_shared<ApiService>());
    // The offline flag goes in here, so this Init runs in both modes, unlike those in the online
    // block at the end.
    api->Init(offline);

    const Ref<FighterPreviewService> preview = AddService<FighterPreviewService>(root);
    preview->set_RecordFactory(&ViewerEntryRecord::Create);
    // The store keeps the blackboard of its own object: the player's progress flags (the tutorials'),
    // false until the server copy restores them.
    const Ref<platform::bt::Blackboard> flags = GameObjectUtil::GetOrAddComponent<platform::bt::Blackboard>(root);
    // Flags that already have a value on the blackboard keep it.
    for (const char* name : ServerKeyValueStore::kProgressFlags)
        if (!flags->Find(name)) flags->SetValue(name, false);
    AddService<ServerKeyValueStore>(root);
    TutorialTreeHost::AddGameTutorials(*root);
    // Initialized only after the flags have their defaults and the tutorials are attached to the
    // same object.
    if (ServerKeyValueStore* const store = ServerKeyValueStore::Instance()) store->Initialize();

    const Ref<NodeTreeService> tree = AddService<NodeTreeService>(root);
    const Ref<FighterLevelService> levels = AddService<FighterLevelService>(root);
    auto items = std::make_shared<ItemUseFacade>();
    // May be null: the item facade gets it as it is, and the inbox below is then not initialized.
    CloudScriptCaller* const caller = ServiceLocator::Find<CloudScriptCaller>();
    items->set_Transport(caller);
    ServiceLocator::Add(items);
    AddService<FighterAutoService>(root);
    // Beside the service: hands each fighter preparing its battle data its controller, from the
    // service's stored records (the user data makes the fighters at step 19).
    ServiceLocator::Add(std::make_shared<FighterAutoProvider>());
    const Ref<InboxService> inbox = AddService<InboxService>(root);
    AddService<GameManager>(root);

    // The alternate entry brings the analytics up even in an offline run.
    if (!offline || alternateEntry) {
        const AppSettings& settings = ServiceLocator::Get<AppSettings>();
        const Ref<AnalyticsBootstrap> analytics = GameObjectUtil::GetOrAddComponent<AnalyticsBootstrap>(root);
        AnalyticsBootstrap::Setup(*analytics, settings.analyticsUrl,
                                  settings.appEnvironment != kProductionEnvironment ? 1 : 0);
        ServiceLocator::Register(analytics);
        ServiceLocator::Add(GameObjectUtil::GetOrAddComponent<AttributionStarter>(root));
    }
    if (!offline) {
        preview->Initialize();
        if (caller) inbox->Init(*caller);
        tree->Init();
        if (ICloudScriptTransport* const transport = ServiceLocator::Find<ICloudScriptTransport>())
            levels->Init(*transport);
        facade->Init(*api);
        footer->Init();
    }
    LoadTimeProfiler::End(kRegistrationBlock);
}

bool AppBootSequence::PlayerOptions() {
    LoadTimeProfiler::Begin(kPlayerOptionsBlock);
    // Needs the master data awaited in step 8 and the registry added in step 11.
    TypedObjectRegistry::Get().set_CachedPlayerOptions(MasterDataStore::Instance().CreatePlayerOptions());
    LoadTimeProfiler::End(kPlayerOptionsBlock);
    return true;
}

bool AppBootSequence::BootGameManager() {
    if (offline) return true;
    ServiceLocator::Get<GameManager>().Boot();
    return true;
}

bool AppBootSequence::PreloadPanels() {
    // Opened even offline, because AnnouncePanels closes the block in both modes; it spans the
    // wait and the panel initialization as well.
    LoadTimeProfiler::Begin(kPanelPreloadBlock, true);
    if (offline) return true;
    const std::weak_ptr<AppBootSequence> self = weak_from_this();
    ViewStackManager::Instance()->PreloadPanels(PreloadList(), true, [self](bool loaded) {
        // Online, step 15 passes only once this has stored true; the bundles must be ready as
        // well.
        if (const auto sequence = self.lock()) sequence->panelsPreloaded = loaded;
    });
    return true;
}

bool AppBootSequence::InitializePanels() {
    LoadTimeProfiler::Begin(kPanelInitBlock);
    ViewStackManager::Instance()->InitializePanels();
    LoadTimeProfiler::End(kPanelInitBlock);
    return true;
}

bool AppBootSequence::AnnouncePanels() {
    LoadTimeProfiler::End(kPanelPreloadBlock);
    MessageHub::Broadcast<>(kPanelsReadyEvent);
    // Listening starts before the boot-ready event, so that loads its listeners begin can count as
    // pending in step 18.
    controller.ListenToLoads();
    MessageHub::Broadcast<>(kBootReadyEvent);
    return true;
}

bool AppBootSequence::PreloadPortraits() {
    // Sets the flag that step 21 polls, and opens no profiler block that would stay unclosed.
    if (offline) {
        portraitsReady = true;
        return true;
    }
    LoadTimeProfiler::Begin(kPortraitBlock);
    const std::weak_ptr<AppBootSequence> self = weak_from_this();
    ApiService::PreloadPortraits([self] {
        // The block is closed even when the sequence is gone; only the flag needs it.
        LoadTimeProfiler::End(kPortraitBlock);
        if (const auto sequence = self.lock()) sequence->portraitsReady = true;
    });
    return true;
}

bool AppBootSequence::PreloadResources() {
    // As with the portraits, the flag must be set here, or step 23 would never end.
    if (offline) {
        resourcesReady = true;
        return true;
    }
    LoadTimeProfiler::Begin(kResourceBlock);
    const std::weak_ptr<AppBootSequence> self = weak_from_this();
    ApiService::PreloadResources([self] {
        LoadTimeProfiler::End(kResourceBlock);
        if (const auto sequence = self.lock()) sequence->resourcesReady = true;
    });
    return true;
}

bool AppBootSequence::ReportLaunch() {
    if (offline) return true;
    // Comes after step 19, so the user data has been loaded by now.
    AnalyticsReports::ReportWalletSnapshot(ServiceLocator::Get<AppSettings>().buildNumber);
    return true;
}

bool AppBootSequence::ReportDataVersion() {
    if (offline) return true;
    if (const IPlayerInfoService* const environment = ServiceLocator::Find<IPlayerInfoService>())
        TestGroupReporter::ReportIfChanged(*environment);
    return true;
}

bool AppBootSequence::FlushPendingEntries() {
    if (offline) return true;
    const ISegmentInfoSource* const info = ServiceLocator::Find<ISegmentInfoSource>();
    const SegmentInfoRecord* const record = info ? info->SegmentInfo() : nullptr;
    // Nothing is sent without a source, without a record, or when both its lists are empty; one
    // filled list is enough to send.
    if (!record || (record->segments.empty() && record->traits.empty())) return true;
    // The boot does not wait for the answer: the entries are reported when the call succeeds, and
    // a failure is only logged. info is captured as a plain pointer, so the source must outlive
    // the request.
    ServiceLocator::Get<ICloudScriptTransport>().Send(
        ApiMessage(kPendingEntriesFunction, nullptr),
        [info](const nlohmann::ordered_json&) { AnalyticsReports::ReportPlayerInfoEntries(*info); },
        [](const ApiError& error) { DebugLog::LogWarning(kPendingEntriesFailed + error.get_Message()); },
        nullptr);
    return true;
}

bool AppBootSequence::Finish() {
    // Step 18 has finished with the pending loads, so the listening begun in AnnouncePanels ends
    // here.
    controller.StopListeningToLoads();
    // From here taps reach the screens.
    ScreenRaycastController::Activate();
    const auto show = [](const char* name) {
        ViewStackManager::Instance()->ShowKeepingOthers(name, nullptr);
        MessageHub::Broadcast<BootPanelShown>(BootEvents::kPanelShown, BootPanelShown{name});
    };
    // Online the home panel comes first and the alternate panel may join it. Offline exactly one
    // panel is shown: the alternate one if asked for, else the offline one.
    if (!offline) show(kPreloadPanels[kHomePanelIndex]);
    if (TypedObjectRegistry* const registry = ServiceLocator::Find<TypedObjectRegistry>()) {
        if (ILoadingOverlay* const overlay = registry->GetLoadingOverlay())
            overlay->SetState(ILoadingOverlay::kIdle);
    }
    if (alternateEntry) {
        show(kAlternatePanel);
    } else if (offline) {
        show(kOfflinePanel);
    }
    if (const Ref<GameObject> startup = GameObject::Find(kStartupObjectName))
        platform::Object::Destroy(startup.get());
    // Closed before the reports below, so that the boot's own time is complete in them.
    LoadTimeProfiler::End(kBootBlock);
    if (!offline) AnalyticsReports::ReportLoadTimes(controller.DeferredWaits());
    LoadTimeProfiler::LogReport();
    // Sent last, with the panels up. The payload is true only for an online run without the
    // alternate entry.
    MessageHub::Broadcast<BootFinished>(BootEvents::kFinished, BootFinished{!offline && !alternateEntry});
    return true;
}

void AppBootSequence::OnAccountFailed() {
    // Broadcast before the dialog, so that the failure is announced before the quit is set going.
    MessageHub::Broadcast<BootFatalErrorShown>(BootEvents::kFatalErrorShown,
                                               BootFatalErrorShown{SystemDialog::kFatalMessage});
    SystemDialog::ShowFatalErrorAndQuit();
}
