/*
 * Creates heaps through createHeap and checks which kind comes back, how the pool is laid out, and
 * what allocate, free and release do to the reported sizes. Size zero selects the system heap;
 * other sizes give a TLSF heap, thread-safe unless the parameters say otherwise. Cases that need
 * addresses run in the TLSFHeap fixture, which places the heap in a buffer it owns and records the
 * free size of the untouched pool. Those cases mostly end by comparing against that baseline, so a
 * lost block, a wrong count or a missed merge fails them even when each allocation looked right. A
 * heap must be released before the buffer under it is freed.
 */
#include "base/sys/heap_allocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "base/sys/system_heap_allocator.h"
#include "base/sys/tlsf_heap_allocator.h"

namespace {

constexpr std::size_t kFourMiB = 0x400000;
// Sits directly in front of the user bytes of a block. Reported free sizes leave it out, so an
// untouched pool shows 64 bytes less free than its total.
constexpr std::size_t kHeaderSize = 64;
// Where the pool starts in 64-byte aligned memory, behind the heap object.
constexpr std::size_t kThreadSafePoolOffset = 7168;
constexpr std::size_t kPlainPoolOffset = 7104;

// The alignment must not be zero, since it is the divisor; callers that test a zero request raise
// it to 16 first.
bool alignedTo(const void* pointer, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(pointer) % alignment == 0;
}

char* bytes(void* pointer) {
    return static_cast<char*>(pointer);
}

// Drops one reference, so the heap ends here only if nobody else still holds one. unique_ptr does
// not call its deleter on null, so a failed createHeap can be held in a HeapPtr too.
struct HeapRelease {
    void operator()(KV::IHeapAllocator* heap) const { heap->release(); }
};
// Ends the heap even when an assertion stops the case half-way.
using HeapPtr = std::unique_ptr<KV::IHeapAllocator, HeapRelease>;

// Null memory leaves the heap to get its own, and size zero yields the system heap whatever
// threadSafe says. The result is null when the size cannot hold the bookkeeping.
HeapPtr makeHeap(void* memory, std::size_t size, bool threadSafe) {
    KV::HeapParams params;
    params.name = "test";
    params.threadSafe = threadSafe;
    return HeapPtr(KV::createHeap(memory, size, &params));
}

// Keeps the pointers for comparison and counting. A heap reported here is ending, so an entry must
// not be dereferenced once release has returned.
class RecordingOwner : public KV::IHeapOwner {
public:
    void heapEnded(KV::IHeapAllocator* heap) override { ended.push_back(heap); }
    std::vector<KV::IHeapAllocator*> ended;
};

// Null parameters mean the thread-safe kind. Of 4194304 bytes, 7168 go to the bookkeeping, leaving
// a pool of 4187136; one header takes 64 more, so 4187072 are free. As nothing is allocated, that
// is a single block and the largest one equals the whole free size.
TEST(HeapFactory, PicksTheKindAndSizesThePool) {
    {
        HeapPtr heap(KV::createHeap(nullptr, kFourMiB, nullptr));
        ASSERT_NE(heap, nullptr);
        EXPECT_NE(dynamic_cast<KV::ThreadSafeTLSFHeapAllocator*>(heap.get()), nullptr);
        EXPECT_EQ(heap->getTotalSize(), kFourMiB - 7168);
        EXPECT_EQ(heap->getFreeSize(), kFourMiB - 7168 - 64);
        EXPECT_EQ(heap->getLargestFreeBlock(), kFourMiB - 7168 - 64);
        EXPECT_EQ(heap->getMemoryBlock(), nullptr);
    }
    {
        HeapPtr heap = makeHeap(nullptr, kFourMiB, false);
        ASSERT_NE(heap, nullptr);
        // The failed cast rules out the thread-safe kind, and the cast after it rules out the
        // system heap; either check alone would leave the kind open.
        EXPECT_EQ(dynamic_cast<KV::ThreadSafeTLSFHeapAllocator*>(heap.get()), nullptr);
        EXPECT_NE(dynamic_cast<KV::TLSFHeapAllocator*>(heap.get()), nullptr);
        EXPECT_EQ(heap->getTotalSize(), kFourMiB - kPlainPoolOffset);
    }
    {
        HeapPtr heap = makeHeap(nullptr, 0, false);
        ASSERT_NE(heap, nullptr);
        EXPECT_NE(dynamic_cast<KV::SystemHeapAllocator*>(heap.get()), nullptr);
    }
}

// For the thread-safe kind the limit is 7168 + 64 + 64 = 7296 bytes, for the plain one 7104 + 64 +
// 64 = 7232. Each limit is tried together with the size one byte below it.
TEST(HeapFactory, MemoryTooSmallForTheBookkeepingGivesNull) {
    struct Case {
        bool threadSafe;
        std::size_t size;
        bool fits;
    };
    // The smallest heap holds its object and one block: a header and 64 bytes.
    const Case cases[] = {
        {true, 100, false}, {true, 7168, false},  {true, 7295, false},
        {true, 7296, true}, {false, 7231, false}, {false, 7232, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "threadSafe " << c.threadSafe << " size " << c.size);
        HeapPtr heap = makeHeap(nullptr, c.size, c.threadSafe);
        EXPECT_EQ(heap != nullptr, c.fits);
        if (heap) {
            EXPECT_EQ(heap->getTotalSize(), 128u);
            // This request takes the lone 64-byte block whole, so even a single byte cannot be
            // served afterwards.
            EXPECT_NE(heap->allocate(64, 16), nullptr);
            EXPECT_EQ(heap->allocate(1, 16), nullptr);
        }
    }
    // Covers the caller-memory path as well: 4096 bytes are fewer than the 7168 needed before the
    // pool even starts.
    alignas(64) static char small[4096];
    EXPECT_EQ(KV::createHeap(small, sizeof(small), nullptr), nullptr);
}

// Holds the heap by raw pointer because the case makes the last release itself and checks its
// result; a HeapPtr would release once more on a heap that is already gone. A result of 1 means
// the heap lives on, and 0 means it has ended.
TEST(HeapRelease, TheLastReleaseEndsTheHeapAndTellsItsOwner) {
    struct Case {
        const char* kind;
        std::size_t size;
        bool threadSafe;
    };
    const Case cases[] = {
        {"system", 0, true}, {"thread-safe TLSF", kFourMiB, true}, {"TLSF", kFourMiB, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Declared before the heap is made and alive until after the last release, because that
        // release calls back into it.
        RecordingOwner owner;
        KV::HeapParams params;
        params.owner = &owner;
        params.threadSafe = c.threadSafe;
        // Memory of its own: the leak checker sees it when the heap does not hand it back.
        KV::IHeapAllocator* heap = KV::createHeap(nullptr, c.size, &params);
        ASSERT_NE(heap, nullptr);
        EXPECT_EQ(heap->addRef(), 1);
        EXPECT_EQ(heap->release(), 1);
        EXPECT_TRUE(owner.ended.empty());
        // Gives the block back before the end, so no user block is outstanding when the heap goes
        // away.
        heap->free(heap->allocate(100, 16));
        EXPECT_EQ(heap->release(), 0);
        ASSERT_EQ(owner.ended.size(), 1u);
        // Compares addresses only; the heap object no longer exists at this point.
        EXPECT_EQ(owner.ended[0], heap);
    }
}

// The heap object itself lies at the start of the caller's buffer, so both addresses are equal.
// The buffer still belongs to the caller after release: had the heap freed it, the free at the end
// would be a second one.
TEST(HeapRelease, CallerMemoryOutlivesTheHeap) {
    void* memory = std::aligned_alloc(64, kFourMiB);
    ASSERT_NE(memory, nullptr);
    KV::IHeapAllocator* heap = KV::createHeap(memory, kFourMiB, nullptr);
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(heap->getMemoryBlock(), memory);
    EXPECT_EQ(static_cast<void*>(heap), memory);
    EXPECT_EQ(heap->release(), 0);
    std::free(memory);
}

// Both TLSF kinds over caller memory, so a case can see where blocks lie.
class TLSFHeap : public testing::TestWithParam<bool> {
protected:
    // If an assertion stops this half-way, the test body is skipped but TearDown still runs; it
    // copes because the members start as null. The baseline must be read before the first
    // allocation.
    void SetUp() override {
        memory_ = std::aligned_alloc(64, kFourMiB);
        ASSERT_NE(memory_, nullptr);
        heap_ = makeHeap(memory_, kFourMiB, GetParam());
        ASSERT_NE(heap_, nullptr);
        poolStart_ = bytes(memory_) + (GetParam() ? kThreadSafePoolOffset : kPlainPoolOffset);
        poolEnd_ = bytes(memory_) + kFourMiB;
        emptyFreeSize_ = heap_->getFreeSize();
    }
    void TearDown() override {
        // The heap object lives inside memory_, so it has to end before that buffer is freed.
        heap_.reset();
        std::free(memory_);
    }

    // Holds once every block is back and merged. A pool left in pieces fails both checks, since
    // each extra piece costs a header and none of them spans the whole pool.
    void expectOneFreeBlock() {
        EXPECT_EQ(heap_->getFreeSize(), emptyFreeSize_);
        EXPECT_EQ(heap_->getLargestFreeBlock(), emptyFreeSize_);
    }

    void* memory_ = nullptr;
    HeapPtr heap_;
    char* poolStart_ = nullptr;
    char* poolEnd_ = nullptr;
    std::size_t emptyFreeSize_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Kinds, TLSFHeap, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "ThreadSafe" : "Plain";
});

// One byte is rounded up to a 64-byte block. Splitting the pool also needs a header for the rest,
// so the free size drops by 64 + 64 = 128 bytes.
TEST_P(TLSFHeap, SmallRequestsTakeOneGranuleFromTheBottom) {
    void* block = heap_->allocate(1, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(bytes(block), poolStart_ + kHeaderSize);
    EXPECT_EQ(heap_->getBlockSize(block), 64u);
    // The block and the header of the free rest behind it.
    EXPECT_EQ(heap_->getFreeSize(), emptyFreeSize_ - 64 - kHeaderSize);
    heap_->free(block);
    expectOneFreeBlock();
}

// The 2 MiB block ends exactly at the pool's end, and the 100-byte one starts right behind the
// first header, although it was requested second.
TEST_P(TLSFHeap, LargeRequestsLieAtTheTopSmallOnesAtTheBottom) {
    void* large = heap_->allocate(0x200000, 16);
    void* small = heap_->allocate(100, 16);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(bytes(large) + heap_->getBlockSize(large), poolEnd_);
    EXPECT_EQ(bytes(small), poolStart_ + kHeaderSize);
    heap_->free(large);
    heap_->free(small);
    expectOneFreeBlock();
}

// Alignment zero is accepted and still yields 16-byte alignment, hence the lower bound in the
// check.
TEST_P(TLSFHeap, BlocksHonourTheirAlignmentAndDoNotOverlap) {
    struct Request {
        std::size_t size;
        std::size_t alignment;
    };
    // Mixed with small blocks, the wide alignments cut fragments off the front of their blocks.
    const Request requests[] = {{1, 16}, {100, 16},     {100, 128},       {5000, 256}, {64, 4096},
                                {40, 0}, {3000, 65536}, {0x180000, 4096}, {70, 64},    {0x100000, 256}};
    std::vector<std::pair<char*, std::size_t>> blocks;
    for (const Request& r : requests) {
        SCOPED_TRACE(testing::Message() << r.size << " aligned to " << r.alignment);
        char* block = bytes(heap_->allocate(r.size, r.alignment));
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(alignedTo(block, std::max<std::size_t>(r.alignment, 16)));
        EXPECT_GE(heap_->getBlockSize(block), r.size);
        // Tags each block with its index plus one: the third request fills its 100 bytes with 3.
        // The tags are counted only after all requests are served, so a later block that overlaps
        // an earlier one shows up as missing bytes.
        std::memset(block, static_cast<int>(blocks.size() + 1), r.size);
        blocks.emplace_back(block, r.size);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto [block, size] = blocks[i];
        EXPECT_EQ(std::count(block, block + size, static_cast<char>(i + 1)),
                  static_cast<std::ptrdiff_t>(size))
            << "block " << i;
    }
    for (const auto& [block, size] : blocks) heap_->free(block);
    expectOneFreeBlock();
}

TEST_P(TLSFHeap, AlignedRequestPassesOverHolesTooSmallForItsFrontGap) {
    // Two holes whose user bytes lie 64 bytes past a 128-byte boundary: a front fragment there needs 192
    // bytes, so neither the 128-byte hole (first choice) nor the 256-byte one (the wider search) holds it.
    std::vector<void*> blocks;
    const auto take = [&](std::size_t size) {
        blocks.push_back(heap_->allocate(size, 16));
        return bytes(blocks.back());
    };
    // Moves the first hole to the wanted offset whichever kind is tested and wherever the buffer
    // lies. A 128-byte block plus a header advances by 192 bytes, so from a 128-byte boundary the
    // next user bytes start 64 past one. The guard then lands on a boundary and the second hole
    // again 64 past one.
    if (alignedTo(poolStart_ + kHeaderSize, 128)) take(128);
    char* firstHole = take(128);
    char* guard = take(128);
    char* secondHole = take(256);
    // Separates the second hole from the free rest of the pool; without it, freeing that hole
    // would merge the two and leave no hole to pass over.
    take(64);
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(firstHole) % 128, 64u);
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(secondHole) % 128, 64u);
    // The pattern stays below 0x80 so that comparing a char with the int 0x5A later also works
    // where char is signed.
    std::memset(guard, 0x5A, 128);
    heap_->free(firstHole);
    heap_->free(secondHole);

    char* aligned = bytes(heap_->allocate(64, 128));
    ASSERT_NE(aligned, nullptr);
    EXPECT_TRUE(alignedTo(aligned, 128));
    EXPECT_GT(aligned, secondHole + 256);
    std::memset(aligned, 0x33, 64);
    EXPECT_EQ(std::count(guard, guard + 128, 0x5A), 128);
    heap_->free(aligned);
    // The list still names both holes, so they are freed a second time here. That relies on the
    // heap ignoring stale pointers, which ForeignAndStalePointersAreIgnored checks.
    for (void* block : blocks) heap_->free(block);
    expectOneFreeBlock();
}

TEST_P(TLSFHeap, FreeingNeighboursMergesThem) {
    // Freeing the second block merges it into the earlier one; freeing the first takes in the later one.
    for (const bool firstFreedFirst : {true, false}) {
        SCOPED_TRACE(firstFreedFirst ? "first freed first" : "second freed first");
        void* first = heap_->allocate(64, 16);
        void* second = heap_->allocate(64, 16);
        // Keeps the two freed blocks from merging with the rest of the pool, so the result can
        // come only from joining them with each other.
        void* guard = heap_->allocate(64, 16);
        ASSERT_NE(guard, nullptr);
        heap_->free(firstFreedFirst ? first : second);
        heap_->free(firstFreedFirst ? second : first);
        // Two 64-byte blocks and the header between them make exactly 192 bytes. Unmerged, neither
        // would be large enough and the request would be served from somewhere else.
        void* merged = heap_->allocate(192, 16);
        EXPECT_EQ(merged, first);
        EXPECT_EQ(heap_->getBlockSize(merged), 64u + 64u + kHeaderSize);
        heap_->free(merged);
        heap_->free(guard);
        expectOneFreeBlock();
    }
}

// Each block costs 65536 + 64 bytes, so at most 63 fit into the pool; the lower bound of 60 leaves
// some slack.
TEST_P(TLSFHeap, ExhaustionGivesNullUntilBlocksComeBack) {
    std::vector<void*> blocks;
    while (void* block = heap_->allocate(0x10000, 16)) blocks.push_back(block);
    EXPECT_GT(blocks.size(), 60u);
    EXPECT_LT(heap_->getLargestFreeBlock(), 0x10000u);
    EXPECT_EQ(heap_->allocate(0x300000, 16), nullptr);
    // Freeing in mixed order makes blocks return with free neighbours on neither, one or both
    // sides. The fixed seed keeps the order the same from run to run.
    std::shuffle(blocks.begin(), blocks.end(), std::mt19937(20160421));
    for (void* block : blocks) heap_->free(block);
    expectOneFreeBlock();
    void* large = heap_->allocate(0x300000, 16);
    EXPECT_NE(large, nullptr);
    heap_->free(large);
}

// Covers size zero, a size 66 bytes short of 4 GiB, an alignment that is no power of two, a size
// larger than the pool, and an alignment twice the size of the buffer. Rounded to 64 and given a
// header, the second would come to exactly 4 GiB, which 32-bit arithmetic turns into zero.
TEST_P(TLSFHeap, RequestsThatCannotBeMetGiveNull) {
    struct Request {
        std::size_t size;
        std::size_t alignment;
    };
    const Request requests[] = {
        {0, 16}, {0xFFFFFFBE, 16}, {64, 24}, {kFourMiB, 16}, {64, kFourMiB * 2},
    };
    for (const Request& r : requests) {
        SCOPED_TRACE(testing::Message() << r.size << " aligned to " << r.alignment);
        EXPECT_EQ(heap_->allocate(r.size, r.alignment), nullptr);
    }
    // A refused request must not leave a split block or a changed count behind.
    expectOneFreeBlock();
}

TEST_P(TLSFHeap, ForeignAndStalePointersAreIgnored) {
    char* block = bytes(heap_->allocate(1024, 16));
    ASSERT_NE(block, nullptr);
    // A copy of the block's header in its own bytes looks like an allocated block behind it.
    std::memcpy(block, block - kHeaderSize, kHeaderSize);
    const std::size_t freeSize = heap_->getFreeSize();
    int local = 0;
    std::unique_ptr<char[]> elsewhere(new char[256]);
    // The pointer into the other array has 64 bytes of that array in front of it, where a header
    // would be. The last two lie inside a live block: one at an offset no block starts at, the
    // other right behind the copied header.
    void* foreign[] = {nullptr, &local, elsewhere.get() + 64, memory_, poolEnd_, block + 16, block + 64};
    for (void* pointer : foreign) {
        SCOPED_TRACE(pointer);
        heap_->free(pointer);
        EXPECT_EQ(heap_->getBlockSize(pointer), 0u);
        EXPECT_EQ(heap_->getFreeSize(), freeSize);
    }
    heap_->free(block);
    // The first free has already merged the block into the rest of the pool, so the second must
    // change neither the counts nor the free blocks.
    heap_->free(block);
    EXPECT_EQ(heap_->getBlockSize(block), 0u);
    expectOneFreeBlock();
}

TEST(ThreadSafeTLSFHeap, ConcurrentAllocateAndFreeKeepBlocksApart) {
    HeapPtr heap(KV::createHeap(nullptr, kFourMiB, nullptr));
    ASSERT_NE(heap, nullptr);
    const std::size_t emptyFreeSize = heap->getFreeSize();
    constexpr int kThreads = 4;
    constexpr std::size_t kLiveBlocks = 16;
    // One int per thread: the workers write to different elements and need no lock for it.
    std::vector<int> damaged(kThreads, 0);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&heap, &damaged, t] {
            std::mt19937 random(static_cast<unsigned>(t + 1));
            struct Live {
                char* block;
                std::size_t size;
                char tag;
            };
            std::vector<Live> live;
            // Checks the tag over the whole block before freeing it, because another thread may
            // get the memory right afterwards.
            const auto release = [&](const Live& entry) {
                damaged[t] += std::count(entry.block, entry.block + entry.size, entry.tag) !=
                              static_cast<std::ptrdiff_t>(entry.size);
                heap->free(entry.block);
            };
            constexpr std::size_t kAlignments[] = {16, 64, 256};
            for (int i = 0; i < 3000; ++i) {
                if (live.size() == kLiveBlocks) {
                    const std::size_t victim = random() % live.size();
                    release(live[victim]);
                    live.erase(live.begin() + static_cast<std::ptrdiff_t>(victim));
                }
                const std::size_t size = 1 + random() % 3000;
                char* block = static_cast<char*>(heap->allocate(size, kAlignments[random() % 3]));
                if (!block) continue;
                // Gives each thread its own range of 64 tags, so bytes written by another thread
                // never pass as its own: thread 2 in round 70 uses 128 + 6 = 134.
                const char tag = static_cast<char>(t * 64 + i % 64);
                std::memset(block, tag, size);
                live.push_back({block, size, tag});
                // The result is not used; the call walks in while other threads allocate and free,
                // which a thread sanitizer can then judge.
                if (i % 100 == 0) heap->getLargestFreeBlock();
            }
            for (const Live& entry : live) release(entry);
        });
    }
    // All workers must be done before the damage counts and the heap sizes are read.
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(damaged, std::vector<int>(kThreads, 0));
    EXPECT_EQ(heap->getFreeSize(), emptyFreeSize);
    EXPECT_EQ(heap->getLargestFreeBlock(), emptyFreeSize);
}

// This kind reports the requested 100 bytes exactly instead of a rounded block size. Pointers it
// did not hand out, or has already taken back, report size zero and are ignored by free.
TEST(SystemHeapAllocator, TracksOnlyItsOwnBlocks) {
    HeapPtr heap(KV::createHeap(nullptr, 0, nullptr));
    ASSERT_NE(heap, nullptr);
    void* block = heap->allocate(100, 4096);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(alignedTo(block, 4096));
    EXPECT_EQ(heap->getBlockSize(block), 100u);
    EXPECT_EQ(heap->allocate(0, 16), nullptr);
    EXPECT_EQ(heap->allocate(64, 24), nullptr);
    // Handing these to the system allocator would stop the sanitizers.
    int local = 0;
    heap->free(&local);
    heap->free(bytes(block) + 16);
    EXPECT_EQ(heap->getBlockSize(&local), 0u);
    heap->free(block);
    heap->free(block);
    EXPECT_EQ(heap->getBlockSize(block), 0u);
    EXPECT_EQ(heap->getLargestFreeBlock(), 0u);
    EXPECT_EQ(heap->getMemoryBlock(), nullptr);
    EXPECT_GE(heap->getTotalSize(), heap->getFreeSize());
}

}  // namespace
