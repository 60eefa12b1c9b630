#pragma once

// The process-wide dispatcher object: actions enqueued from any thread run on the main thread, one per
// frame in queue order, so a burst of completions spreads over frames (MainThreadQueue drains
// everything at once). Delayed actions wait in a coroutine on the dispatcher.

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "game/framework/dispatcher_job_of.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class MainThreadDispatcherError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class MainThreadDispatcher : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* kObjectName = "MainThreadDispatcher";
    static constexpr const char* kInitializedMessage = "OnMainThreadDispatcherInitialized";
    static constexpr const char* kNotInitialized =
        "MainThreadDispatcher: not initialised; call MainThreadDispatcher::Initialize on the main thread "
        "first";

    // Main thread; once (later calls return the first instance). Finds the object named kObjectName or
    // creates it, takes or adds the dispatcher on it, keeps it across scene loads and tells the object.
    static platform::Ref<MainThreadDispatcher> Initialize();
    // Any thread. Before Initialize: logs kNotInitialized and throws MainThreadDispatcherError.
    static MainThreadDispatcher& Instance();
    // Main thread: starts the routine on the dispatcher.
    static platform::Coroutine RunCoroutine(platform::Routine routine);

    // Any thread.
    void Enqueue(Action action);
    // The job stays Created while its step waits, and completes (true) once the action ran on the main
    // thread; an action that throws faults it with that one failure, and the failure leaves Update.
    std::shared_ptr<DispatcherJobOf<bool>> EnqueueWithJob(Action action);
    // Queues a step that starts DelayedEnqueueRoutine: the delay in scaled time, then Enqueue.
    void EnqueueDelayed(Action action, double seconds);
    std::size_t Pending() const;

    static platform::Routine DelayedEnqueueRoutine(double seconds, Action action,
                                                   MainThreadDispatcher& owner);

protected:
    // Runs the first queued action, with the queue lock released; a failure leaves Update.
    void Update() override;
    void OnDestroy() override;

private:
    static std::atomic<MainThreadDispatcher*> instance_;
    static bool initialized_;

    mutable std::mutex mutex_;
    std::deque<Action> actions_;
};
