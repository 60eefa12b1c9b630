#include "platform/core/block_pool.h"

#include <thread>

namespace platform {
class BlockPool::Lock {
public:
    explicit Lock(std::atomic<bool>& flag) : flag_(flag) {
        while (flag_.exchange(true, std::memory_order_acquire)) {
            while (flag_.load(std::memory_order_relaxed)) std::this_thread::yield();
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { flag_.store(false, std::memory_order_release); }

private:
    std::atomic<bool>& flag_;
};

namespace {

// Set once a thread's cache is gone (at thread or process exit): later frees on that thread go
// straight to the shared lists.
thread_local bool cacheGone = false;

}  // namespace

BlockPool& BlockPool::shared() {
    // Never destroyed: objects of static storage may be freed after every destructor has run.
    static BlockPool* const pool = new BlockPool;
    return *pool;
}

BlockPool::ThreadCache::~ThreadCache() {
    cacheGone = true;
    for (std::size_t index = 0; index < kClasses; ++index) shared().drain(*this, index, count[index]);
}

namespace {

BlockPool::ThreadCache& Cache() {
    thread_local BlockPool::ThreadCache cache;
    return cache;
}

}  // namespace

void* BlockPool::allocate(std::size_t size) {
    if (!pooling() || size == 0 || size > kLargestBlock) return ::operator new(size == 0 ? 1 : size);
    const std::size_t index = classOf(size);
    if (cacheGone) {
        ThreadCache spare;  // a thread past its cache's end takes one block through a passing cache
        fill(spare, index);
        FreeBlock* block = spare.free[index];
        spare.free[index] = block->next;
        --spare.count[index];
        return block;  // the spare's destructor gives the rest back
    }
    ThreadCache& cache = Cache();
    if (!cache.free[index]) fill(cache, index);
    FreeBlock* block = cache.free[index];
    cache.free[index] = block->next;
    --cache.count[index];
    return block;
}

void BlockPool::deallocate(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!pooling() || size == 0 || size > kLargestBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = classOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    if (cacheGone) {
        push(index, freed);
        return;
    }
    ThreadCache& cache = Cache();
    freed->next = cache.free[index];
    cache.free[index] = freed;
    if (++cache.count[index] > 2 * kBatch) drain(cache, index, kBatch);
}

void BlockPool::fill(ThreadCache& cache, std::size_t index) {
    SizeClass& sizeClass = classes_[index];
    {
        Lock lock(sizeClass.locked);
        while (sizeClass.free && cache.count[index] < kBatch) {
            FreeBlock* block = sizeClass.free;
            sizeClass.free = block->next;
            block->next = cache.free[index];
            cache.free[index] = block;
            ++cache.count[index];
        }
    }
    if (cache.free[index]) return;
    // Threads a new chunk's blocks in address order, so a fresh scene is laid out as it is built.
    const std::size_t blockSize = (index + 1) * kGranule;
    char* chunk = takeChunk();
    const std::size_t blocks = kChunkBytes / blockSize;
    FreeBlock* next = nullptr;
    for (std::size_t i = blocks; i > 0; --i) {
        auto* block = reinterpret_cast<FreeBlock*>(chunk + (i - 1) * blockSize);
        block->next = next;
        next = block;
    }
    cache.free[index] = next;
    cache.count[index] = blocks;
}

void BlockPool::drain(ThreadCache& cache, std::size_t index, std::size_t count) noexcept {
    if (count == 0 || !cache.free[index]) return;
    FreeBlock* first = cache.free[index];
    FreeBlock* last = first;
    std::size_t moved = 1;
    while (moved < count && last->next) {
        last = last->next;
        ++moved;
    }
    cache.free[index] = last->next;
    cache.count[index] -= moved;
    SizeClass& sizeClass = classes_[index];
    Lock lock(sizeClass.locked);
    last->next = sizeClass.free;
    sizeClass.free = first;
}

void BlockPool::push(std::size_t index, FreeBlock* block) noexcept {
    SizeClass& sizeClass = classes_[index];
    Lock lock(sizeClass.locked);
    block->next = sizeClass.free;
    sizeClass.free = block;
}

char* BlockPool::takeChunk() {
    chunks_.fetch_add(1, std::memory_order_relaxed);
    return static_cast<char*>(::operator new(kChunkBytes, std::align_val_t{kGranule}));
}

}  // namespace platform
