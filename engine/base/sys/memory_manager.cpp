#include "base/sys/memory_manager.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

// The library is built with hidden visibility; the replaced operators must reach every module.
#define BATTLE_ALLOCATION_EXPORT __attribute__((visibility("default")))

namespace vesk {
namespace {

constexpr std::size_t kMinimumAlignedAlignment = 8;

// Keeps the manager's control block off the replaced operators, so that creating or dropping the
// manager never recurses into them.
template <class T>
struct MallocAllocator {
    using value_type = T;

    MallocAllocator() = default;
    template <class U>
    MallocAllocator(const MallocAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (void* block = std::malloc(count * sizeof(T))) {
            return static_cast<T*>(block);
        }
        throw std::bad_alloc();
    }
    void deallocate(T* block, std::size_t) noexcept { std::free(block); }

    template <class U>
    bool operator==(const MallocAllocator<U>&) const noexcept {
        return true;
    }
};

// The process-wide reference. The operators may run before static initialisation and after static
// destruction, so the slot is constant-initialised and never destroyed; the exit handler empties it.
// A spin lock of its own guards it: the standard library's atomic shared pointer gives its lock back
// with relaxed order after a load, so that load and a following store race on the stored pointer
// (ThreadSanitizer reports it).
class InstanceSlot {
public:
    constexpr InstanceSlot() : pointer_() {}
    ~InstanceSlot() {}

    std::shared_ptr<MemoryManager> load() noexcept {
        lock();
        std::shared_ptr<MemoryManager> copy = pointer_;
        unlock();
        return copy;
    }

    // The replaced manager goes after the lock is given back: its last release frees memory.
    void store(std::shared_ptr<MemoryManager> value) noexcept {
        lock();
        pointer_.swap(value);
        unlock();
    }

    // Stores the manager only while the slot is empty.
    void storeIfEmpty(std::shared_ptr<MemoryManager> value) noexcept {
        lock();
        if (!pointer_) pointer_.swap(value);
        unlock();
    }

private:
    void lock() noexcept {
        while (locked_.exchange(true, std::memory_order_acquire)) {
            while (locked_.load(std::memory_order_relaxed)) {
            }
        }
    }
    void unlock() noexcept { locked_.store(false, std::memory_order_release); }

    std::atomic<bool> locked_{false};
    union {
        std::shared_ptr<MemoryManager> pointer_;
    };
};

constinit InstanceSlot instanceSlot;
constinit std::atomic<bool> exitHandlerRegistered{false};

void dropInstanceAtExit() {
    instanceSlot.store(nullptr);
}

// Held by every allocation operation for its duration, so the manager outlives work in flight.
class InstanceReference {
public:
    InstanceReference() noexcept : held_(instanceSlot.load()) {}

private:
    std::shared_ptr<MemoryManager> held_;
};

void* rawPointerOf(const void* pointer) {
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<const char*>(pointer) - MemoryManager::kHeaderSize, sizeof(raw));
    return raw;
}

std::uint64_t firstSizeOf(const void* pointer) {
    std::uint64_t size = 0;
    std::memcpy(&size, static_cast<const char*>(pointer) - sizeof(size), sizeof(size));
    return size;
}

}  // namespace

void MemoryManager::createInstance() noexcept {
    if (instanceSlot.load()) {
        return;
    }
    std::shared_ptr<MemoryManager> fresh;
    try {
        fresh = std::allocate_shared<MemoryManager>(MallocAllocator<MemoryManager>());
    } catch (const std::bad_alloc&) {
        return;
    }
    instanceSlot.storeIfEmpty(std::move(fresh));
    if (!exitHandlerRegistered.exchange(true, std::memory_order_acq_rel)) {
        std::atexit(dropInstanceAtExit);
    }
}

void MemoryManager::destroyInstance() noexcept {
    instanceSlot.store(nullptr);
}

std::shared_ptr<MemoryManager> MemoryManager::getInstance() noexcept {
    return instanceSlot.load();
}

void* MemoryManager::allocAligned(std::size_t size, std::size_t alignment) noexcept {
    InstanceReference hold;
    const std::size_t align = std::max(alignment, kMinimumAlignedAlignment);
    if (size > SIZE_MAX - align - kHeaderSize) {
        return nullptr;
    }
    // Room for the header and the alignment gap; enough for alignments of 8 and 16.
    const std::size_t total = (size + align + kHeaderSize - 1) / align * align;
    void* raw = nullptr;
    if (posix_memalign(&raw, align, total) != 0) {
        return nullptr;
    }
    const std::uintptr_t candidate = reinterpret_cast<std::uintptr_t>(raw) + kHeaderSize;
    const std::size_t gap = (align - candidate % align) % align;
    if (gap > total - kHeaderSize - size) {
        std::free(raw);
        return nullptr;
    }
    char* block = static_cast<char*>(raw) + kHeaderSize + gap;
    const std::uint64_t firstSize = size;
    std::memcpy(block - kHeaderSize, &raw, sizeof(raw));
    std::memcpy(block - sizeof(firstSize), &firstSize, sizeof(firstSize));
    return block;
}

void* MemoryManager::reallocAligned(void* pointer, std::size_t size, std::size_t alignment) noexcept {
    InstanceReference hold;
    if (!pointer) {
        return allocAligned(size, alignment);
    }
    const std::uint64_t firstSize = firstSizeOf(pointer);
    if (firstSize >= size) {
        return pointer;
    }
    void* moved = allocAligned(size, alignment);
    if (!moved) {
        return nullptr;
    }
    std::memcpy(moved, pointer, static_cast<std::size_t>(firstSize));
    std::free(rawPointerOf(pointer));
    return moved;
}

void MemoryManager::freeAligned(void* pointer) noexcept {
    InstanceReference hold;
    if (pointer) {
        std::free(rawPointerOf(pointer));
    }
}

}  // namespace vesk

#if BATTLE_REPLACES_GLOBAL_OPERATORS

namespace {

// Every block of the global operators is aligned for four-float vector code.
constexpr std::size_t kOperatorAlignment = 16;

void* allocateBlock(std::size_t size, std::size_t alignment) noexcept {
    vesk::InstanceReference hold;
    void* block = nullptr;
    // A request of 0 bytes still gets a distinct block.
    if (posix_memalign(&block, std::max(alignment, kOperatorAlignment), std::max<std::size_t>(size, 1)) !=
        0) {
        return nullptr;
    }
    return block;
}

void* allocateOrThrow(std::size_t size, std::size_t alignment) {
    for (;;) {
        if (void* block = allocateBlock(size, alignment)) {
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler) {
            throw std::bad_alloc();
        }
        handler();
    }
}

void* allocateOrNull(std::size_t size, std::size_t alignment) noexcept {
    try {
        return allocateOrThrow(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

void releaseBlock(void* block) noexcept {
    vesk::InstanceReference hold;
    std::free(block);
}

}  // namespace

BATTLE_ALLOCATION_EXPORT void* operator new(std::size_t size) {
    return allocateOrThrow(size, kOperatorAlignment);
}
BATTLE_ALLOCATION_EXPORT void* operator new[](std::size_t size) {
    return allocateOrThrow(size, kOperatorAlignment);
}
BATTLE_ALLOCATION_EXPORT void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocateOrNull(size, kOperatorAlignment);
}
BATTLE_ALLOCATION_EXPORT void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocateOrNull(size, kOperatorAlignment);
}
BATTLE_ALLOCATION_EXPORT void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
BATTLE_ALLOCATION_EXPORT void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
BATTLE_ALLOCATION_EXPORT void* operator new(std::size_t size, std::align_val_t alignment,
                                            const std::nothrow_t&) noexcept {
    return allocateOrNull(size, static_cast<std::size_t>(alignment));
}
BATTLE_ALLOCATION_EXPORT void* operator new[](std::size_t size, std::align_val_t alignment,
                                              const std::nothrow_t&) noexcept {
    return allocateOrNull(size, static_cast<std::size_t>(alignment));
}

BATTLE_ALLOCATION_EXPORT void operator delete(void* block) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete[](void* block) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete(void* block, std::size_t) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete[](void* block, std::size_t) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete(void* block, const std::nothrow_t&) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete[](void* block, const std::nothrow_t&) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete(void* block, std::align_val_t) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete[](void* block, std::align_val_t) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    releaseBlock(block);
}
BATTLE_ALLOCATION_EXPORT void operator delete[](void* block, std::align_val_t,
                                                const std::nothrow_t&) noexcept {
    releaseBlock(block);
}

#endif  // BATTLE_REPLACES_GLOBAL_OPERATORS
