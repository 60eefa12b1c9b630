#pragma once
// Two-level segregated-fit heaps over one block of memory. The heap object sits at the start of the block
// and its pool follows at the next 64-byte boundary. Every heap block has a 64-byte header just before its
// user bytes; free blocks sit in 27 x 32 size-class lists found through two levels of bitmaps, so
// allocation and release take constant time.
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "base/sys/heap_allocator.h"
#include "base/sys/thread.h"

namespace KV {

// For one thread at a time.
class TLSFHeapAllocator : public IHeapAllocator {
public:
    // Bytes reserved for the heap object at the start of its memory.
    static constexpr std::size_t kObjectSize = 7096;
    static constexpr std::size_t kBlockHeaderSize = 64;
    static constexpr std::size_t kFirstLevelCount = 27;
    static constexpr std::size_t kSecondLevelCount = 32;
    // Larger requests get null.
    static constexpr std::size_t kLargestRequest = 0xFFFFFFBD;

    // Builds the heap in memory; ownsMemory hands memory to free() when the heap ends. Null when size
    // cannot hold the object and one block.
    static TLSFHeapAllocator* create(void* memory, std::size_t size, bool ownsMemory, IHeapOwner* owner);

    TLSFHeapAllocator(const TLSFHeapAllocator&) = delete;
    TLSFHeapAllocator& operator=(const TLSFHeapAllocator&) = delete;

    int addRef() override;
    int release() override;
    void* allocate(std::size_t size, std::size_t alignment) override;
    void free(void* pointer) override;
    // The pool: bytes from the first block header to the end of the memory.
    std::size_t getTotalSize() override { return poolSize_; }
    std::size_t getFreeSize() override { return freeBytes_; }
    std::size_t getLargestFreeBlock() override;
    void validate() override {}
    void* getMemoryBlock() override { return ownsMemory_ ? nullptr : memoryBlock_; }
    std::size_t getBlockSize(const void* pointer) override;

protected:
    struct Placement {
        void* object;
        char* poolStart;
        std::size_t poolSize;
    };
    // Where an object of objectSize bytes and the pool go in memory; false when they do not fit.
    static bool place(void* memory, std::size_t size, std::size_t objectSize, std::size_t objectAlignment,
                      Placement& placement);

    TLSFHeapAllocator(void* memory, bool ownsMemory, IHeapOwner* owner, const Placement& placement);
    // The heap ends through release only: it lives inside its own memory.
    virtual ~TLSFHeapAllocator() = default;

private:
    struct Block;
    struct ListIndex {
        std::size_t first;
        std::size_t second;
    };

    static ListIndex indexOf(std::uint64_t size);
    void insert(Block* block);
    void unlink(Block* block);
    // Raises size to the lower bound of its list and takes a free block of at least that size out.
    Block* takeBlock(std::uint64_t& size);
    Block* takeFromTopList(std::uint64_t size);
    // The header of a live allocation at pointer, or null.
    Block* allocatedBlockAt(const void* pointer) const;
    bool isPoolHeader(const Block* block) const;

    std::atomic<int> references_{1};
    IHeapOwner* const owner_;
    void* const memoryBlock_;
    const bool ownsMemory_;
    char* const poolStart_;
    const std::size_t poolSize_;
    std::size_t freeBytes_ = 0;
    Block* firstBlock_ = nullptr;
    std::uint32_t firstLevelMap_ = 0;
    std::uint32_t secondLevelMaps_[kFirstLevelCount] = {};
    Block* freeLists_[kFirstLevelCount][kSecondLevelCount] = {};
};

// Every operation, the size queries included, under the heap's mutex.
class ThreadSafeTLSFHeapAllocator : public TLSFHeapAllocator {
public:
    static constexpr std::size_t kObjectSize = 7168;

    static ThreadSafeTLSFHeapAllocator* create(void* memory, std::size_t size, bool ownsMemory,
                                               IHeapOwner* owner);

    void* allocate(std::size_t size, std::size_t alignment) override;
    void free(void* pointer) override;
    std::size_t getTotalSize() override;
    std::size_t getFreeSize() override;
    std::size_t getLargestFreeBlock() override;
    void validate() override;
    std::size_t getBlockSize(const void* pointer) override;

protected:
    ~ThreadSafeTLSFHeapAllocator() override = default;

private:
    ThreadSafeTLSFHeapAllocator(void* memory, bool ownsMemory, IHeapOwner* owner, const Placement& placement);

    Mutex mutex_;
};

}  // namespace KV
