#pragma once
// Free lists of fixed-size blocks, so that objects made and dropped during a running round (attacks,
// their record copies, event payloads) reuse memory taken at set-up instead of reaching the heap each
// time. Each size class keeps at most a bounded number of spare blocks; a request that finds its
// class empty takes a fresh block from the heap (counted), and a block freed into a full class goes
// back to the heap. Requests above the largest class, or aligned beyond the default, go to the heap.
// Thread-safe: payload holders may be made on any thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>

namespace KV {

class FixedBlockPool {
public:
    FixedBlockPool(std::size_t blockSize, std::size_t maxSpare);
    ~FixedBlockPool();
    FixedBlockPool(const FixedBlockPool&) = delete;
    FixedBlockPool& operator=(const FixedBlockPool&) = delete;

    // A spare block, else a fresh one from the heap. Throws std::bad_alloc like operator new.
    void* allocate();
    // Null is ignored. Blocks beyond the spare bound go back to the heap.
    void deallocate(void* block) noexcept;
    // Set-up: tops the spare list up to count blocks (at most the bound).
    void reserve(std::size_t count);

    std::size_t blockSize() const { return blockSize_; }
    std::size_t maxSpare() const { return maxSpare_; }
    std::size_t spareCount() const;
    // Blocks taken from the heap by allocate because no spare was left.
    std::uint64_t heapFallbacks() const;

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    const std::size_t blockSize_;
    const std::size_t maxSpare_;
    mutable std::mutex mutex_;
    FreeBlock* spare_ = nullptr;
    std::size_t spareCount_ = 0;
    std::uint64_t heapFallbacks_ = 0;
};

// The process-wide size classes. Never destroyed: blocks may be freed during static destruction.
class BlockPools {
public:
    static constexpr std::size_t kClassCount = 8;
    static constexpr std::size_t kSmallestBlock = 32;
    static constexpr std::size_t kLargestBlock = kSmallestBlock << (kClassCount - 1);
    // Spare blocks each class keeps at most; enough for both fighters' attacks and a step's events.
    static constexpr std::size_t kMaxSparePerClass = 256;
    static constexpr std::size_t kDefaultAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    static BlockPools& instance();

    // Sizes above kLargestBlock or alignments above the default use the heap directly.
    void* allocate(std::size_t size, std::size_t alignment = kDefaultAlignment);
    // size and alignment must be those given to allocate.
    void deallocate(void* block, std::size_t size, std::size_t alignment = kDefaultAlignment) noexcept;
    // Set-up: makes sure count blocks of the class that serves size are spare.
    void reserve(std::size_t size, std::size_t count);
    // Set-up: the same for every class.
    void reserveEach(std::size_t count);

    // The class that serves size, or null when size goes to the heap.
    FixedBlockPool* classFor(std::size_t size);
    // Heap fallbacks of every class together.
    std::uint64_t heapFallbacks() const;

    BlockPools(const BlockPools&) = delete;
    BlockPools& operator=(const BlockPools&) = delete;

private:
    BlockPools();

    std::array<FixedBlockPool*, kClassCount> classes_{};
};

// A standard allocator over the process-wide size classes; stateless, so every instance is equal and
// objects made through it may outlive whoever made them (std::allocate_shared, containers).
template <class T>
struct PoolAllocator {
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(BlockPools::instance().allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        BlockPools::instance().deallocate(block, count * sizeof(T), alignof(T));
    }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace KV
