/*
 * Keeps two process-wide atomics, an instance marker and the current heap, and routes allocation
 * through that heap. The two are independent: createHeap does not look at the marker, and allocate
 * needs only the heap. finalize takes down the marker first, then the heap.
 */
#include "presentation/anim/kv_animation.h"

#include <atomic>

#include "base/sys/heap_allocator.h"

namespace kvAnimation {
namespace {

constexpr const char* kHeapName = "kvAnimation/Heap";

// Carries no data; its presence marks the library as initialised.
struct LibraryInstance {};

std::atomic<LibraryInstance*> libraryInstance{nullptr};
// Read from any thread that allocates; written only at engine creation and destruction.
std::atomic<KV::IHeapAllocator*> libraryHeap{nullptr};

}  // namespace

void initialize() {
    if (libraryInstance.load(std::memory_order_acquire)) {
        return;
    }
    auto* fresh = new LibraryInstance;
    LibraryInstance* expected = nullptr;
    // Two threads can both pass the check above; the exchange lets one marker in and the loser
    // deletes its own.
    if (!libraryInstance.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) {
        delete fresh;
    }
}

bool isInitialized() {
    return libraryInstance.load(std::memory_order_acquire) != nullptr;
}

KV::IHeapAllocator* createHeap(std::size_t size, void* memory) {
    KV::HeapParams params;
    params.name = kHeapName;
    params.threadSafe = true;
    KV::IHeapAllocator* heap = KV::createHeap(memory, size, &params);
    // Pairs with the acquire in getHeap: a thread that sees the pointer also sees the finished
    // heap.
    libraryHeap.store(heap, std::memory_order_release);
    return heap;
}

KV::IHeapAllocator* getHeap() {
    return libraryHeap.load(std::memory_order_acquire);
}

void* allocate(std::size_t size, std::size_t alignment) {
    KV::IHeapAllocator* heap = getHeap();
    return heap ? heap->allocate(size, alignment) : nullptr;
}

void free(void* pointer) {
    if (KV::IHeapAllocator* heap = getHeap()) {
        heap->free(pointer);
    }
}

int finalize() {
    delete libraryInstance.exchange(nullptr, std::memory_order_acq_rel);
    KV::IHeapAllocator* heap = getHeap();
    if (!heap) {
        return 0;
    }
    const int left = heap->release();
    if (left == 0) {
        // With any other result the pointer stays and getHeap goes on returning this heap.
        libraryHeap.store(nullptr, std::memory_order_release);
    }
    return left;
}

}  // namespace kvAnimation
