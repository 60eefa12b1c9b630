/*
 * Exercises the shared BlockPool directly, from one thread and from several, and then through game
 * objects that are built and destroyed. Blocks are checked for being distinct, aligned and
 * writable, and chunkCount shows whether freed memory is used again. The pool is shared by the
 * whole process, so the tests compare chunk counts with an earlier reading and not with fixed
 * numbers. Where pooling is off, the checks on growth are skipped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "platform/core/block_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace platform::testing {
namespace {

struct Sized {
    std::size_t size;
};

class BlockPoolSizeTest : public ::testing::TestWithParam<Sized> {};

// Every size, pooled or handed on to the general allocator, gets distinct aligned blocks that hold
// their bytes.
TEST_P(BlockPoolSizeTest, BlocksAreDistinctAlignedAndWritable) {
    const std::size_t size = GetParam().size;
    BlockPool& pool = BlockPool::shared();
    std::vector<unsigned char*> blocks;
    std::set<unsigned char*> seen;
    // All 300 blocks stay allocated together, so an address seen twice means one block was handed
    // out to two owners. This holds for size 0 as well.
    for (int i = 0; i < 300; ++i) {
        auto* block = static_cast<unsigned char*>(pool.allocate(size));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
        EXPECT_TRUE(seen.insert(block).second);
        for (std::size_t k = 0; k < size; ++k) block[k] = static_cast<unsigned char>(i);
        blocks.push_back(block);
    }
    // Read back after the last block was written, so a block that overlaps a later one shows the
    // wrong byte. The fill is the index modulo 256, so blocks 0 and 256 carry the same value.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        for (std::size_t k = 0; k < size; ++k) ASSERT_EQ(blocks[i][k], static_cast<unsigned char>(i));
        // The size is passed again on release and must be the one used to allocate.
        pool.deallocate(blocks[i], size);
    }
}

// 17 and 513 are each one byte above a size also in the list, so rounding and the hand-over
// between allocators are tried on both sides.
INSTANTIATE_TEST_SUITE_P(Sizes, BlockPoolSizeTest,
                         ::testing::Values(Sized{0}, Sized{1}, Sized{16}, Sized{17}, Sized{120}, Sized{512},
                                           Sized{513}, Sized{4096}));

TEST(BlockPoolTest, FreedBlocksAreReusedSoMemoryStaysFlat) {
    if (!BlockPool::pooling()) GTEST_SKIP() << "blocks go to the general allocator in this build";
    BlockPool& pool = BlockPool::shared();
    std::vector<void*> blocks(5000);
    for (auto& block : blocks) block = pool.allocate(48);
    for (void* block : blocks) pool.deallocate(block, 48);
    // Read after 5000 blocks were live at once. Later rounds need no more than that, so any growth
    // means freed blocks were not found again.
    const std::size_t chunks = pool.chunkCount();
    for (int round = 0; round < 20; ++round) {
        for (auto& block : blocks) block = pool.allocate(48);
        for (void* block : blocks) pool.deallocate(block, 48);
    }
    EXPECT_EQ(pool.chunkCount(), chunks);
}

// Blocks made on one thread and given back on another, by threads that come and go: the caches of
// ended threads return to the shared lists, so the pool does not grow with the number of threads.
TEST(BlockPoolTest, BlocksCrossThreadsAndEndedThreadsGiveTheirCachesBack) {
    BlockPool& pool = BlockPool::shared();
    constexpr int kBlocks = 2000;
    const auto cycle = [&pool] {
        std::vector<void*> made(kBlocks);
        std::thread maker([&] {
            for (auto& block : made) block = pool.allocate(80);
        });
        // Joining before the taker starts makes the finished vector visible to it without a lock.
        maker.join();
        std::thread taker([&] {
            for (void* block : made) pool.deallocate(block, 80);
        });
        taker.join();
    };
    cycle();
    const std::size_t chunks = pool.chunkCount();
    for (int i = 0; i < 20; ++i) cycle();
    if (BlockPool::pooling()) {
        // The 20 cycles start 40 more threads. If ended threads kept their blocks, each cycle
        // would strand up to 2000 blocks of 80 bytes; one extra chunk is allowed for.
        EXPECT_LE(pool.chunkCount(), chunks + 1);
    }
}

TEST(BlockPoolTest, ThreadsSharingOnePoolGetDistinctBlocks) {
    BlockPool& pool = BlockPool::shared();
    constexpr int kThreads = 4;
    constexpr int kBlocks = 3000;
    std::vector<std::vector<void*>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread gets a reference to its own inner vector. The outer one was sized beforehand
        // and is not resized, so these references stay valid.
        threads.emplace_back([&pool, &mine = made[static_cast<std::size_t>(t)]] {
            for (int i = 0; i < kBlocks; ++i) {
                mine.push_back(pool.allocate(32));
                // Gives back every third block at once, so releases mix with allocations. Each
                // thread keeps 2000 of its 3000 blocks, 8000 in all.
                if (i % 3 == 0) {
                    pool.deallocate(mine.back(), 32);
                    mine.pop_back();
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::set<void*> seen;
    for (const auto& mine : made) {
        for (void* block : mine) EXPECT_TRUE(seen.insert(block).second);
    }
    for (const auto& mine : made) {
        // Released on the main thread, although other threads allocated them and have ended by
        // now.
        for (void* block : mine) pool.deallocate(block, 32);
    }
}

class ObjectStorageTest : public RuntimeTest {};

// Scenes built and torn down again and again reuse the same storage.
TEST_F(ObjectStorageTest, RepeatedBuildsAndTeardownsReuseTheObjectsStorage) {
    if (!BlockPool::pooling()) GTEST_SKIP() << "objects go to the general allocator in this build";
    const auto buildAndTearDown = [this] {
        std::vector<Ref<GameObject>> roots;
        for (int i = 0; i < 3000; ++i) {
            roots.push_back(GameObject::Create("o"));
            GameObject::Create("c")->transform().SetParent(&roots.back()->transform(), false);
        }
        // Only the roots are destroyed explicitly, so the chunk count stays flat only if their
        // children are freed with them.
        for (const auto& root : roots) Object::Destroy(root);
        // Destruction takes effect during the tick, after which the references to the roots read
        // as empty.
        runtime->tick(1.0f / 60.0f);
        for (const auto& root : roots) ASSERT_FALSE(root);
    };
    buildAndTearDown();
    const std::size_t chunks = BlockPool::shared().chunkCount();
    for (int i = 0; i < 10; ++i) buildAndTearDown();
    EXPECT_EQ(BlockPool::shared().chunkCount(), chunks);
}

}  // namespace
}  // namespace platform::testing
