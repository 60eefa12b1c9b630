#include "platform/core/game_object.h"

#include "platform/core/runtime.h"
#include "platform/core/transform.h"

namespace platform {

GameObject::GameObject(std::string name, int sceneHandle)
    : name_(std::move(name)), sceneHandle_(sceneHandle) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name) {
    return Ref<GameObject>(Runtime::require().createGameObject(std::move(name)));
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    Runtime* runtime = Runtime::current();
    if (!runtime) return nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (GameObject* object : runtime->allGameObjects()) {
            if (object->name_ == nameOrPath && object->activeInHierarchy() && !object->destroying_)
                return object;
        }
        return nullptr;
    }
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (GameObject* object : runtime->allGameObjects()) {
        if (object->transform().parent() || object->name_ != rootName || object->destroying_) continue;
        Transform* found = rest.empty() ? &object->transform() : object->transform().Find(rest);
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    if (before == activeInHierarchy()) return;
    if (Runtime* runtime = Runtime::current()) runtime->activeInHierarchyChanged(*this);
}

Scene GameObject::scene() const {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->sceneOf(sceneHandle_) : Scene{};
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    if (Runtime* runtime = Runtime::current()) runtime->attached(attached);
}

}  // namespace platform
