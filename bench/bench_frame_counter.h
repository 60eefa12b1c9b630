#pragma once
// Frames run once per benchmark iteration with their heap allocations counted (the counter of
// bench_new_counter.h, which the including source pulls in first): the "allocs_per_frame" figure.
#include <benchmark/benchmark.h>

#include "bench/bench_new_counter.h"

namespace bench {

template <class Frame>
void CountFrames(benchmark::State& state, Frame&& frame) {
    long long frames = 0;
    g_newAllocations = 0;
    g_newCounting = true;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    g_newCounting = false;
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_newAllocations.load()) / static_cast<double>(frames);
}

}  // namespace bench
