#pragma once

// Helpers over transforms: single world coordinates, accumulated scale, child search, component and
// animation helpers, screen-point tests and instances of scene object templates.

#include <string_view>
#include <type_traits>

#include "game/framework/debug_log.h"
#include "game/framework/type_name_key.h"
#include "platform/anim/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/vector3.h"
#include "platform/render/collider.h"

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

    // The two component types HasComponent answers for.
    using TouchShapeComponent = platform::Collider;
    using LegacyAnimationComponent = platform::Animation;

    template <class T>
    static bool HasComponent(const platform::GameObject& object) {
        static_assert(std::is_same_v<T, TouchShapeComponent> || std::is_same_v<T, LegacyAnimationComponent>,
                      "HasComponent answers for its two component types only");
        return object.GetComponent<T>() != nullptr;
    }

    static constexpr const char* kMissingPrefix = "Missing component ";
    static constexpr const char* kMissingSuffix = " on '{0}'";

    // The object's T, or null with an error naming T and the object.
    template <class T>
    static platform::Ref<T> GetComponentOrLog(const platform::GameObject& object) {
        platform::Ref<T> found = object.GetComponent<T>();
        if (!found) DebugLog::LogError(kMissingPrefix + TypeNameKey<T>() + kMissingSuffix, object.name());
        return found;
    }
    template <class T>
    static platform::Ref<T> GetComponentOrLog(const platform::Component& component) {
        return GetComponentOrLog<T>(component.gameObject());
    }

    // Sets the speed of the state named after the default clip; without one an error is logged.
    static void SetAnimationSpeed(platform::Animation& animation, float speed);

    // The layer whose colliders IsScreenPointOnLayer looks for.
    static constexpr const char* kScreenPointLayerName = "TouchBlocker";
    // Whether the ray of any active, enabled camera through the screen point hits a collider on that
    // layer. False, with an error, when the layer table has no such layer.
    static bool IsScreenPointOnLayer(float x, float y);

    // The scene object with that name; when there is none, a new instance of the prefab renamed to it.
    static platform::Ref<platform::GameObject> FindOrInstantiate(
        std::string_view name, const platform::Ref<platform::GameObject>& prefab);

    // An instance of the scene object template at a resource path, named exactly as the path, under the
    // parent with its local values kept, on the named layer when one is given. None for an empty path
    // (silently) or a path that loads no template (with one error).
    static platform::Ref<platform::GameObject> InstantiateFromResources(platform::GameObject& parent,
                                                                        std::string_view path,
                                                                        std::string_view layerName);
    // The same without a layer, then placed at the world position (x, y, z).
    static platform::Ref<platform::GameObject> InstantiateFromResources(platform::GameObject& parent,
                                                                        std::string_view path, float x,
                                                                        float y, float z);
    static platform::Ref<platform::GameObject> InstantiateFromResources(platform::Component& parent,
                                                                        std::string_view path,
                                                                        std::string_view layerName) {
        return InstantiateFromResources(parent.gameObject(), path, layerName);
    }
    static platform::Ref<platform::GameObject> InstantiateFromResources(platform::Component& parent,
                                                                        std::string_view path, float x,
                                                                        float y, float z) {
        return InstantiateFromResources(parent.gameObject(), path, x, y, z);
    }
    static constexpr const char* kMissingResourceText = "TransformUtil: no scene object template at ";

    static void LogMarker();
};
