#pragma once

// A static entry that hands its two arguments, in the other order, to a method of the instance that
// T's static accessor gives (a singleton's Instance, for instance): for callers that can only hold a
// plain function.

#include <utility>

#include "platform/core/object.h"

template <class T, auto Method>
class SwappedArgumentForwarder {
public:
    SwappedArgumentForwarder() = delete;

    // MissingReferenceError when the accessor gives none.
    template <class A, class B>
    static void Forward(A&& a, B&& b) {
        auto instance = T::Instance();
        if (!instance) throw platform::MissingReferenceError("SwappedArgumentForwarder: no instance to call");
        ((*instance).*Method)(std::forward<B>(b), std::forward<A>(a));
    }
};
