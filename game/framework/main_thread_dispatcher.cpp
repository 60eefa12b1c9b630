/*
 * Runs work queued from any thread on the main thread, at most one action per Update. Job and
 * delayed actions are wrapped in ordinary queued steps, so they wait their turn in the same
 * mutex-guarded queue. Initialize has to come before Instance, which throws until instance_ is
 * published, and OnDestroy withdraws that pointer again.
 */
#include "game/framework/main_thread_dispatcher.h"

#include <utility>

#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/job_completion_source.h"
#include "platform/core/game_object.h"

std::atomic<MainThreadDispatcher*> MainThreadDispatcher::instance_{nullptr};
bool MainThreadDispatcher::initialized_ = false;

platform::Ref<MainThreadDispatcher> MainThreadDispatcher::Initialize() {
    // The flag alone does not end the call: with a null pointer it falls through and sets the
    // dispatcher up again.
    if (initialized_) {
        if (MainThreadDispatcher* current = instance_.load())
            return platform::Ref<MainThreadDispatcher>(current);
    }
    initialized_ = true;
    platform::Ref<platform::GameObject> object = platform::GameObject::Find(kObjectName);
    if (!object) object = platform::GameObject::Create(kObjectName);
    platform::Ref<MainThreadDispatcher> dispatcher =
        GameObjectUtil::GetOrAddComponent<MainThreadDispatcher>(object.get());
    instance_.store(dispatcher.get());
    platform::Object::DontDestroyOnLoad(object.get());
    object->SendMessage(kInitializedMessage, {}, platform::SendMessageOptions::DontRequireReceiver);
    return dispatcher;
}

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    MainThreadDispatcher* current = instance_.load();
    if (!current) {
        DebugLog::LogError(kNotInitialized);
        throw MainThreadDispatcherError(kNotInitialized);
    }
    return *current;
}

platform::Coroutine MainThreadDispatcher::RunCoroutine(platform::Routine routine) {
    return Instance().StartCoroutine(std::move(routine));
}

void MainThreadDispatcher::Enqueue(Action action) {
    const std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

std::shared_ptr<DispatcherJobOf<bool>> MainThreadDispatcher::EnqueueWithJob(Action action) {
    JobCompletionSource<bool> source;
    Enqueue([source, action = std::move(action)]() mutable {
        try {
            action();
        } catch (...) {
            source.TrySetException(std::current_exception());
            throw;
        }
        source.SetResult(true);
    });
    return source.get_Job();
}

void MainThreadDispatcher::EnqueueDelayed(Action action, double seconds) {
    // The delay starts when this step runs, not at the call: with two actions ahead, that is the
    // third Update. After the wait the action joins the tail of the queue.
    Enqueue([this, seconds, action = std::move(action)]() mutable {
        StartCoroutine(DelayedEnqueueRoutine(seconds, std::move(action), *this));
    });
}

platform::Routine MainThreadDispatcher::DelayedEnqueueRoutine(double seconds, Action action,
                                                              MainThreadDispatcher& owner) {
    co_await platform::WaitForSeconds(static_cast<float>(seconds));
    owner.Enqueue(std::move(action));
}

std::size_t MainThreadDispatcher::Pending() const {
    const std::lock_guard lock(mutex_);
    return actions_.size();
}

void MainThreadDispatcher::Update() {
    Action next;
    {
        const std::lock_guard lock(mutex_);
        if (actions_.empty()) return;
        // Removed before it runs, so an action that throws is not repeated. It is called after the
        // lock's block because an action that enqueues would otherwise lock the non-recursive
        // mutex twice.
        next = std::move(actions_.front());
        actions_.pop_front();
    }
    next();
}

void MainThreadDispatcher::OnDestroy() {
    // The object outlives scene loads; it goes with the runtime, and a new runtime starts over.
    MainThreadDispatcher* self = this;
    // Destroying a dispatcher that is not the published one fails the exchange and leaves both
    // statics alone.
    if (instance_.compare_exchange_strong(self, nullptr)) initialized_ = false;
}
