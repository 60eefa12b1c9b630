/*
 * Hands control between nested routines and records what each one waits for. A wait writes its
 * kind, start frame and end time into the promise of the awaiting coroutine, where the scheduler
 * reads them. Awaiting a Routine links parent and child promises both ways, so the scheduler can
 * find the innermost one and the child can return to its parent.
 */
#include "platform/core/coroutine.h"

#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace platform {
namespace {

void SetWait(Routine::Handle h, Routine::Wait::Kind kind, double until = 0.0) {
    auto& wait = h.promise().wait;
    wait.kind = kind;
    wait.frame = Time::frameCount();
    wait.until = until;
    wait.condition = nullptr;
}

}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle self) const noexcept {
    auto parent = self.promise().continuation;
    // The parent continues directly, without another stack level; for a root, the no-op handle
    // returns control to the caller of resume().
    return parent ? parent : std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
    parent = awaiting;
    child.promise().continuation = awaiting;
    awaiting.promise().child = &child.promise();
    awaiting.promise().wait.kind = Wait::Kind::None;
    return child;
}

void Routine::NestedAwaiter::await_resume() {
    // Unlinked before a rethrow too, or the scheduler would still descend to the finished child.
    // The parent is empty when the await never suspended.
    if (parent) parent.promise().child = nullptr;
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void NextFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::Wait::Kind::NextFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::Wait::Kind::ScaledTime, Time::time() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::Wait::Kind::Realtime, Time::realtimeSinceStartup() + seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, Routine::Wait::Kind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    SetWait(h, Routine::Wait::Kind::Until);
    // Must follow SetWait(), which clears the condition.
    h.promise().wait.condition = std::move(condition);
}

}  // namespace platform
