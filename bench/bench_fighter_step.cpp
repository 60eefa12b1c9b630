// Cost of one battle step with two scripted fighters: a local battle on the sample data whose
// character packs carry the sample motion script (idle, walk, punch with a spark, recovery, guard:
// six states), driven through the C entry points as the battle runner drives it, single thread.
// Each timed iteration is one BattleCoreEngineUpdate of 1/60 s inside a running fight.
//   BM_FighterStep  microseconds per step, and heap allocations per step once the round runs
// Allocations are counted by this program's own malloc family, which every allocation of the
// engine reaches: its global operator new and its Lua allocator take their blocks from
// posix_memalign. The sample data is taken from $BATTLE_DATA_DIR, else from the build's data folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/battle_runner_host.h"
#include "bench/bench_host.h"

// ---- Allocation counter -----------------------------------------------------------------------------

namespace {
std::atomic<uint64_t> g_heapAllocations{0};
}  // namespace

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) {
    g_heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    g_heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) {
    g_heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    g_heapAllocations.fetch_add(1, std::memory_order_relaxed);
    void* block = __libc_memalign(alignment, size);
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}
}

namespace {

using BattleRunner::BattleSetup;
using BattleRunner::DataFolder;
using BattleRunner::Host;

using bench_host::kSetUpStepLimit;
using bench_host::sampleDataDir;
using bench_host::kScriptedCharacter;
// Steps of the fight before the measurement: the scripts have entered every state once and the
// pools of the first steps have grown.
constexpr int kWarmUpSteps = 600;


struct StepBench {
    bench_host::ScriptedData scripted{"bench_fighter_step"};
    std::unique_ptr<DataFolder> data;
    std::unique_ptr<Host> host;
    std::string error;

    StepBench() {
        const std::filesystem::path sample = sampleDataDir();
        error = scripted.build(sample, bench_host::readFile(sample / "motion" / "sample_fighter.mhd"));
        if (!error.empty()) return;
        data = std::make_unique<DataFolder>(scripted.root());
        host = std::make_unique<Host>(*data);
        host->setReadState(false);
        if (!host->initialise(kSetUpStepLimit)) error = "the common battle data did not load";
    }

    static StepBench& get() {
        static StepBench bench;
        return bench;
    }

    // A fight without time limit, running; false when it never starts.
    bool startFight() {
        BattleSetup setup;
        setup.mode = BattleRunner::kModeBattleWithoutIntro;
        setup.roundSeconds = 0;
        setup.characterId[0] = setup.characterId[1] = kScriptedCharacter;
        if (!bench_host::startBattle(*host, setup)) return false;
        for (int64_t i = 0; i < kSetUpStepLimit && !BattleCoreGameIsBattleActive(); ++i) host->advance(false);
        return BattleCoreGameIsBattleActive() != 0;
    }
};

bool stepOnce() {
    return BattleCoreEngineUpdate(0, 0, BattleRunner::kStepSeconds) != 0;
}

void BM_FighterStep(benchmark::State& state) {
    StepBench& bench = StepBench::get();
    if (!bench.error.empty()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    if (!bench.startFight()) {
        state.SkipWithError("the fight never started");
        return;
    }
    for (int i = 0; i < kWarmUpSteps; ++i) stepOnce();
    int64_t steps = 0;
    const uint64_t allocationsBefore = g_heapAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) steps += stepOnce();
    const uint64_t allocations = g_heapAllocations.load(std::memory_order_relaxed) - allocationsBefore;
    state.SetItemsProcessed(steps);
    state.counters["allocs_per_step"] =
        benchmark::Counter(steps > 0 ? static_cast<double>(allocations) / static_cast<double>(steps) : 0.0);
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps));
}

BENCHMARK(BM_FighterStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
