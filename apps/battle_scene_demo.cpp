// The game's battle scene, loaded from its scene documents, in the platform runtime on a manual 60 Hz
// clock, driving the real engine in process through the bridge: a game manager runs the initialisation
// match and then a test match built as the debug launcher does (CreateUnitModel, BuildFighterDeck).
// Player 0 plays the touches of an input script (--input) through the battle's touch input while its
// auto-play controller records; player 1 is the engine's CPU, replaying an auto-play record between the
// CPU's moves when given one (--replay). It prints every state change, the round-end code, the engine's
// winner, the handed-over result, the clip count of player 0's committed recording and the tear-down
// steps, what the battle HUD (loaded from its panel document through the view stack) shows as it
// changes, with --digest the battle runner's event digest of the battle and with --timing its wall-clock
// time. With --versus host|join PORT it plays one online battle with another demo over TCP on 127.0.0.1
// instead (see battle_scene_versus.h). Exit status: 0 the result was handed over and the scene closed,
// 1 the frame limit, 2 bad input.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "apps/battle_scene_versus.h"
#include "apps/scene_event_digest.h"
#include "apps/scene_hud_report.h"
#include "battle_core.h"
#include "game/backend/analytics/analytics_types.h"
#include "game/battle/battle_native_bridge.h"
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
#include "game/data/battle_player_controllers.h"
#include "game/data/bundle_loader.h"
#include "game/data/card_deck.h"
#include "game/data/master_data_store.h"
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
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/render/camera.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kExitDone = 0;
constexpr int kExitLimit = 1;
constexpr int kExitBadInput = 2;
constexpr std::chrono::seconds kLoadLimit{30};

struct Options {
    std::string dataDir = BATTLE_DATA_DIR;
    std::string cpuTables = BATTLE_CPUAI_DIR;
    uint32_t seed = 1;
    int64_t frames = 20000;
    float roundTime = 60.0f;
    bool digest = false;
    bool timing = false;
    std::string inputFile;
    std::string replayFile;
    std::string saveRecordFile;
    BattleSceneVersus::Options versus;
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
        } else if (arg == "--cpu-tables" && hasValue) {
            options.cpuTables = argv[++i];
        } else if (arg == "--input" && hasValue) {
            options.inputFile = argv[++i];
        } else if (arg == "--replay" && hasValue) {
            options.replayFile = argv[++i];
        } else if (arg == "--save-record" && hasValue) {
            options.saveRecordFile = argv[++i];
        } else if (arg == "--digest") {
            options.digest = true;
        } else if (arg == "--timing") {
            options.timing = true;
        } else if (arg == "--versus" && i + 2 < argc &&
                   BattleSceneVersus::ParseRole(argv[i + 1]) != BattleSceneVersus::Role::None &&
                   parseNumber(argv[i + 2], number) && number >= 1 && number <= 65535) {
            options.versus.role = BattleSceneVersus::ParseRole(argv[i + 1]);
            options.versus.port = static_cast<uint16_t>(number);
            i += 2;
        } else {
            std::fprintf(stderr, "battle_scene_demo: bad option \"%s\"\n", argv[i]);
            std::fprintf(stderr,
                         "usage: battle_scene_demo [--data DIR] [--cpu-tables DIR] [--seed N] [--frames N] "
                         "[--round-time S]\n"
                         "                         [--input FILE] [--replay RECORD] [--save-record FILE] "
                         "[--digest] [--timing]\n"
                         "                         [--versus host|join PORT]\n");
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

// Player 0's touches by battle frame; none without a file. A file too large for a script, unreadable
// or malformed is bad input.
constexpr std::uintmax_t kMaxInputFile = 16u << 20;

std::optional<std::string> readText(const std::string& path, const char* what) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream in;
    if (!error && size <= kMaxInputFile) in.open(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad()) {
        std::fprintf(stderr, "battle_scene_demo: cannot read the %s \"%s\"\n", what, path.c_str());
        return std::nullopt;
    }
    return text;
}

std::optional<platform::InputScript> readInput(const std::string& path) {
    if (path.empty()) return platform::InputScript{};
    const std::optional<std::string> text = readText(path, "input file");
    if (!text) return std::nullopt;
    try {
        return platform::InputScript::Parse(*text);
    } catch (const platform::InputScriptError& bad) {
        std::fprintf(stderr, "battle_scene_demo: input file \"%s\" line %d: %s\n", path.c_str(), bad.line(),
                     bad.what());
        return std::nullopt;
    }
}

// Player 1's learnt way of fighting, replayed between the CPU's moves; none without a file.
std::optional<std::shared_ptr<FighterAutoController>> readReplay(const std::string& path) {
    if (path.empty()) return std::shared_ptr<FighterAutoController>{};
    const std::optional<std::string> text = readText(path, "auto-play record");
    if (!text) return std::nullopt;
    std::shared_ptr<FighterAutoController> record = FighterAutoController::FromJson(*text);
    if (!record) {
        std::fprintf(stderr, "battle_scene_demo: \"%s\" is not an auto-play record\n", path.c_str());
        return std::nullopt;
    }
    record->set_Mode(FighterAutoController::kReplay);
    return record;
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

// The battle scene (controller, camera, view root) and its stage from their documents, loaded beside
// the objects the demo made itself; the controller wakes and starts on that frame.
template <class Frame>
platform::Ref<BattleSceneController> loadBattleScene(const Frame& frame) {
    platform::SceneManager::LoadScene(BattleSceneNames::kBattleScene, platform::LoadSceneMode::Additive);
    platform::SceneManager::LoadScene(BattleSceneNames::kStageScene, platform::LoadSceneMode::Additive);
    frame();
    return BattleSceneController::get_Instance();
}

// The game's UI root (camera and dialog parent) and its view stack, which loads the HUD panel from its
// document, hidden, for the battle scene to find and show.
template <class Frame>
bool loadHudPanel(const Frame& frame) {
    const platform::Ref<platform::GameObject> root = platform::GameObject::Create(UiNames::kUiRootName);
    const platform::Ref<platform::GameObject> camera =
        platform::GameObject::Create(UiNames::kCameraObjectName);
    camera->AddComponent<platform::Camera>();
    camera->transform().SetParent(&root->transform(), false);
    platform::GameObject::Create(UiNames::kDialogParentName)
        ->transform()
        .SetParent(&root->transform(), false);
    const platform::Ref<ViewStackManager> views =
        platform::GameObject::Create("ViewStackManager")->AddComponent<ViewStackManager>();
    bool done = false;
    views->PreloadPanels({BattleSceneNames::kHudPanel}, false, [&done](bool) { done = true; });
    for (int i = 0; i < 600 && !done; ++i) frame();
    return done && views->FindPanel(BattleSceneNames::kHudPanel);
}

// The battle's wall-clock time, from its first frame after loading to the scene's close: one engine
// step per 1/60 s frame, on the demo's one thread (the loader threads are idle by then).
class BattleTiming {
public:
    void start() { start_ = std::chrono::steady_clock::now(); }
    void stop(int64_t frames) {
        frames_ = frames;
        elapsed_ = std::chrono::steady_clock::now() - start_;
    }
    void print() const {
        const double ms = std::chrono::duration<double, std::milli>(elapsed_).count();
        std::printf("timing: %" PRId64 " battle frames in %.1f ms, %.0f engine steps/s\n", frames_, ms,
                    ms > 0.0 ? static_cast<double>(frames_) * 1000.0 / ms : 0.0);
    }

private:
    std::chrono::steady_clock::time_point start_{};
    std::chrono::steady_clock::duration elapsed_{};
    int64_t frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> parsed = parse(argc, argv);
    if (!parsed) return kExitBadInput;
    const Options& options = *parsed;
    if (!std::filesystem::is_directory(options.dataDir)) {
        std::fprintf(stderr, "battle_scene_demo: no data folder \"%s\"\n", options.dataDir.c_str());
        return kExitBadInput;
    }
    std::optional<platform::InputScript> input = readInput(options.inputFile);
    if (!input) return kExitBadInput;
    const std::optional<std::shared_ptr<FighterAutoController>> replay = readReplay(options.replayFile);
    if (!replay) return kExitBadInput;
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
    runtimeOptions.sceneDirectory = BATTLE_SCENE_DIR;
    runtimeOptions.resourceRoot = BATTLE_RESOURCES_DIR;
    runtimeOptions.resourceMounts.push_back(
        {std::string(BattleResourceLocations::kResourceMount), std::filesystem::path(options.dataDir)});
    int status = kExitLimit;
    bool handedOver = false;
    {
        platform::Runtime runtime(runtimeOptions);
        const auto frame = [&] { runtime.tick(kFrame); };
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterBattleTypes(platform::TypeRegistry::instance());
        RegisterAnalyticsTypes(platform::TypeRegistry::instance());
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

        if (!loadHudPanel(frame)) {
            std::fprintf(stderr, "battle_scene_demo: no HUD panel \"%s\" in \"%s\"\n",
                         BattleSceneNames::kHudPanel, runtimeOptions.resourceRoot.c_str());
            return kExitBadInput;
        }

        const platform::Ref<GameManager> manager =
            platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceLocator::Register(manager.get());
        BattleSceneController::set_Trace([](std::string_view step) {
            std::printf("scene: %.*s\n", static_cast<int>(step.size()), step.data());
        });
        const platform::Ref<BattleSceneController> scene = loadBattleScene(frame);
        if (!scene) {
            std::fprintf(stderr,
                         "battle_scene_demo: the battle scene documents in \"%s\" hold no scene controller\n",
                         runtimeOptions.sceneDirectory.c_str());
            return kExitBadInput;
        }
        manager->set_BattleScene(scene);

        // The initialisation run loads the common battle data, then closes.
        manager->Boot();
        if (!waitWhileLoading(scene, frame)) {
            std::fprintf(stderr, "battle_scene_demo: the common battle data did not load\n");
            return kExitLimit;
        }

        if (options.versus.role != BattleSceneVersus::Role::None) {
            BattleSceneVersus::Options versus = options.versus;
            versus.digest = options.digest;
            const int versusStatus = BattleSceneVersus::Play(versus, *manager, scene, frame);
            platform::Object::Destroy(&scene->gameObject());
            frame();
            return versusStatus;
        }

        auto match = std::make_shared<BattlePlayerControllers>();
        match->set_MatchMode(0);
        match->set_MatchType(BattlePlayerControllers::kDebugMatch);
        match->set_StageData("s000");
        match->set_RoundTime(options.roundTime);
        match->set_SubmitResult(false);
        match->Entries = {entryFor(0, 2), entryFor(1, 2)};
        // Player 0's controller records what it plays; player 1 replays its record, if it has one.
        const auto recorder = std::make_shared<FighterAutoController>();
        recorder->set_Key("player0");
        recorder->set_FighterId(2);
        recorder->set_Mode(FighterAutoController::kRecord);
        match->Entries[0]->get_Unit()->get_AutoController().set_Value(recorder);
        if (*replay) match->Entries[1]->get_Unit()->get_AutoController().set_Value(*replay);
        match->Entries[0]->set_Opponent(match->Entries[1].get());
        match->Entries[1]->set_Opponent(match->Entries[0].get());
        for (const auto& entry : match->Entries) entry->Setup();
        manager->set_PlayerControllers(match);
        // The sample CPU tables from the text resources: they stay in force for every later battle.
        CpuAiDataLoader::SetResourceRoot(options.cpuTables);
        try {
            CpuAiDataLoader::LoadFromResources();
        } catch (const CpuAiDataError& bad) {
            std::fprintf(stderr, "battle_scene_demo: the CPU tables in \"%s\": %s\n",
                         options.cpuTables.c_str(), bad.what());
            return kExitBadInput;
        }
        int32_t roundEnd = BattleSceneController::kNoRoundEnd;
        // The battle runner's event digest: battle frames count from the first frame after loading.
        SceneEventDigest events;
        SceneHudReport hud;
        if (options.digest) events.observe(true);
        manager->StartBattle(false, false, nullptr);
        bool loaded = waitWhileLoading(scene, frame);
        platform::InputScriptPlayer touches(std::move(*input));
        BattleTiming timing;
        timing.start();
        int64_t i = 0;
        for (; loaded && i < options.frames; ++i) {
            events.event.frame = i;
            // The runtime leaves the input to its host: the script's touches take effect on this frame.
            touches.Step();
            platform::Input::AdvanceFrame(kFrame);
            frame();
            hud.observe(*scene);
            if (scene->get_RoundEndCode() != roundEnd) {
                roundEnd = scene->get_RoundEndCode();
                if (roundEnd != BattleSceneController::kNoRoundEnd)
                    std::printf("round end code: %d\n", roundEnd);
            }
            if (manager->get_PendingResult() && !handedOver) {
                handedOver = true;
                const auto& result = manager->get_PendingResult();
                std::printf("engine winner: %d\n", BattleCoreNative::GameGetWinner());
                std::printf("result: winner %d, HP %d and %d\n", result->get_Winner(),
                            match->Entries[0]->get_Unit()->get_Hp(), match->Entries[1]->get_Unit()->get_Hp());
            }
            if (handedOver && std::strcmp(scene->get_StateName(), "ResultIdle") == 0) {
                recorder->Commit();
                std::printf("player 0 recording: %zu clips\n", recorder->Clips.size());
                if (!options.saveRecordFile.empty()) {
                    std::ofstream out(options.saveRecordFile, std::ios::binary);
                    out << recorder->ToJson().dump() << '\n';
                    if (!out)
                        std::fprintf(stderr, "battle_scene_demo: cannot write \"%s\"\n",
                                     options.saveRecordFile.c_str());
                }
                manager->EndBattle(false, false, nullptr);
                frame();
                status = kExitDone;
                break;
            }
        }
        timing.stop(status == kExitDone ? i + 1 : i);
        platform::Object::Destroy(&scene->gameObject());
        frame();
        BattleNativeBridge::set_EventObserver(nullptr);
        if (options.timing) timing.print();
        if (options.digest) std::printf("event digest: %s\n", events.digest.text().c_str());
    }
    return status;
}
