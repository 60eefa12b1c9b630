/*
 * Drives the library's process-wide life cycle: initialize, createHeap, allocate and free, then
 * finalize, which returns how many references to the heap remain. The globals are shared by the
 * cases, so the fixture checks on entry that no heap is left and finalizes on exit until the count
 * is 0. The cases cover a heap held elsewhere, alignment and budget, calls made without a heap,
 * and several threads at once.
 */
#include "presentation/anim/kv_animation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "base/sys/heap_allocator.h"

namespace {

// The library's globals are process-wide: every case starts and ends uninitialised.
class AnimationLibrary : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(kvAnimation::getHeap(), nullptr); }
    void TearDown() override {
        // A case that stops early may leave extra references, so one call may not be enough. With
        // no heap finalize returns 0, which ends the loop at once.
        while (kvAnimation::finalize() != 0) {
        }
    }
};

TEST_F(AnimationLibrary, LifecycleSetsAndClearsBothPointers) {
    EXPECT_FALSE(kvAnimation::isInitialized());
    kvAnimation::initialize();
    kvAnimation::initialize();  // a second instance would be reported as a leak
    EXPECT_TRUE(kvAnimation::isInitialized());
    KV::IHeapAllocator* heap = kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr);
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(kvAnimation::getHeap(), heap);
    EXPECT_EQ(kvAnimation::finalize(), 0);
    EXPECT_FALSE(kvAnimation::isInitialized());
    EXPECT_EQ(kvAnimation::getHeap(), nullptr);
}

TEST_F(AnimationLibrary, HeapReferencedElsewhereStaysUntilItsLastRelease) {
    kvAnimation::initialize();
    KV::IHeapAllocator* heap = kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr);
    ASSERT_NE(heap, nullptr);
    heap->addRef();
    // One of the two references is given up and 1 remains, so the heap pointer must stay while the
    // initialized state is already gone.
    EXPECT_EQ(kvAnimation::finalize(), 1);
    EXPECT_FALSE(kvAnimation::isInitialized());
    EXPECT_EQ(kvAnimation::getHeap(), heap);
    EXPECT_EQ(kvAnimation::finalize(), 0);
    EXPECT_EQ(kvAnimation::getHeap(), nullptr);
}

TEST_F(AnimationLibrary, BlocksAreSixteenByteAlignedAndWithinTheBudget) {
    kvAnimation::initialize();
    KV::IHeapAllocator* heap = kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr);
    ASSERT_NE(heap, nullptr);
    std::vector<void*> blocks;
    // Sizes such as 1, 4 and 100 are not multiples of 16, so alignment cannot come from the sizes
    // alone.
    for (std::size_t size : {1u, 4u, 16u, 64u, 100u, 4096u, 65536u}) {
        void* block = kvAnimation::allocate(size, kvAnimation::kAllocationAlignment);
        ASSERT_NE(block, nullptr) << size;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u) << size;
        blocks.push_back(block);
    }
    // The blocks above are still held, so a request as large as the whole budget cannot fit.
    EXPECT_EQ(kvAnimation::allocate(kvAnimation::kDefaultHeapSize, 16), nullptr);
    for (void* block : blocks) kvAnimation::free(block);
    // A stack address that the heap did not hand out; free must ignore it, as it does null.
    int foreign = 0;
    kvAnimation::free(&foreign);
    kvAnimation::free(nullptr);
}

TEST_F(AnimationLibrary, WithoutAHeapAllocateGivesNullAndFreeIsIgnored) {
    EXPECT_EQ(kvAnimation::allocate(64, 16), nullptr);
    int foreign = 0;
    kvAnimation::free(&foreign);
    EXPECT_EQ(kvAnimation::finalize(), 0);
}

TEST_F(AnimationLibrary, FailedHeapCreationLeavesNoHeap) {
    kvAnimation::initialize();
    EXPECT_EQ(kvAnimation::createHeap(100, nullptr), nullptr);
    EXPECT_EQ(kvAnimation::getHeap(), nullptr);
    EXPECT_EQ(kvAnimation::allocate(16, 16), nullptr);
}

TEST_F(AnimationLibrary, AnyThreadMayAllocateAndFree) {
    kvAnimation::initialize();
    KV::IHeapAllocator* heap = kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr);
    ASSERT_NE(heap, nullptr);
    const std::size_t freeBefore = heap->getFreeSize();
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([] {
            // Each worker holds one block at a time, of 48 to 247 bytes.
            for (int i = 0; i < 1000; ++i) {
                void* block = kvAnimation::allocate(48 + static_cast<std::size_t>(i % 200), 16);
                kvAnimation::free(block);
            }
        });
    }
    // The free size may be compared only after the joins, when no worker can still hold a block.
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(heap->getFreeSize(), freeBefore);
}

}  // namespace
