// The game's battle scene in the platform runtime on a manual 60 Hz clock, driving the real engine in
// process through the bridge: a game manager runs the initialisation match and then a test match built
// as the debug launcher does (CreateUnitModel, BuildFighterDeck); player 1 is the engine's CPU. It
// prints every state change, the round-end code, the engine's winner, the handed-over result and the
// tear-down steps. Exit status: 0 the result was handed over and the scene closed, 1 the frame limit,
// 2 bad input.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "battle_core.h"
#include "game/battle/battle_native_bridge.h"
#include "game/battle/battle_player_controllers.h"
#include "game/battle/battle_resource_locations.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_scene_names.h"
#include "game/battle/battle_types.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/game_manager.h"
#include "game/data/asset_bundle_loader.h"
#include "game/data/bundle_loader.h"
#include "game/data/card_deck.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_manager.h"
#include "platform/core/type_registry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kExitDone = 0;
constexpr int kExitLimit = 1;
constexpr int kExitBadInput = 2;
constexpr std::chrono::seconds kLoadLimit{30};

struct Options {
    std::string dataDir = BATTLE_DATA_DIR;
    uint32_t seed = 1;
    int64_t frames = 20000;
    float roundTime = 60.0f;
};

bool parseNumber(const char* text, int64_t& out) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (!text[0] || *end || value < 0) return false;
    out = value;
    return true;
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        int64_t number = 0;
        if (arg == "--data" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--seed" && hasValue && parseNumber(argv[++i], number)) {
            options.seed = static_cast<uint32_t>(number);
        } else if (arg == "--frames" && hasValue && parseNumber(argv[++i], number)) {
            options.frames = number;
        } else if (arg == "--round-time" && hasValue && parseNumber(argv[++i], number)) {
            options.roundTime = static_cast<float>(number);
        } else {
            std::fprintf(stderr, "battle_scene_demo: bad option \"%s\"\n", argv[i]);
            std::fprintf(stderr,
                         "usage: battle_scene_demo [--data DIR] [--seed N] [--frames N] [--round-time S]\n");
            return std::nullopt;
        }
    }
    return options;
}

std::shared_ptr<BattlePlayerEntry> entryFor(int index, int characterId) {
    auto entry = std::make_shared<BattlePlayerEntry>();
    entry->set_PlayerIndex(index);
    auto unit = BattleSceneController::CreateUnitModel(characterId, 1000, 1, 0);
    entry->set_Unit(unit);
    entry->set_Deck(BattleSceneController::BuildFighterDeck(characterId));
    return entry;
}

bool loading(const BattleSceneController& scene) {
    const std::string_view state = scene.get_StateName();
    return state == "Setup" || state == "InitWait" || state == "WaitPlayers" || state == "WaitLoad";
}

// The engine's loader threads work in real time: loading frames give them the processor and are not
// counted, so the same seed stops at the same battle frame on every run.
template <class Frame>
bool waitWhileLoading(const platform::Ref<BattleSceneController>& scene, const Frame& frame) {
    const auto start = std::chrono::steady_clock::now();
    while (scene && loading(*scene)) {
        if (std::chrono::steady_clock::now() - start > kLoadLimit) return false;
        frame();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = parse(argc, argv);
    if (!parsed) return kExitBadInput;
    const Options& options = *parsed;
    if (!std::filesystem::is_directory(options.dataDir)) {
        std::fprintf(stderr, "battle_scene_demo: no data folder \"%s\"\n", options.dataDir.c_str());
        return kExitBadInput;
    }
    // A data folder of its own for each run: nothing cached by an earlier run changes this one.
    std::string pattern = (std::filesystem::temp_directory_path() / "battle_scene_demo.XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "battle_scene_demo: no temporary data folder\n");
        return kExitBadInput;
    }
    const std::filesystem::path dataDir = pattern;
    struct Cleanup {
        std::filesystem::path path;
        ~Cleanup() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } cleanup{dataDir};
    platform::RuntimeOptions runtimeOptions;
    runtimeOptions.dataDirectory = dataDir;
    auto clock = std::make_shared<platform::ManualClock>();
    runtimeOptions.clock = clock;
    runtimeOptions.resourceMounts.push_back(
        {std::string(BattleResourceLocations::kResourceMount), std::filesystem::path(options.dataDir)});
    int status = kExitLimit;
    bool handedOver = false;
    {
        platform::Runtime runtime(runtimeOptions);
        const auto frame = [&] { runtime.tick(kFrame); };
        RegisterBattleTypes(platform::TypeRegistry::instance());
        AssetBundleLoader::SetStreamingAssetsPath(options.dataDir);
        AssetBundleLoader::SetCacheRoot(dataDir / "bundles");
        BattleCoreNative::EngineSetRandomSeed(true, options.seed);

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
            std::fprintf(stderr, "battle_scene_demo: the bundle loader did not start\n");
            return kExitBadInput;
        }

        platform::SceneManager::RegisterScene(BattleSceneNames::kStageScene, [] {});
        platform::SceneManager::LoadScene(BattleSceneNames::kStageScene, platform::LoadSceneMode::Additive);
        const platform::Ref<GameManager> manager =
            platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceLocator::Register(manager.get());
        BattleSceneController::set_Trace([](std::string_view step) {
            std::printf("scene: %.*s\n", static_cast<int>(step.size()), step.data());
        });
        platform::Ref<BattleSceneController> scene =
            platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        manager->set_BattleScene(scene);
        frame();

        // The initialisation run loads the common battle data, then closes.
        manager->Boot();
        if (!waitWhileLoading(scene, frame)) {
            std::fprintf(stderr, "battle_scene_demo: the common battle data did not load\n");
            return kExitLimit;
        }

        auto match = std::make_shared<BattlePlayerControllers>();
        match->set_MatchMode(0);
        match->set_MatchType(BattlePlayerControllers::kDebugMatch);
        match->set_StageData("s000");
        match->set_RoundTime(options.roundTime);
        match->set_SubmitResult(false);
        match->Entries = {entryFor(0, 2), entryFor(1, 2)};
        match->Entries[0]->set_Opponent(match->Entries[1].get());
        match->Entries[1]->set_Opponent(match->Entries[0].get());
        for (const auto& entry : match->Entries) entry->Setup();
        manager->set_PlayerControllers(match);
        int32_t roundEnd = BattleSceneController::kNoRoundEnd;
        manager->StartBattle(false, false, nullptr);
        bool loaded = waitWhileLoading(scene, frame);
        for (int64_t i = 0; loaded && i < options.frames; ++i) {
            frame();
            if (scene->get_RoundEndCode() != roundEnd) {
                roundEnd = scene->get_RoundEndCode();
                if (roundEnd != BattleSceneController::kNoRoundEnd) std::printf("round end code: %d\n", roundEnd);
            }
            if (manager->get_PendingResult() && !handedOver) {
                handedOver = true;
                const auto& result = manager->get_PendingResult();
                std::printf("engine winner: %d\n", BattleCoreNative::GameGetWinner());
                std::printf("result: winner %d, HP %d and %d\n", result->get_Winner(),
                            match->Entries[0]->get_Unit()->get_Hp(), match->Entries[1]->get_Unit()->get_Hp());
            }
            if (handedOver && std::strcmp(scene->get_StateName(), "ResultIdle") == 0) {
                manager->EndBattle(false, false, nullptr);
                frame();
                status = kExitDone;
                break;
            }
        }
        platform::Object::Destroy(&scene->gameObject());
        frame();
    }
    return status;
}
