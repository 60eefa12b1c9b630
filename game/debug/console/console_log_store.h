#pragma once

// Every message that reaches the engine log, kept for the console window. Messages may arrive on any
// thread: entries are appended under a lock, and the log-message-added hub event for an entry from
// another thread is raised on the main thread in a later frame. Past the cap the oldest entries go.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "game/debug/console/console_names.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/debug.h"
#include "platform/core/signal.h"

struct ConsoleLogEntry {
    std::string message;
    std::string stackTrace;
    platform::LogType type = platform::LogType::Log;
};

class ConsoleLogStore : public BaseBehaviour {
public:
    struct Version {
        int major = 1;
        int minor = 0;
    };
    static const Version& get_Version();

    ConsoleLogStore();

    void HandleLog(const std::string& message, const std::string& stackTrace, platform::LogType type);
    // Without a type the message counts as a warning.
    void AddMessage(const std::string& message);
    void AddMessage(const std::string& message, platform::LogType type);

    void Clear();
    std::size_t Count() const;
    // A copy, for tests and tools; the window reads through ForEach.
    std::deque<ConsoleLogEntry> Entries() const;
    // Runs the visitor over every entry in arrival order, holding the lock: the visitor must not log.
    void ForEach(const std::function<void(const ConsoleLogEntry&)>& visit) const;

    std::size_t get_MaxEntries() const;
    void set_MaxEntries(std::size_t cap);

    // The store the logging front end writes into, when one is enabled.
    static ConsoleLogStore* Installed();

protected:
    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroy() override;

private:
    // Shared with the log handlers, which may run on another thread while the store goes away.
    struct Shared {
        mutable std::mutex mutex;
        std::deque<ConsoleLogEntry> entries;
        std::size_t maxEntries = ConsoleNames::kDefaultMaxEntries;
        std::thread::id mainThread;
        bool eventQueued = false;
        void Append(ConsoleLogEntry entry);
    };
    static void Notify(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    platform::Debug::LogSignal::Connection logConnection_ = 0;
};
