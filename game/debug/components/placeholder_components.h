#pragma once
// Components and types that prefabs and the application root carry with little or nothing in them.
#include <cstdint>
#include <functional>
#include <future>
#include <utility>

#include "game/debug/components/component_names.h"
#include "platform/core/behaviour.h"
#include "platform/core/debug.h"

class EmptyComponent : public platform::Behaviour {};

// Its two engine messages do nothing.
class IdleComponent : public platform::Behaviour {
protected:
    void Start() override {}
    void Update() override {}
};

struct NoOpHandlers {
    void OnBegin() {}
    void OnChanged() {}
    void OnEnd() {}
};

// A callback taking one 32-bit integer, called at once or begun now and run when ended (game code
// stays on the main thread).
class IntCallback {
public:
    IntCallback() = default;
    explicit IntCallback(std::function<void(std::int32_t)> target) : target_(std::move(target)) {}

    void Invoke(std::int32_t value) const {
        if (target_) target_(value);
    }
    std::future<void> BeginInvoke(std::int32_t value) const {
        return std::async(std::launch::deferred, [target = target_, value] {
            if (target) target(value);
        });
    }
    // Waits for the call and hands on what it raised.
    static void EndInvoke(std::future<void>& call) { call.get(); }

private:
    std::function<void(std::int32_t)> target_;
};

// Its one handler writes a fixed line to the engine log.
class LogOnEventComponent : public platform::Behaviour {
public:
    void OnEvent() { platform::Debug::Log(component_names::kLogOnEventText); }
};

class CallbackRunner : public platform::Behaviour {
public:
    void OnBegin() {}
    void OnEnd() {}
    // Nothing without a callback.
    static void Run(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

// A plain record with an object reference, so it never crosses into native code.
struct stParamAssign {
    platform::Ref<platform::Object> param;
};
