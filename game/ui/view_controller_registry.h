#pragma once

// The view controllers' game objects, in registration order, and lookups by component type over them.
// A destroyed object or component counts as missing.

#include <vector>

#include "game/framework/component_lookup.h"
#include "game/framework/singleton_behaviour.h"
#include "platform/core/game_object.h"

class ViewControllerRegistry : public SingletonBehaviour<ViewControllerRegistry> {
public:
    void Register(platform::GameObject& object) { objects_.emplace_back(&object); }

    // The T of the first registered object that has one; null when none has.
    template <class T>
    T* Find() const {
        return ComponentLookup::FindIn<T>(objects_);
    }

    // The T of every registered object that has one, in registration order.
    template <class T>
    std::vector<T*> FindAll() const {
        return ComponentLookup::FindAllIn<T>(objects_);
    }

private:
    std::vector<platform::Ref<platform::GameObject>> objects_;
};
