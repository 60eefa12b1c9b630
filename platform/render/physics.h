#pragma once
// Ray casts against the colliders of active objects.
#include <limits>

#include "platform/math/ray.h"
#include "platform/render/raycast_hit.h"

namespace platform {

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = ~0;
    // Every layer but the ignore-raycast one.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance on an enabled collider of an active object whose layer is in
    // the mask; `hit` (when given) receives it. Equal distances go to the collider created first.
    static bool Raycast(const Ray& ray, RaycastHit* hit = nullptr, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
};

}  // namespace platform
