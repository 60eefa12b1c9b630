#pragma once

// Deferred callbacks (a backend answer, a web reply, a timer) that must not outlive their owner. The
// owner's life token is watched: a callback that arrives after the owner is gone is dropped.
//
// An owner is anything with lifeToken(): a scene object (Object::lifeToken), a Service, or a class
// that holds a LifeToken.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// A life token for owners that are neither scene objects nor services; released with its owner.
class LifeToken {
public:
    LifeToken() = default;
    // A copy belongs to another owner, with a life of its own.
    LifeToken(const LifeToken&) {}
    LifeToken& operator=(const LifeToken&) { return *this; }

    std::weak_ptr<const void> lifeToken() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

// A callback that runs only while its owner's token lives; afterwards a call does nothing and answers
// a default value. Callable as const when the callback is.
template <class Callback>
class LifeGuarded {
public:
    LifeGuarded(std::weak_ptr<const void> token, Callback callback)
        : token_(std::move(token)), callback_(std::move(callback)) {}

    template <class... Args>
    auto operator()(Args&&... args) -> decltype(std::declval<Callback&>()(std::forward<Args>(args)...)) {
        return Run(callback_, std::forward<Args>(args)...);
    }
    template <class... Args>
    auto operator()(Args&&... args) const
        -> decltype(std::declval<const Callback&>()(std::forward<Args>(args)...)) {
        return Run(callback_, std::forward<Args>(args)...);
    }

private:
    template <class F, class... Args>
    auto Run(F& callback, Args&&... args) const -> decltype(callback(std::forward<Args>(args)...)) {
        using Result = decltype(callback(std::forward<Args>(args)...));
        if (token_.expired()) {
            if constexpr (std::is_void_v<Result>) {
                return;
            } else {
                return Result{};
            }
        }
        return callback(std::forward<Args>(args)...);
    }

    std::weak_ptr<const void> token_;
    Callback callback_;
};

// `callback`, run only while `owner` lives.
template <class Owner, class Callback>
LifeGuarded<Callback> WhileAlive(const Owner& owner, Callback callback) {
    return {owner.lifeToken(), std::move(callback)};
}

// As WhileAlive for a caller's callback that may be empty: an empty one stays empty, so that the
// callee's "if (callback)" still reads as before.
template <class Owner, class R, class... Args>
std::function<R(Args...)> WhileAliveIfSet(const Owner& owner, std::function<R(Args...)> callback) {
    if (!callback) return nullptr;
    return WhileAlive(owner, std::move(callback));
}
