#pragma once

// Lets a callback taking (argument, T) stand where one taking (argument, int) is expected. For an
// enumeration T every 32-bit number converts, whether or not it names a constant; for a class T the
// number goes through a checked cast (std::bad_any_cast when T cannot hold an int).

#include <any>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

template <class A, class T>
class EnumCallbackAdapter {
public:
    using Callback = std::function<void(A, T)>;

    explicit EnumCallbackAdapter(Callback callback) : callback_(std::move(callback)) {}

    void Invoke(A argument, std::int32_t value) const {
        if constexpr (std::is_enum_v<T>) {
            static_assert(sizeof(std::underlying_type_t<T>) == sizeof(std::int32_t));
            callback_(std::forward<A>(argument), static_cast<T>(value));
        } else {
            const std::any boxed = value;
            const T* converted = std::any_cast<T>(&boxed);
            if (!converted) throw std::bad_any_cast();
            callback_(std::forward<A>(argument), *converted);
        }
    }

    // As a callback of (argument, int).
    std::function<void(A, std::int32_t)> AsIntCallback() const {
        return [adapter = *this](A argument, std::int32_t value) {
            adapter.Invoke(std::forward<A>(argument), value);
        };
    }

private:
    Callback callback_;
};
