#pragma once
// The engine's memory manager. The global allocation operators of the whole program are replaced in
// memory_manager.cpp (16-byte aligned blocks from posix_memalign); the manager adds an aligned allocator
// with a block header, used by the Lua allocator of the motion-script engine.
//
// Aligned block layout: the 16 bytes before the address handed out hold the raw pointer returned by the
// system allocator, then the size of the first request (both 8 bytes). Blocks never shrink.
#include <cstddef>
#include <memory>

// The thread sanitizer's runtime defines the global operators itself; under it the replacements stay out.
#if defined(__SANITIZE_THREAD__)
#define BATTLE_REPLACES_GLOBAL_OPERATORS 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define BATTLE_REPLACES_GLOBAL_OPERATORS 0
#endif
#endif
#ifndef BATTLE_REPLACES_GLOBAL_OPERATORS
#define BATTLE_REPLACES_GLOBAL_OPERATORS 1
#endif

namespace vesk {

class MemoryManager {
public:
    // Size of the header in front of every aligned block.
    static constexpr std::size_t kHeaderSize = 16;
    static constexpr bool kReplacesGlobalOperators = BATTLE_REPLACES_GLOBAL_OPERATORS != 0;

    // Creates the process-wide instance when there is none; later calls do nothing.
    static void createInstance() noexcept;
    // Drops the process-wide reference; the instance ends with the last operation still holding it.
    static void destroyInstance() noexcept;
    // The instance, or empty when none exists.
    static std::shared_ptr<MemoryManager> getInstance() noexcept;

    // Alignments below 8 are raised to 8; only 8 and 16 are guaranteed to succeed. Null on failure.
    static void* allocAligned(std::size_t size, std::size_t alignment) noexcept;
    // Null pointer: allocAligned. A block whose first size covers size stays in place. Otherwise a new
    // block receives the old bytes; on failure null is returned and the old block stays valid.
    static void* reallocAligned(void* pointer, std::size_t size, std::size_t alignment) noexcept;
    // Null is allowed.
    static void freeAligned(void* pointer) noexcept;

    MemoryManager() = default;
    MemoryManager(const MemoryManager&) = delete;
    MemoryManager& operator=(const MemoryManager&) = delete;
};

}  // namespace vesk
