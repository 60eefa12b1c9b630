/*
 * Subscribes to the debug log signal on construction and unsubscribes on destruction, keeping a
 * copy of each entry in between. The callback and the readers take the same mutex, so another
 * thread may log while a test is counting. Readers work on all entries since construction or the
 * last clear().
 */
#pragma once
// Records engine log entries while in scope.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/debug.h"

namespace platform::testing {

class LogCapture {
public:
    struct Entry {
        std::string message;
        std::string stackTrace;
        LogType type;
    };

    LogCapture() {
        id_ = Debug::logMessageReceived().connect(
            [this](const std::string& m, const std::string& s, LogType t) {
                std::lock_guard lock(mutex_);
                entries_.push_back({m, s, t});
            });
    }
    ~LogCapture() { Debug::logMessageReceived().disconnect(id_); }
    // The connected callback holds this object's address and id_ stands for a single connection,
    // so a copy would disconnect the original's.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy, which stays unchanged while further entries arrive.
    std::vector<Entry> entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    std::size_t count(LogType type) const {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; }));
    }
    bool contains(const std::string& fragment) const {
        std::lock_guard lock(mutex_);
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.message.find(fragment) != std::string::npos; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    Debug::LogSignal::Connection id_ = 0;
};

}  // namespace platform::testing
