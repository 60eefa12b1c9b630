/*
 * Builds a shorter boot that ends on a debug panel, borrowing step names, service helpers and
 * constants from AppBootSequence. Steps that start slow work return at once, and a later step
 * polls the shared StepState until the callbacks have set its flags: step 7 starts the data load
 * and step 8 waits for it, steps 11 and 14 start bundles and panels and step 15 waits for both.
 * The chain relies on this order, since later steps use the services that earlier ones register.
 */
#include "game/boot/debug_scene_controller.h"

#include <string>

#include "game/battle/game_manager.h"
#include "game/boot/app_boot_sequence.h"
#include "game/boot/boot_events.h"
#include "game/data/app_settings.h"
#include "game/data/asset_bundle_service.h"
#include "game/data/data_loader.h"
#include "game/data/master_data_loader.h"
#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "game/data/typed_object_registry.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/services/battle_data_service.h"
#include "game/services/scene_transition_service.h"
#include "game/services/shared_prefabs.h"
#include "game/services/sound_manager.h"
#include "game/ui/view_stack_manager.h"

using platform::GameObject;
using platform::Ref;
using Seq = AppBootSequence;

namespace {

// Step numbers count from 1 and the table from 0, so step 6 reads entry 5. A number outside the
// table must not be passed.
constexpr const char* StepName(int bootStep) {
    return Seq::kStepNames[static_cast<std::size_t>(bootStep - 1)];
}

// The step under the boot step's name and index, told to the hub when first polled.
template <class F>
StepCondition Announced(int bootStep, F condition) {
    // The started flag lives in the lambda, which is why it is mutable. A waiting step such as 8
    // may be polled many times but is announced on the first poll only, before its condition runs.
    return [bootStep, condition = std::move(condition), started = false]() mutable {
        if (!started) {
            started = true;
            MessageHub::Broadcast<BootStepStarted>(BootEvents::kStepStarted,
                                                   BootStepStarted{bootStep, StepName(bootStep)});
        }
        return static_cast<bool>(condition());
    };
}

}  // namespace

void DebugSceneController::AppendSteps(FlowStep& root) {
    state_ = std::make_shared<StepState>();
    // The order matters: the last step shows the panel at index 2, which is the debug panel, so
    // entries put before it would change what is shown.
    preloadList_ = {Seq::kPreloadPanels[4], Seq::kPreloadPanels[5], kDebugPanel, Seq::kPreloadPanels.back()};
    // The waiting steps hold this state strongly, while the load callbacks hold it weakly, so a
    // late callback neither keeps it alive nor writes to it once it is gone.
    const std::shared_ptr<StepState> state = state_;
    // The steps capture these as raw pointers, so both objects must live until the steps that use
    // them have run.
    GameObject* const host = this->host().get();
    GameObject* const sceneRoot = this->sceneRoot().get();
    const std::vector<std::string> panels = preloadList_;

    root.Then(StepName(1),
              Announced(1,
                        [host] {
                            const Ref<AppSettings> settings =
                                GameObjectUtil::GetOrAddComponent<AppSettings>(host);
                            // Read before registering, so whoever finds the settings through the
                            // locator sees them filled.
                            settings->LoadFromResource();
                            ServiceLocator::Register(settings);
                            return true;
                        }),
              true)
        .Then(StepName(6),
              Announced(6,
                        [] {
                            AppBootSequence::RegisterSeededRandom();
                            return true;
                        }),
              true)
        .Then(StepName(7),
              Announced(7,
                        [host, state] {
                            DebugLog::Log(Seq::kDataLoadLine);
                            const Ref<MasterDataLoader> loader = Seq::AddService<MasterDataLoader>(host);
                            const std::weak_ptr<StepState> weak = state;
                            // The listener is added before Load is called. If the load finished
                            // within that call, a listener added afterwards would miss the event
                            // and step 8 would wait for good.
                            MessageHub::AddListener<>(DataLoader::kDataLoadedEvent, MessageCallback<>([weak] {
                                                          if (const auto s = weak.lock())
                                                              s->dataLoaded = true;
                                                      }));
                            MasterDataLoader::Instance().Load(DataLoader::kBuiltInMode);
                            return true;
                        }),
              true)
        .Then(StepName(8), Announced(8, [state] { return state->dataLoaded; }), true)
        .Then(StepName(11),
              Announced(11,
                        [sceneRoot, state] {
                            Seq::AddService<SceneTransitionService>(sceneRoot);
                            Seq::AddService<TypedObjectRegistry>(sceneRoot);
                            ViewStackManager::InstantiateRoot(Seq::kUiRootFolder, Seq::kUiRootName);
                            SoundManager::get_Instance()->Setup();
                            SharedPrefabs::EnsureCreated();
                            Seq::AddService<GameManager>(sceneRoot);
                            ServiceLocator::Register(std::make_shared<ResourceCache>());
                            Seq::AddService<BattleDataService>(sceneRoot);
                            const std::weak_ptr<StepState> weak = state;
                            // Needs the settings registered in step 1 for the address. The step
                            // does not wait for the bundles; step 15 does.
                            AssetBundleService::Initialize(
                                *sceneRoot, ServiceLocator::Get<AppSettings>().GetAssetBundleUrl(),
                                [weak] {
                                    if (const auto s = weak.lock()) s->bundlesSettled = true;
                                },
                                [weak](const std::string& error) {
                                    // A failure also counts as settled, so step 15 can pass and
                                    // the debug chain goes on without the bundles.
                                    DebugLog::LogError(kBundlesFailed + error);
                                    if (const auto s = weak.lock()) s->bundlesSettled = true;
                                },
                                nullptr, nullptr);
                            return true;
                        }),
              true)
        .Then(StepName(12),
              Announced(12,
                        [] {
                            LoadTimeProfiler::Begin(Seq::kPlayerOptionsBlock, false);
                            // Placed after the wait of step 8, because the player options are
                            // created from the master data store.
                            TypedObjectRegistry::Get().set_CachedPlayerOptions(
                                MasterDataStore::Instance().CreatePlayerOptions());
                            LoadTimeProfiler::End(Seq::kPlayerOptionsBlock);
                            return true;
                        }),
              true)
        .Then(StepName(14),
              Announced(14,
                        [state, panels] {
                            // This block stays open across steps and is closed in step 17, so its
                            // time covers the wait for panels and bundles and the panel
                            // initialisation as well.
                            LoadTimeProfiler::Begin(Seq::kPanelPreloadBlock, false);
                            const std::weak_ptr<StepState> weak = state;
                            // The panels load in the background; the flag takes the value the
                            // callback reports, and step 15 passes only when it is true.
                            ViewStackManager::Instance()->PreloadPanels(panels, true, [weak](bool loaded) {
                                if (const auto s = weak.lock()) s->panelsLoaded = loaded;
                            });
                            return true;
                        }),
              true)
        .Then(StepName(15), Announced(15, [state] { return state->panelsLoaded && state->bundlesSettled; }),
              true)
        .Then(StepName(16),
              Announced(16,
                        [] {
                            // Runs inside the still open preload block, so this time is reported
                            // on its own and is also part of that block.
                            LoadTimeProfiler::Begin(Seq::kPanelInitBlock, false);
                            ViewStackManager::Instance()->InitializePanels();
                            LoadTimeProfiler::End(Seq::kPanelInitBlock);
                            return true;
                        }),
              true)
        .Then(StepName(17),
              Announced(17,
                        [] {
                            // Sent only after InitializePanels has returned, so listeners can
                            // count on that call having been made.
                            MessageHub::Broadcast<>(Seq::kPanelsReadyEvent);
                            LoadTimeProfiler::End(Seq::kPanelPreloadBlock);
                            return true;
                        }),
              true)
        .Then(
            StepName(27),
            Announced(27,
                      [panels] {
                          // The overlay may be missing, and the chain finishes without it.
                          if (ILoadingOverlay* const overlay = TypedObjectRegistry::Get().GetLoadingOverlay())
                              overlay->SetState(ILoadingOverlay::kIdle);
                          // Logged here because the preload block was closed in step 17; an
                          // earlier report would not have its end.
                          LoadTimeProfiler::LogReport();
                          // The start-up object is looked up by name and may already be gone, in
                          // which case there is nothing to destroy.
                          if (const Ref<GameObject> startup = GameObject::Find(Seq::kStartupObjectName))
                              platform::Object::Destroy(startup.get());
                          ViewStackManager::Instance()->Show(panels[2], true, nullptr);
                          MessageHub::Broadcast<BootPanelShown>(BootEvents::kPanelShown,
                                                                BootPanelShown{panels[2]});
                          // False because this chain ends on the debug panel and not on the home
                          // screen. It is sent after the panel message, so a session log gets the
                          // two in that order.
                          MessageHub::Broadcast<BootFinished>(BootEvents::kFinished, BootFinished{false});
                          return true;
                      }),
            true);
}
