#include "presentation/event_queue.h"

#include "core/capi/ext_interface.h"
#include "core/engine.h"

namespace {

EventQueue* gInstance = nullptr;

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

void EventQueue::post(std::string name, int32_t value, std::unique_ptr<EventManager::HolderBase> payload,
                      int32_t reserved1, int32_t reserved2) {
    if (gInstance) gInstance->push(std::move(name), value, std::move(payload), reserved1, reserved2);
}

EventQueue::EventQueue() = default;

EventQueue::~EventQueue() {
    flush();
}

void EventQueue::push(std::string name, int32_t value, std::unique_ptr<EventManager::HolderBase> payload,
                      int32_t reserved1, int32_t reserved2) {
    events_.push_back(Event{std::move(name), value, reserved1, reserved2, std::move(payload)});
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
        for (const Event& event : batch) {
            const void* data = event.payload ? event.payload->getData() : nullptr;
            const int size = event.payload ? event.payload->getSize() : 0;
            host->sendEvent(event.name, event.value, data, size, event.reserved1, event.reserved2);
        }
    }
    batch.clear();
    // Hand the storage back so that a running battle does not allocate it anew each step.
    if (events_.empty()) events_.swap(batch);
}

void EventQueue::removeByName(const char* name) {
    if (!name) return;
    std::erase_if(events_, [name](const Event& event) { return event.name == name; });
}
