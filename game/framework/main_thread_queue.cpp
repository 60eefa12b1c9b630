#include "game/framework/main_thread_queue.h"

#include <deque>
#include <mutex>

namespace {

// Re-entrant, so an action run by the drain may enqueue more on the main thread.
std::recursive_mutex& QueueLock() {
    static std::recursive_mutex lock;
    return lock;
}

std::deque<MainThreadQueue::Action>& Queue() {
    static std::deque<MainThreadQueue::Action> queue;
    return queue;
}

platform::Ref<MainThreadQueue>& Registered() {
    static platform::Ref<MainThreadQueue> instance;
    return instance;
}

}  // namespace

MainThreadQueue& MainThreadQueue::Instance() {
    std::lock_guard lock(QueueLock());
    MainThreadQueue* instance = Registered().get();
    if (!instance) throw MainThreadQueueError("MainThreadQueue: no queue component is awake");
    return *instance;
}

// Both hold the lock throughout, so the component cannot be torn down between lookup and use.
void MainThreadQueue::Enqueue(Action action) {
    std::lock_guard lock(QueueLock());
    Instance().Post(std::move(action));
}

bool MainThreadQueue::IsMainThread() {
    std::lock_guard lock(QueueLock());
    return Instance().mainThread_ == std::this_thread::get_id();
}

void MainThreadQueue::Post(Action action) {
    std::lock_guard lock(QueueLock());
    Queue().push_back(std::move(action));
    pending_.store(true);
}

void MainThreadQueue::Awake() {
    std::lock_guard lock(QueueLock());
    if (!Registered()) Registered() = platform::Ref<MainThreadQueue>(this);
    mainThread_ = std::this_thread::get_id();
}

void MainThreadQueue::Update() {
    if (!pending_.load()) return;
    std::lock_guard lock(QueueLock());
    while (!Queue().empty()) {
        Action action = std::move(Queue().front());
        Queue().pop_front();
        if (action) action();
    }
    pending_.store(false);
}

void MainThreadQueue::OnDestroy() {
    std::lock_guard lock(QueueLock());
    // A later queue that never became the instance leaves the registered one alone.
    if (Registered() == this) Registered() = nullptr;
}
