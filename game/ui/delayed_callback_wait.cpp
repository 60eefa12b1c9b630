/*
 * Counts down a time that its owner stores, reached through a function returning a reference, and
 * fires once when it is used up.
 */
#include "game/ui/delayed_callback_wait.h"

#include <stdexcept>

#include "platform/core/time.h"

DelayedCallbackWait::DelayedCallbackWait(std::function<float&()> remaining, std::function<void()> fire)
    : remaining_(std::move(remaining)), fire_(std::move(fire)) {}

bool DelayedCallbackWait::MoveNext() {
    if (state_ == kFinished) return false;
    // The first step takes no time off; the countdown begins with the second.
    if (state_ == 0) {
        state_ = 1;
        return true;
    }
    float& remaining = remaining_();
    remaining -= platform::Time::unscaledDeltaTime();
    if (remaining > 0.0f) return true;
    // Finished is set before the call, so a step made from inside the callback cannot fire again.
    state_ = kFinished;
    if (fire_) fire_();
    return false;
}

void DelayedCallbackWait::Dispose() {
    disposed_ = true;
    state_ = kFinished;
}

void DelayedCallbackWait::Reset() const { throw std::logic_error(kResetNotSupported); }
