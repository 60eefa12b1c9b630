#pragma once
// A one-shot timer in unscaled time: after Duration seconds it runs its callback and destroys its own
// object. A Duration of 0 or less fires within Run.
#include <functional>
#include <memory>

#include "game/framework/base_behaviour.h"
#include "game/ui/delayed_callback_wait.h"
#include "platform/core/coroutine.h"

class DelayedCallback : public BaseBehaviour {
public:
    float Duration = 1.0f;

    const std::function<void()>& get_Callback() const { return callback_; }
    void set_Callback(std::function<void()> callback) { callback_ = std::move(callback); }
    float get_Remaining() const { return remaining_; }

    void Run();
    // The running wait; null before Run and for a Duration of 0 or less.
    const std::shared_ptr<DelayedCallbackWait>& get_Wait() const { return wait_; }

private:
    platform::Routine Countdown();
    void Fire();

    std::shared_ptr<DelayedCallbackWait> wait_;
    std::function<void()> callback_;
    float remaining_ = 0.0f;
};
