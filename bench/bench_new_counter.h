#pragma once
// Counting the heap of a benchmark that does not link the engine's allocator: every operator new of
// the program passes here, malloc and free underneath. Include it from one source file only.
#include <atomic>
#include <cstdlib>
#include <new>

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
    if (bench::g_newCounting.load(std::memory_order_relaxed))
        bench::g_newAllocations.fetch_add(1, std::memory_order_relaxed);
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
