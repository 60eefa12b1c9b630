#pragma once
// The runtime's list of running coroutines and the two points of the frame where they resume.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace platform {

class Behaviour;

// One started coroutine, listed in start order with its owner's others (see owner_list.h).
struct CoroutineEntry {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;  // null once finished or once the owner is gone
    std::string name;
    Routine::Handle root;
    bool resuming = false;
    bool stopRequested = false;
    bool finished = false;
    CoroutineEntry* previous = nullptr;
    CoroutineEntry* next = nullptr;
};

class CoroutineScheduler {
public:
    CoroutineScheduler() = default;
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;
    ~CoroutineScheduler();

    // Runs the routine up to its first wait and keeps it when it has not finished.
    Coroutine start(Behaviour& owner, std::string name, Routine routine);
    void stop(const Behaviour& owner, Coroutine coroutine);
    void stopNamed(const Behaviour& owner, std::string_view name);
    void stopAll(const Behaviour& owner);

    // After Update: next-frame, timed and wait-until waits that are over.
    void resumeAfterUpdate(int frame, double time, double realtime);
    // After LateUpdate: the end-of-frame waits that began before this point.
    void resumeEndOfFrame();

    // The owner is being freed: entries still listed (stopped while on the stack) forget it.
    void ownerGone(Behaviour& owner);

    std::size_t running() const;
    std::size_t running(const Behaviour& owner) const;
    void clear();

private:
    using Entry = CoroutineEntry;

    static Routine::promise_type& leaf(Entry& entry);
    void resume(Entry& entry);
    void stopEntry(Entry& entry);
    void finish(Entry& entry);
    void compact();
    // Stops the owner's entries that `match` picks, including ones started meanwhile.
    template <class Match>
    void stopOwned(const Behaviour& owner, Match match);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::size_t finished_ = 0;   // finished entries not yet squeezed out
    std::uint64_t relinks_ = 0;  // owner-list changes, so a walk knows when to start again
    std::uint64_t nextId_ = 1;
    int passes_ = 0;  // phases and resumes under way: entries are not erased meanwhile
};

}  // namespace platform
