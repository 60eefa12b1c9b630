#include "platform/core/async_operation.h"

#include <algorithm>

#include "platform/core/debug.h"

namespace platform {

AsyncOperation AsyncOperation::Pending() {
    AsyncOperation operation;
    operation.state_ = std::make_shared<State>();
    return operation;
}

void AsyncOperation::onCompleted(std::function<void()> callback) const {
    if (!callback) return;
    if (isDone()) {
        callback();
        return;
    }
    state_->callbacks.push_back(std::move(callback));
}

void AsyncOperation::setProgress(float progress) const {
    if (state_ && !state_->done) state_->progress = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::complete() const {
    if (!state_ || state_->done) return;
    state_->done = true;
    state_->progress = 1.0f;
    std::vector<std::function<void()>> callbacks = std::move(state_->callbacks);
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

AsyncOperation::Awaiter AsyncOperation::operator co_await() const {
    std::shared_ptr<State> state = state_;
    return Awaiter{state, [state] { return !state || state->done; }};
}

void AsyncOperation::Awaiter::await_suspend(Routine::Handle h) const {
    WaitUntil wait(done);
    wait.await_suspend(h);
}

void Enumerator::Awaiter::await_suspend(Routine::Handle h) const {
    Enumerator* stepped = &enumerator;
    WaitUntil wait([stepped] { return !stepped->MoveNext(); });
    wait.await_suspend(h);
}

}  // namespace platform
