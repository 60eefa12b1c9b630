#pragma once

// Helpers over transforms: single world coordinates, accumulated scale and child search.

#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"

class TransformUtil {
public:
    TransformUtil() = delete;

    static void SetPositionX(platform::Transform& transform, float value);
    static void SetPositionY(platform::Transform& transform, float value);
    static void SetPositionZ(platform::Transform& transform, float value);
    static float GetPositionX(const platform::Transform& transform) { return transform.position().x; }
    static float GetPositionY(const platform::Transform& transform) { return transform.position().y; }
    static float GetPositionZ(const platform::Transform& transform) { return transform.position().z; }

    // The local scale times each ancestor's, up to the root or up to (not including) `stop`.
    static platform::Vector3 GetWorldScale(const platform::Transform& transform,
                                           const platform::Transform* stop);
    static platform::Vector3 DivideComponents(const platform::Vector3& a, const platform::Vector3& b);
    static platform::Vector3 MultiplyComponents(const platform::Vector3& a, const platform::Vector3& b);

    // A direct child by name (or path) first; otherwise each child's subtree in order, where with
    // activeOnly a match must be active in the hierarchy or the search moves on to the next child.
    static platform::Transform* FindChildRecursive(const platform::Transform& transform,
                                                   std::string_view name, bool activeOnly);

    // The scene object with that name; when there is none, a new instance of the prefab renamed to it.
    static platform::Ref<platform::GameObject> FindOrInstantiate(std::string_view name,
                                                                 const platform::Ref<platform::GameObject>& prefab);

    // An instance of the scene object template at a resource path, named exactly as the path, under the
    // parent with its local values kept, on the named layer when one is given. None for an empty path
    // (silently) or a path that loads no template (with one error).
    static platform::Ref<platform::GameObject> InstantiateFromResources(platform::GameObject& parent,
                                                                        std::string_view path,
                                                                        std::string_view layerName);
    // The same without a layer, then placed at the world position (x, y, z).
    static platform::Ref<platform::GameObject> InstantiateFromResources(platform::GameObject& parent,
                                                                        std::string_view path, float x, float y,
                                                                        float z);
    static platform::Ref<platform::GameObject> InstantiateFromResources(platform::Component& parent,
                                                                        std::string_view path,
                                                                        std::string_view layerName) {
        return InstantiateFromResources(parent.gameObject(), path, layerName);
    }
    static platform::Ref<platform::GameObject> InstantiateFromResources(platform::Component& parent,
                                                                        std::string_view path, float x, float y,
                                                                        float z) {
        return InstantiateFromResources(parent.gameObject(), path, x, y, z);
    }
    static constexpr const char* kMissingResourceText = "TransformUtil: no scene object template at ";

    static void LogMarker();
};
