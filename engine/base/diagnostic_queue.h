#pragma once
// A queue of diagnostics for the host to poll, oldest first, bounded: a host that never polls must
// not make it grow without end. Past the capacity the rest are dropped, and one entry made by
// Entry::dropped() says so, until the queue has been polled empty.
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

namespace vesk {

template <typename Entry>
class DiagnosticQueue {
public:
    static constexpr size_t kCapacity = 256;

    // Any thread.
    void report(Entry diagnostic) {
        std::lock_guard guard(lock_);
        if (dropping_) return;
        if (queue_.size() + 1 >= kCapacity) {
            dropping_ = true;
            queue_.push_back(Entry::dropped());
            return;
        }
        queue_.push_back(std::move(diagnostic));
    }
    // Moves the oldest entry into out; false when there is none.
    bool take(Entry& out) {
        std::lock_guard guard(lock_);
        if (queue_.empty()) return false;
        out = std::move(queue_.front());
        queue_.pop_front();
        if (queue_.empty()) dropping_ = false;
        return true;
    }
    size_t size() const {
        std::lock_guard guard(lock_);
        return queue_.size();
    }

private:
    mutable std::mutex lock_;
    std::deque<Entry> queue_;
    bool dropping_ = false;
};

}  // namespace vesk
