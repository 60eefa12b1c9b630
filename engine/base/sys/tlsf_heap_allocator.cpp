/*
 * Manages one caller-supplied stretch of memory as a heap: the allocator object sits at its front
 * and the pool follows. Block headers form a chain in address order; free blocks also hang in
 * lists by size, with two levels of bitmaps showing which lists hold something. allocate takes a
 * block through the bitmaps, cuts off what it does not need and puts that back. free joins the
 * block with free neighbours, so between calls no two free blocks stand side by side. The
 * thread-safe variant runs the same code under a mutex.
 */
#include "base/sys/tlsf_heap_allocator.h"

#include <bit>
#include <cstdlib>
#include <new>

namespace KV {
namespace {

using Address = std::uintptr_t;

constexpr std::size_t kHeaderSize = TLSFHeapAllocator::kBlockHeaderSize;
// Block sizes are multiples of this; so are block addresses, from the pool start on.
constexpr std::size_t kGranule = 64;
// A split leaves a block only when the remainder holds a header and one granule.
constexpr std::uint64_t kSmallestSplit = kHeaderSize + kGranule;
constexpr std::size_t kSmallestPool = kHeaderSize + kGranule;
// log2 of the second-level count: row f splits [2^(f+5), 2^(f+6)) into 32 lists of 2^f bytes.
constexpr unsigned kSecondLevelBits = 5;
// Requests from here on are placed at the high end of their block, smaller ones at the low end, so
// large and small blocks do not interleave.
constexpr std::uint64_t kLargeRequest = 0x100000;
// Sizes of 2^32 and more all land in the last list of the last row; that list alone is searched by fit.
constexpr std::uint64_t kTopListLowerBound = 0xFC000000;

// multiple is a power of two.
constexpr std::uint64_t roundUp(std::uint64_t value, std::uint64_t multiple) {
    return (value + multiple - 1) & ~(multiple - 1);
}

constexpr bool isPowerOfTwo(std::size_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

constexpr Address alignUp(Address value, std::size_t alignment) {
    return (value + alignment - 1) & ~static_cast<Address>(alignment - 1);
}

// kOutOfList marks a block being cut or joined, and the header of one joined away, so a stale
// pointer to it is not taken for an allocated block.
enum BlockState : std::int32_t {
    kOutOfList = 0,
    kFree = 1,
    kAllocated = 2,
};

}  // namespace

// Header in front of a block's user bytes. It fills one granule, so headers and user bytes are
// both 64-byte aligned.
struct TLSFHeapAllocator::Block {
    Block* nextInMemory;
    Block* previousInMemory;
    Block* nextFree;
    Block* previousFree;
    // Bytes after the header.
    std::uint64_t size;
    std::int32_t state;
    std::uint8_t unused[20];

    char* user() { return reinterpret_cast<char*>(this) + kHeaderSize; }
    char* end() { return user() + size; }

    // Cuts the block at offset bytes from its header; the back part gets a header of its own there.
    Block* splitAt(std::uint64_t offset) {
        // The offset is a multiple of 64, at least 128 so the front keeps a granule, and the block
        // must be out of the free lists. Size 1024 cut at 192 leaves 128 in front and 1024 - 192 =
        // 832 behind; the missing 64 bytes are the new header.
        Block* back = new (reinterpret_cast<char*>(this) + offset) Block{};
        back->size = size - offset;
        back->previousInMemory = this;
        back->nextInMemory = nextInMemory;
        if (nextInMemory) {
            nextInMemory->previousInMemory = back;
        }
        nextInMemory = back;
        size = offset - kHeaderSize;
        return back;
    }

    // Joins the following block into this one; its header becomes plain bytes.
    void absorbNext() {
        // Both blocks must be out of the free lists. Sizes 128 and 832 join to 128 + 64 + 832 =
        // 1024.
        Block* next = nextInMemory;
        size += kHeaderSize + next->size;
        nextInMemory = next->nextInMemory;
        if (nextInMemory) {
            nextInMemory->previousInMemory = this;
        }
        next->state = kOutOfList;
    }
};

static_assert(sizeof(TLSFHeapAllocator) <= TLSFHeapAllocator::kObjectSize);
static_assert(sizeof(ThreadSafeTLSFHeapAllocator) <= ThreadSafeTLSFHeapAllocator::kObjectSize);

bool TLSFHeapAllocator::place(void* memory, std::size_t size, std::size_t objectSize,
                              std::size_t objectAlignment, Placement& placement) {
    const auto begin = reinterpret_cast<Address>(memory);
    if (!memory || size > UINTPTR_MAX - begin) {
        return false;
    }
    const Address end = begin + size;
    const Address object = alignUp(begin, objectAlignment);
    const Address pool = alignUp(object + objectSize, kGranule);
    if (pool > end || end - pool < kSmallestPool) {
        return false;
    }
    placement.object = reinterpret_cast<void*>(object);
    placement.poolStart = reinterpret_cast<char*>(pool);
    // Bytes short of a full granule at the end stay unused: 1000 bytes give a pool of 960.
    placement.poolSize = (end - pool) / kGranule * kGranule;
    return true;
}

TLSFHeapAllocator* TLSFHeapAllocator::create(void* memory, std::size_t size, bool ownsMemory,
                                             IHeapOwner* owner) {
    Placement placement;
    // On null the memory stays with the caller, even with ownsMemory set.
    if (!place(memory, size, kObjectSize, alignof(TLSFHeapAllocator), placement)) {
        return nullptr;
    }
    return new (placement.object) TLSFHeapAllocator(memory, ownsMemory, owner, placement);
}

TLSFHeapAllocator::TLSFHeapAllocator(void* memory, bool ownsMemory, IHeapOwner* owner,
                                     const Placement& placement)
    : owner_(owner),
      memoryBlock_(memory),
      ownsMemory_(ownsMemory),
      poolStart_(placement.poolStart),
      poolSize_(placement.poolSize) {
    static_assert(sizeof(Block) == kBlockHeaderSize);
    // The pool starts as one free block. firstBlock_ stays valid from here on, because cuts and
    // joins both keep the front header.
    Block* block = new (poolStart_) Block{};
    block->size = poolSize_ - kHeaderSize;
    firstBlock_ = block;
    insert(block);
}

int TLSFHeapAllocator::addRef() {
    return references_.fetch_add(1, std::memory_order_relaxed);
}

int TLSFHeapAllocator::release() {
    const int left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) {
        // The object lies inside the memory it frees, so what is needed after the destructor is
        // copied out first. Owned memory must suit std::free.
        IHeapOwner* const owner = owner_;
        void* const memory = memoryBlock_;
        const bool ownsMemory = ownsMemory_;
        if (owner) {
            owner->heapEnded(this);
        }
        this->~TLSFHeapAllocator();
        if (ownsMemory) {
            std::free(memory);
        }
    }
    return left;
}

TLSFHeapAllocator::ListIndex TLSFHeapAllocator::indexOf(std::uint64_t size) {
    if (size >> 32 != 0) {
        return {kFirstLevelCount - 1, kSecondLevelCount - 1};
    }
    // Blocks hold at least 64 bytes, so first cannot fall below 1. For 832 the bit width is 10,
    // first is 4, and 832 >> 4 = 52 leaves 20 for second: the list of sizes 832 to 847.
    const unsigned first = static_cast<unsigned>(std::bit_width(size)) - 1 - kSecondLevelBits;
    return {first, static_cast<std::size_t>((size >> first) & (kSecondLevelCount - 1))};
}

// The size must be final before this call, since it picks the list.
void TLSFHeapAllocator::insert(Block* block) {
    const ListIndex index = indexOf(block->size);
    Block*& head = freeLists_[index.first][index.second];
    block->state = kFree;
    block->previousFree = nullptr;
    block->nextFree = head;
    if (head) {
        head->previousFree = block;
    }
    head = block;
    secondLevelMaps_[index.first] |= 1u << index.second;
    firstLevelMap_ |= 1u << index.first;
    freeBytes_ += block->size;
}

void TLSFHeapAllocator::unlink(Block* block) {
    // Finds the list from the size again, so the size must not have changed since insert;
    // otherwise the wrong head or bitmap bit would be changed.
    const ListIndex index = indexOf(block->size);
    if (block->previousFree) {
        block->previousFree->nextFree = block->nextFree;
    } else {
        freeLists_[index.first][index.second] = block->nextFree;
    }
    if (block->nextFree) {
        block->nextFree->previousFree = block->previousFree;
    }
    if (!freeLists_[index.first][index.second]) {
        secondLevelMaps_[index.first] &= ~(1u << index.second);
        if (secondLevelMaps_[index.first] == 0) {
            firstLevelMap_ &= ~(1u << index.first);
        }
    }
    block->state = kOutOfList;
    block->nextFree = nullptr;
    block->previousFree = nullptr;
    freeBytes_ -= block->size;
}

// Raises size in place, so the caller sees the amount searched for. 4160 lies in row 7 with lists
// 128 bytes wide and becomes 4224; every block of that list holds at least 4224 bytes, so the head
// fits without a search.
TLSFHeapAllocator::Block* TLSFHeapAllocator::takeBlock(std::uint64_t& size) {
    size = roundUp(size, kGranule);
    // Up to the granularity of the size's row: then every block of its list is large enough.
    const unsigned highestBit = static_cast<unsigned>(std::bit_width(size)) - 1;
    size = roundUp(size, std::uint64_t{1} << (highestBit - kSecondLevelBits));
    if (size > kTopListLowerBound) {
        return takeFromTopList(size);
    }
    ListIndex index = indexOf(size);
    // The masks keep the lists from the size's own upwards, then whole higher rows. The lowest bit
    // left marks the non-empty list with the smallest sizes.
    std::uint32_t secondMap = secondLevelMaps_[index.first] & (~0u << index.second);
    if (secondMap == 0) {
        const std::uint32_t firstMap = firstLevelMap_ & (~0u << (index.first + 1));
        if (firstMap == 0) {
            return nullptr;
        }
        index.first = static_cast<std::size_t>(std::countr_zero(firstMap));
        secondMap = secondLevelMaps_[index.first];
    }
    index.second = static_cast<std::size_t>(std::countr_zero(secondMap));
    Block* block = freeLists_[index.first][index.second];
    unlink(block);
    return block;
}

TLSFHeapAllocator::Block* TLSFHeapAllocator::takeFromTopList(std::uint64_t size) {
    for (Block* block = freeLists_[kFirstLevelCount - 1][kSecondLevelCount - 1]; block;
         block = block->nextFree) {
        if (block->size >= size) {
            unlink(block);
            return block;
        }
    }
    return nullptr;
}

// Null leaves the same free blocks as before. Otherwise the block taken yields up to three parts:
// alignment fragment, allocated block and free rest.
void* TLSFHeapAllocator::allocate(std::size_t size, std::size_t alignment) {
    if (size == 0 || size > kLargestRequest || (alignment != 0 && !isPowerOfTwo(alignment)) ||
        alignment > poolSize_) {
        return nullptr;
    }
    // Block user bytes are 64-byte aligned already; wider alignments cut a fragment off the front.
    const bool overAligned = alignment > kGranule;
    std::uint64_t request = roundUp(size, kGranule);
    if (overAligned) {
        request = roundUp(request, alignment);
    }
    if (request > poolSize_) {
        return nullptr;
    }
    Block* block = takeBlock(request);
    if (!block) {
        return nullptr;
    }

    Block* fragment = nullptr;
    if (overAligned) {
        // Distance from the user address to an aligned one, also the offset at which splitAt puts
        // the new header. With alignment 256 a low address byte of 0x40 gives 192. A low byte of
        // 0xC0 gives 64, too small for a fragment, so the next boundary is taken: 320.
        const auto frontGap = [alignment](Block* candidate) -> std::uint64_t {
            const auto user = reinterpret_cast<Address>(candidate->user());
            const std::uint64_t gap = alignUp(user, alignment) - user;
            // A fragment needs room for its header and one granule.
            return gap == 0 || gap >= kSmallestSplit ? gap
                                                     : alignUp(user + kSmallestSplit - 1, alignment) - user;
        };
        std::uint64_t gap = frontGap(block);
        if (block->size < gap + request) {
            insert(block);
            // The gap never exceeds alignment + 64, so a block this large always holds it.
            std::uint64_t wider = request + alignment + kGranule;
            // wider is a separate variable, as takeBlock raises its argument and request must keep
            // its value for the cuts.
            block = takeBlock(wider);
            if (!block) {
                return nullptr;
            }
            gap = frontGap(block);
        }
        if (gap != 0) {
            fragment = block;
            block = fragment->splitAt(gap);
        }
    }

    const bool large = request >= kLargeRequest;
    std::uint64_t rest = block->size > request ? block->size - request : 0;
    if (large && overAligned) {
        // The block moves up by rest bytes and must stay aligned.
        rest &= ~static_cast<std::uint64_t>(alignment - 1);
    }
    // A smaller rest, 64 bytes for example, stays in the allocated block, and getBlockSize reports
    // it.
    if (rest >= kSmallestSplit) {
        if (!large) {
            insert(block->splitAt(kHeaderSize + request));
        } else {
            // Cutting at rest leaves the block's size minus rest at the high end: 0x300000 with
            // request 0x100000 gives 0x100000 allocated and 0x1FFFC0 free in front.
            Block* allocated = block->splitAt(rest);
            Block* freePart = block;
            if (fragment) {
                // Fragment and front part are neighbours and both free, so they are joined before
                // insert.
                fragment->absorbNext();
                freePart = fragment;
                fragment = nullptr;
            }
            insert(freePart);
            block = allocated;
        }
    }
    if (fragment) {
        insert(fragment);
    }
    block->state = kAllocated;
    block->nextFree = nullptr;
    block->previousFree = nullptr;
    return block->user();
}

void TLSFHeapAllocator::free(void* pointer) {
    Block* block = allocatedBlockAt(pointer);
    if (!block) {
        return;
    }
    block->state = kOutOfList;
    Block* previous = block->previousInMemory;
    if (previous && previous->state == kFree && previous->end() == reinterpret_cast<char*>(block)) {
        // The neighbour leaves its list before the join, while its size still names that list.
        unlink(previous);
        previous->absorbNext();
        block = previous;
    }
    Block* next = block->nextInMemory;
    if (next && next->state == kFree && block->end() == reinterpret_cast<char*>(next)) {
        unlink(next);
        block->absorbNext();
    }
    insert(block);
}

// Walks the blocks in address order, so the cost grows with their number. A request of the
// returned size may still fail: a lone free block of 4160 lies below the list searched for 4160,
// which starts at 4224.
std::size_t TLSFHeapAllocator::getLargestFreeBlock() {
    std::uint64_t largest = 0;
    for (Block* block = firstBlock_; block; block = block->nextInMemory) {
        if (block->state != kAllocated && block->size > largest) {
            largest = block->size;
        }
    }
    return static_cast<std::size_t>(largest);
}

std::size_t TLSFHeapAllocator::getBlockSize(const void* pointer) {
    const Block* block = allocatedBlockAt(pointer);
    return block ? static_cast<std::size_t>(block->size) : 0;
}

bool TLSFHeapAllocator::isPoolHeader(const Block* block) const {
    const auto address = reinterpret_cast<Address>(block);
    const auto begin = reinterpret_cast<Address>(poolStart_);
    return address >= begin && address - begin < poolSize_ && (address - begin) % kGranule == 0;
}

// Checks from the address inwards, so that a header is read only once its address is known to lie
// in the pool.
TLSFHeapAllocator::Block* TLSFHeapAllocator::allocatedBlockAt(const void* pointer) const {
    const auto address = reinterpret_cast<Address>(pointer);
    const auto begin = reinterpret_cast<Address>(poolStart_);
    if (!pointer || address < begin + kHeaderSize || address - begin >= poolSize_ ||
        (address - begin) % kGranule != 0) {
        return nullptr;
    }
    auto* block = reinterpret_cast<Block*>(address - kHeaderSize);
    if (block->state != kAllocated) {
        return nullptr;
    }
    // User bytes may hold a copy of a header; only a block its neighbours point back at is real.
    const std::uint64_t room = begin + poolSize_ - address;
    if (block->size > room || block->size % kGranule != 0) {
        return nullptr;
    }
    Block* const next = block->nextInMemory;
    // A block reaching the pool end has no successor. Another one ends at least 64 bytes earlier,
    // both values being multiples of 64, so the next header lies in the pool.
    const bool last = block->size == room;
    if (last ? next != nullptr
             : next != reinterpret_cast<Block*>(block->end()) || next->previousInMemory != block) {
        return nullptr;
    }
    Block* const previous = block->previousInMemory;
    if (block == firstBlock_) {
        return previous == nullptr ? block : nullptr;
    }
    if (!isPoolHeader(previous) || previous >= block || previous->nextInMemory != block) {
        return nullptr;
    }
    return block;
}

ThreadSafeTLSFHeapAllocator* ThreadSafeTLSFHeapAllocator::create(void* memory, std::size_t size,
                                                                 bool ownsMemory, IHeapOwner* owner) {
    Placement placement;
    if (!place(memory, size, kObjectSize, alignof(ThreadSafeTLSFHeapAllocator), placement)) {
        return nullptr;
    }
    return new (placement.object) ThreadSafeTLSFHeapAllocator(memory, ownsMemory, owner, placement);
}

ThreadSafeTLSFHeapAllocator::ThreadSafeTLSFHeapAllocator(void* memory, bool ownsMemory, IHeapOwner* owner,
                                                         const Placement& placement)
    : TLSFHeapAllocator(memory, ownsMemory, owner, placement) {
    mutex_.init();
}

void* ThreadSafeTLSFHeapAllocator::allocate(std::size_t size, std::size_t alignment) {
    // The lock covers the whole call, because lists, bitmaps and chain disagree in between. The
    // qualified call runs the base code directly; a virtual one would come back here without end.
    MutexLock lock(mutex_);
    return TLSFHeapAllocator::allocate(size, alignment);
}

void ThreadSafeTLSFHeapAllocator::free(void* pointer) {
    MutexLock lock(mutex_);
    TLSFHeapAllocator::free(pointer);
}

std::size_t ThreadSafeTLSFHeapAllocator::getTotalSize() {
    MutexLock lock(mutex_);
    return TLSFHeapAllocator::getTotalSize();
}

std::size_t ThreadSafeTLSFHeapAllocator::getFreeSize() {
    MutexLock lock(mutex_);
    return TLSFHeapAllocator::getFreeSize();
}

std::size_t ThreadSafeTLSFHeapAllocator::getLargestFreeBlock() {
    MutexLock lock(mutex_);
    return TLSFHeapAllocator::getLargestFreeBlock();
}

void ThreadSafeTLSFHeapAllocator::validate() {
    MutexLock lock(mutex_);
}

std::size_t ThreadSafeTLSFHeapAllocator::getBlockSize(const void* pointer) {
    MutexLock lock(mutex_);
    return TLSFHeapAllocator::getBlockSize(pointer);
}

}  // namespace KV
