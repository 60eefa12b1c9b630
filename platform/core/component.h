#pragma once
// A part attached to a game object. The game object owns its components.
#include <string>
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

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

}  // namespace platform
