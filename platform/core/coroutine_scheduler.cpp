/*
 * Keeps the started coroutines and resumes them at two points of the frame. Entries sit in one
 * vector in start order and are also linked into their owner's list, which the stop calls walk.
 * Each phase looks at the wait of an entry's innermost routine; a finished entry loses its frame
 * and owner at once but stays in the vector until compact() erases it. Routines may start or stop
 * others while they run or are destroyed, so passes_ holds back erasing while a walk or a resume
 * is under way.
 */
#include "platform/core/coroutine_scheduler.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/debug.h"
#include "platform/core/owner_list.h"

namespace platform {
namespace {

void LogCoroutineError(const std::exception_ptr& error, const std::string& name) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::Write(LogType::Exception, "coroutine '" + name + "' failed with a non-standard exception");
    }
}

}  // namespace

CoroutineScheduler::~CoroutineScheduler() {
    clear();
}

// Follows the child links from the root: when A awaits B and B awaits C, this is C's promise, the
// one whose wait counts.
Routine::promise_type& CoroutineScheduler::leaf(Entry& entry) {
    Routine::promise_type* p = &entry.root.promise();
    while (p->child) p = p->child;
    return *p;
}

Coroutine CoroutineScheduler::start(Behaviour& owner, std::string name, Routine routine) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->name = std::move(name);
    entry->root = routine.release();
    Entry& started = *entry;
    // Taken before the run, since compact() below may erase an entry that finishes at once. Ids
    // start at 1, so 0 stays free for an invalid handle.
    const Coroutine handle(started.id);
    entries_.push_back(std::move(entry));
    LinkLast(owner.coroutines_, started);
    ++relinks_;
    resume(started);
    compact();
    return handle;
}

void CoroutineScheduler::resume(Entry& entry) {
    // A coroutine already on the stack must not be resumed again, which a routine could otherwise
    // cause through a nested call.
    if (entry.finished || entry.resuming) return;
    Routine::promise_type& innermost = leaf(entry);
    // Cleared first, so the old wait cannot be read as the next one; the routine sets a new wait
    // when it suspends again.
    innermost.wait = {};
    entry.resuming = true;
    ++passes_;
    Routine::Handle::from_promise(innermost).resume();
    --passes_;
    entry.resuming = false;
    if (entry.root.done()) {
        // Copied out because finish() destroys the promise that holds it.
        const std::exception_ptr error = entry.root.promise().error;
        finish(entry);
        if (error) LogCoroutineError(error, entry.name);
    } else if (entry.stopRequested) {
        finish(entry);
    }
}

void CoroutineScheduler::finish(Entry& entry) {
    // Marked and unlinked before the frame is destroyed, so calls made by the routine's
    // destructors find this entry already finished.
    entry.finished = true;
    ++finished_;
    if (Behaviour* owner = std::exchange(entry.owner, nullptr)) {
        Unlink(owner->coroutines_, entry);
        ++relinks_;
    }
    // Destroying the frame runs the routine's destructors, which may call back into the scheduler.
    if (auto root = std::exchange(entry.root, {})) root.destroy();
}

void CoroutineScheduler::stopEntry(Entry& entry) {
    if (entry.finished) return;
    if (entry.resuming) {
        entry.stopRequested = true;  // it is on the stack; destroyed when it next suspends
    } else {
        finish(entry);
    }
}

template <class Match>
void CoroutineScheduler::stopOwned(const Behaviour& owner, Match match) {
    if (!owner.coroutines_) return;
    // Destructors run by a stop may free the owner; this then tests false and its list is not
    // touched again.
    const Ref<const Behaviour> alive(&owner);
    ++passes_;
    for (Entry* entry = owner.coroutines_; entry;) {
        Entry* const next = entry->next;
        // An entry stopped while on the stack stays listed, so without the stopRequested test a
        // walk that starts over would pick it again and again.
        if (entry->stopRequested || !match(*entry)) {
            entry = next;
            continue;
        }
        // Finishing a suspended entry unlinks it once, while one on the stack is only flagged.
        // With relinks_ at 7, a plain stop gives 8 and `next` still holds; 9 means that the list
        // changed in other ways too.
        const std::uint64_t expected = relinks_ + (entry->resuming ? 0 : 1);
        stopEntry(*entry);
        if (!alive) break;
        // The stopped routine's destructors may have started or stopped others: then walk again.
        entry = relinks_ == expected ? next : owner.coroutines_;
    }
    --passes_;
    compact();
}

void CoroutineScheduler::stop(const Behaviour& owner, Coroutine coroutine) {
    // Just this owner's list is searched, so a handle from another behaviour matches nothing.
    stopOwned(owner, [&](const Entry& entry) { return entry.id == coroutine.id(); });
}

void CoroutineScheduler::stopNamed(const Behaviour& owner, std::string_view name) {
    stopOwned(owner, [&](const Entry& entry) { return entry.name == name; });
}

void CoroutineScheduler::stopAll(const Behaviour& owner) {
    stopOwned(owner, [](const Entry&) { return true; });
}

void CoroutineScheduler::resumeAfterUpdate(int frame, double time, double realtime) {
    using Kind = Routine::Wait::Kind;
    ++passes_;
    // Fixed before the walk, so coroutines started during it wait for a later pass. Indexing is
    // needed because starting one may reallocate the vector.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished || entry.resuming) continue;
        const Routine::Wait& wait = leaf(entry).wait;
        // A wait begun in frame 12 can end in frame 13 at the earliest, even one of zero seconds.
        if (frame <= wait.frame) continue;
        bool ready = false;
        switch (wait.kind) {
            case Kind::NextFrame:
                ready = true;
                break;
            case Kind::ScaledTime:
                ready = time >= wait.until;
                break;
            case Kind::Realtime:
                ready = realtime >= wait.until;
                break;
            case Kind::Until:
                try {
                    // An empty condition counts as met.
                    ready = !wait.condition || wait.condition();
                } catch (...) {
                    LogCoroutineError(std::current_exception(), entry.name);
                    // A throwing condition ends the whole coroutine; the error is logged, not
                    // raised inside the routine.
                    finish(entry);
                    continue;
                }
                break;
            case Kind::None:
            case Kind::EndOfFrame:
                break;
        }
        if (ready) resume(entry);
    }
    --passes_;
    compact();
}

void CoroutineScheduler::resumeEndOfFrame() {
    ++passes_;
    // Entries are visited once, so a routine that awaits the end of the frame again in a loop goes
    // on in the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished || entry.resuming) continue;
        if (leaf(entry).wait.kind == Routine::Wait::Kind::EndOfFrame) resume(entry);
    }
    --passes_;
    compact();
}

std::size_t CoroutineScheduler::running() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

std::size_t CoroutineScheduler::running(const Behaviour& owner) const {
    std::size_t count = 0;
    // Includes entries stopped while on the stack, which stay listed until they suspend.
    for (const Entry* entry = owner.coroutines_; entry; entry = entry->next) ++count;
    return count;
}

void CoroutineScheduler::ownerGone(Behaviour& owner) {
    ForgetOwner(owner.coroutines_);
    // Tells a walk in progress that its saved links are out of date.
    ++relinks_;
}

void CoroutineScheduler::clear() {
    ++passes_;
    // The size is read again at each step, so coroutines started by destructors meanwhile are
    // stopped as well.
    for (std::size_t i = 0; i < entries_.size(); ++i) stopEntry(*entries_[i]);
    --passes_;
    compact();
}

// Finished entries are squeezed out once they are half the list, so each one costs O(1) on average.
void CoroutineScheduler::compact() {
    // With 10 entries, 4 finished ones stay and the fifth triggers the erase.
    if (passes_ != 0 || finished_ == 0 || finished_ * 2 < entries_.size()) return;
    std::erase_if(entries_, [](const auto& e) { return e->finished; });
    finished_ = 0;
}

}  // namespace platform
