#pragma once

// Callbacks with identity, and ordered lists of them.
//
// Listeners are removed by handing back "the same" callback, so a callback must compare equal to another
// one built the same way: a (target, method) pair or a plain function is identified by what it points at;
// any other callable gets a fresh identity that its copies share.

#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace delegate_detail {

// Identity of a callback. `kind` tells apart callbacks of different origin (a per-type tag), `target`
// is the bound object and `bits` the raw function or member-function pointer (or a serial number).
struct Key {
    const void* kind = nullptr;
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bits{};

    bool operator==(const Key&) const = default;
};

template <class... Tag>
inline constexpr char kTag = 0;

inline std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

template <class Pointer>
Key MakeKey(const void* kind, const void* target, Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(Key::bits), "function pointer wider than expected");
    Key key;
    key.kind = kind;
    key.target = target;
    std::memcpy(key.bits.data(), &pointer, sizeof(Pointer));
    return key;
}

template <class Method, class Target, class... Args>
concept MethodOf = std::is_member_function_pointer_v<Method> && std::invocable<Method, Target*, Args...>;

// A callable that is neither the delegate type itself nor a pointer (those have their own constructors).
template <class F, class Self, class... Args>
concept OtherCallable = !std::is_same_v<std::remove_cvref_t<F>, Self> &&
                        !std::is_pointer_v<std::decay_t<F>> && std::invocable<std::decay_t<F>&, Args...>;

}  // namespace delegate_detail

// A callback taking Args and returning nothing; empty when default-constructed.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A method bound to its object: equal to any other delegate of the same object and method.
    template <class Target, delegate_detail::MethodOf<Target, Args...> Method>
    Delegate(Target* target, Method method)
        : fn_([target, method](Args... args) { std::invoke(method, target, std::forward<Args>(args)...); }),
          key_(delegate_detail::MakeKey(&delegate_detail::kTag<Target, Method>, target, method)) {}

    // A plain function: equal to any other delegate of the same function.
    template <class R, class... Params>
    Delegate(R (*function)(Params...))
        : fn_(function),
          key_(delegate_detail::MakeKey(&delegate_detail::kTag<R (*)(Params...)>, nullptr, function)) {
        static_assert(std::invocable<R (*)(Params...), Args...>, "function does not take these arguments");
        if (function == nullptr) {
            *this = Delegate();
        }
    }

    // Any other callable: equal only to its own copies.
    template <delegate_detail::OtherCallable<Delegate, Args...> F>
    Delegate(F&& callable)
        : fn_(std::forward<F>(callable)),
          key_(delegate_detail::MakeKey(&delegate_detail::kTag<Delegate>, nullptr,
                                        delegate_detail::NextSerial())) {}

    void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }

    explicit operator bool() const { return static_cast<bool>(fn_); }

    bool operator==(const Delegate& other) const { return key_ == other.key_; }

private:
    std::function<void(Args...)> fn_;
    delegate_detail::Key key_;
};

// An ordered list of delegates: added at the end, removed by their last registration, invoked front to
// back. Changing the list never touches a list being invoked, so a callback may add or remove callbacks
// while it runs; the change applies from the following invocation.
template <class... Args>
class MulticastDelegate {
public:
    using Callback = Delegate<Args...>;

    // An empty callback is not added.
    void Add(const Callback& callback) {
        if (!callback) {
            return;
        }
        auto next = list_ ? std::make_shared<std::vector<Callback>>(*list_)
                          : std::make_shared<std::vector<Callback>>();
        next->push_back(callback);
        list_ = std::move(next);
    }

    // Takes out the most recent registration equal to the callback; answers whether there was one.
    bool Remove(const Callback& callback) {
        if (!list_) {
            return false;
        }
        for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
            if (*it == callback) {
                auto next = std::make_shared<std::vector<Callback>>(*list_);
                next->erase(next->begin() + (list_->rend() - it - 1));
                list_ = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }

    void Clear() { list_.reset(); }

    std::size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }

    // Runs every callback in order; an exception from one stops the rest and propagates.
    void Invoke(Args... args) const {
        const auto snapshot = list_;
        if (!snapshot) {
            return;
        }
        for (const Callback& callback : *snapshot) {
            callback(args...);
        }
    }

private:
    std::shared_ptr<const std::vector<Callback>> list_;
};
