#pragma once
// Reference-counted heaps behind one abstract interface: a heap over the system allocator that tracks its
// blocks (system_heap_allocator.h), and a two-level segregated-fit heap over one memory block, alone or
// under a mutex (tlsf_heap_allocator.h).
#include <cstddef>

namespace KV {

class IUnknown {
public:
    // Adds one reference; returns the count before the call.
    virtual int addRef() = 0;
    // Drops one reference; returns the count left. At 0 the object tells its owner and ends.
    virtual int release() = 0;

protected:
    ~IUnknown() = default;
};

class IHeapAllocator : public IUnknown {
public:
    // Alignment 0 means the default; otherwise a power of two. Null for size 0, a bad alignment or an
    // exhausted heap.
    virtual void* allocate(std::size_t size, std::size_t alignment) = 0;
    // Pointers the heap does not own (null included) are ignored.
    virtual void free(void* pointer) = 0;
    virtual std::size_t getTotalSize() = 0;
    virtual std::size_t getFreeSize() = 0;
    virtual std::size_t getLargestFreeBlock() = 0;
    // Takes and drops the heap's lock.
    virtual void validate() = 0;
    // The caller-supplied memory the heap lives in; null when the heap obtained its memory itself.
    virtual void* getMemoryBlock() = 0;
    // 0 for null or a pointer the heap does not know.
    virtual std::size_t getBlockSize(const void* pointer) = 0;

protected:
    ~IHeapAllocator() = default;
};

// Told when a heap ends, just before its object goes (and, for memory the heap obtained itself, before
// that memory goes back to the system). Caller-supplied memory may be reused once release has returned.
class IHeapOwner {
public:
    virtual void heapEnded(IHeapAllocator* heap) = 0;

protected:
    ~IHeapOwner() = default;
};

struct HeapParams {
    const char* name = nullptr;  // not kept
    IHeapOwner* owner = nullptr;
    bool threadSafe = true;
};

// Size 0 gives a SystemHeapAllocator (memory is not used). Otherwise a ThreadSafeTLSFHeapAllocator when
// params is null or asks for it, else a TLSFHeapAllocator, built over size bytes at memory or, with null
// memory, over a block the heap obtains itself (64-byte aligned, handed back when the heap ends). The heap
// object sits at the start of the memory: a size that cannot hold it and one block gives null.
IHeapAllocator* createHeap(void* memory, std::size_t size, const HeapParams* params);

}  // namespace KV
