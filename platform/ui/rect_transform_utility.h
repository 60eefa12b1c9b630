#pragma once
// Conversions between world points, screen points and points in a rectangle. With no camera, world x
// and y are screen pixels (rectangles laid out on the screen); with one, the camera projects.
#include <optional>

#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
    // Where the screen point's ray meets the rectangle's plane, in world space; none when the ray runs
    // along the plane or (with a camera) away from it.
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                     const Vector2& screen,
                                                                     const Camera* camera);
    // The same point in the rectangle's local space (x, y).
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                     const Vector2& screen,
                                                                     const Camera* camera);
};

}  // namespace platform
