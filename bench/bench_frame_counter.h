#pragma once
// Frames of a benchmark with their heap allocations counted: the "allocs_per_frame" counter. Pulls in
// the operator new counter, so it too is included from one source file only.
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
