#include "game/boot/debug_scene_controller.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "game/battle/game_manager.h"
#include "game/boot/app_boot_sequence.h"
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
#include "game/framework/random_source.h"
#include "game/framework/service_locator.h"
#include "game/services/battle_data_service.h"
#include "game/services/scene_transition_service.h"
#include "game/services/shared_prefabs.h"
#include "game/services/sound_manager.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

using platform::GameObject;
using platform::Ref;
using Seq = AppBootSequence;

namespace {

constexpr const char* StepName(int bootStep) { return Seq::kStepNames[static_cast<std::size_t>(bootStep - 1)]; }

template <class T>
Ref<T> AddService(GameObject* object) {
    const Ref<T> service = GameObjectUtil::GetOrAddComponent<T>(object);
    ServiceLocator::Register(service);
    return service;
}

}  // namespace

void DebugSceneController::AppendSteps(FlowStep& root) {
    state_ = std::make_shared<StepState>();
    preloadList_ = {Seq::kPreloadPanels[4], Seq::kPreloadPanels[5], kDebugPanel, Seq::kPreloadPanels[18]};
    const std::shared_ptr<StepState> state = state_;
    GameObject* const host = this->host().get();
    GameObject* const sceneRoot = this->sceneRoot().get();
    const std::vector<std::string> panels = preloadList_;

    root.Then(StepName(1),
              [host] {
                  const Ref<AppSettings> settings = GameObjectUtil::GetOrAddComponent<AppSettings>(host);
                  settings->LoadFromResource();
                  ServiceLocator::Register(settings);
                  return true;
              },
              true)
        .Then(StepName(6),
              [] {
                  const auto ticks =
                      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
                          platform::Time::wallClock().time_since_epoch())
                          .count();
                  const auto seed = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xffffffffu);
                  ServiceLocator::Register(std::make_shared<RandomSource>(seed));
                  platform::Random::InitState(seed);
                  return true;
              },
              true)
        .Then(StepName(7),
              [host, state] {
                  DebugLog::Log(Seq::kDataLoadLine);
                  const Ref<MasterDataLoader> loader = AddService<MasterDataLoader>(host);
                  const std::weak_ptr<StepState> weak = state;
                  MessageHub::AddListener<>(DataLoader::kDataLoadedEvent, MessageCallback<>([weak] {
                                                if (const auto s = weak.lock()) s->dataLoaded = true;
                                            }));
                  MasterDataLoader::Instance().Load(DataLoader::kBuiltInMode);
                  return true;
              },
              true)
        .Then(StepName(8), [state] { return state->dataLoaded; }, true)
        .Then(StepName(11),
              [sceneRoot, state] {
                  AddService<SceneTransitionService>(sceneRoot);
                  AddService<TypedObjectRegistry>(sceneRoot);
                  ViewStackManager::InstantiateRoot(Seq::kUiRootFolder, Seq::kUiRootName);
                  SoundManager::get_Instance()->Setup();
                  SharedPrefabs::EnsureCreated();
                  AddService<GameManager>(sceneRoot);
                  ServiceLocator::Register(std::make_shared<ResourceCache>());
                  AddService<BattleDataService>(sceneRoot);
                  const std::weak_ptr<StepState> weak = state;
                  AssetBundleService::Initialize(
                      *sceneRoot, ServiceLocator::Get<AppSettings>().GetAssetBundleUrl(),
                      [weak] {
                          if (const auto s = weak.lock()) s->bundlesSettled = true;
                      },
                      [weak](const std::string& error) {
                          DebugLog::LogError(kBundlesFailed + error);
                          if (const auto s = weak.lock()) s->bundlesSettled = true;
                      },
                      nullptr, nullptr);
                  return true;
              },
              true)
        .Then(StepName(12),
              [] {
                  LoadTimeProfiler::Begin(Seq::kPlayerOptionsBlock, false);
                  TypedObjectRegistry::Get().set_CachedPlayerOptions(
                      MasterDataStore::Instance().CreatePlayerOptions());
                  LoadTimeProfiler::End(Seq::kPlayerOptionsBlock);
                  return true;
              },
              true)
        .Then(StepName(14),
              [state, panels] {
                  LoadTimeProfiler::Begin(Seq::kPanelPreloadBlock, false);
                  const std::weak_ptr<StepState> weak = state;
                  ViewStackManager::Instance()->PreloadPanels(panels, true, [weak](bool loaded) {
                      if (const auto s = weak.lock()) s->panelsLoaded = loaded;
                  });
                  return true;
              },
              true)
        .Then(StepName(15), [state] { return state->panelsLoaded && state->bundlesSettled; }, true)
        .Then(StepName(16),
              [] {
                  LoadTimeProfiler::Begin(Seq::kPanelInitBlock, false);
                  ViewStackManager::Instance()->InitializePanels();
                  LoadTimeProfiler::End(Seq::kPanelInitBlock);
                  return true;
              },
              true)
        .Then(StepName(17),
              [] {
                  MessageHub::Broadcast<>(Seq::kPanelsReadyEvent);
                  LoadTimeProfiler::End(Seq::kPanelPreloadBlock);
                  return true;
              },
              true)
        .Then(StepName(27),
              [panels] {
                  if (ILoadingOverlay* const overlay = TypedObjectRegistry::Get().GetLoadingOverlay())
                      overlay->SetState(ILoadingOverlay::kIdle);
                  LoadTimeProfiler::LogReport();
                  if (const Ref<GameObject> startup = GameObject::Find(Seq::kStartupObjectName))
                      platform::Object::Destroy(startup.get());
                  ViewStackManager::Instance()->Show(panels[2], true, nullptr);
                  return true;
              },
              true);
}
