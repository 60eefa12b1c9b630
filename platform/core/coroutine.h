#pragma once
// Coroutines owned by a Behaviour. A coroutine function returns Routine and awaits the waits below:
//
//     Routine Blink() {
//         co_await WaitForSeconds(0.5f);
//         co_await FadeOut();          // nested: resumes when FadeOut has finished
//     }
//     StartCoroutine(Blink());
//
// The runtime resumes waiting coroutines after Update (next frame, waits, wait-until) and at the end
// of the frame (WaitForEndOfFrame); a wait never ends in the frame it began.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the innermost running frame waits for.
    struct Wait {
        enum class Kind : std::uint8_t { None, NextFrame, ScaledTime, Realtime, EndOfFrame, Until };
        Kind kind = Kind::None;
        int frame = 0;       // frame in which the wait began
        double until = 0.0;  // end time of a timed wait
        std::function<bool()> condition;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;
        promise_type* child = nullptr;         // nested routine being awaited
        std::coroutine_handle<> continuation;  // the awaiting parent, if nested
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    // Awaiting a Routine runs it as a nested coroutine; its error rethrows in the parent.
    struct NestedAwaiter {
        Handle child;
        Handle parent;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_, {}}; }

    // Hands the frame to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Identifies a started coroutine; stopping a finished one does nothing.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool isValid() const { return id_ != 0; }
    bool operator==(const Coroutine&) const = default;

private:
    std::uint64_t id_ = 0;
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes once scaled game time has advanced by `seconds` (not while time scale is 0).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes once real time has advanced by `seconds`, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after LateUpdate.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the condition holds; it is tested once per frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace platform
