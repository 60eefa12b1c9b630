#include "presentation/event_queue.h"

#include <cstring>

#include "base/ext_interface.h"
#include "battle/engine.h"

namespace {

EventQueue* gInstance = nullptr;

// The host takes names as strings. The outermost flush of a thread reuses one buffer so that names
// beyond the string's inline size do not allocate for every event; a flush started by the host
// while it handles an event uses a buffer of its own, leaving the name it was given intact.
thread_local std::string t_nameBuffer;
thread_local int t_flushDepth = 0;

struct FlushDepth {
    FlushDepth() { ++t_flushDepth; }
    ~FlushDepth() { --t_flushDepth; }
    FlushDepth(const FlushDepth&) = delete;
    FlushDepth& operator=(const FlushDepth&) = delete;
};

}  // namespace

EventQueue* EventQueue::getInstance() {
    return gInstance;
}

EventQueue* EventQueue::createInstance() {
    if (!gInstance) gInstance = new EventQueue();
    return gInstance;
}

void EventQueue::destroyInstance() {
    // Cleared first: whatever the host queues while it takes the last events has nowhere to go.
    EventQueue* queue = gInstance;
    gInstance = nullptr;
    delete queue;
}

void EventQueue::post(const std::string& name, int32_t value,
                      std::unique_ptr<EventManager::HolderBase> payload, int32_t reserved1,
                      int32_t reserved2) {
    if (gInstance) gInstance->push(name, value, std::move(payload), reserved1, reserved2);
}

void EventQueue::post(const char* name, int32_t value, std::unique_ptr<EventManager::HolderBase> payload,
                      int32_t reserved1, int32_t reserved2) {
    if (gInstance) gInstance->push(name, value, std::move(payload), reserved1, reserved2);
}

EventQueue::EventQueue() {
    events_.reserve(kReservedEvents);
}

EventQueue::~EventQueue() {
    flush();
}

void EventQueue::push(const std::string& name, int32_t value,
                      std::unique_ptr<EventManager::HolderBase> payload, int32_t reserved1,
                      int32_t reserved2) {
    pushName(name.data(), name.size(), value, std::move(payload), reserved1, reserved2);
}

void EventQueue::push(const char* name, int32_t value, std::unique_ptr<EventManager::HolderBase> payload,
                      int32_t reserved1, int32_t reserved2) {
    if (!name) return;
    pushName(name, std::strlen(name), value, std::move(payload), reserved1, reserved2);
}

void EventQueue::pushName(const char* name, size_t length, int32_t value,
                          std::unique_ptr<EventManager::HolderBase> payload, int32_t reserved1,
                          int32_t reserved2) {
    Event& event = events_.emplace_back();
    event.nameLength = static_cast<uint32_t>(length);
    if (length < kInlineNameSize) {
        std::memcpy(event.inlineName, name, length);
        event.inlineName[length] = '\0';
    } else {
        event.longName.assign(name, length);
    }
    event.value = value;
    event.reserved1 = reserved1;
    event.reserved2 = reserved2;
    event.payload = std::move(payload);
}

void EventQueue::flush() {
    const BattleCore::Engine* engine = BattleCore::Engine::getInstance();
    flush(engine ? engine->getInterfaceObject() : nullptr);
}

void EventQueue::flush(BattleCoreExtInterface* host) {
    // The batch is taken out first so that the host may queue or withdraw events while it handles
    // them; those wait for the next flush.
    std::vector<Event> batch;
    batch.swap(events_);
    if (host) {
        const FlushDepth depth;
        std::string nested;
        std::string& name = t_flushDepth == 1 ? t_nameBuffer : nested;
        if (name.capacity() < kInlineNameSize) name.reserve(kInlineNameSize);
        for (const Event& event : batch) {
            const void* data = event.payload ? event.payload->getData() : nullptr;
            const int size = event.payload ? event.payload->getSize() : 0;
            name.assign(event.name(), event.nameLength);
            host->sendEvent(name, event.value, data, size, event.reserved1, event.reserved2);
        }
    }
    batch.clear();
    // Hand the storage back so that a running battle does not allocate it anew each step.
    if (events_.empty()) events_.swap(batch);
}

void EventQueue::removeByName(const char* name) {
    if (!name) return;
    const size_t length = std::strlen(name);
    std::erase_if(events_, [name, length](const Event& event) {
        return event.nameLength == length && std::memcmp(event.name(), name, length) == 0;
    });
}
