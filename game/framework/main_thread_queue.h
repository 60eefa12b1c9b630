#pragma once

// Hands work from other threads to the main thread: actions enqueued from anywhere run, in order, in
// the registered component's next Update. Also answers whether the caller is on the main thread.

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

#include "platform/core/behaviour.h"

// No queue component is awake (none yet, or it was destroyed).
class MainThreadQueueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MainThreadQueue : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    static MainThreadQueue& Instance();
    // Any thread.
    static void Enqueue(Action action);
    static bool IsMainThread();

    // The instance form of Enqueue.
    void Post(Action action);

protected:
    // The first queue to wake becomes the instance; every queue records its thread as the main thread.
    void Awake() override;
    // Runs everything queued. An action that throws stops the drain; the rest run at the next frame.
    void Update() override;
    void OnDestroy() override;

private:
    std::atomic<bool> pending_{false};
    std::thread::id mainThread_;
};
