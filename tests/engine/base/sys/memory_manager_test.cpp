/*
 * Checks the replaced global new and delete operators and MemoryManager's own aligned allocation
 * functions, with and without a manager instance. The allocation functions are static, and blocks
 * must stay usable and freeable whichever state the instance is in. The instance is shared by the
 * whole process, so the fixtures destroy it after each case and later cases can count on starting
 * without one. Where a case checks block layout, it reads the 16 bytes in front of the block
 * directly: the raw pointer first, then the size.
 */
#include "base/sys/memory_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

// Impossible sizes must reach the failure paths instead of stopping the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
#define BATTLE_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces its sanitizers through __has_feature, GCC through the __SANITIZE_ macros. The
// nested #if is needed because a preprocessor without __has_feature could not parse the call, even
// behind a defined() check on the same line.
#define BATTLE_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define BATTLE_TEST_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define BATTLE_TEST_TSAN 1
#endif
#endif
#ifdef BATTLE_TEST_ASAN
// The sanitizer runtime calls this at startup to read its options. By default it would end the
// process on an oversized request instead of returning null.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif
#ifdef BATTLE_TEST_TSAN
extern "C" const char* __tsan_default_options() { return "allocator_may_return_null=1"; }
#endif

namespace {

using vesk::MemoryManager;

// Through a volatile, so the compiler neither folds nor warns about the impossible request.
volatile std::size_t impossibleSize = SIZE_MAX / 2;
// Keeps a result that a test expects never to arrive.
void* volatile sink = nullptr;

bool alignedTo(const void* pointer, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(pointer) % alignment == 0;
}

// Valid for blocks from allocAligned or reallocAligned; others have no such header. With a block
// at 0x1010, the pointer is read from 0x1000 and the size from 0x1008. Copying bytes avoids
// reading the header through a type that was never placed there.
void* headerRawPointer(const void* block) {
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<const char*>(block) - 16, sizeof(raw));
    return raw;
}

std::uint64_t headerSize(const void* block) {
    std::uint64_t size = 0;
    std::memcpy(&size, static_cast<const char*>(block) - 8, sizeof(size));
    return size;
}

// Runs each case with and without a manager: the allocation paths must not depend on it.
class WithAndWithoutManager : public ::testing::TestWithParam<bool> {
protected:
    // Skipping returns from SetUp, so no manager is made in that case. TearDown still runs, as it
    // does for the "absent" half, so destroyInstance has to accept that there is no instance.
    void SetUp() override {
        if (!MemoryManager::kReplacesGlobalOperators) GTEST_SKIP() << "the sanitizer's operators are in use";
        if (GetParam()) MemoryManager::createInstance();
    }
    void TearDown() override { MemoryManager::destroyInstance(); }
};

INSTANTIATE_TEST_SUITE_P(Manager, WithAndWithoutManager, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "present" : "absent"; });

// Covers the plain, array and aligned forms. Storing the result in the volatile sink keeps the
// compiler from dropping an allocation whose result nobody uses.
TEST_P(WithAndWithoutManager, ThrowingOperatorsThrowBadAllocOnImpossibleSize) {
    EXPECT_THROW(sink = ::operator new(impossibleSize), std::bad_alloc);
    EXPECT_THROW(sink = ::operator new[](impossibleSize), std::bad_alloc);
    EXPECT_THROW(sink = ::operator new (impossibleSize, std::align_val_t{64}), std::bad_alloc);
    EXPECT_THROW(sink = ::operator new[](impossibleSize, std::align_val_t{64}), std::bad_alloc);
}

TEST_P(WithAndWithoutManager, NothrowOperatorsReturnNullOnImpossibleSize) {
    EXPECT_EQ(::operator new(impossibleSize, std::nothrow), nullptr);
    EXPECT_EQ(::operator new[](impossibleSize, std::nothrow), nullptr);
    EXPECT_EQ(::operator new (impossibleSize, std::align_val_t{32}, std::nothrow), nullptr);
    EXPECT_EQ(::operator new[](impossibleSize, std::align_val_t{32}, std::nothrow), nullptr);
}

// The sizes lie on both sides of 16 bytes and go well beyond one page. Each block is written in
// full, so one shorter than requested may damage its neighbours, and each goes back through the
// delete form that matches its new.
TEST_P(WithAndWithoutManager, OperatorBlocksAreSixteenByteAlignedAndWritable) {
    for (std::size_t size : {1u, 3u, 15u, 17u, 100u, 4096u, 100000u}) {
        SCOPED_TRACE(size);
        void* single = ::operator new(size);
        void* array = ::operator new[](size);
        void* quiet = ::operator new(size, std::nothrow);
        for (void* block : {single, array, quiet}) {
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(alignedTo(block, 16));
            std::memset(block, 0xA5, size);
        }
        ::operator delete(single);
        ::operator delete[](array);
        ::operator delete(quiet, std::nothrow);
    }
}

TEST_P(WithAndWithoutManager, OverAlignedOperatorsHonourTheAlignment) {
    for (std::size_t alignment : {4u, 16u, 64u, 256u, 4096u}) {
        SCOPED_TRACE(alignment);
        void* block = ::operator new (40, std::align_val_t{alignment});
        ASSERT_NE(block, nullptr);
        // An alignment of 4 must not weaken the result: 16 remains the minimum. The size of 40 is
        // not a multiple of the larger alignments and need not be.
        EXPECT_TRUE(alignedTo(block, alignment < 16 ? 16 : alignment));
        ::operator delete (block, std::align_val_t{alignment});
    }
}

// The language demands a non-null pointer for a zero-size request, distinct from that of any other
// live block, so both are held at the same time here. Deleting null must do nothing.
TEST_P(WithAndWithoutManager, ZeroSizeGivesDistinctBlocks) {
    void* first = ::operator new(0);
    void* second = ::operator new(0);
    void* array = ::operator new[](0);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(array, nullptr);
    ::operator delete(first);
    ::operator delete(second);
    ::operator delete[](array);
    ::operator delete(nullptr);
    ::operator delete[](nullptr);
}

std::atomic<int> handlerCalls{0};

// A handler that returns makes operator new try again. Removing itself on the third call leaves
// the next failed attempt without a handler, which ends the loop.
void handlerGivingUpOnThirdCall() {
    if (++handlerCalls == 3) std::set_new_handler(nullptr);
}

// Four attempts fail with three handler calls between them: the third call uninstalls the handler,
// and the fourth failure finds none. The operator has to fetch the current handler on every round;
// one fetched once before the loop would be called for ever.
TEST(AllocationOperators, NewHandlerRunsUntilItGivesUpThenBadAllocIsThrown) {
    if (!MemoryManager::kReplacesGlobalOperators) GTEST_SKIP() << "the sanitizer's operators are in use";
    handlerCalls = 0;
    std::set_new_handler(handlerGivingUpOnThirdCall);
    EXPECT_THROW(sink = ::operator new(impossibleSize), std::bad_alloc);
    EXPECT_EQ(handlerCalls, 3);

    handlerCalls = 0;
    // Has to be installed again, since the first half ended with the handler removing itself.
    std::set_new_handler(handlerGivingUpOnThirdCall);
    EXPECT_EQ(::operator new(impossibleSize, std::nothrow), nullptr);
    EXPECT_EQ(handlerCalls, 3);
    // The handler is global to the process; clearing it keeps later cases unaffected even if the
    // count above did not reach three.
    std::set_new_handler(nullptr);
}

class MemoryManagerInstance : public ::testing::Test {
protected:
    void TearDown() override { MemoryManager::destroyInstance(); }
};

// A second create must keep the existing object. The first check also shows that earlier cases
// left no instance behind.
TEST_F(MemoryManagerInstance, CreateIsIdempotentAndDestroyEmpties) {
    EXPECT_EQ(MemoryManager::getInstance(), nullptr);
    MemoryManager::createInstance();
    const auto first = MemoryManager::getInstance();
    ASSERT_NE(first, nullptr);
    MemoryManager::createInstance();
    EXPECT_EQ(MemoryManager::getInstance(), first);
    MemoryManager::destroyInstance();
    EXPECT_EQ(MemoryManager::getInstance(), nullptr);
}

TEST_F(MemoryManagerInstance, InstanceOutlivesDestroyWhileReferenced) {
    MemoryManager::createInstance();
    auto held = MemoryManager::getInstance();
    MemoryManager::destroyInstance();
    EXPECT_EQ(MemoryManager::getInstance(), nullptr);
    // The manager has given up its own reference, so the one held here is the last and the object
    // dies with it.
    EXPECT_EQ(held.use_count(), 1);
    MemoryManager::createInstance();
    // The old object is still alive through held, so its address cannot be reused and unequal
    // pointers really mean a new instance.
    EXPECT_NE(MemoryManager::getInstance(), held);
}

// Asserts through the sanitizer runs: a race on the manager reference is a TSan or ASan report.
TEST_F(MemoryManagerInstance, AllocationRacesWithCreateAndDestroy) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&stop] {
            // Each round uses both the operators and the aligned functions. The instance can
            // appear or vanish between an allocation and its free, so a block taken under one
            // state must be accepted under the other.
            while (!stop.load()) {
                auto* object = new int(7);
                void* aligned = MemoryManager::allocAligned(24, 8);
                MemoryManager::freeAligned(aligned);
                delete object;
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        MemoryManager::createInstance();
        MemoryManager::destroyInstance();
    }
    // Must come before the joins, because the workers leave their loops only when they see it.
    stop = true;
    for (auto& worker : workers) worker.join();
}

// The last member is what the block must really satisfy: requests below 8, zero included, are
// raised to 8.
struct AlignedCase {
    std::size_t size;
    std::size_t alignment;
    std::size_t expectedAlignment;
};

class AllocAligned : public ::testing::TestWithParam<AlignedCase> {};

TEST_P(AllocAligned, HeaderHoldsRawPointerAndSizeSixteenBytesBefore) {
    const AlignedCase c = GetParam();
    for (bool withManager : {false, true}) {
        if (withManager) MemoryManager::createInstance();
        void* block = MemoryManager::allocAligned(c.size, c.alignment);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(alignedTo(block, c.expectedAlignment));
        // The header keeps the size as requested, not rounded: 7 stays 7 and 0 stays 0.
        EXPECT_EQ(headerSize(block), c.size);
        // Alignments up to 16 need no gap after the header.
        EXPECT_EQ(headerRawPointer(block), static_cast<char*>(block) - 16);
        std::memset(block, 0x5A, c.size);
        MemoryManager::freeAligned(block);
        // Ends each round without an instance; in the first round there is none, and the call has
        // nothing to do.
        MemoryManager::destroyInstance();
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, AllocAligned,
                         ::testing::Values(AlignedCase{1, 4, 8}, AlignedCase{0, 0, 8}, AlignedCase{7, 1, 8},
                                           AlignedCase{24, 8, 8}, AlignedCase{100, 16, 16},
                                           AlignedCase{65536, 16, 16}));

// Whether 32 can be met is left open, so null is accepted too. When a block does come back, it
// must be aligned, carry its size and be writable to its last byte; the sanitizer reports a write
// past its end.
TEST(AllocAlignedLimits, LargerAlignmentEitherFailsOrFitsTheBlock) {
    for (std::size_t size : {1u, 16u, 17u, 100u}) {
        SCOPED_TRACE(size);
        void* block = MemoryManager::allocAligned(size, 32);
        if (block) {
            EXPECT_TRUE(alignedTo(block, 32));
            EXPECT_EQ(headerSize(block), size);
            std::memset(block, 0x11, size);
        }
        MemoryManager::freeAligned(block);
    }
}

// Adding the 16-byte header to SIZE_MAX wraps round to 15, and a tiny block would pass for a huge
// one. SIZE_MAX - 20 still has room for the header, which gives SIZE_MAX - 4, but rounding that up
// to 16 wraps to zero. The third size does not wrap, so there the system allocator itself has to
// refuse.
TEST(AllocAlignedLimits, ImpossibleRequestsGiveNull) {
    EXPECT_EQ(MemoryManager::allocAligned(SIZE_MAX, 8), nullptr);
    EXPECT_EQ(MemoryManager::allocAligned(SIZE_MAX - 20, 16), nullptr);
    EXPECT_EQ(MemoryManager::allocAligned(impossibleSize, 8), nullptr);
    EXPECT_EQ(MemoryManager::allocAligned(64, 24), nullptr);  // not a power of two
    MemoryManager::freeAligned(nullptr);
}

class ReallocAligned : public ::testing::Test {
protected:
    void SetUp() override { MemoryManager::createInstance(); }
    void TearDown() override { MemoryManager::destroyInstance(); }

    // Because 7 is odd, the values 1, 8, 15 and so on repeat only after 256 bytes, so bytes copied
    // from a slightly wrong offset do not match.
    static void fill(void* block, std::size_t size) {
        auto* bytes = static_cast<unsigned char*>(block);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 1);
    }
    static bool holdsFill(const void* block, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(block);
        for (std::size_t i = 0; i < size; ++i) {
            if (bytes[i] != static_cast<unsigned char>(i * 7 + 1)) return false;
        }
        return true;
    }
};

TEST_F(ReallocAligned, NullAllocates) {
    void* block = MemoryManager::reallocAligned(nullptr, 40, 8);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(headerSize(block), 40u);
    MemoryManager::freeAligned(block);
}

// Shrinking to 10 leaves 100 in the header, and that value decides whether a later request fits.
// Had it been lowered to 10, the step up to 60 would have to move the block.
TEST_F(ReallocAligned, StaysInPlaceUpToTheFirstSize) {
    void* block = MemoryManager::allocAligned(100, 8);
    ASSERT_NE(block, nullptr);
    fill(block, 100);
    EXPECT_EQ(MemoryManager::reallocAligned(block, 10, 8), block);
    EXPECT_EQ(headerSize(block), 100u);
    EXPECT_EQ(MemoryManager::reallocAligned(block, 60, 8), block);
    EXPECT_EQ(MemoryManager::reallocAligned(block, 100, 8), block);
    EXPECT_EQ(headerSize(block), 100u);
    EXPECT_TRUE(holdsFill(block, 100));
    MemoryManager::freeAligned(block);
}

TEST_F(ReallocAligned, GrowthMovesAndKeepsTheBytes) {
    void* block = MemoryManager::allocAligned(48, 8);
    ASSERT_NE(block, nullptr);
    fill(block, 48);
    // On success the old block is gone and only the new pointer may be used. Just the first 48
    // bytes have defined content; the rest is written below to touch the full new size.
    void* grown = MemoryManager::reallocAligned(block, 5000, 16);
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(alignedTo(grown, 16));
    EXPECT_EQ(headerSize(grown), 5000u);
    EXPECT_TRUE(holdsFill(grown, 48));
    std::memset(static_cast<char*>(grown) + 48, 0, 5000 - 48);
    MemoryManager::freeAligned(grown);
}

// As with realloc, null leaves the old block with the caller: its header and bytes are unchanged,
// and it still has to be freed.
TEST_F(ReallocAligned, FailedGrowthKeepsTheOldBlock) {
    void* block = MemoryManager::allocAligned(32, 8);
    ASSERT_NE(block, nullptr);
    fill(block, 32);
    EXPECT_EQ(MemoryManager::reallocAligned(block, impossibleSize, 8), nullptr);
    EXPECT_EQ(headerSize(block), 32u);
    EXPECT_TRUE(holdsFill(block, 32));
    MemoryManager::freeAligned(block);
}

// The growth from 16 to 4096 bytes needs a new block, so two raw blocks have to be returned: the
// first inside reallocAligned, the second by freeAligned.
TEST(AlignedWithoutManager, ReallocAndFreeReturnTheRawBlocks) {
    // The leak checker of the sanitizer build fails this test when a raw block is kept.
    ASSERT_EQ(MemoryManager::getInstance(), nullptr);
    void* block = MemoryManager::allocAligned(16, 8);
    ASSERT_NE(block, nullptr);
    void* grown = MemoryManager::reallocAligned(block, 4096, 8);
    ASSERT_NE(grown, nullptr);
    MemoryManager::freeAligned(grown);
}

}  // namespace
