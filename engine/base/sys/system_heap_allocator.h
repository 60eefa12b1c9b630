#pragma once
// The heap over the system allocator: every block comes from posix_memalign and is tracked, so free
// ignores pointers the heap did not hand out. Its sizes are the system allocator's statistics.
#include <atomic>
#include <cstddef>
#include <map>

#include "base/sys/heap_allocator.h"
#include "base/sys/thread.h"

namespace KV {

class SystemHeapAllocator : public IHeapAllocator {
public:
    // Null when the object cannot be allocated.
    static SystemHeapAllocator* create(IHeapOwner* owner);

    SystemHeapAllocator(const SystemHeapAllocator&) = delete;
    SystemHeapAllocator& operator=(const SystemHeapAllocator&) = delete;

    int addRef() override;
    int release() override;
    void* allocate(std::size_t size, std::size_t alignment) override;
    void free(void* pointer) override;
    // Bytes the system allocator holds for the process.
    std::size_t getTotalSize() override;
    // Of those, the bytes not in use.
    std::size_t getFreeSize() override;
    // Not known for the system allocator: 0.
    std::size_t getLargestFreeBlock() override { return 0; }
    void validate() override;
    void* getMemoryBlock() override { return nullptr; }
    std::size_t getBlockSize(const void* pointer) override;

protected:
    // Blocks still out are not freed.
    virtual ~SystemHeapAllocator() = default;

private:
    explicit SystemHeapAllocator(IHeapOwner* owner);

    std::atomic<int> references_{1};
    IHeapOwner* const owner_;
    Mutex mutex_;
    std::map<const void*, std::size_t> blocks_;
};

}  // namespace KV
