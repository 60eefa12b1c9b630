// Draw rates of the engine's generator: one draw per call of next, two per full-span range.
#include <benchmark/benchmark.h>

#include "base/sys/random_generator.h"

namespace {

void BM_RandomNext(benchmark::State& state) {
    RandomGenerator generator(20160421);
    for (auto _ : state) benchmark::DoNotOptimize(generator.next());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomNext);

void BM_RandomRange(benchmark::State& state) {
    RandomGenerator generator(20160421);
    const auto high = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(generator.range(0, high));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomRange)->Arg(1)->Arg(6)->Arg(0x40000001)->Arg(0xFFFFFFFF);

}  // namespace

BENCHMARK_MAIN();
