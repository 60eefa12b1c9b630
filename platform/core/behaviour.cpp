#include "platform/core/behaviour.h"

#include "platform/core/debug.h"
#include "platform/core/owner_list.h"
#include "platform/core/runtime.h"

namespace platform {

Behaviour::~Behaviour() {
    // Normally empty by now: the destroy stops and cancels both. What is left is on the stack.
    if (coroutines_)
        if (Runtime* runtime = Runtime::current()) runtime->coroutines().ownerGone(*this);
    if (invokes_) ForgetOwner(invokes_);
}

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

void Behaviour::Invoke(std::string method, float delaySeconds) {
    Runtime::require().invoke(*this, std::move(method), delaySeconds, 0.0f);
}

void Behaviour::InvokeRepeating(std::string method, float delaySeconds, float repeatSeconds) {
    Runtime::require().invoke(*this, std::move(method), delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke() {
    if (Runtime* runtime = Runtime::current()) runtime->cancelInvoke(*this, {});
}

void Behaviour::CancelInvoke(std::string_view method) {
    if (method.empty()) return;
    if (Runtime* runtime = Runtime::current()) runtime->cancelInvoke(*this, method);
}

bool Behaviour::IsInvoking() const {
    const Runtime* runtime = Runtime::current();
    return runtime && runtime->isInvoking(*this, {});
}

bool Behaviour::IsInvoking(std::string_view method) const {
    const Runtime* runtime = Runtime::current();
    return runtime && !method.empty() && runtime->isInvoking(*this, method);
}

}  // namespace platform
