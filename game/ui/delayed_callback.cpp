#include "game/ui/delayed_callback.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

void DelayedCallback::Run() {
    remaining_ = Duration;
    // Fired here: a coroutine's first wait would end a frame late.
    if (remaining_ <= 0.0f) {
        Fire();
        return;
    }
    StartCoroutine(Countdown());
}

platform::Routine DelayedCallback::Countdown() {
    while (remaining_ > 0.0f) {
        co_await platform::NextFrame{};
        remaining_ -= platform::Time::unscaledDeltaTime();
    }
    Fire();
}

void DelayedCallback::Fire() {
    if (callback_) callback_();
    platform::Object::Destroy(gameObject());
}
