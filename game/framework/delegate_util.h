/*
 * Calls a Delegate, MulticastDelegate or std::function with forwarded arguments, and does nothing
 * when it holds no callback.
 */
#pragma once

// Invoking callbacks that may be empty.

#include <functional>
#include <utility>

#include "game/framework/delegate.h"

class DelegateUtil {
public:
    DelegateUtil() = delete;

    template <class... Params, class... Args>
    static void SafeInvoke(const Delegate<Params...>& action, Args&&... args) {
        if (action) action(std::forward<Args>(args)...);
    }
    template <class... Params, class... Args>
    static void SafeInvoke(const MulticastDelegate<Params...>& action, Args&&... args) {
        // Needs no emptiness test, because Invoke returns on an empty list; it runs the callbacks
        // from a snapshot.
        action.Invoke(std::forward<Args>(args)...);
    }
    template <class... Params, class... Args>
    static void SafeInvoke(const std::function<void(Params...)>& action, Args&&... args) {
        if (action) action(std::forward<Args>(args)...);
    }
};
