#pragma once
// Base of every runtime object, and Ref<T>: the handle game code keeps. A handle reads as null once its
// object is destroyed, so "a destroyed object counts as absent" holds in every presence test.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace platform {

class Runtime;
class Transform;
struct Quaternion;
struct Vector3;
template <class T>
class Ref;

// Access through a handle whose object is gone.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Editor flags on any runtime object; the runtime keeps them and acts on none.
enum HideFlags : unsigned {
    kHideNone = 0,
    kHideInHierarchy = 1,
    kHideInInspector = 2,
    kDontSaveInEditor = 4,
    kNotEditable = 8,
    kDontSaveInBuild = 16,
    kDontUnloadUnusedAsset = 32,
    // Kept out of saving in the editor and the build, and out of the unused-asset clean-up.
    kDontSave = kDontSaveInEditor | kDontSaveInBuild | kDontUnloadUnusedAsset,
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    // Destroy was called; the object still exists until the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    unsigned hideFlags() const { return hideFlags_; }
    void setHideFlags(unsigned flags) { hideFlags_ = flags; }

    // Destroys the object (with a game object: its components and children) at the end of the frame.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    template <class T>
    static void Destroy(const Ref<T>& object) {
        Destroy(object.get());
    }
    // The same once `delaySeconds` of scaled time have passed (at the end of that frame).
    static void Destroy(Object* object, float delaySeconds);
    template <class T>
    static void Destroy(const Ref<T>& object, float delaySeconds) {
        Destroy(object.get(), delaySeconds);
    }
    static void DestroyImmediate(Object* object);
    template <class T>
    static void DestroyImmediate(const Ref<T>& object) {
        DestroyImmediate(object.get());
    }
    // A copy of a game object with its hierarchy, of a component's game object (answering the copy's
    // matching component) or of a scriptable object. Registered fields are copied; references into the
    // copied hierarchy point into the copy, others are kept. The copy is named after the original plus
    // "(Clone)" and wakes once complete; an inactive original gives an inactive copy.
    template <class T>
    static Ref<T> Instantiate(const Ref<T>& original) {
        return Cast<T>(InstantiateObject(original.get(), {}));
    }
    // Under `parent`: with worldPositionStays the world pose of the original is kept, otherwise its
    // local values are.
    template <class T>
    static Ref<T> Instantiate(const Ref<T>& original, Transform* parent, bool worldPositionStays = false) {
        return Cast<T>(InstantiateObject(original.get(), {parent, worldPositionStays}));
    }
    // At a world position and rotation, under `parent` when given.
    template <class T>
    static Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                              Transform* parent = nullptr) {
        return Cast<T>(InstantiateObject(original.get(), {parent, true, &position, &rotation}));
    }

    struct Placement {
        Transform* parent = nullptr;
        bool worldPositionStays = false;
        const Vector3* position = nullptr;
        const Quaternion* rotation = nullptr;
    };
    static Object* InstantiateObject(Object* original, const Placement& placement);

    // Keeps a game object's whole hierarchy (from its root) across single-mode scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Objects of type T on active game objects, in creation order.
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType();
    template <class T>
    static Ref<T> FindObjectOfType();

    // The token that handles watch; it is released when the object is destroyed.
    std::weak_ptr<const void> lifeToken() const { return life_; }

private:
    friend class Runtime;
    static std::vector<Object*> ActiveObjects();
    template <class T>
    static Ref<T> Cast(Object* object) {
        return Ref<T>(dynamic_cast<T*>(object));
    }

    int instanceId_;
    bool destroyPending_ = false;
    unsigned hideFlags_ = kHideNone;
    std::shared_ptr<const void> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object) life_ = static_cast<const Object*>(object)->lifeToken();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    // The object, or null once it is destroyed.
    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (!object) throw MissingReferenceError("the object behind this handle is missing or destroyed");
        return *object;
    }

    // Another view of the same object, or null when it is not a U.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.get() == b.get();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType() {
    std::vector<Ref<T>> found;
    for (Object* object : ActiveObjects()) {
        if (auto* match = dynamic_cast<T*>(object)) found.push_back(match);
    }
    return found;
}

template <class T>
Ref<T> Object::FindObjectOfType() {
    for (Object* object : ActiveObjects()) {
        if (auto* match = dynamic_cast<T*>(object)) return match;
    }
    return nullptr;
}

}  // namespace platform
