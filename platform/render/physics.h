#pragma once
// Ray casts against the colliders of active objects.
#include <limits>
#include <vector>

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
    // Every hit along the ray, nearest first, written into the reused buffer (cleared first; its
    // capacity is kept so repeated casts do not allocate once it is large enough). Returns the count.
    static int RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = kInfinity,
                               int layerMask = kDefaultRaycastLayers);
};

}  // namespace platform
