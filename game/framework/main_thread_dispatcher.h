#pragma once

// The process-wide dispatcher object: actions posted from any thread run on the main thread, one per
// frame, so a burst of completions spreads over frames (MainThreadQueue drains everything at once).

#include <deque>
#include <functional>
#include <mutex>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class MainThreadDispatcher : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* kObjectName = "MainThreadDispatcher";

    // Finds the dispatcher object by name or creates it, once, and keeps it across scene loads.
    static platform::Ref<MainThreadDispatcher> Initialize();
    // Any thread.
    void Post(Action action);
    std::size_t Pending() const;

protected:
    void Update() override;

private:
    mutable std::mutex mutex_;
    std::deque<Action> actions_;
};
