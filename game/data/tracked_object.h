#pragma once

// The base of the client state objects: made through Create, each object is filed in the typed object
// registry under its run-time type, so code that knows only the type reaches the live objects.

#include <memory>
#include <utility>

#include "game/data/typed_object_registry.h"

class TrackedObject {
public:
    virtual ~TrackedObject() = default;

    // Builds the object and registers it; std::runtime_error when no registry is registered (the object
    // is then not made).
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        static_assert(std::is_base_of_v<TrackedObject, T>);
        TypedObjectRegistry& registry = TypedObjectRegistry::Get();
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        registry.Register(object);
        return object;
    }
};
