// The battle scene's frame in BattleState: the battle step (engine calls through the bridge's table,
// here the library's with no engine, so only the scene's own work is timed) and the HUD refresh into
// the HUD's widgets.
//   BM_BattleStateFrame/16   a 16 ms frame (one engine call);
//   BM_BattleStateFrame/500  a 0.5 s frame: a hitch replayed as 30 slices.
// BM_BattleStateFrame times a whole runtime frame around the state (its allocations include the
// runtime's own); BM_BattleStateCall the scene's state alone, whose allocations are the scene's.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "bench/bench_new_counter.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle/bridge/battle_core_native.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/type_registry.h"
#include "tests/game/battle/hud/hud_test_rig.h"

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
    for (auto _ : state) frame();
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

}  // namespace

BENCHMARK_MAIN();
