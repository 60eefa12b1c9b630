#pragma once
// Storage of its own for the runtime's objects and their life tokens: blocks of one size class are
// carved from 64 KiB chunks and reused through free lists, so a scene's objects of a kind lie close
// together and a teardown hands every block back in constant time, without the general allocator's
// small-block bins (whose consolidation made large teardowns superlinear). Memory is kept for the
// life of the process: a game reuses it on its next scene.
#include <atomic>
#include <cstddef>
#include <new>

namespace platform {

class BlockPool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargestBlock = 512;  // larger requests go to the general allocator
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    // The process-wide pool; it outlives every static object that frees into it.
    static BlockPool& shared();

    // A block of at least `size` bytes, aligned to 16. Thread-safe; a thread takes and gives back
    // blocks through a small cache of its own, so the common case takes no lock.
    void* allocate(std::size_t size);
    // `size` must be the size given to allocate. Any thread may give back any block.
    void deallocate(void* block, std::size_t size) noexcept;

    // Chunks taken for blocks so far.
    std::size_t chunkCount() const { return chunks_.load(std::memory_order_relaxed); }
    // False where every block goes to the general allocator (address-sanitizer builds keep their
    // use-after-free and leak checks on runtime objects).
    static constexpr bool pooling();

    static constexpr std::size_t kClasses = kLargestBlock / kGranule;
    // Blocks a thread's cache moves to or from the shared lists at a time.
    static constexpr std::size_t kBatch = 64;

    struct FreeBlock {
        FreeBlock* next;
    };
    // Blocks a thread keeps; the shared lists take them back when it ends.
    struct ThreadCache {
        FreeBlock* free[kClasses] = {};
        std::size_t count[kClasses] = {};
        ~ThreadCache();
    };

private:
    struct SizeClass {
        std::atomic<bool> locked{false};
        FreeBlock* free = nullptr;
    };
    class Lock;

    static std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
    // Moves up to a batch of blocks of class `index` to the cache, carving a chunk when none is free.
    void fill(ThreadCache& cache, std::size_t index);
    // Gives `count` blocks from the head of the cache's list back to the shared list.
    void drain(ThreadCache& cache, std::size_t index, std::size_t count) noexcept;
    void push(std::size_t index, FreeBlock* block) noexcept;
    char* takeChunk();

    SizeClass classes_[kClasses];
    std::atomic<std::size_t> chunks_{0};
};

#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_BLOCK_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_BLOCK_POOL_OFF 1
#endif
#endif

constexpr bool BlockPool::pooling() {
#ifdef PLATFORM_BLOCK_POOL_OFF
    return false;
#else
    return true;
#endif
}

// A standard allocator over the shared pool, for the control blocks of shared tokens.
template <class T>
struct BlockPoolAllocator {
    using value_type = T;
    BlockPoolAllocator() = default;
    template <class U>
    BlockPoolAllocator(const BlockPoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::shared().allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { BlockPool::shared().deallocate(block, n * sizeof(T)); }
    template <class U>
    friend bool operator==(const BlockPoolAllocator&, const BlockPoolAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace platform
