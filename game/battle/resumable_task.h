#pragma once
// A coroutine its owner resumes by hand, one step at a time: `co_await ResumableTask::NextStep{}`
// waits for the following Resume. Unlike the runtime's coroutines it is not tied to frames, so the
// engine's frame-end callback can drive it once per engine step, and a drain can run it to its end.
#include <coroutine>
#include <exception>
#include <utility>

class ResumableTask {
public:
    struct promise_type {
        std::exception_ptr error;

        ResumableTask get_return_object() {
            return ResumableTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using NextStep = std::suspend_always;

    ResumableTask() = default;
    ResumableTask(ResumableTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ResumableTask& operator=(ResumableTask&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ResumableTask(const ResumableTask&) = delete;
    ResumableTask& operator=(const ResumableTask&) = delete;
    ~ResumableTask() {
        if (handle_) handle_.destroy();
    }

    // Runs until the next wait or the end; true while the task goes on. An error that escaped the
    // body is rethrown once, and the task counts as ended.
    bool Resume() {
        if (Done()) return false;
        handle_.resume();
        if (handle_.done() && handle_.promise().error)
            std::rethrow_exception(std::exchange(handle_.promise().error, {}));
        return !handle_.done();
    }
    bool Done() const { return !handle_ || handle_.done(); }

private:
    explicit ResumableTask(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};
