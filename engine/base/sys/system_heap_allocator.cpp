/*
 * Hands out system memory and keeps a map from each block's address to its requested size.
 * allocate adds an entry, free and getBlockSize look one up, and a mutex guards the map. The
 * object counts its references and deletes itself when release drops the last one.
 */
#include "base/sys/system_heap_allocator.h"

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>

namespace KV {

SystemHeapAllocator* SystemHeapAllocator::create(IHeapOwner* owner) {
    return new (std::nothrow) SystemHeapAllocator(owner);
}

SystemHeapAllocator::SystemHeapAllocator(IHeapOwner* owner) : owner_(owner) {
    mutex_.init();
}

int SystemHeapAllocator::addRef() {
    return references_.fetch_add(1, std::memory_order_relaxed);
}

int SystemHeapAllocator::release() {
    const int left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) {
        // The owner is told while the object is still whole.
        if (owner_) {
            owner_->heapEnded(this);
        }
        delete this;
    }
    return left;
}

void* SystemHeapAllocator::allocate(std::size_t size, std::size_t alignment) {
    if (size == 0 || (alignment != 0 && !std::has_single_bit(alignment))) {
        return nullptr;
    }
    void* block = nullptr;
    // posix_memalign refuses alignments below the pointer size, so smaller ones, 0 included, are
    // raised.
    if (posix_memalign(&block, std::max(alignment, sizeof(void*)), size) != 0) {
        return nullptr;
    }
    MutexLock lock(mutex_);
    try {
        blocks_.emplace(block, size);
    } catch (const std::bad_alloc&) {
        std::free(block);
        return nullptr;
    }
    return block;
}

void SystemHeapAllocator::free(void* pointer) {
    {
        MutexLock lock(mutex_);
        const auto found = blocks_.find(pointer);
        if (found == blocks_.end()) {
            return;
        }
        // The entry goes before the memory: freed first, the address could come back to another
        // allocate, whose emplace would keep the old entry.
        blocks_.erase(found);
    }
    std::free(pointer);
}

std::size_t SystemHeapAllocator::getTotalSize() {
    MutexLock lock(mutex_);
    const struct mallinfo2 info = mallinfo2();
    return info.arena + info.hblkhd;
}

std::size_t SystemHeapAllocator::getFreeSize() {
    MutexLock lock(mutex_);
    const struct mallinfo2 info = mallinfo2();
    const std::size_t total = info.arena + info.hblkhd;
    // Mapped blocks (hblkhd) count in both sums, so they do not show up as free.
    const std::size_t inUse = info.uordblks + info.hblkhd;
    return total > inUse ? total - inUse : 0;
}

void SystemHeapAllocator::validate() {
    MutexLock lock(mutex_);
}

std::size_t SystemHeapAllocator::getBlockSize(const void* pointer) {
    MutexLock lock(mutex_);
    const auto found = blocks_.find(pointer);
    return found == blocks_.end() ? 0 : found->second;
}

}  // namespace KV
