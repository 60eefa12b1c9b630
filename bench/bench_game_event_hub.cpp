// The battle event hub's dispatch as the host drives it: 16 event keys (as many as the bridge
// subscribes) with 4 listeners each, one dispatch per call, cycling through the keys, while no
// handler changes a list. Reports allocs_per_dispatch: every operator new of the timed loop.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_new_counter.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/runtime.h"

namespace {

void BM_HubDispatch(benchmark::State& state) {
    platform::Runtime runtime;
    BattleEventHub& hub = BattleEventHub::get_Instance();
    std::vector<std::string> keys;
    std::vector<BattleEventSubscription> subscriptions;
    long long sum = 0;
    for (int k = 0; k < 16; ++k) keys.push_back("bench_event_" + std::to_string(k));
    for (int l = 0; l < 4; ++l) {
        std::vector<BattleEventBinding> bindings;
        for (const std::string& key : keys)
            bindings.emplace_back(key, [&sum](int value, const void*, int size) { sum += value + size; });
        subscriptions.push_back(hub.SubscribeAll(bindings));
    }
    std::size_t next = 0;
    long long dispatches = 0;
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        hub.Dispatch(keys[next], 1, nullptr, 4);
        next = (next + 1) % keys.size();
        ++dispatches;
    }
    bench::g_newCounting = false;
    benchmark::DoNotOptimize(sum);
    state.counters["allocs_per_dispatch"] = static_cast<double>(bench::g_newAllocations.load()) /
                                            static_cast<double>(dispatches ? dispatches : 1);
    for (BattleEventSubscription& subscription : subscriptions) subscription.Dispose();
}
BENCHMARK(BM_HubDispatch);

}  // namespace

BENCHMARK_MAIN();
