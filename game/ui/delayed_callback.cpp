#include "game/ui/delayed_callback.h"

#include "platform/core/game_object.h"

void DelayedCallback::Run() {
    StartCoroutine(Wait());
}

platform::Routine DelayedCallback::Wait() {
    co_await platform::WaitForSeconds(delay_);
    const std::function<void()> callback = std::move(onFinished_);
    platform::Object::Destroy(&gameObject());
    if (callback) callback();
}
