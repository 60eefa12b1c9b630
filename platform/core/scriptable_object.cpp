/*
 * Creates scriptable objects by registered type name, hands their ownership to the runtime and
 * runs their first callbacks. The named CreateInstance finds the factory, Adopt transfers the new
 * object, and wake runs Awake and then OnEnable.
 */
#include "platform/core/scriptable_object.h"

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/core/type_registry.h"

namespace platform {

Ref<ScriptableObject> ScriptableObject::CreateInstance(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    if (!type || !type->createScriptableObject) {
        Debug::LogError("ScriptableObject.CreateInstance: '" + std::string(typeName) +
                        "' is not a registered scriptable object type");
        return nullptr;
    }
    return Ref<ScriptableObject>(&Adopt(type->createScriptableObject(), true));
}

ScriptableObject& ScriptableObject::Adopt(std::unique_ptr<ScriptableObject> object, bool wake) {
    Runtime& runtime = Runtime::require();
    // Taken before the pointer is moved away, because the object is still needed for waking and
    // for the result.
    ScriptableObject& adopted = *object;
    runtime.adoptAsset(std::move(object));
    if (wake) adopted.wake();
    return adopted;
}

void ScriptableObject::wake() {
    if (awoken_) return;
    // Set before the callbacks run, so a wake() made from inside Awake returns at once and a
    // throwing Awake is not retried.
    awoken_ = true;
    Ref<ScriptableObject> alive(*this);
    try {
        Awake();
        // Tested again because Awake may destroy the object.
        if (alive) OnEnable();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

}  // namespace platform
