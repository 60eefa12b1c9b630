// The versus link on the in-memory pair and the event-sequence player: microseconds per session
// pump and per input update over a 600-frame key exchange, per player update with 20 running
// sequences, and heap allocations per step once the exchange runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "base/chronometer.h"
#include "bench/bench_heap_counter.h"
#include "presentation/event_queue.h"
#include "presentation/event_sequence_player.h"
#include "tests/support/esq_files.h"
#include "tests/support/versus_side.h"

namespace {

using bench::g_allocations;
using bench::g_counting;

// A word that changes every few frames.
uint32_t script(uint32_t frame) {
    return (frame / 5) % 3 == 0 ? 0x10u : 0x4u;
}

using versus_side::Side;

enum class Part { Pump, Inputs };

// 600 frames on both sides; only the part measured is timed (manual time), its heap blocks counted.
void runExchange(benchmark::State& state, Part part) {
    using Clock = std::chrono::steady_clock;
    int64_t calls = 0;
    int64_t allocations = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        auto link = std::make_shared<NetworkMemoryLink>();
        Side a(link, 0, script), b(link, 1, script);
        // The first frames fill the maps and queues; count from there.
        for (int i = 0; i < 20; ++i) {
            a.pump(), b.pump(), a.inputs(), b.inputs();
        }
        double iteration = 0.0;
        while (a.frame < 600 || b.frame < 600) {
            if (part == Part::Inputs) a.pump(), b.pump();
            g_allocations = 0;
            g_counting = true;
            const auto begin = Clock::now();
            if (part == Part::Pump) {
                a.pump();
                b.pump();
            } else {
                a.inputs();
                b.inputs();
            }
            iteration += std::chrono::duration<double>(Clock::now() - begin).count();
            g_counting = false;
            allocations += g_allocations.load();
            if (part == Part::Pump) a.inputs(), b.inputs();
            calls += 2;
        }
        state.SetIterationTime(iteration);
        seconds += iteration;
    }
    state.counters["us_per_call"] = seconds * 1e6 / static_cast<double>(calls);
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / static_cast<double>(calls);
}

void BM_SessionPump(benchmark::State& state) {
    runExchange(state, Part::Pump);
}
BENCHMARK(BM_SessionPump)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_InputUpdate(benchmark::State& state) {
    runExchange(state, Part::Inputs);
}
BENCHMARK(BM_InputUpdate)->Unit(benchmark::kMillisecond)->UseManualTime();

// Twenty long sequences running, events due every few frames; the host events are flushed away
// between updates.
void BM_SequenceUpdate(benchmark::State& state) {
    EventQueue::createInstance();
    ChronometerManager::createInstance();
    EventSequencePlayer* player = EventSequencePlayer::createInstance();
    std::vector<datatool::EventSequenceEvent> events;
    for (int f = 0; f < 2000; f += 7)
        events.push_back(esq_files::event(f, f % 2 ? "evt_host_spark" : "evt_face_Smile", f % 2 ? 0 : 9));
    const std::vector<uint8_t> file = esq_files::file({esq_files::sequence("long", events)});
    player->loadSequences(file.data(), file.size());
    for (int i = 0; i < 20; ++i) player->play("long", i % 2);
    int64_t updates = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        g_allocations = 0;
        g_counting = true;
        player->update(1.0f);
        g_counting = false;
        allocations += g_allocations.load();
        ++updates;
        state.PauseTiming();
        EventQueue::getInstance()->flush();
        // Twenty keep running: a finished one starts again.
        for (size_t i = player->runningCount(); i < 20; ++i) player->play("long", static_cast<int>(i % 2));
        state.ResumeTiming();
    }
    state.counters["running"] = static_cast<double>(player->runningCount());
    state.counters["allocs_per_update"] = static_cast<double>(allocations) / static_cast<double>(updates);
    EventSequencePlayer::destroyInstance();
    ChronometerManager::destroyInstance();
    EventQueue::destroyInstance();
}
BENCHMARK(BM_SequenceUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
