#pragma once
// A part attached to a game object. The game object owns its components.
#include <cstddef>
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
    // pointer adjustment are kept per pair of attached component type and T, per thread.
    template <class T>
    T* As();
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

private:
    friend class GameObject;
    // A small number for each component type attached so far.
    static int TypeSlot(const std::type_info& type);

    GameObject* gameObject_ = nullptr;
    int typeSlot_ = -1;
};

template <class T>
T* Component::As() {
    if (typeSlot_ < 0) return dynamic_cast<T*>(this);
    struct Answer {
        signed char known = 0;  // 0 not asked yet, 1 not a T, 2 a T at that offset
        std::ptrdiff_t offset = 0;
    };
    thread_local std::vector<Answer> answers;
    const auto slot = static_cast<std::size_t>(typeSlot_);
    if (slot >= answers.size()) answers.resize(slot + 1);
    Answer& answer = answers[slot];
    if (answer.known == 0) {
        T* cast = dynamic_cast<T*>(this);
        answer.known = cast ? 2 : 1;
        // The same for every object of this dynamic type: subobject offsets are fixed per type.
        if (cast) answer.offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(this);
    }
    if (answer.known == 1) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + answer.offset);
}

}  // namespace platform
