/*
 * Each pool keeps its spare blocks as a linked list threaded through the blocks themselves,
 * guarded by one mutex that is released before the heap is called. Requests reach a pool through
 * the size classes, which are chosen from size and alignment alone. No block records its origin,
 * so a free must repeat the choice made at allocation.
 */
#include "base/sys/fixed_block_pool.h"

#include <algorithm>

namespace KV {

namespace {

// Every block is big enough for the free-list link and keeps the default alignment.
std::size_t roundedBlockSize(std::size_t size) {
    // With a default alignment of 16, a size of 1 becomes 16 and 40 becomes 48.
    const std::size_t minimum = std::max(size, sizeof(void*));
    const std::size_t alignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    return (minimum + alignment - 1) / alignment * alignment;
}

}  // namespace

FixedBlockPool::FixedBlockPool(std::size_t blockSize, std::size_t maxSpare)
    : blockSize_(roundedBlockSize(blockSize)), maxSpare_(maxSpare) {}

// Frees the spare blocks only; blocks still handed out are not tracked here.
FixedBlockPool::~FixedBlockPool() {
    while (spare_) {
        FreeBlock* next = spare_->next;
        ::operator delete(spare_);
        spare_ = next;
    }
}

void* FixedBlockPool::allocate() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (FreeBlock* block = spare_) {
            spare_ = block->next;
            --spareCount_;
            return block;
        }
        // Counted before the heap is asked, so a request that then throws is included; blocks made
        // by reserve are not.
        ++heapFallbacks_;
    }
    return ::operator new(blockSize_);
}

void FixedBlockPool::deallocate(void* block) noexcept {
    if (!block) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (spareCount_ < maxSpare_) {
            auto* freed = static_cast<FreeBlock*>(block);
            // The link overwrites the block's first bytes. The last block freed is the first
            // reused.
            freed->next = spare_;
            spare_ = freed;
            ++spareCount_;
            return;
        }
    }
    ::operator delete(block);
}

void FixedBlockPool::reserve(std::size_t count) {
    // Without this clamp the loop would never end for a count above the bound, since deallocate
    // returns the surplus to the heap.
    count = std::min(count, maxSpare_);
    for (;;) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (spareCount_ >= count) return;
        }
        // Taken outside the lock: the heap may be slow, and deallocate re-checks the bound.
        deallocate(::operator new(blockSize_));
    }
}

std::size_t FixedBlockPool::spareCount() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return spareCount_;
}

std::uint64_t FixedBlockPool::heapFallbacks() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return heapFallbacks_;
}

BlockPools& BlockPools::instance() {
    // Deliberately never deleted: attack records and payloads may be dropped after static
    // destruction has begun.
    static BlockPools* pools = new BlockPools();
    return *pools;
}

// Block sizes double from 32 to 4096 in ascending order, which classFor relies on.
BlockPools::BlockPools() {
    for (std::size_t i = 0; i < kClassCount; ++i)
        classes_[i] = new FixedBlockPool(kSmallestBlock << i, kMaxSparePerClass);
}

FixedBlockPool* BlockPools::classFor(std::size_t size) {
    // The first fit is the smallest: 100 gets the 128-byte class, 4097 gets null.
    for (FixedBlockPool* pool : classes_)
        if (size <= pool->blockSize()) return pool;
    return nullptr;
}

void* BlockPools::allocate(std::size_t size, std::size_t alignment) {
    // Tested before the class, whose blocks promise only the default alignment.
    if (alignment > kDefaultAlignment) return ::operator new (size, std::align_val_t{alignment});
    if (FixedBlockPool* pool = classFor(size)) return pool->allocate();
    return ::operator new(size);
}

void BlockPools::deallocate(void* block, std::size_t size, std::size_t alignment) noexcept {
    if (!block) return;
    // Same tests in the same order as allocate: 64 bytes aligned to 64 came from the heap, though
    // a class would fit the size.
    if (alignment > kDefaultAlignment) {
        ::operator delete (block, std::align_val_t{alignment});
        return;
    }
    if (FixedBlockPool* pool = classFor(size)) {
        pool->deallocate(block);
        return;
    }
    ::operator delete(block);
}

void BlockPools::reserve(std::size_t size, std::size_t count) {
    if (FixedBlockPool* pool = classFor(size)) pool->reserve(count);
}

void BlockPools::reserveEach(std::size_t count) {
    for (FixedBlockPool* pool : classes_) pool->reserve(count);
}

// Locks one pool at a time, so the sum is not a single snapshot while other threads allocate.
std::uint64_t BlockPools::heapFallbacks() const {
    std::uint64_t total = 0;
    for (const FixedBlockPool* pool : classes_) total += pool->heapFallbacks();
    return total;
}

}  // namespace KV
