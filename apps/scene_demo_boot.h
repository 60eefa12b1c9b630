#pragma once
// The scene demo's start-up, shared with the benchmark of its frame: the game's types, the bundle
// loader on the sample bundles, the master data, the UI root with the HUD panel, the game manager and
// the battle scene from their documents after the initialisation run, then the test match the debug
// launcher builds (CreateUnitModel, BuildFighterDeck; character 2 on both sides) up to its first
// battle frame. Each step answers why it failed, with the demo's exit status.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "apps/master_data_boot.h"
#include "game/backend/analytics/analytics_types.h"
#include "game/data/battle_player_controllers.h"
#include "game/battle/battle_resource_locations.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_types.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/cpu_ai_data_loader.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/game_manager.h"
#include "game/data/asset_bundle_loader.h"
#include "game/data/bundle_loader.h"
#include "game/data/card_deck.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/ui/ui_names.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_manager.h"
#include "platform/core/type_registry.h"

namespace SceneDemoBoot {

constexpr int kExitLimit = 1;
constexpr int kExitBadInput = 2;
constexpr std::chrono::seconds kLoadLimit{30};
constexpr int kCharacter = 2;

struct Failure {
    int status = kExitBadInput;
    std::string message;
};

struct Folders {
    std::string battleData;      // the engine's built sample data, also the bundle store
    std::string resources;       // the game's resources (documents, master data)
    std::string scenes;          // the scene documents
    std::string cpuTables;       // the CPU's text tables
    std::filesystem::path work;  // the run's own data folder
};

inline platform::RuntimeOptions RuntimeOptionsFor(const Folders& folders) {
    platform::RuntimeOptions options;
    options.dataDirectory = folders.work;
    options.clock = std::make_shared<platform::ManualClock>();
    options.sceneDirectory = folders.scenes;
    options.resourceRoot = folders.resources;
    options.resourceMounts.push_back(
        {std::string(BattleResourceLocations::kResourceMount), std::filesystem::path(folders.battleData)});
    return options;
}

// The engine's loader threads work in real time: loading frames give them the processor and are not
// counted, so the same seed stops at the same battle frame on every run.
template <class Frame>
bool WaitWhileLoading(const platform::Ref<BattleSceneController>& scene, const Frame& frame) {
    const auto start = std::chrono::steady_clock::now();
    while (scene && scene->get_IsLoading()) {
        if (std::chrono::steady_clock::now() - start > kLoadLimit) return false;
        frame();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

// The game's UI root from its prefab (canvas, event system, camera and dialog parent) and its view
// stack, which loads the HUD panel from its document under the root, hidden, for the battle scene to
// find and show.
template <class Frame>
bool LoadHudPanel(const Frame& frame) {
    const std::string folder = std::string(UiNames::kResourceFolder) + UiNames::kPathSeparator;
    if (!ViewStackManager::InstantiateRoot(folder, UiNames::kUiRootName)) return false;
    // The root's loading overlay is a view: the stack may be up already.
    const platform::Ref<ViewStackManager> views = ViewStackManager::Instance();
    if (!views) return false;
    bool done = false;
    views->PreloadPanels({BattleSceneNames::kHudPanel}, false, [&done](bool) { done = true; });
    for (int i = 0; i < 600 && !done; ++i) frame();
    return done && views->FindPanel(BattleSceneNames::kHudPanel);
}

struct Scene {
    platform::Ref<GameManager> manager;
    platform::Ref<BattleSceneController> scene;
};

// Everything up to the closed initialisation run, in the running runtime.
template <class Frame>
std::optional<Scene> Boot(const Folders& folders, uint32_t seed, const Frame& frame, Failure& failure) {
    RegisterUiTypes(platform::TypeRegistry::instance());
    RegisterBattleTypes(platform::TypeRegistry::instance());
    RegisterAnalyticsTypes(platform::TypeRegistry::instance());
    AssetBundleLoader::SetStreamingAssetsPath(folders.battleData);
    AssetBundleLoader::SetCacheRoot(folders.work / "bundles");
    BattleCoreNative::EngineSetRandomSeed(true, seed);

    const platform::Ref<BundleLoader> loader =
        platform::GameObject::Create("BundleLoader")->AddComponent<BundleLoader>();
    ServiceLocator::Register(loader.get());
    bool ready = false;
    loader->Initialize([&] { ready = true; }, [] {}, [](const std::string&) {}, nullptr, nullptr);
    for (int i = 0; i < 20000 && !ready; ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!ready) {
        failure = {kExitBadInput, "the bundle loader did not start"};
        return std::nullopt;
    }
    // The fighters, their cards and the deck size, as the game loads them at start-up.
    if (!LoadBuiltInMasterData(frame)) {
        failure = {kExitBadInput, "the master data in \"" + folders.resources + "\" did not load"};
        return std::nullopt;
    }
    if (!LoadHudPanel(frame)) {
        failure = {kExitBadInput, std::string("no HUD panel \"") + BattleSceneNames::kHudPanel + "\" in \"" +
                                      folders.resources + "\""};
        return std::nullopt;
    }

    Scene made;
    made.manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    ServiceLocator::Register(made.manager.get());
    // The battle scene (controller, camera, view root) and its stage from their documents, loaded
    // beside the objects made here; the controller wakes and starts on that frame.
    platform::SceneManager::LoadScene(BattleSceneNames::kBattleScene, platform::LoadSceneMode::Additive);
    platform::SceneManager::LoadScene(BattleSceneNames::kStageScene, platform::LoadSceneMode::Additive);
    frame();
    made.scene = BattleSceneController::get_Instance();
    if (!made.scene) {
        failure = {kExitBadInput,
                   "the battle scene documents in \"" + folders.scenes + "\" hold no scene controller"};
        return std::nullopt;
    }
    made.manager->set_BattleScene(made.scene);
    // The initialisation run loads the common battle data, then closes.
    made.manager->Boot();
    if (!WaitWhileLoading(made.scene, frame)) {
        failure = {kExitLimit, "the common battle data did not load"};
        return std::nullopt;
    }
    return made;
}

inline std::shared_ptr<BattlePlayerEntry> EntryFor(int index, int characterId) {
    auto entry = std::make_shared<BattlePlayerEntry>();
    entry->set_PlayerIndex(index);
    auto unit = BattleSceneController::CreateUnitModel(characterId, 1000, 1, 0);
    entry->set_Unit(unit);
    entry->set_Deck(BattleSceneController::BuildFighterDeck(characterId));
    return entry;
}

struct Match {
    std::shared_ptr<BattlePlayerControllers> players;
    std::shared_ptr<FighterAutoController> recorder;  // player 0's
};

// The test match, handed to the manager: player 0's controller records what it plays; player 1 replays
// its record between the CPU's moves, if it has one. Not started yet.
inline std::optional<Match> MakeTestMatch(GameManager& manager, float roundTime,
                                          const std::shared_ptr<FighterAutoController>& replay,
                                          const std::string& cpuTables, Failure& failure) {
    Match made;
    made.players = std::make_shared<BattlePlayerControllers>();
    BattlePlayerControllers& match = *made.players;
    match.set_MatchMode(0);
    match.set_MatchType(BattlePlayerControllers::kDebugMatch);
    match.set_StageData("s000");
    match.set_RoundTime(roundTime);
    match.set_SubmitResult(false);
    match.Entries = {EntryFor(0, kCharacter), EntryFor(1, kCharacter)};
    made.recorder = std::make_shared<FighterAutoController>();
    made.recorder->set_Key("player0");
    made.recorder->set_FighterId(kCharacter);
    made.recorder->set_Mode(FighterAutoController::kRecord);
    match.Entries[0]->get_Unit()->get_AutoController().set_Value(made.recorder);
    if (replay) match.Entries[1]->get_Unit()->get_AutoController().set_Value(replay);
    match.Entries[0]->set_Opponent(match.Entries[1].get());
    match.Entries[1]->set_Opponent(match.Entries[0].get());
    for (const auto& entry : match.Entries) entry->Setup();
    manager.set_PlayerControllers(made.players);
    // The sample CPU tables from the text resources: they stay in force for every later battle.
    CpuAiDataLoader::SetResourceRoot(cpuTables);
    try {
        CpuAiDataLoader::LoadFromResources();
    } catch (const CpuAiDataError& bad) {
        failure = {kExitBadInput, "the CPU tables in \"" + cpuTables + "\": " + bad.what()};
        return std::nullopt;
    }
    return made;
}

}  // namespace SceneDemoBoot
