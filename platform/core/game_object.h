#pragma once
// A scene object: a name, an own active flag, a transform and a list of components, owned by the runtime.
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace platform {

class Transform;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new, active object at the root of the active scene (of the scene being built during a load).
    static Ref<GameObject> Create(std::string name = "New Game Object");
    // The first active object with that name, or with that path of names from a root ("a/b/c").
    static Ref<GameObject> Find(std::string_view nameOrPath);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // 0-31 (see LayerMask); other numbers are refused with an error.
    int layer() const { return layer_; }
    void setLayer(int layer);
    const std::string& tag() const { return tag_; }
    // An empty tag reads as "Untagged".
    void setTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // The first active object with that tag in creation order, or null.
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static Ref<GameObject> FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    // Every active object with that tag, in creation order.
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and under active parents.
    bool activeInHierarchy() const;
    // Changes the own flag; enable/disable notifications follow only when the hierarchy state changes.
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene scene() const;

    // Constructs a T here. On an active object it wakes at once (Awake, then OnEnable when enabled);
    // inside a build it wakes when the build ends.
    //
    // A type derived from Transform (a rect transform, for instance) replaces the object's transform
    // instead of adding a second one: parent, children, sibling place and local values move over to the
    // new transform, and handles to the old one read as null. AddComponent<Transform>() answers the
    // existing transform.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        if constexpr (std::is_base_of_v<Transform, T>) {
            if constexpr (std::is_same_v<T, Transform>) {
                return Ref<T>(transform_);
            } else {
                if (auto* existing = dynamic_cast<T*>(transform_)) return Ref<T>(existing);
                auto replacement = std::make_unique<T>(std::forward<Args>(args)...);
                T* raw = replacement.get();
                replaceTransform(std::move(replacement));
                return Ref<T>(raw);
            }
        }
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return Ref<T>(raw);
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = component->template As<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        GetComponents(found);
        return found;
    }
    // The same into the caller's list (emptied first), whose storage is reused.
    template <class T>
    void GetComponents(std::vector<Ref<T>>& found) const {
        found.clear();
        for (const auto& component : components_) {
            if (auto* match = component->template As<T>()) found.emplace_back(match);
        }
    }

    // Self first, then the descendants depth first; objects inactive in the hierarchy only when asked.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return FirstOf<T>(hierarchyBelow(includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return AllOf<T>(hierarchyBelow(includeInactive));
    }
    // Self first, then each parent up to the root.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return FirstOf<T>(hierarchyAbove(includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return AllOf<T>(hierarchyAbove(includeInactive));
    }

    std::size_t componentCount() const { return components_.size(); }

    // Calls the registered method `method` on every behaviour of this object that has it (an inactive
    // object gets nothing). With RequireReceiver, one error is logged when nobody takes the message.
    void SendMessage(std::string_view method, const std::any& argument = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
    // The same for this object and its descendants, depth first; inactive subtrees are skipped.
    void BroadcastMessage(std::string_view method, const std::any& argument = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver);

private:
    friend class Runtime;
    GameObject(std::string name, int sceneHandle);

    void attach(std::unique_ptr<Component> component);
    std::vector<const GameObject*> hierarchyBelow(bool includeInactive) const;
    std::vector<const GameObject*> hierarchyAbove(bool includeInactive) const;
    // Receivers that took the message.
    int deliver(std::string_view method, const std::any& argument);

    template <class T>
    static Ref<T> FirstOf(const std::vector<const GameObject*>& objects) {
        for (const GameObject* object : objects) {
            if (Ref<T> found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> AllOf(const std::vector<const GameObject*>& objects) {
        std::vector<Ref<T>> found;
        for (const GameObject* object : objects) {
            for (auto& component : object->GetComponents<T>()) found.push_back(component);
        }
        return found;
    }
    void replaceTransform(std::unique_ptr<Transform> replacement);

    static constexpr const char* kUntagged = "Untagged";

    std::string name_;
    std::string tag_ = kUntagged;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    int sceneHandle_ = 0;
    std::size_t storeIndex_ = 0;  // slot in the runtime's object store
    std::int64_t rootOrder_ = 0;  // place among the roots of its scene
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
