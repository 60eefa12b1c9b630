/*
 * Run sets the remaining time, and a coroutine steps the wait once per frame until it calls Fire,
 * which runs the callback before destroying the object.
 */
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
    if (wait_) wait_->Dispose();
    wait_ = std::make_shared<DelayedCallbackWait>([this]() -> float& { return remaining_; }, [this] { Fire(); });
    StartCoroutine(Countdown());
}

platform::Routine DelayedCallback::Countdown() {
    // The local copy keeps this wait alive when another Run replaces wait_; the disposed wait then
    // ends its own loop.
    const std::shared_ptr<DelayedCallbackWait> wait = wait_;
    while (wait->MoveNext()) co_await platform::NextFrame{};
}

void DelayedCallback::Fire() {
    if (callback_) callback_();
    platform::Object::Destroy(gameObject());
}
