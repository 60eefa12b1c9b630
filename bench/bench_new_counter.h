#pragma once
// Counting the heap of a benchmark that does not link the engine's allocator: every operator new of
// the program passes here, malloc and free underneath. Include it from one source file only.
// With BENCH_TRACE_ALLOCS set, each counted request also writes its call stack to stderr (addresses in
// the binary, for addr2line): how the sources of a frame's allocations are found.
#include <atomic>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

namespace bench {

inline std::atomic<bool> g_newCounting{false};
inline std::atomic<long long> g_newAllocations{0};

// Runs the benchmark's frames, counting the heap requests they make into "allocs_per_frame".
template <class State, class Frame>
void CountFrames(State& state, Frame&& frame) {
    long long frames = 0;
    g_newAllocations = 0;
    g_newCounting = true;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    g_newCounting = false;
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_newAllocations.load()) / static_cast<double>(frames > 0 ? frames : 1);
}

}  // namespace bench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (bench::g_newCounting.load(std::memory_order_relaxed)) {
        bench::g_newAllocations.fetch_add(1, std::memory_order_relaxed);
        static const bool trace = std::getenv("BENCH_TRACE_ALLOCS") != nullptr;
        static thread_local bool tracing = false;
        if (trace && !tracing) {
            tracing = true;
            void* frames[32];
            const int count = backtrace(frames, 32);
            (void)!write(2, "allocation\n", 11);
            backtrace_symbols_fd(frames, count, 2);
            tracing = false;
        }
    }
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop
