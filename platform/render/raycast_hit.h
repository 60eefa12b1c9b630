#pragma once
// Where a ray met a collider.
#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace platform {

class Collider;

struct RaycastHit {
    Vector3 point;
    // Unit surface normal at the point, facing the ray.
    Vector3 normal;
    // From the ray's origin to the point, in world units.
    float distance = 0.0f;
    Ref<Collider> collider;
};

}  // namespace platform
