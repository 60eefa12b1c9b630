// What a runaway motion script costs a battle: 2,000-step local battles of the scripted sample
// fighter on both sides, driven through the C entry points as the battle runner drives them, single
// thread. One variant is the sample script as it is; in the others the fighter's idle state
// handler, or its frame function, is `while true do end`. The instruction budget stops each runaway
// call, and a handler that ran out of it is no longer called, so the battle keeps its pace: steps
// per second (items_per_second) stay within a factor of two of the battle without the runaway.
//   BM_RunawayBattle/0  no runaway
//   BM_RunawayBattle/1  the idle state handler loops forever
//   BM_RunawayBattle/2  the frame function loops forever
// The sample data is taken from $BATTLE_DATA_DIR, else from the build's data folder; the script
// from the sources (data/motion/sample_fighter.json).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/battle_runner_host.h"
#include "bench/bench_host.h"
#include "tools/datatool/mhd_writer.h"

namespace {

using BattleRunner::BattleSetup;
using BattleRunner::DataFolder;
using BattleRunner::Host;
using bench_host::kSetUpStepLimit;

constexpr int kBattleSteps = 2000;

const char* const kRunaways[] = {
    "",
    "\nfunction script.hdrOnTick_idle() while true do end end\n",
    "\nfunction script.subfunc_count(speed) while true do end end\n",
};

// The sample fighter's motion head with a definition added at the end of its script (later
// definitions replace earlier ones).
std::vector<uint8_t> motionHead(const std::string& added) {
    const std::filesystem::path dir = std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "motion";
    std::ifstream in(dir / "sample_fighter.json");
    if (!in) return {};
    datatool::MhdSource source = datatool::motionHeadFromJson(nlohmann::json::parse(in), dir);
    source.text += added;
    return datatool::writeMotionHead(source);
}

void BM_RunawayBattle(benchmark::State& state) {
    bench_host::ScriptedData scripted("bench_runaway_script");
    const std::string error = scripted.build(bench_host::sampleDataDir(),
                                             motionHead(kRunaways[static_cast<size_t>(state.range(0))]));
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    DataFolder data(scripted.root());
    auto host = std::make_unique<Host>(data, 7u);
    host->setReadState(false);
    if (!host->initialise(kSetUpStepLimit)) {
        state.SkipWithError("the common battle data did not load");
        return;
    }
    BattleSetup setup;
    setup.mode = BattleRunner::kModeBattleWithoutIntro;
    setup.roundSeconds = 0;
    setup.characterId[0] = setup.characterId[1] = bench_host::kScriptedCharacter;
    int64_t steps = 0;
    for (auto _ : state) {
        if (!bench_host::startBattleUntimed(state, *host, setup)) break;
        for (int i = 0; i < kBattleSteps; ++i) steps += BattleCoreEngineUpdate(0, 0, BattleRunner::kStepSeconds) != 0;
    }
    state.SetItemsProcessed(steps);
}

BENCHMARK(BM_RunawayBattle)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
