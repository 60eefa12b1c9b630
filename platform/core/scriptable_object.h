#pragma once
// A data object outside any scene, owned by the runtime: created by CreateInstance, loaded from an asset
// document or copied by Instantiate. Awake and OnEnable run at creation, OnDisable and OnDestroy when it
// is destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/object.h"

namespace platform {

class ScriptableObject : public Object {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    template <class T>
    static Ref<T> CreateInstance() {
        static_assert(std::is_base_of_v<ScriptableObject, T>);
        auto object = std::make_unique<T>();
        T* raw = object.get();
        Adopt(std::move(object), true);
        return Ref<T>(raw);
    }
    // By registered type name; null (with an error) when the name is not a registered scriptable object.
    static Ref<ScriptableObject> CreateInstance(std::string_view typeName);

    // Hands a new object to the runtime; with `wake` it gets Awake and OnEnable now.
    static ScriptableObject& Adopt(std::unique_ptr<ScriptableObject> object, bool wake);
    // Awake and OnEnable, once (after a loader or Instantiate has set the fields).
    void wake();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Runtime;
    std::string name_;
    bool awoken_ = false;
};

}  // namespace platform
