#pragma once
// The queue of named engine events for the host ("gamesys_*", "evt_*"). Native code queues events
// during a step; the sequencer flushes them, oldest first, to the host interface at the end of it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "presentation/event_manager.h"

class BattleCoreExtInterface;

class EventQueue {
public:
    // The process-wide queue; null when no battle or viewer runs.
    static EventQueue* getInstance();
    // Creates the queue when absent and returns it.
    static EventQueue* createInstance();
    // Flushes the queue once more, deletes it and clears the global.
    static void destroyInstance();

    // Appends to the global queue when one exists; otherwise the payload is dropped.
    static void post(const std::string& name, int32_t value,
                     std::unique_ptr<EventManager::HolderBase> payload = nullptr, int32_t reserved1 = 0,
                     int32_t reserved2 = 0);
    // The same without building a string; a null name queues nothing.
    static void post(const char* name, int32_t value,
                     std::unique_ptr<EventManager::HolderBase> payload = nullptr, int32_t reserved1 = 0,
                     int32_t reserved2 = 0);

    EventQueue();
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    void push(const std::string& name, int32_t value,
              std::unique_ptr<EventManager::HolderBase> payload = nullptr, int32_t reserved1 = 0,
              int32_t reserved2 = 0);
    // A null name queues nothing (the payload is dropped).
    void push(const char* name, int32_t value, std::unique_ptr<EventManager::HolderBase> payload = nullptr,
              int32_t reserved1 = 0, int32_t reserved2 = 0);

    // Sends every queued event to the engine's host interface and empties the queue; without an
    // engine or a host the events are dropped.
    void flush();
    // The same, to the given host; null drops the events.
    void flush(BattleCoreExtInterface* host);

    // Drops every queued event of that name, keeping the others in order; null does nothing.
    void removeByName(const char* name);

    size_t size() const { return events_.size(); }

private:
    // Names the engine uses fit inline; a longer one is kept in a string of its own.
    static constexpr size_t kInlineNameSize = 48;
    // Events a step queues at most before the queue grows; reserved once, at creation.
    static constexpr size_t kReservedEvents = 64;

    struct Event {
        char inlineName[kInlineNameSize];
        uint32_t nameLength;
        int32_t value;
        int32_t reserved1;
        int32_t reserved2;
        std::string longName;
        std::unique_ptr<EventManager::HolderBase> payload;

        const char* name() const { return nameLength < kInlineNameSize ? inlineName : longName.c_str(); }
    };

    void pushName(const char* name, size_t length, int32_t value,
                  std::unique_ptr<EventManager::HolderBase> payload, int32_t reserved1, int32_t reserved2);

    std::vector<Event> events_;
};
