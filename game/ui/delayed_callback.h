#pragma once
// Calls its finished callback once its delay (game time) has passed after Run, then removes its
// object.
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"

class DelayedCallback : public platform::Behaviour {
public:
    float get_Delay() const { return delay_; }
    void set_Delay(float seconds) { delay_ = seconds; }
    void set_OnFinished(std::function<void()> callback) { onFinished_ = std::move(callback); }
    void Run();

private:
    platform::Routine Wait();

    float delay_ = 0.0f;
    std::function<void()> onFinished_;
};
