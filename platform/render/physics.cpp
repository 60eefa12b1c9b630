#include "platform/render/physics.h"

#include <optional>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/collider.h"

namespace platform {

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask) {
    (void)layerMask;
    if (!(maxDistance >= 0.0f)) return false;
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider>& collider : Object::FindObjectsOfType<Collider>()) {
        if (!collider->enabled()) continue;
        std::optional<RaycastHit> candidate = collider->Raycast(ray, maxDistance);
        if (candidate && (!nearest || candidate->distance < nearest->distance))
            nearest = std::move(candidate);
    }
    if (!nearest) return false;
    if (hit) *hit = std::move(*nearest);
    return true;
}

}  // namespace platform
