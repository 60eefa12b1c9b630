#pragma once
// A scene object: a name, an own active flag, a transform and a list of components, owned by the runtime.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace platform {

class Transform;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new, active object at the root of the active scene (of the scene being built during a load).
    static Ref<GameObject> Create(std::string name = "New Game Object");
    // The first active object with that name, or with that path of names from a root ("a/b/c").
    static Ref<GameObject> Find(std::string_view nameOrPath);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and under active parents.
    bool activeInHierarchy() const;
    // Changes the own flag; enable/disable notifications follow only when the hierarchy state changes.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene scene() const;

    // Constructs a T here. On an active object it wakes at once (Awake, then OnEnable when enabled).
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return Ref<T>(raw);
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        return found;
    }

    std::size_t componentCount() const { return components_.size(); }

private:
    friend class Runtime;
    GameObject(std::string name, int sceneHandle);

    void attach(std::unique_ptr<Component> component);

    std::string name_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    int sceneHandle_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return gameObject().GetComponents<T>();
}

}  // namespace platform
