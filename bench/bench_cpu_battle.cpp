// Whole battles on the sample data, the runner's own player (side 0, whose keys always come from the
// host) against the engine's CPU (side 1), driven through the C entry points as the battle runner
// drives them, headless and single thread, with fixed seeds. Each timed iteration is one
// battle from its first battle frame to its end; loading happens outside the timing. Both sides'
// seeds start over at each repetition, so every repetition plays the same battles: the label gives
// the digest of their events, equal across repetitions and runs.
//   steps_per_s       battle steps (engine updates of 1/60 s) per second, also the items/s figure
//   allocs_per_step   heap allocations per step while a round's fight runs: after
//                     "gamesys_battle_start", before the round's end event; the target is none
//   fight_allocs      the total of those allocations, fight_steps the steps they spread over
//   main_cpu_us       CPU time of the stepping thread per step, total_cpu_us that of every thread
//                     of the process (the collector's worker included) over the same steps
//   ctx_switches      context switches of the whole process per step, gc_wakeups the collector
//                     worker's wake-ups per step
//   handoff_pct       printed as "n/a" in the label: the collector hand-off is not timed inside the
//                     battle (timing each request would cost more than the request); BM_GarbageHandOff
//                     gives one request's main-thread cost, main_ns_per_request, with the worker running
// Allocations the host makes in its own callbacks are not counted. To see where one comes from,
// break on onCountedAllocation in a debugger:
//   gdb -ex 'break onCountedAllocation' -ex run --args build/bench/bench_cpu_battle
// The sample data is taken from $BATTLE_DATA_DIR, else from the build's data folder next to bench/.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "apps/battle_runner_host.h"
#include "apps/battle_runner_summary.h"
#include "base/sys/random_instances.h"
#include "bench/bench_heap_counter.h"
#include "bench/bench_host.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/script_engine.h"
#include "tools/datatool/cpu_ai_writer.h"
#include "versus/cpu_random_seed.h"

namespace {

using bench::g_allocatedBytes;
using bench::g_allocations;
using bench::g_counting;
using bench::t_uncounted;

using BattleRunner::BattleSetup;
using BattleRunner::DataFolder;
using BattleRunner::EventRecord;
using BattleRunner::Host;

using bench_host::kSetUpStepLimit;
using bench_host::sampleDataDir;
// Longer than any battle of a 99 s round: intro, fight, time-up and win pose.
constexpr int64_t kBattleStepLimit = 20000;
constexpr uint32_t kSeed = 20240601;
// The CPU groups and action sets of the sample tables.
constexpr int kCpuGroup = 2;
constexpr int kCpuActionSet = 2;
constexpr const char* kFightStartEvent = "gamesys_battle_start";
constexpr const char* kInstanceEventPrefix = "gamesys_instance_";
constexpr const char* kRoundEndEvents[] = {"gamesys_ko", "gamesys_timeup"};

bool isRoundEnd(const char* name) {
    for (const char* end : kRoundEndEvents) {
        if (std::strcmp(name, end) == 0) return true;
    }
    return false;
}

// Whether the host's own event callback is counted with the engine (BM_RunnerHostFight).
bool g_countHost = false;

// Switches the counting on at the fight's start and off at the round's end, before the host sees
// the event.
void onEvent(const char* name, int value, const void* payload, int size, int a, int b) {
    if (name && std::strcmp(name, kFightStartEvent) == 0) g_counting.store(true, std::memory_order_relaxed);
    if (name && isRoundEnd(name)) g_counting.store(false, std::memory_order_relaxed);
    // What the benchmark's own digest does is not the engine's step.
    if (!g_countHost) ++t_uncounted;
    Host::onEvent(name, value, payload, size, a, b);
    if (!g_countHost) --t_uncounted;
}

// The sample CPU tables, checked; empty with the reason when they do not hold up.
std::vector<uint8_t> readCpuTables(const std::filesystem::path& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "no CPU tables " + path.string();
        return {};
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    datatool::CpuAiTablesView view;
    why = datatool::readCpuAiTables(bytes, view);
    if (!why.empty()) return {};
    return bytes;
}

// One engine for the whole program: creating it seeds and builds every engine-wide service.
struct CpuBattleBench {
    DataFolder data{sampleDataDir()};
    std::vector<uint8_t> cpuTables;
    std::unique_ptr<Host> host;
    BattleRunner::EventDigest digest;
    std::string error;

    CpuBattleBench() {
        if (!data.isUsable()) {
            error = "no sample data in " + data.root().string() + " (set BATTLE_DATA_DIR)";
            return;
        }
        cpuTables = readCpuTables(data.root() / "cpuai" / "sample.cpuai", error);
        if (!error.empty()) return;
        host = std::make_unique<Host>(data, kSeed);
        host->setReadState(false);
        host->eventSink = [this](const EventRecord& event) {
            // Instance events carry the engine's running object numbers, which go on from one
            // repetition to the next; the rest of the stream is the battles' own.
            if (!event.name.starts_with(kInstanceEventPrefix)) return digest.add(event);
            EventRecord bare = event;
            bare.payload.clear();
            digest.add(bare);
        };
        BattleCoreSetEventCallback(&onEvent);
        datatool::CpuAiTablesView view;
        datatool::readCpuAiTables(cpuTables, view);
        datatool::handCpuAiTablesTo(view, BattleCoreSetCpuAiTable, BattleCoreSetCpuAiManagementTable,
                                    BattleCoreSetCpuAiActionTable, BattleCoreSetCpuAiParameters);
        if (!host->initialise(kSetUpStepLimit)) error = "the common battle data did not load";
    }

    static CpuBattleBench& get() {
        static CpuBattleBench bench;
        return bench;
    }

    bool startBattle(const BattleSetup& setup) { return bench_host::startBattle(*host, setup); }

    // Every seed starts over as at the engine's creation: the engine's own generator and the
    // sequence the CPU and the random input take theirs from.
    void reseed() {
        BattleCoreEngineSetRandomSeed(1, kSeed);
        engineRandom.seed(CpuRandomSeed::draw());
    }
};

double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int64_t contextSwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// Main-thread nanoseconds of one collection request, worker running.
void BM_GarbageHandOff(benchmark::State& state) {
    CharacterMotHead head(4);
    const double start = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    int64_t requests = 0;
    for (auto _ : state) {
        head.requestGarbageStep();
        ++requests;
    }
    const double seconds = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
    state.counters["main_ns_per_request"] =
        benchmark::Counter(requests > 0 ? seconds * 1e9 / static_cast<double>(requests) : 0.0);
}

// The striker, whose 93-bone skeleton carries helper and swing bones, and the shot fighter, whose
// skeleton is its root bone alone: the floor of a fight step without skeleton animation.
constexpr int kStriker = 2;
constexpr int kOneBoneFighter = 3;

BattleSetup playerAgainstCpu(int character = kStriker) {
    BattleSetup setup;
    setup.characterId[0] = setup.characterId[1] = character;
    setup.mode = BattleRunner::kModeBattleWithoutIntro;
    setup.cpu[1] = true;
    setup.cpuGroup[1] = kCpuGroup;
    setup.cpuActionSet[1] = kCpuActionSet;
    return setup;
}

void runCpuBattles(benchmark::State& state, int character) {
    CpuBattleBench& bench = CpuBattleBench::get();
    if (!bench.error.empty()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    const BattleSetup setup = playerAgainstCpu(character);
    bench.reseed();
    BattleAutoPlayer player(0, kSeed, 0.0f, BattleAutoPlayerQueries::Of(bench.host->engine()));
    bench.host->setAutoPlayer(0, &player);
    int64_t steps = 0;
    int64_t fightSteps = 0;
    int64_t battles = 0;
    int64_t unfinished = 0;
    g_allocations = 0;
    g_allocatedBytes = 0;
    double mainCpu = 0.0;
    double totalCpu = 0.0;
    int64_t switches = 0;
    const std::shared_ptr<CharacterMotHead::ScriptEngine::GCer> worker =
        CharacterMotHead::ScriptEngine::GCer::getInstance();
    const uint64_t wakeUps = worker->wakeUps();
    for (auto _ : state) {
        state.PauseTiming();
        const bool loaded = bench.startBattle(setup);
        // Starting the first battle ends the one before, which the digest leaves out.
        if (battles + unfinished == 0) bench.digest = {};
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the battle did not load its characters");
            break;
        }
        int64_t battleSteps = 0;
        const double mainStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double totalStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const int64_t switchesStart = contextSwitches();
        while (!bench.host->finished() && battleSteps < kBattleStepLimit) {
            const bool fighting = g_counting.load(std::memory_order_relaxed);
            player.decide();
            if (BattleCoreEngineUpdate(0, 0, BattleRunner::kStepSeconds) != 0) {
                ++battleSteps;
                fightSteps += fighting;
            }
        }
        g_counting = false;
        mainCpu += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainStart;
        totalCpu += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - totalStart;
        switches += contextSwitches() - switchesStart;
        steps += battleSteps;
        if (bench.host->finished()) {
            ++battles;
        } else {
            ++unfinished;
        }
    }
    const auto allocations = static_cast<double>(g_allocations.load());
    state.SetItemsProcessed(steps);
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["steps_per_battle"] = benchmark::Counter(
        battles + unfinished > 0 ? static_cast<double>(steps) / (battles + unfinished) : 0.0);
    state.counters["fight_steps"] = benchmark::Counter(static_cast<double>(fightSteps));
    state.counters["fight_allocs"] = benchmark::Counter(allocations);
    state.counters["fight_alloc_bytes"] = benchmark::Counter(static_cast<double>(g_allocatedBytes.load()));
    state.counters["allocs_per_step"] = benchmark::Counter(fightSteps > 0 ? allocations / fightSteps : 0.0);
    const double perStep = steps > 0 ? 1.0 / static_cast<double>(steps) : 0.0;
    state.counters["main_cpu_us"] = benchmark::Counter(mainCpu * 1e6 * perStep);
    state.counters["total_cpu_us"] = benchmark::Counter(totalCpu * 1e6 * perStep);
    state.counters["ctx_switches"] = benchmark::Counter(static_cast<double>(switches) * perStep);
    state.counters["gc_wakeups"] =
        benchmark::Counter(static_cast<double>(worker->wakeUps() - wakeUps) * perStep);
    std::string label = "events " + bench.digest.text() + ", handoff_pct n/a";
    if (unfinished > 0) label += ", " + std::to_string(unfinished) + " battles hit the step limit";
    state.SetLabel(label);
    bench.host->setAutoPlayer(0, nullptr);
}

void BM_CpuBattle(benchmark::State& state) {
    runCpuBattles(state, kStriker);
}

void BM_CpuBattleOneBone(benchmark::State& state) {
    runCpuBattles(state, kOneBoneFighter);
}

// The battle runner's fight steps as the runner takes them (BattleRunner::Host::advance, its event
// callback and the quiet runner's sink: the battle summary and the event digest), with every
// allocation counted, the host's included:
//   allocs_per_step   heap allocations per fight step of the runner; the target is none
void BM_RunnerHostFight(benchmark::State& state) {
    CpuBattleBench& bench = CpuBattleBench::get();
    if (!bench.error.empty()) {
        state.SkipWithError(bench.error.c_str());
        return;
    }
    const BattleSetup setup = playerAgainstCpu();
    bench.reseed();
    BattleAutoPlayer player(0, kSeed, 0.0f, BattleAutoPlayerQueries::Of(bench.host->engine()));
    bench.host->setAutoPlayer(0, &player);
    bench.host->setReadState(true);
    BattleRunner::BattleSummary summary;
    BattleRunner::EventDigest digest;
    const auto benchSink = std::exchange(bench.host->eventSink, [&](const EventRecord& event) {
        summary.observe(event);
        digest.add(event);
    });
    g_allocations = 0;
    g_countHost = true;
    int64_t fightSteps = 0;
    int64_t unfinished = 0;
    for (auto _ : state) {
        if (!bench_host::startBattleUntimed(state, *bench.host, setup)) break;
        int64_t battleSteps = 0;
        while (!bench.host->finished() && battleSteps < kBattleStepLimit) {
            const bool fighting = g_counting.load(std::memory_order_relaxed);
            if (bench.host->advance(false)) {
                ++battleSteps;
                fightSteps += fighting;
            }
            const std::string& lines = summary.poll(bench.host->frame());
            benchmark::DoNotOptimize(lines.size());
        }
        g_counting = false;
        if (!bench.host->finished()) ++unfinished;
    }
    g_countHost = false;
    bench.host->eventSink = benchSink;
    bench.host->setReadState(false);
    bench.host->setAutoPlayer(0, nullptr);
    const auto allocations = static_cast<double>(g_allocations.load());
    state.counters["fight_steps"] = benchmark::Counter(static_cast<double>(fightSteps));
    state.counters["fight_allocs"] = benchmark::Counter(allocations);
    state.counters["allocs_per_step"] = benchmark::Counter(fightSteps > 0 ? allocations / fightSteps : 0.0);
    benchmark::DoNotOptimize(digest.value());
    if (unfinished > 0) state.SetLabel(std::to_string(unfinished) + " battles hit the step limit");
}

BENCHMARK(BM_GarbageHandOff);
BENCHMARK(BM_CpuBattle)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CpuBattleOneBone)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunnerHostFight)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
