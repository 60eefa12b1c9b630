// The battle scene's frame in BattleState: the battle step (engine calls through the bridge's table,
// here the library's with no engine, so only the scene's own work is timed) and the HUD refresh into
// the HUD's widgets.
//   BM_BattleStateFrame/16   a 16 ms frame (one engine call);
//   BM_BattleStateFrame/500  a 0.5 s frame: a hitch replayed as 30 slices.
// BM_BattleStateFrame times a whole runtime frame around the state (its allocations include the
// runtime's own); BM_BattleStateCall the scene's state alone, whose allocations are the scene's.
// BM_ShippedFrame is the frame as the scene demo ships it: the real engine on the sample data, the UI
// root with the shipped HUD (canvas, event system), player 0 on the demo's touches up to the fight,
// then a fight frame with no finger down (/0) or one finger held on a movement band (/1). Its
// cpu_us_per_frame is the process's CPU time (every thread) per frame; allocs_per_frame counts the
// runtime's own too.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "apps/scene_demo_boot.h"
#include "bench/bench_new_counter.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle/bridge/battle_core_native.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "tests/game/battle/hud/hud_test_rig.h"

// Under callgrind (--collect-atstart=no) only the timed frames are counted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

int fakePoll(int* type, const char** name, int* flags) {
    *type = 0;
    *name = nullptr;
    *flags = 0;
    return -1;
}
float fakeHp(int) { return 400.0f; }
int fakeSkillCount(int) { return 3; }

// A scene in BattleState with the HUD's least forms, in a runtime of its own.
class BattleStateBench {
public:
    explicit BattleStateBench(float dt) : dt_(dt), table_(BattleCoreNative::Library()) {
        table_.PollResourceRequest = &fakePoll;
        table_.PlayerGetHp = &fakeHp;
        table_.PlayerGetSkillCount = &fakeSkillCount;
        // The bridge routes through this very table until Restore.
        BattleCoreNative::Install(table_);
        platform::RuntimeOptions options;
        options.clock = std::make_shared<platform::ManualClock>();
        runtime_.emplace(options);
        RegisterBattleTypes(platform::TypeRegistry::instance());
        scene_ = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        const platform::Ref<BattleHudController> hud =
            platform::GameObject::Create("Hud")->AddComponent<BattleHudController>();
        hud_rig::Fill(*hud);
        hud->CardList->Init(2, 3, 0);
        hud->OpponentCardList->Init(3, 3);
        runtime_->tick(1.0f / 60.0f);
        scene_->set_Hud(hud);
        scene_->EditSetupRecord(0).MaxHp = 1000.0f;
        scene_->EditSetupRecord(1).MaxHp = 1000.0f;
        scene_->SetState(&BattleSceneController::BattleState, "Battle");
        for (int i = 0; i < 10; ++i) tick();
    }
    ~BattleStateBench() {
        runtime_.reset();
        BattleCoreNative::Restore();
    }
    void tick() { runtime_->tick(dt_); }
    BattleSceneController& scene() { return *scene_; }

private:
    float dt_;
    BattleCoreEntryPoints table_;
    std::optional<platform::Runtime> runtime_;
    platform::Ref<BattleSceneController> scene_;
};

template <class Frame>
void timeFrames(benchmark::State& state, const Frame& frame) {
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) frame();
    CALLGRIND_TOGGLE_COLLECT;
    bench::g_newCounting = false;
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::g_newAllocations.load()) / frames;
}

// A whole runtime frame around the state.
void BM_BattleStateFrame(benchmark::State& state) {
    BattleStateBench bench(static_cast<float>(state.range(0)) / 1000.0f);
    timeFrames(state, [&] { bench.tick(); });
}
BENCHMARK(BM_BattleStateFrame)->Arg(16)->Arg(500);

// The scene's state alone (the battle step and the HUD refresh), on the frame time of the last tick.
void BM_BattleStateCall(benchmark::State& state) {
    BattleStateBench bench(static_cast<float>(state.range(0)) / 1000.0f);
    timeFrames(state, [&] { bench.scene().BattleState(); });
}
BENCHMARK(BM_BattleStateCall)->Arg(16)->Arg(500);

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The scene demo's battle, booted as the demo boots it, run on the demo's touches to the fight.
class ShippedFrameBench {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Long enough that the timed frames stay in the fight.
    static constexpr float kRoundSeconds = 600.0f;
    // Where the demo's touches put player 0 in the fight: the round starts near frame 300.
    static constexpr int kFightFrame = 400;

    ShippedFrameBench() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_scene.XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error_ = "no temporary data folder";
            return;
        }
        work_ = pattern;
        const SceneDemoBoot::Folders folders{BATTLE_DATA_DIR, BATTLE_RESOURCES_DIR, BATTLE_SCENE_DIR,
                                             BATTLE_CPUAI_DIR, work_};
        runtime_.emplace(SceneDemoBoot::RuntimeOptionsFor(folders));
        const auto frame = [this] { runtime_->tick(kFrame); };
        SceneDemoBoot::Failure failure;
        const std::optional<SceneDemoBoot::Scene> booted = SceneDemoBoot::Boot(folders, 7, frame, failure);
        if (!booted) {
            error_ = failure.message;
            return;
        }
        scene_ = booted->scene;
        if (!SceneDemoBoot::MakeTestMatch(*booted->manager, kRoundSeconds, nullptr, folders.cpuTables, failure)) {
            error_ = failure.message;
            return;
        }
        booted->manager->StartBattle(false, false, nullptr);
        if (!SceneDemoBoot::WaitWhileLoading(scene_, frame)) {
            error_ = "the battle did not load";
            return;
        }
        platform::InputScriptPlayer touches(platform::InputScript::Parse(readTouches()));
        for (int i = 0; i < kFightFrame; ++i) {
            touches.Step();
            tick();
        }
        // The script's fingers lifted: the timed frames choose their own.
        for (int finger = 0; finger <= platform::InputScript::kMaxFinger; ++finger) {
            platform::Vector2 at;
            if (platform::InputInjection::FingerPosition(finger, at)) platform::InputInjection::TouchUp(finger);
        }
        tick();
        if (!inFight()) error_ = std::string("not in the fight but in ") + scene_->get_StateName();
    }
    ~ShippedFrameBench() {
        runtime_.reset();
        std::error_code ignored;
        if (!work_.empty()) std::filesystem::remove_all(work_, ignored);
    }
    const std::string& error() const { return error_; }
    bool inFight() const { return scene_ && std::string_view(scene_->get_StateName()) == "Battle"; }
    void tick() { runtime_->tick(kFrame); }

private:
    static std::string readTouches() {
        const std::filesystem::path path = std::filesystem::path(BATTLE_SCENE_DIR) / "player0.touches";
        std::string text;
        if (FILE* file = std::fopen(path.c_str(), "rb")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
            std::fclose(file);
        }
        return text;
    }

    std::filesystem::path work_;
    std::optional<platform::Runtime> runtime_;
    platform::Ref<BattleSceneController> scene_;
    std::string error_;
};

// One battle for both cases: the bundle loader's process-wide state does not start over in a second
// runtime, so the cases share the first's. Freed after the run (main).
ShippedFrameBench*& shippedFrame() {
    static ShippedFrameBench* bench = nullptr;
    return bench;
}

// A fixed count of frames per case: the fight (both cases together) must not end while timed.
constexpr int kShippedFrames = 600;

void BM_ShippedFrame(benchmark::State& state) {
    if (!shippedFrame()) shippedFrame() = new ShippedFrameBench();
    ShippedFrameBench& bench = *shippedFrame();
    if (!bench.error().empty()) {
        state.SkipWithError(bench.error().c_str());
        return;
    }
    // One finger held on the left upper band (the screen is 1280 x 720, y up).
    if (state.range(0) == 1) platform::InputInjection::TouchDown(0, 320.0f, 480.0f);
    bench.tick();
    const double cpuBefore = processCpuSeconds();
    timeFrames(state, [&] { bench.tick(); });
    const double cpu = processCpuSeconds() - cpuBefore;
    state.counters["cpu_us_per_frame"] = cpu * 1e6 / static_cast<double>(state.iterations());
    if (!bench.inFight()) state.SkipWithError("the fight ended while timed");
    if (state.range(0) == 1) platform::InputInjection::TouchUp(0);
}
BENCHMARK(BM_ShippedFrame)->Arg(0)->Arg(1)->Iterations(kShippedFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete shippedFrame();
    return 0;
}
