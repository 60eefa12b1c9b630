#pragma once

// The generic component lookup of the game's registries: the first component of an object that is a T,
// where T may be an interface that components implement.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

class ComponentLookup {
public:
    ComponentLookup() = delete;

    template <class T>
    static T* Find(const platform::GameObject& object) {
        for (const platform::Ref<platform::Component>& component :
             object.GetComponents<platform::Component>()) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Over a list of objects in order, skipping destroyed ones: the first T, and every object's T.
    template <class T>
    static T* FindIn(const std::vector<platform::Ref<platform::GameObject>>& objects) {
        for (const platform::Ref<platform::GameObject>& object : objects) {
            if (!object) continue;
            if (T* found = Find<T>(*object)) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAllIn(const std::vector<platform::Ref<platform::GameObject>>& objects) {
        std::vector<T*> found;
        for (const platform::Ref<platform::GameObject>& object : objects) {
            if (!object) continue;
            if (T* match = Find<T>(*object)) found.push_back(match);
        }
        return found;
    }
};
