#include "game/debug/console/console_log_store.h"

#include "game/framework/debug_log.h"
#include "game/framework/main_thread_queue.h"
#include "game/framework/message_hub.h"

namespace {

std::mutex& installedLock() {
    static std::mutex lock;
    return lock;
}
ConsoleLogStore*& installed() {
    static ConsoleLogStore* store = nullptr;
    return store;
}

}  // namespace

const ConsoleLogStore::Version& ConsoleLogStore::get_Version() {
    static const Version version{1, 0};
    return version;
}

ConsoleLogStore::ConsoleLogStore() : shared_(std::make_shared<Shared>()) {}

void ConsoleLogStore::Shared::Append(ConsoleLogEntry entry) {
    std::lock_guard lock(mutex);
    entries.push_back(std::move(entry));
    while (entries.size() > maxEntries) entries.pop_front();
}

void ConsoleLogStore::Notify(const std::shared_ptr<Shared>& shared) {
    if (std::this_thread::get_id() == shared->mainThread) {
        MessageHub::Broadcast<bool>(ConsoleNames::kLogMessageAddedEvent, true);
        return;
    }
    {
        // One queued event stands for every entry that arrived before it runs.
        std::lock_guard lock(shared->mutex);
        if (shared->eventQueued) return;
        shared->eventQueued = true;
    }
    try {
        MainThreadQueue::Enqueue([shared] {
            {
                std::lock_guard lock(shared->mutex);
                shared->eventQueued = false;
            }
            MessageHub::Broadcast<bool>(ConsoleNames::kLogMessageAddedEvent, true);
        });
    } catch (const MainThreadQueueError&) {
        // No queue to carry it: the entry stays, only the event is not raised.
        std::lock_guard lock(shared->mutex);
        shared->eventQueued = false;
    }
}

void ConsoleLogStore::HandleLog(const std::string& message, const std::string& stackTrace,
                                platform::LogType type) {
    shared_->Append({message, stackTrace, type});
    Notify(shared_);
}

void ConsoleLogStore::AddMessage(const std::string& message) {
    AddMessage(message, platform::LogType::Warning);
}

void ConsoleLogStore::AddMessage(const std::string& message, platform::LogType type) {
    HandleLog(message, {}, type);
}

void ConsoleLogStore::Clear() {
    std::lock_guard lock(shared_->mutex);
    shared_->entries.clear();
}

std::size_t ConsoleLogStore::Count() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->entries.size();
}

std::deque<ConsoleLogEntry> ConsoleLogStore::Entries() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->entries;
}

void ConsoleLogStore::ForEach(const std::function<void(const ConsoleLogEntry&)>& visit) const {
    std::lock_guard lock(shared_->mutex);
    for (const ConsoleLogEntry& entry : shared_->entries) visit(entry);
}

std::size_t ConsoleLogStore::get_MaxEntries() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->maxEntries;
}

void ConsoleLogStore::set_MaxEntries(std::size_t cap) {
    std::lock_guard lock(shared_->mutex);
    shared_->maxEntries = cap == 0 ? 1 : cap;
    while (shared_->entries.size() > shared_->maxEntries) shared_->entries.pop_front();
}

ConsoleLogStore* ConsoleLogStore::Installed() {
    std::lock_guard lock(installedLock());
    return installed();
}

void ConsoleLogStore::Awake() {
    std::lock_guard lock(shared_->mutex);
    shared_->mainThread = std::this_thread::get_id();
}

void ConsoleLogStore::OnActivated() {
    BaseBehaviour::OnActivated();
    setUseGUILayout(false);
    // The handlers hold the shared part, never the component: a message logged on another thread
    // while the store goes away lands in storage that is still alive.
    std::shared_ptr<Shared> shared = shared_;
    auto add = [shared](const std::string& message, const std::string& stack, platform::LogType type) {
        shared->Append({message, stack, type});
        Notify(shared);
    };
    // Where the logging front end relays every engine entry into its console sink, listening to the
    // engine log as well would keep each entry twice.
    if constexpr (!debug_log_switches::KeepsConsoleWindow(debug_log_switches::kBuild)) {
        logConnection_ = platform::Debug::logMessageReceived().connect(add);
    }
    DebugLog::SetConsoleWindow(
        [add](const std::string& message, platform::LogType type) { add(message, {}, type); });
    std::lock_guard lock(installedLock());
    installed() = this;
}

void ConsoleLogStore::OnDeactivated() {
    if (logConnection_ != 0) platform::Debug::logMessageReceived().disconnect(logConnection_);
    logConnection_ = 0;
    std::lock_guard lock(installedLock());
    if (installed() == this) {
        installed() = nullptr;
        DebugLog::SetConsoleWindow(nullptr);
    }
}

void ConsoleLogStore::OnDestroy() {
    OnDeactivated();
    BaseBehaviour::OnDestroy();
}
