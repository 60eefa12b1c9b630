#pragma once
// A part attached to a game object. The game object owns its components.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/object.h"

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // The game object's name.
    const std::string& name() const;

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;

    // This component as a T, or null: what dynamic_cast answers, without a cast per call once the
    // component is attached (component lookups run in every layout and event walk). The answer and the
    // pointer adjustment are kept per pair of attached component type and T.
    template <class T>
    T* As();
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

private:
    friend class GameObject;
    // A small number for each component type attached so far; lookups past kTypeSlots types cast.
    static int TypeSlot(const std::type_info& type);
    static constexpr int kTypeSlots = 2048;

    GameObject* gameObject_ = nullptr;
    int typeSlot_ = -1;
};

template <class T>
T* Component::As() {
    // Per slot: 0 not asked yet, else offset * 4 + 1 (not a T) or + 2 (a T at that offset). Plain
    // atomics, never destroyed: lookups may run from static destructors at exit.
    static std::atomic<std::int64_t> answers[kTypeSlots];
    if (typeSlot_ < 0 || typeSlot_ >= kTypeSlots) return dynamic_cast<T*>(this);
    std::atomic<std::int64_t>& answer = answers[typeSlot_];
    std::int64_t known = answer.load(std::memory_order_relaxed);
    if (known == 0) {
        T* cast = dynamic_cast<T*>(this);
        // The same for every object of this dynamic type: subobject offsets are fixed per type.
        const std::int64_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(this) : 0;
        known = offset * 4 + (cast ? 2 : 1);
        answer.store(known, std::memory_order_relaxed);
    }
    const std::int64_t code = known & 3;
    if (code == 1) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + (known - code) / 4);
}

}  // namespace platform
