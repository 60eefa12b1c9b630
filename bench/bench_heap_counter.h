#pragma once
// Counting the heap: operator new of the engine library (and of the game) takes its blocks from
// posix_memalign, which this header replaces. Include it from one source file of a benchmark only.
#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace bench {

inline std::atomic<bool> g_counting{false};
inline std::atomic<int64_t> g_allocations{0};

}  // namespace bench

extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    if (bench::g_counting.load(std::memory_order_relaxed))
        bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    void* fresh = memalign(alignment, size);
    if (!fresh) return ENOMEM;
    *block = fresh;
    return 0;
}
