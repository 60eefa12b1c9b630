#include "platform/render/box_collider.h"

#include <cmath>
#include <limits>

#include "platform/core/transform.h"

namespace platform {
namespace {

float& At(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

float At(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vector3 Unit(int axis) {
    Vector3 v;
    At(v, axis) = 1.0f;
    return v;
}

}  // namespace

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    const Transform& t = transform();
    // The transform is affine, so a point's ray parameter is the same in local and world space.
    const Vector3 origin = t.InverseTransformPoint(ray.origin);
    const Vector3 direction = t.InverseTransformPoint(ray.origin + ray.direction) - origin;

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::fabs(At(size_, axis)) * 0.5f;
        const float lo = At(center_, axis) - half;
        const float hi = At(center_, axis) + half;
        const float o = At(origin, axis);
        const float d = At(direction, axis);
        if (d == 0.0f) {
            if (o < lo || o > hi) return std::nullopt;
            continue;
        }
        float near = (lo - o) / d;
        float far = (hi - o) / d;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::fmin(exit, far);
        if (enter > exit) return std::nullopt;
    }
    // A negative entry means the origin is inside or the box lies behind.
    if (enterAxis < 0 || !(enter >= 0.0f) || enter > maxDistance) return std::nullopt;

    RaycastHit hit;
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    // The face's normal from two of its world edges, which stays right under non-uniform scale.
    const Vector3 local = t.InverseTransformPoint(hit.point);
    const Vector3 p = t.TransformPoint(local);
    const Vector3 edgeA = t.TransformPoint(local + Unit((enterAxis + 1) % 3)) - p;
    const Vector3 edgeB = t.TransformPoint(local + Unit((enterAxis + 2) % 3)) - p;
    Vector3 normal = Vector3::Cross(edgeA, edgeB);
    const float length = normal.magnitude();
    if (length > 0.0f) normal = normal / length;
    if (Vector3::Dot(normal, ray.direction) > 0.0f) normal = -normal;
    hit.normal = normal;
    hit.collider = const_cast<BoxCollider*>(this);
    return hit;
}

}  // namespace platform
