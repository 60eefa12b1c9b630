// Allocate/free pairs per second: the thread-safe and plain TLSF heaps against the system allocator, for
// one block at a time and for a rolling set of live blocks of mixed sizes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "base/sys/heap_allocator.h"

namespace {

// Two patterns are timed for both allocators: a block freed straight after it is allocated, and a
// ring of live blocks in which each step replaces the oldest. The rolling pattern is one template
// that takes the allocate and free calls as callables, so both sides run the same loop. Each TLSF
// benchmark creates its own heap and releases it after the last block has been freed.
constexpr std::size_t kHeapSize = 0x400000;
// With sizes of at most 4,095 bytes, 256 live blocks hold at most 1,048,320 bytes, about a quarter
// of the heap, so the rolling run has room to spare.
constexpr std::size_t kLiveBlocks = 256;

KV::IHeapAllocator* makeHeap(bool threadSafe) {
    KV::HeapParams params;
    params.threadSafe = threadSafe;
    return KV::createHeap(nullptr, kHeapSize, &params);
}

void BM_TLSFPair(benchmark::State& state) {
    KV::IHeapAllocator* heap = makeHeap(state.range(1) != 0);
    const auto size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        void* block = heap->allocate(size, 16);
        benchmark::DoNotOptimize(block);
        heap->free(block);
    }
    state.SetItemsProcessed(state.iterations());
    heap->release();
}
// The first argument is the block size and the second picks the plain (0) or thread-safe (1) heap,
// six runs in all.
BENCHMARK(BM_TLSFPair)->ArgsProduct({{16, 1024, 65536}, {0, 1}});

void BM_MallocPair(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        void* block = std::malloc(size);
        // Without this the compiler may remove the malloc and free pair altogether, as the block
        // is never used.
        benchmark::DoNotOptimize(block);
        std::free(block);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MallocPair)->Arg(16)->Arg(1024)->Arg(65536);

// Sizes up to 4 KiB drawn once, so both sides see the same sequence.
std::vector<std::size_t> mixedSizes() {
    std::mt19937 random(20160421);
    std::vector<std::size_t> sizes(4096);
    // A remainder of 0 gives 16 bytes and the largest, 4,079, gives 4,095.
    for (auto& size : sizes) size = 16 + random() % 4080;
    return sizes;
}

// Slots are reused in turn, so a block lives for 256 steps: the one from step 0 is freed at step
// 256. Every slot starts as null, so release must accept null during the first 256 steps.
template <class Allocate, class Free>
void runRolling(benchmark::State& state, Allocate allocate, Free release) {
    const std::vector<std::size_t> sizes = mixedSizes();
    std::vector<void*> live(kLiveBlocks, nullptr);
    std::size_t step = 0;
    for (auto _ : state) {
        void*& slot = live[step % kLiveBlocks];
        release(slot);
        slot = allocate(sizes[step % sizes.size()]);
        benchmark::DoNotOptimize(slot);
        ++step;
    }
    // The timer has stopped once the loop ends, so emptying the ring is not measured. It has to
    // happen before the caller releases the heap.
    for (void* block : live) release(block);
    state.SetItemsProcessed(state.iterations());
}

void BM_TLSFRolling(benchmark::State& state) {
    KV::IHeapAllocator* heap = makeHeap(state.range(0) != 0);
    runRolling(
        state, [heap](std::size_t size) { return heap->allocate(size, 16); },
        [heap](void* block) { heap->free(block); });
    heap->release();
}
BENCHMARK(BM_TLSFRolling)->Arg(0)->Arg(1);

void BM_MallocRolling(benchmark::State& state) {
    runRolling(
        state, [](std::size_t size) { return std::malloc(size); }, [](void* block) { std::free(block); });
}
BENCHMARK(BM_MallocRolling);

}  // namespace

BENCHMARK_MAIN();
