/*
 * Set records the object, its pooled component and that component's use count. For an object with
 * such a component, Get hands it out only while the count still matches and the component is not
 * available. Once that check fails, Get resets the handle, which stays empty until the next Set.
 */
#pragma once

// A handle to an engine object that goes empty once the object went back to its pool (or was taken out
// again for another user), and when the object is destroyed.

#include "game/framework/to_poolable_object.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"

template <class T>
class PooledObjectRef {
public:
    static constexpr const char* kNotPooled = "PooledObjectRef: the object has no pooled-object component";

    PooledObjectRef() = default;
    explicit PooledObjectRef(T* object) { Set(object, false); }

    void Set(T* object, bool allowPlain) {
        if (!object) {
            Reset();
            return;
        }
        object_ = object;
        pooled_ = GameObjectOf(*object).template GetComponent<TOPoolableObject>();
        // Remembered separately, so a component destroyed later empties the handle instead of
        // making the object look plain.
        tracked_ = pooled_.get() != nullptr;
        if (TOPoolableObject* pooled = pooled_.get()) {
            useCount_ = pooled->useCount();
        } else {
            useCount_ = 0;
            // Only logs: the object is already stored, and Get returns it untracked.
            if (!allowPlain) platform::Debug::LogError(kNotPooled);
        }
    }

    T* Get() {
        T* object = object_.get();
        if (!object) return nullptr;
        if (!tracked_) return object;
        const TOPoolableObject* pooled = pooled_.get();
        // With 3 recorded at Set and 4 read now, the handle empties even if available() is false.
        if (pooled && pooled->useCount() == useCount_ && !pooled->available()) return object;
        Reset();
        return nullptr;
    }

    void Reset() {
        object_ = nullptr;
        pooled_ = nullptr;
        useCount_ = 0;
        tracked_ = false;
    }

private:
    static platform::GameObject& GameObjectOf(platform::GameObject& object) { return object; }
    static platform::GameObject& GameObjectOf(platform::Component& component) {
        return component.gameObject();
    }

    platform::Ref<TOPoolableObject> pooled_;
    int useCount_ = 0;
    platform::Ref<T> object_;
    bool tracked_ = false;
};
