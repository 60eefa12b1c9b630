/*
 * Checks block recycling from a single pool up to the allocator that standard containers use. A
 * pool keeps a bounded number of freed blocks for reuse and turns to the heap when it has none
 * spare. The shared set of pools picks one by request size, and the allocator lets shared pointers
 * and vectors draw on it. That shared set lives as long as the process, so its tests check routing
 * and contents and not absolute counts, which earlier use may have changed.
 */
#include "base/sys/fixed_block_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

using KV::BlockPools;
using KV::FixedBlockPool;
using KV::PoolAllocator;

TEST(FixedBlockPool, HandsBackFreedBlocksBeforeTakingNewOnes) {
    // The requested 40 bytes are a lower bound: the block size must also be a multiple of the
    // default alignment, so with 16-byte alignment it is at least 48.
    FixedBlockPool pool(40, 4);
    EXPECT_EQ(pool.blockSize() % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
    EXPECT_GE(pool.blockSize(), 40u);
    void* first = pool.allocate();
    // Nothing was reserved, so the first block has to come from the heap and is counted as a
    // fallback.
    EXPECT_EQ(pool.heapFallbacks(), 1u);
    std::memset(first, 0xAB, pool.blockSize());
    pool.deallocate(first);
    EXPECT_EQ(pool.spareCount(), 1u);
    EXPECT_EQ(pool.allocate(), first);
    EXPECT_EQ(pool.heapFallbacks(), 1u);
    pool.deallocate(first);
    // Freeing null is ignored, so the spare count does not grow.
    pool.deallocate(nullptr);
    EXPECT_EQ(pool.spareCount(), 1u);
}

TEST(FixedBlockPool, ReservesAtSetUpAndKeepsNoMoreThanItsBound) {
    FixedBlockPool pool(64, 3);
    pool.reserve(10);
    // Ten blocks are asked for but the bound is three, so three are kept. Blocks reserved up front
    // do not count as heap fallbacks.
    EXPECT_EQ(pool.spareCount(), 3u);
    EXPECT_EQ(pool.heapFallbacks(), 0u);
    std::vector<void*> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(pool.allocate());
    // Three came from the reserve, two from the heap.
    EXPECT_EQ(pool.heapFallbacks(), 2u);
    // A set drops duplicates, so equal sizes prove that no block was handed out twice.
    EXPECT_EQ(std::set<void*>(taken.begin(), taken.end()).size(), taken.size());
    for (void* block : taken) pool.deallocate(block);
    // Five blocks come back and three are kept, whichever source they came from.
    EXPECT_EQ(pool.spareCount(), 3u);
}

TEST(BlockPools, RoutesSizesToTheSmallestClassThatFits) {
    BlockPools& pools = BlockPools::instance();
    struct Case {
        size_t size;
        bool pooled;
    };
    const Case cases[] = {{1, true},
                          {BlockPools::kSmallestBlock, true},
                          {BlockPools::kSmallestBlock + 1, true},
                          {BlockPools::kLargestBlock, true},
                          {BlockPools::kLargestBlock + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        FixedBlockPool* pool = pools.classFor(c.size);
        ASSERT_EQ(pool != nullptr, c.pooled);
        if (pool) {
            EXPECT_GE(pool->blockSize(), c.size);
            // A size just over half the block must lead to the same pool, or a smaller class would
            // have fitted. For a 128-byte block that size is 65.
            EXPECT_TRUE(pool == pools.classFor(1) || pools.classFor(pool->blockSize() / 2 + 1) == pool);
        }
        // Every size is served and given back whole, pooled or not.
        void* block = pools.allocate(c.size);
        std::memset(block, 0x5A, c.size);
        pools.deallocate(block, c.size);
    }
    // Over-aligned requests bypass the classes.
    void* aligned = pools.allocate(64, 64);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned) % 64, 0u);
    pools.deallocate(aligned, 64, 64);
}

TEST(PoolAllocator, SharedObjectsKeepTheirUsualLifetimes) {
    struct Tracked {
        explicit Tracked(int& alive) : alive_(alive) { ++alive_; }
        ~Tracked() { --alive_; }
        int& alive_;
        char payload[100] = {};
    };
    int alive = 0;
    std::weak_ptr<Tracked> watch;
    {
        // allocate_shared puts the object and its reference counts in one block. The object is
        // destroyed with its last shared pointer, but the block goes back only when the weak
        // pointer has let go too.
        auto shared = std::allocate_shared<Tracked>(PoolAllocator<Tracked>(), alive);
        watch = shared;
        EXPECT_EQ(alive, 1);
        std::shared_ptr<Tracked> copy = shared;
        shared.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(alive, 0);
    // A container over the allocator grows and shrinks like any other.
    std::vector<int, PoolAllocator<int>> numbers;
    // Growing to 2000 elements reallocates several times, so the allocator is asked for blocks of
    // many sizes.
    for (int i = 0; i < 2000; ++i) numbers.push_back(i);
    EXPECT_EQ(numbers[1999], 1999);
}

TEST(BlockPools, ServesSeveralThreadsAtOnce) {
    BlockPools& pools = BlockPools::instance();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&pools, t] {
            std::vector<void*> blocks;
            for (int round = 0; round < 200; ++round) {
                for (int i = 0; i < 8; ++i) {
                    auto* block = static_cast<unsigned char*>(pools.allocate(48));
                    // Each thread stamps its own number into its blocks. If one block were given
                    // to two threads at once, the later stamp would show up in the other thread's
                    // check before freeing.
                    block[0] = static_cast<unsigned char>(t);
                    blocks.push_back(block);
                }
                for (void* block : blocks) {
                    EXPECT_EQ(static_cast<unsigned char*>(block)[0], t);
                    pools.deallocate(block, 48);
                }
                blocks.clear();
            }
        });
    }
    // The threads must be joined before the vector ends, since destroying a joinable thread
    // terminates the program.
    for (std::thread& thread : threads) thread.join();
}

}  // namespace
