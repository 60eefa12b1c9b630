#pragma once

// Helpers over transforms: single world coordinates, accumulated scale and child search.

#include <string_view>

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

    static void LogMarker();
};
