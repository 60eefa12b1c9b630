#include "platform/core/behaviour.h"

#include "platform/core/debug.h"
#include "platform/core/runtime.h"

namespace platform {

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (Runtime* runtime = Runtime::current()) runtime->refreshLive(*this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return StartCoroutine(std::string{}, std::move(routine));
}

Coroutine Behaviour::StartCoroutine(std::string name, Routine routine) {
    if (!gameObject().activeInHierarchy() || destroying_) {
        Debug::LogError("StartCoroutine: '" + gameObject().name() +
                        "' is inactive or being destroyed; the coroutine was not started");
        return {};
    }
    return Runtime::require().coroutines().start(*this, std::move(name), std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) {
    if (Runtime* runtime = Runtime::current()) runtime->coroutines().stop(*this, coroutine);
}

void Behaviour::StopCoroutine(std::string_view name) {
    if (Runtime* runtime = Runtime::current()) runtime->coroutines().stopNamed(*this, name);
}

void Behaviour::StopAllCoroutines() {
    if (Runtime* runtime = Runtime::current()) runtime->coroutines().stopAll(*this);
}

}  // namespace platform
