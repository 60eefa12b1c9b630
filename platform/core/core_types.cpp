/*
 * Describes the library's own object types to the reflection registry, including the transform's
 * local values as getter and setter pairs.
 */
#include "platform/core/core_types.h"

#include "platform/core/behaviour.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace platform {

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.add<Component>("Component");
    registry.add<Behaviour>("Behaviour").base<Component>();
    registry.add<ScriptableObject>("ScriptableObject");
    // The document loader takes this entry as the base a "transform" type must derive from;
    // without it, a named type is refused and fields without one are skipped. Property writes go
    // through the public setters, so they run the same code as a direct call.
    registry.add<Transform>("Transform")
        .base<Component>()
        .property<Vector3>(
            "localPosition", [](const Transform& t) { return t.localPosition(); },
            [](Transform& t, const Vector3& v) { t.setLocalPosition(v); })
        .property<Quaternion>(
            "localRotation", [](const Transform& t) { return t.localRotation(); },
            [](Transform& t, const Quaternion& v) { t.setLocalRotation(v); })
        .property<Vector3>(
            "localEulerAngles", [](const Transform& t) { return t.localEulerAngles(); },
            [](Transform& t, const Vector3& v) { t.setLocalEulerAngles(v); })
        .property<Vector3>(
            "localScale", [](const Transform& t) { return t.localScale(); },
            [](Transform& t, const Vector3& v) { t.setLocalScale(v); });
}

}  // namespace platform
