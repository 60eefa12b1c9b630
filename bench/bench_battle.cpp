// Battle frames per second: a local battle of the sample fighter against itself on the sample data,
// both under its fight script without keys or CPU, driven through the C entry points as the battle
// runner drives it, single thread. Each timed iteration is one BattleCoreEngineUpdate of 1/60 s;
// loading happens outside the timing.
//   BM_BattleFightFrames  frames of a running fight without time limit (it never ends)
//   BM_BattleRoundFlow    whole battles of a 3 s round: intro, countdown, fight, time-up, win pose
// The sample data is taken from $BATTLE_DATA_DIR, else from the build's data folder next to bench/.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "apps/battle_runner_host.h"
#include "bench/bench_host.h"

namespace {

using BattleRunner::BattleSetup;
using BattleRunner::DataFolder;
using BattleRunner::Host;

// Steps a battle may take to load and reach its fight before the benchmark reports an error.
using bench_host::kSetUpStepLimit;
using bench_host::sampleDataDir;


// One engine for the whole program: creating it seeds and builds every engine-wide service.
struct BattleBench {
    DataFolder data{sampleDataDir()};
    std::unique_ptr<Host> host;
    std::string error;

    BattleBench() {
        if (!data.isUsable()) {
            error = "no sample data in " + data.root().string() + " (set BATTLE_DATA_DIR)";
            return;
        }
        host = std::make_unique<Host>(data);
        host->setReadState(false);
        if (!host->initialise(kSetUpStepLimit)) error = "the common battle data did not load";
    }

    static BattleBench& get() {
        static BattleBench bench;
        return bench;
    }

    bool startBattle(const BattleSetup& setup) { return bench_host::startBattle(*host, setup); }
};

// One timed engine step; true when a step ran (every call of 1/60 s runs one).
bool stepOnce() {
    return BattleCoreEngineUpdate(0, 0, BattleRunner::kStepSeconds) != 0;
}

void BM_BattleFightFrames(benchmark::State& state) {
    BattleBench& bench = BattleBench::get();
    if (!bench.error.empty()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    BattleSetup setup;
    setup.mode = BattleRunner::kModeBattleWithoutIntro;
    setup.roundSeconds = 0;
    if (!bench.startBattle(setup)) {
        state.SkipWithError("the battle did not load its characters");
        return;
    }
    // Into the fight: past the countdown, until the game queries report it running.
    for (int i = 0; i < kSetUpStepLimit && !BattleCoreGameIsBattleActive(); ++i) bench.host->advance(false);
    const bool fighting = BattleCoreGameIsBattleActive() != 0;
    int64_t frames = 0;
    for (auto _ : state) {
        frames += stepOnce();
        if (bench.host->finished()) {
            // Not expected without a time limit; start over so the loop still measures battle steps.
            state.PauseTiming();
            bench.startBattle(setup);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(frames);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.SetLabel(fighting ? "fight running" : "fight never started: steps of the waiting flow");
}

void BM_BattleRoundFlow(benchmark::State& state) {
    BattleBench& bench = BattleBench::get();
    if (!bench.error.empty()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    BattleSetup setup;
    setup.roundSeconds = 3;
    int64_t frames = 0;
    int64_t battles = 0;
    int64_t unfinished = 0;
    for (auto _ : state) {
        if (!bench_host::startBattleUntimed(state, *bench.host, setup)) break;
        int64_t steps = 0;
        while (!bench.host->finished() && steps < kSetUpStepLimit) {
            frames += stepOnce();
            ++steps;
        }
        if (bench.host->finished()) {
            ++battles;
        } else {
            ++unfinished;
        }
    }
    state.SetItemsProcessed(frames);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_battle"] = benchmark::Counter(
        battles + unfinished > 0 ? static_cast<double>(frames) / (battles + unfinished) : 0.0);
    if (unfinished > 0) state.SetLabel(std::to_string(unfinished) + " battles hit the step limit");
}

BENCHMARK(BM_BattleFightFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleRoundFlow)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
