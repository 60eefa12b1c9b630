// The battle scene's frame in BattleState: the battle step (engine calls through the bridge's table,
// here the library's with no engine, so only the scene's own work is timed) and the HUD refresh into
// the HUD's widgets.
//   BM_BattleStateFrame/16   a 16 ms frame (one engine call);
//   BM_BattleStateFrame/500  a 0.5 s frame: a hitch replayed as 30 slices.
// The time is per frame (a whole runtime frame around the state); allocs_per_frame counts the heap
// allocations of the timed frames, the runtime's own included.
#include <benchmark/benchmark.h>

#include <memory>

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

void BM_BattleStateFrame(benchmark::State& state) {
    BattleCoreEntryPoints table = BattleCoreNative::Library();
    table.PollResourceRequest = &fakePoll;
    table.PlayerGetHp = &fakeHp;
    table.PlayerGetSkillCount = &fakeSkillCount;
    BattleCoreNative::Install(table);
    const float dt = static_cast<float>(state.range(0)) / 1000.0f;
    {
        platform::RuntimeOptions options;
        options.clock = std::make_shared<platform::ManualClock>();
        platform::Runtime runtime(options);
        RegisterBattleTypes(platform::TypeRegistry::instance());
        const platform::Ref<BattleSceneController> scene =
            platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        const platform::Ref<BattleHudController> hud =
            platform::GameObject::Create("Hud")->AddComponent<BattleHudController>();
        hud_rig::Fill(*hud);
        hud->CardList->Init(2, 3, 0);
        hud->OpponentCardList->Init(3, 3);
        runtime.tick(1.0f / 60.0f);
        scene->set_Hud(hud);
        scene->EditSetupRecord(0).MaxHp = 1000.0f;
        scene->EditSetupRecord(1).MaxHp = 1000.0f;
        scene->SetState(&BattleSceneController::BattleState, "Battle");
        for (int i = 0; i < 10; ++i) runtime.tick(dt);
        bench::g_newAllocations = 0;
        bench::g_newCounting = true;
        for (auto _ : state) runtime.tick(dt);
        bench::g_newCounting = false;
        const double frames = static_cast<double>(state.iterations());
        state.counters["allocs_per_frame"] = static_cast<double>(bench::g_newAllocations.load()) / frames;
    }
    BattleCoreNative::Restore();
}
BENCHMARK(BM_BattleStateFrame)->Arg(16)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
