#pragma once
// The handle of work that finishes in a later frame (a scene load or unload): a done flag, a progress
// from 0 to 1 and a completion notification. A Routine can await it; it resumes in the first check
// after Update once the work is done.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/coroutine.h"

namespace platform {

class AsyncOperation {
public:
    // An invalid handle: done at once, progress 1.
    AsyncOperation() = default;
    static AsyncOperation Pending();

    bool isValid() const { return state_ != nullptr; }
    bool isDone() const { return !state_ || state_->done; }
    float progress() const { return state_ ? state_->progress : 1.0f; }
    // Called once when the work completes (at once when it already has).
    void onCompleted(std::function<void()> callback) const;

    // -- For the code doing the work. --
    void setProgress(float progress) const;
    void complete() const;

    struct Awaiter {
        std::shared_ptr<const void> keep;
        std::function<bool()> done;
        bool await_ready() const { return done(); }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const;

private:
    struct State {
        bool done = false;
        float progress = 0.0f;
        std::vector<std::function<void()>> callbacks;
    };
    std::shared_ptr<State> state_;
};

// Work stepped by the player loop: MoveNext does one step and answers whether work remains. A Routine
// awaiting it steps it when the wait begins, then once per frame after Update until it answers false.
class Enumerator {
public:
    virtual ~Enumerator() = default;
    virtual bool MoveNext() = 0;

    struct Awaiter {
        Enumerator& enumerator;
        bool await_ready() const { return !enumerator.MoveNext(); }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() { return Awaiter{*this}; }
};

}  // namespace platform
