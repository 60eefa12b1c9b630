#include "platform/ui/rect_transform_utility.h"

#include <cmath>

#include "platform/math/ray.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

// Rays closer than this to the plane (cosine of the angle to its normal) run along it.
constexpr float kParallel = 1e-6f;

}  // namespace
Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                const Vector2& screen,
                                                                                const Camera* camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screen.toVector3())
                           : Ray({screen.x, screen.y, 0.0f}, {0.0f, 0.0f, 1.0f});
    const Vector3 normal = rect.rotation() * Vector3{0.0f, 0.0f, -1.0f};
    const float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < kParallel) return std::nullopt;
    const float distance = Vector3::Dot(rect.position() - ray.origin, normal) / along;
    // Without a camera the screen is looked at straight on, so a rectangle at any depth is met.
    if (!std::isfinite(distance) || (camera && distance < 0.0f)) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                const Vector2& screen,
                                                                                const Camera* camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screen, camera);
    if (!world) return std::nullopt;
    return Vector2(rect.InverseTransformPoint(*world));
}

}  // namespace platform
