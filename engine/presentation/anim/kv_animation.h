#pragma once
// Lifecycle of the animation library and its heap. Every allocation of the library comes from one
// thread-safe heap of its own, so animation memory stays bounded and apart from the rest of the engine.
// Order: initialize, createHeap, any use of the library, finalize.
#include <cstddef>
#include <cstdint>

namespace KV {
class IHeapAllocator;
}

namespace kvAnimation {

// The alignment every allocation of the library asks for.
constexpr std::size_t kAllocationAlignment = 16;
// The engine's heap size for the library.
constexpr std::size_t kDefaultHeapSize = 0x400000;

// Creates the library instance when there is none.
void initialize();
bool isInitialized();

// Creates the library heap "kvAnimation/Heap" (thread-safe) over memory or, when null, over memory of
// its own, and keeps it as the library heap (null when creation fails). A heap created before is
// replaced without being released.
KV::IHeapAllocator* createHeap(std::size_t size, void* memory);
KV::IHeapAllocator* getHeap();

// Null when there is no library heap or it cannot satisfy the request.
void* allocate(std::size_t size, std::size_t alignment);
// Blocks not from the library heap, and any block while there is none, are ignored.
void free(void* pointer);
// Requests made of allocate since the process started, granted or not: lets a benchmark show that a
// frame allocates nothing.
uint64_t getAllocationCount();

// Deletes the library instance and releases the library heap once, clearing it when that release
// reports 0. Returns the release's result, 0 when there was no heap.
int finalize();

}  // namespace kvAnimation
