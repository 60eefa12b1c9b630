// The bridge's per-frame work on the sample battle through the real engine (the runner's player,
// holding a touch, against the engine's CPU, fixed seeds):
//   BM_BridgeFrame     per engine step: BattleTouchInput::Update plus both players' proxy queries
//                      (HP, gauges, nine skills, four buffs, status flags, bones). Only that work
//                      is timed (manual time); the engine step runs between. Counters:
//                      ns_per_step, and bridge_allocs_per_step, the heap allocations of the timed
//                      work once the fight runs (the target is none).
//   BM_SetPlayer       one SetPlayer with nine named cards, marshalled and posted (us_per_call).
// The sample data is taken from $BATTLE_DATA_DIR, else from the build's data folder next to bench/.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "apps/battle_runner_host.h"
#include "bench/bench_heap_counter.h"
#include "bench/bench_host.h"
#include "game/battle/battle_touch_input.h"
#include "game/battle/bridge/battle_core_host_messages.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "tools/datatool/cpu_ai_writer.h"

using bench::g_allocations;
using bench::g_counting;

namespace {

using BattleRunner::BattleSetup;
using BattleRunner::DataFolder;
using BattleRunner::Host;

constexpr uint32_t kSeed = 20240601;
constexpr int kSkillSlots = 9;
constexpr int kBuffSlots = 4;

struct BridgeBench {
    DataFolder data{bench_host::sampleDataDir()};
    std::unique_ptr<Host> host;
    std::string error;

    BridgeBench() {
        if (!data.isUsable()) {
            error = "no sample data in " + data.root().string() + " (set BATTLE_DATA_DIR)";
            return;
        }
        std::vector<uint8_t> tables;
        {
            std::FILE* file = std::fopen((data.root() / "cpuai" / "sample.cpuai").c_str(), "rb");
            if (!file) {
                error = "no sample CPU tables";
                return;
            }
            int c;
            while ((c = std::fgetc(file)) != EOF) tables.push_back(static_cast<uint8_t>(c));
            std::fclose(file);
        }
        datatool::CpuAiTablesView view;
        if (!datatool::readCpuAiTables(tables, view).empty()) {
            error = "broken sample CPU tables";
            return;
        }
        host = std::make_unique<Host>(data, kSeed);
        host->setReadState(false);
        datatool::handCpuAiTablesTo(view, BattleCoreSetCpuAiTable, BattleCoreSetCpuAiManagementTable,
                                    BattleCoreSetCpuAiActionTable, BattleCoreSetCpuAiParameters);
        if (!host->initialise(bench_host::kSetUpStepLimit)) error = "the common battle data did not load";
    }

    static BridgeBench& get() {
        static BridgeBench bench;
        return bench;
    }
};

// The per-frame reads of one player, as the HUD and the player entries make them.
float queryPlayer(BattlePlayerProxy& proxy, std::vector<BattleBoneTransform>& bones) {
    float sum = proxy.GetHp() + proxy.GetMaxHp();
    sum += static_cast<float>(proxy.GetGauge() + proxy.GetGaugeMax() + proxy.IsGaugeSkillReady());
    for (int i = 0; i < kSkillSlots; ++i)
        if (const BattleSkillInfo* skill = proxy.GetSkillInfo(i)) sum += static_cast<float>(skill->Charge);
    for (int i = 0; i < kBuffSlots; ++i)
        if (const BattleBuffInfo* buff = proxy.GetBuffInfo(i)) sum += static_cast<float>(buff->Id);
    sum += static_cast<float>(proxy.GetStatusFlags().size());
    sum += static_cast<float>(proxy.GetBoneTransforms(bones));
    return sum;
}

void BM_BridgeFrame(benchmark::State& state) {
    BridgeBench& bench = BridgeBench::get();
    if (!bench.error.empty()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    platform::Screen::SetResolution(1920, 1080);
    BattleSetup setup;
    setup.roundSeconds = 0;
    setup.cpu[1] = true;
    setup.cpuGroup[1] = 2;
    setup.cpuActionSet[1] = 2;
    if (!bench_host::startBattle(*bench.host, setup)) {
        state.SkipWithError("the battle did not start");
        return;
    }
    BattleTouchInput input;
    BattlePlayerProxy players[2] = {BattlePlayerProxy(0), BattlePlayerProxy(1)};
    std::vector<BattleBoneTransform> bones[2];
    platform::InputInjection::TouchDown(0, 1500.0f, 780.0f);  // the right upper band, held
    // Warm the caches: the first queries build them.
    for (int i = 0; i < 3; ++i) {
        bench.host->advance(false);
        platform::Input::AdvanceFrame(1.0f / 60.0f);
        input.Update();
        for (int p = 0; p < 2; ++p) benchmark::DoNotOptimize(queryPlayer(players[p], bones[p]));
    }
    int64_t steps = 0;
    double timed = 0.0;
    g_allocations = 0;
    for (auto _ : state) {
        bench.host->advance(false);
        platform::Input::AdvanceFrame(1.0f / 60.0f);
        g_counting = true;
        const auto start = std::chrono::steady_clock::now();
        input.Update();
        float sum = static_cast<float>(input.GetInput(0));
        for (int p = 0; p < 2; ++p) sum += queryPlayer(players[p], bones[p]);
        benchmark::DoNotOptimize(sum);
        const auto end = std::chrono::steady_clock::now();
        g_counting = false;
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        timed += seconds;
        ++steps;
    }
    platform::InputInjection::TouchUp(0);
    platform::Input::AdvanceFrame(1.0f / 60.0f);
    state.counters["bridge_allocs_per_step"] = benchmark::Counter(
        steps ? static_cast<double>(g_allocations.load()) / static_cast<double>(steps) : 0.0);
    state.counters["ns_per_step"] =
        benchmark::Counter(steps ? timed * 1e9 / static_cast<double>(steps) : 0.0);
}
BENCHMARK(BM_BridgeFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kNanosecond);

void BM_SetPlayer(benchmark::State& state) {
    BattlePlayerSetup setup;
    setup.PlayerIndex = 0;
    setup.CharacterId = 2;
    setup.Grade = 1;
    setup.Hp = setup.MaxHp = 450.0f;
    setup.Param48 = 3;
    setup.FighterKey = "fighter_002";
    setup.UnitJson1 = "[]";
    setup.UnitJson2 = "[]";
    for (int i = 0; i < kSkillSlots; ++i) {
        BattleCardSetup card;
        card.CardId = 100 + i;
        card.Parameter = "card_" + std::to_string(i);
        card.CooldownFrames = 100;
        setup.Cards.push_back(card);
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) BattleCoreMessages::SetPlayer(setup);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["us_per_call"] = benchmark::Counter(
        state.iterations() ? seconds * 1e6 / static_cast<double>(state.iterations()) : 0.0);
}
BENCHMARK(BM_SetPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
