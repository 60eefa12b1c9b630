#pragma once
// The wait of a DelayedCallback as a step-by-step enumerator: each step is one frame, the value it
// yields is always null. Disposing it finishes it without its callback.
#include <functional>

class DelayedCallbackWait {
public:
    static constexpr int kFinished = -1;
    static constexpr const char* kResetNotSupported = "DelayedCallbackWait: a wait cannot be reset";

    // `remaining` counts the seconds down as the steps go; `fire` runs when they are used up.
    DelayedCallbackWait(std::function<float&()> remaining, std::function<void()> fire);

    // One frame's step; false once finished (and for every step after that).
    bool MoveNext();
    const void* Current() const { return nullptr; }
    void Dispose();
    // Not supported: std::logic_error, nothing changes.
    [[noreturn]] void Reset() const;
    bool Finished() const { return state_ == kFinished; }
    bool Disposed() const { return disposed_; }

private:
    std::function<float&()> remaining_;
    std::function<void()> fire_;
    int state_ = 0;
    bool disposed_ = false;
};
