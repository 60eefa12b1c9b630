/*
 * Keeps message handlers in one container indexed by message id, handle and name, and delivers a
 * message by calling the handlers of its id. Registration gives each entry a rising rank, and
 * dispatch sorts copies of the matching handlers by it, so handlers can change the registry while
 * they run. The registry takes no lock, so its calls must not overlap between threads.
 */
#include "presentation/event_manager.h"

#include <algorithm>
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index_container.hpp>
#include <cstdio>
#include <deque>
#include <vector>

#include "base/sys/fixed_block_pool.h"

namespace {

namespace bmi = boost::multi_index;

// Handles run from 1 up because registerHandler returns 0 for a refusal.
constexpr uint32_t kFirstHandle = 1;
constexpr uint32_t kLastHandle = 0xFFFFFFFFu;
// Room for the generated names "__HANDLE%08x".
constexpr size_t kGeneratedNameSize = 32;

EventManager* gInstance = nullptr;

// A registry entry with its insertion rank: hashed indexes keep equal ids grouped but promise
// no order inside a group, and dispatch runs the newest handler first.
struct Record {
    EventManager::Entry entry;
    uint64_t rank;
};

// The three extractors give the container its keys; the result_type in each is what the indexes
// use as key type.
struct MessageIdOf {
    using result_type = int32_t;
    int32_t operator()(const Record& r) const { return r.entry.messageId; }
};
struct HandleOf {
    using result_type = uint32_t;
    uint32_t operator()(const Record& r) const { return r.entry.handle; }
};
struct NameOf {
    using result_type = std::string;
    const std::string& operator()(const Record& r) const { return r.entry.name; }
};

struct ById {};
struct ByHandle {};
struct ByName {};

using RecordSet =
    bmi::multi_index_container<Record, bmi::indexed_by<bmi::hashed_non_unique<bmi::tag<ById>, MessageIdOf>,
                                                       bmi::hashed_unique<bmi::tag<ByHandle>, HandleOf>,
                                                       bmi::hashed_unique<bmi::tag<ByName>, NameOf>>>;

}  // namespace

// A dispatch's snapshot of (rank, handler). One kept vector per nesting depth, so a handler that
// dispatches again neither allocates once the depth has been reached nor moves the outer snapshot.
using Snapshot = std::vector<std::pair<uint64_t, EventManager::Handler>>;

struct EventManager::Registry {
    RecordSet records;
    // A deque, because adding a snapshot at its end leaves references to the existing ones valid,
    // and outer dispatches still hold theirs.
    std::deque<Snapshot> snapshots;
    // The number of dispatches now running, and so the index of the snapshot the next one uses.
    std::size_t depth = 0;
};

EventManager::HolderBase::~HolderBase() = default;

void* EventManager::HolderBase::operator new(std::size_t size) {
    return KV::BlockPools::instance().allocate(size);
}

// The virtual destructor makes size that of the actual holder, so it matches the size given at
// allocation.
void EventManager::HolderBase::operator delete(void* block, std::size_t size) noexcept {
    KV::BlockPools::instance().deallocate(block, size);
}

void* EventManager::HolderBase::operator new(std::size_t size, std::align_val_t alignment) {
    return KV::BlockPools::instance().allocate(size, static_cast<std::size_t>(alignment));
}

void EventManager::HolderBase::operator delete(void* block, std::size_t size,
                                               std::align_val_t alignment) noexcept {
    KV::BlockPools::instance().deallocate(block, size, static_cast<std::size_t>(alignment));
}

EventManager* EventManager::getInstance() {
    return gInstance;
}

EventManager* EventManager::createInstance() {
    if (!gInstance) gInstance = new EventManager();
    return gInstance;
}

// Must not be called from a handler, since the running dispatch still uses the registry
// afterwards. Without a registry it does nothing.
void EventManager::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

EventManager::EventManager() : registry_(std::make_unique<Registry>()) {}

// Defined here because the unique_ptr needs the complete Registry type to delete it.
EventManager::~EventManager() = default;

std::pair<EventManager::Entry, bool> EventManager::addHandler(Entry entry) {
    auto [it, inserted] = registry_->records.insert(Record{std::move(entry), insertionCount_});
    // A refused entry uses up no rank. On refusal the iterator points at the entry already holding
    // the handle or name.
    if (inserted) ++insertionCount_;
    return {it->entry, inserted};
}

uint32_t EventManager::registerHandler(int32_t messageId, const char* fixedName, Handler handler) {
    const uint32_t handle = nextHandle_;
    std::string name;
    if (fixedName) {
        name = fixedName;
    } else {
        char buffer[kGeneratedNameSize];
        // Handle 26 becomes "__HANDLE0000001a".
        std::snprintf(buffer, sizeof(buffer), "__HANDLE%08x", static_cast<unsigned>(handle));
        name = buffer;
    }
    if (!addHandler(Entry{messageId, handle, std::move(name), std::move(handler)}).second) return 0;
    // A plain increment after the last handle would wrap to 0.
    nextHandle_ = handle == kLastHandle ? kFirstHandle : handle + 1;
    return handle;
}

void EventManager::dispatch(int32_t messageId, const void* data, uint32_t size) {
    auto [first, last] = registry_->records.get<ById>().equal_range(messageId);
    if (first == last) return;

    Registry& registry = *registry_;
    if (registry.snapshots.size() <= registry.depth) registry.snapshots.emplace_back();
    Snapshot& snapshot = registry.snapshots[registry.depth];
    // Leaves the depth and drops the handler copies (the capacity stays), also when a handler throws.
    struct Level {
        Registry& registry;
        Snapshot& snapshot;
        ~Level() {
            snapshot.clear();
            --registry.depth;
        }
    } level{registry, snapshot};
    // Raised before any handler runs, so a nested dispatch takes the next snapshot instead of
    // overwriting this one.
    ++registry.depth;
    snapshot.reserve(static_cast<size_t>(std::distance(first, last)));
    // Copies keep a handler callable even if it removes its own entry. One removed during this
    // dispatch still runs, and one added waits for the next.
    for (auto it = first; it != last; ++it) snapshot.emplace_back(it->rank, it->entry.handler);
    // Ranks 3, 7 and 5 run as 7, 5, 3.
    std::sort(snapshot.begin(), snapshot.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });

    for (const auto& [rank, handler] : snapshot) {
        // An entry may hold an empty function, and calling that would throw.
        if (handler) handler(messageId, data, size);
    }
}

void EventManager::removeHandler(uint32_t handle) {
    // An unknown handle erases nothing.
    registry_->records.get<ByHandle>().erase(handle);
}

void EventManager::removeHandlersByOwner(const char* name) {
    // Building a std::string from a null pointer is undefined.
    if (!name) return;
    registry_->records.get<ByName>().erase(std::string(name));
}

void EventManager::setNextHandle(uint32_t handle) {
    nextHandle_ = handle == 0 ? kFirstHandle : handle;
}

size_t EventManager::handlerCount() const {
    return registry_->records.size();
}
