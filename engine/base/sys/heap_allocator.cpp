/*
 * Picks the heap type from size and params, and obtains the backing memory when the caller gives
 * none.
 */
#include "base/sys/heap_allocator.h"

#include <cstdlib>

#include "base/sys/system_heap_allocator.h"
#include "base/sys/tlsf_heap_allocator.h"

namespace KV {
namespace {

// Memory a heap obtains itself; its pool then starts right after the heap object.
constexpr std::size_t kOwnMemoryAlignment = 64;

}  // namespace

IHeapAllocator* createHeap(void* memory, std::size_t size, const HeapParams* params) {
    IHeapOwner* const owner = params ? params->owner : nullptr;
    if (size == 0) {
        return SystemHeapAllocator::create(owner);
    }
    const bool threadSafe = !params || params->threadSafe;
    // Noted before posix_memalign fills in the pointer, after which the two cases look alike.
    const bool ownsMemory = memory == nullptr;
    if (ownsMemory && posix_memalign(&memory, kOwnMemoryAlignment, size) != 0) {
        return nullptr;
    }
    IHeapAllocator* heap = nullptr;
    if (threadSafe) {
        heap = ThreadSafeTLSFHeapAllocator::create(memory, size, ownsMemory, owner);
    } else {
        heap = TLSFHeapAllocator::create(memory, size, ownsMemory, owner);
    }
    // A failed create leaves the block with this function, so it is freed here; the caller's own
    // memory is left alone.
    if (!heap && ownsMemory) {
        std::free(memory);
    }
    return heap;
}

}  // namespace KV
