// The game's battle scene, loaded from its scene documents, in the platform runtime on a manual 60 Hz
// clock, driving the real engine in process through the bridge: a game manager runs the initialisation
// match and then a test match built as the debug launcher does (CreateUnitModel, BuildFighterDeck).
// Player 0 plays the touches of an input script (--input) through the battle's touch input while its
// auto-play controller records; player 1 is the engine's CPU, replaying an auto-play record between the
// CPU's moves when given one (--replay). It prints every state change, the round-end code, the engine's
// winner, the handed-over result, the clip count of player 0's committed recording and the tear-down
// steps, what the battle HUD (a panel of the UI root, both loaded from their documents through the view
// stack) shows as it changes, with --digest the battle runner's event digest of the battle and with --timing its wall-clock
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
#include <vector>

#include "apps/battle_scene_versus.h"
#include "apps/scene_demo_boot.h"
#include "apps/scene_event_digest.h"
#include "apps/scene_hud_report.h"
#include "battle_core.h"
#include "battle_core_messages.h"
#include "game/battle/battle_native_bridge.h"
#include "game/data/battle_player_controllers.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/battle/game_manager.h"
#include "game/battle/hud/hud_dump_describers.h"
#include "game/ui/ui_dump_describers.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/input/input_script.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_dump.h"
#include "platform/ui/ui_rasterizer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kExitDone = 0;
constexpr int kExitLimit = SceneDemoBoot::kExitLimit;
constexpr int kExitBadInput = SceneDemoBoot::kExitBadInput;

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
    std::string captureDir;
    bool uiDump = false;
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
        } else if (arg == "--capture" && hasValue) {
            options.captureDir = argv[++i];
        } else if (arg == "--ui-dump") {
            options.uiDump = true;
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
                         "                         [--capture DIR] [--ui-dump]\n"
                         "                         [--versus host|join PORT]\n");
            return std::nullopt;
        }
    }
    return options;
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

// The host messages a HUD button posts (auto play on or off, giving up), printed as the engine gets
// them: the demo's table is the library's with the message entry point wrapped.
BattleCoreEntryPoints& messageTable() {
    static BattleCoreEntryPoints table;
    return table;
}

// The local player gave up (the HUD's Give-up): the match ends with the handed-over result, the scene
// showing no result of its own.
bool& retired() {
    static bool sent = false;
    return sent;
}

void sendEventPrinting(int id, const void* data, int size) {
    // The scene posts the auto-play flag every frame: only a change is news.
    static int autoPlay = -1;
    if (id == BATTLE_MESSAGE_SET_AUTO_PLAY) {
        const int on = data ? 1 : 0;
        if (on != autoPlay) std::printf("host message %d: auto play %s\n", id, on ? "on" : "off");
        autoPlay = on;
    } else if (id == BATTLE_MESSAGE_REQUEST_RETIRE) {
        std::printf("host message %d: retire\n", id);
        retired() = true;
    }
    BattleCoreNative::Library().EngineSendEvent(id, data, size);
}

// What the screen shows at a moment named "<frame>-<event>": a PNG in the capture folder and the UI
// dump on the standard output, as asked.
class UiRecorder {
public:
    explicit UiRecorder(const Options& options) : folder_(options.captureDir), dump_(options.uiDump) {
        // The game's panels, gauges, hands and timer describe themselves in the dump.
        if (dump_) {
            RegisterUiDumpDescribers();
            RegisterHudDumpDescribers();
        }
    }
    bool ready() const {
        if (folder_.empty()) return true;
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
        return std::filesystem::is_directory(folder_);
    }
    void record(int64_t frame, const std::string& event) {
        if (folder_.empty() && !dump_) return;
        const std::string name = std::to_string(frame) + "-" + event;
        if (!folder_.empty()) {
            std::string error;
            if (!platform::UiRasterizer::CapturePng(folder_ / (name + ".png"), &error))
                std::fprintf(stderr, "battle_scene_demo: capture %s: %s\n", name.c_str(), error.c_str());
        }
        if (dump_) std::printf("ui dump %s:\n%s", name.c_str(), platform::UiDump::Text().c_str());
    }

private:
    std::filesystem::path folder_;
    bool dump_;
};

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
    UiRecorder screens(options);
    if (!screens.ready()) {
        std::fprintf(stderr, "battle_scene_demo: cannot make the capture folder \"%s\"\n",
                     options.captureDir.c_str());
        return kExitBadInput;
    }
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
    const SceneDemoBoot::Folders folders{options.dataDir, BATTLE_RESOURCES_DIR, BATTLE_SCENE_DIR, options.cpuTables,
                                         dataDir};
    const auto failed = [](const SceneDemoBoot::Failure& failure) {
        std::fprintf(stderr, "battle_scene_demo: %s\n", failure.message.c_str());
        return failure.status;
    };
    int status = kExitLimit;
    bool handedOver = false;
    {
        platform::Runtime runtime(SceneDemoBoot::RuntimeOptionsFor(folders));
        const auto frame = [&] { runtime.tick(kFrame); };
        messageTable() = BattleCoreNative::Library();
        messageTable().EngineSendEvent = &sendEventPrinting;
        BattleCoreNative::Install(messageTable());
        struct RestoreTable {
            ~RestoreTable() { BattleCoreNative::Restore(); }
        } restoreTable;
        BattleSceneController::set_Trace([](std::string_view step) {
            std::printf("scene: %.*s\n", static_cast<int>(step.size()), step.data());
        });
        SceneDemoBoot::Failure failure;
        const std::optional<SceneDemoBoot::Scene> booted = SceneDemoBoot::Boot(folders, options.seed, frame, failure);
        if (!booted) return failed(failure);
        const platform::Ref<GameManager>& manager = booted->manager;
        const platform::Ref<BattleSceneController>& scene = booted->scene;

        if (options.versus.role != BattleSceneVersus::Role::None) {
            BattleSceneVersus::Options versus = options.versus;
            versus.digest = options.digest;
            const int versusStatus = BattleSceneVersus::Play(versus, *manager, scene, frame);
            platform::Object::Destroy(&scene->gameObject());
            frame();
            return versusStatus;
        }

        const std::optional<SceneDemoBoot::Match> made =
            SceneDemoBoot::MakeTestMatch(*manager, options.roundTime, *replay, options.cpuTables, failure);
        if (!made) return failed(failure);
        const std::shared_ptr<BattlePlayerControllers>& match = made->players;
        const std::shared_ptr<FighterAutoController>& recorder = made->recorder;
        int32_t roundEnd = BattleSceneController::kNoRoundEnd;
        // The battle runner's event digest: battle frames count from the first frame after loading.
        SceneEventDigest events;
        SceneHudReport hud;
        if (options.digest) events.observe(true);
        manager->StartBattle(false, false, nullptr);
        bool loaded = SceneDemoBoot::WaitWhileLoading(scene, frame);
        platform::InputScriptPlayer touches(std::move(*input));
        // The script's UI lines press the named element through the event system, as a finger would:
        // the touch goes down on the next frame and the battle's touch input reads it too.
        platform::UiDriver driver;
        int64_t i = 0;
        std::vector<std::string> uiLines;
        touches.SetUiHandler([&](const platform::InputScriptEntry& line) {
            const bool tap = line.kind == platform::InputScriptEntry::Kind::Tap;
            const platform::UiDriverResult answer =
                tap ? driver.Press(line.path) : driver.PressLong(line.path, line.seconds);
            std::printf("ui: frame %" PRId64 " %s %s: %s\n", i, tap ? "tap" : "long-press", line.path.c_str(),
                        answer.ToString().c_str());
            uiLines.push_back(tap ? "tap" : "long-press");
        });
        BattleTiming timing;
        timing.start();
        for (; loaded && i < options.frames; ++i) {
            events.event.frame = i;
            // The script's touches and the driver's go in before the frame; the player loop applies them
            // at its start (once: a second advance would turn a press into a held finger unseen).
            uiLines.clear();
            const bool gestureBefore = driver.busy();
            touches.Step();
            if (gestureBefore && uiLines.empty()) driver.Step();
            frame();
            hud.observe(*scene, i);
            for (const std::string& line : uiLines) screens.record(i, line);
            for (const std::string& part : hud.switches()) screens.record(i, part);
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
            if (handedOver && (std::strcmp(scene->get_StateName(), "ResultIdle") == 0 || retired())) {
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
        screens.record(i, "end");
        platform::Object::Destroy(&scene->gameObject());
        frame();
        BattleNativeBridge::set_EventObserver(nullptr);
        if (options.timing) timing.print();
        if (options.digest) std::printf("event digest: %s\n", events.digest.text().c_str());
    }
    return status;
}
