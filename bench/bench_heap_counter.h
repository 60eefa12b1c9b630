#pragma once
// Counting the heap: operator new of the engine library (and of the game) takes its blocks from
// posix_memalign, and so do the engine's Lua pools; this header replaces it. Include it from one
// source file of a benchmark only. Allocations made on a thread while t_uncounted is above 0 (the
// host's own callbacks, say) are left out. To see where one comes from, break on
// onCountedAllocation in a debugger.
#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace bench {

inline std::atomic<bool> g_counting{false};
inline std::atomic<int64_t> g_allocations{0};
inline std::atomic<int64_t> g_allocatedBytes{0};
inline thread_local int t_uncounted = 0;

}  // namespace bench

// A place for a debugger's breakpoint: called for every counted allocation.
extern "C" __attribute__((noinline)) void onCountedAllocation(std::size_t size) {
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    bench::g_allocatedBytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    __asm__ volatile("");
}

extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    if (bench::g_counting.load(std::memory_order_relaxed) && bench::t_uncounted == 0)
        onCountedAllocation(size);
    void* fresh = memalign(alignment, size);
    if (!fresh) return ENOMEM;
    *block = fresh;
    return 0;
}
