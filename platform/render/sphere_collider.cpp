/*
 * Casts a ray against the sphere by solving for the crossing in world space, after moving the
 * centre and scaling the radius.
 */
#include "platform/render/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"

namespace platform {
namespace {

// Multiplies scales component by component up the parent chain, ignoring rotation: (1, 2, 1) under
// (3, 1, 1) gives (3, 2, 1), so 3.
float LargestWorldScale(const Transform& transform) {
    Vector3 scale = transform.localScale();
    for (const Transform* t = transform.parent(); t; t = t->parent())
        scale = Vector3::Scale(scale, t->localScale());
    return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Transform& t = transform();
    const Vector3 centre = t.TransformPoint(center_);
    const float radius = std::fabs(radius_) * LargestWorldScale(t);
    const Vector3 toOrigin = ray.origin - centre;
    // Solves t*t + 2*b*t + c = 0, which takes the direction as unit length. From 5 away towards
    // radius 1: b = -5, c = 24, enter = 4.
    const float b = Vector3::Dot(toOrigin, ray.direction);
    const float c = Vector3::Dot(toOrigin, toOrigin) - radius * radius;
    if (c < 0.0f) return std::nullopt;  // starts inside
    const float discriminant = b * b - c;
    // Written negated so that NaN counts as a miss too.
    if (!(discriminant >= 0.0f)) return std::nullopt;
    const float enter = -b - std::sqrt(discriminant);
    if (!(enter >= 0.0f) || enter > maxDistance) return std::nullopt;

    RaycastHit hit;
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    const Vector3 outwards = hit.point - centre;
    const float length = outwards.magnitude();
    hit.normal = length > 0.0f ? outwards / length : -ray.direction;
    hit.collider = const_cast<SphereCollider*>(this);
    return hit;
}

}  // namespace platform
