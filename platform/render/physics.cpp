/*
 * Casts a ray against the enabled colliders whose layer is in the mask, asking each one for its
 * own hit. Raycast keeps the nearest, while RaycastNonAlloc collects one hit per collider struck
 * and sorts them by distance.
 */
#include "platform/render/physics.h"

#include <algorithm>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/collider.h"

namespace platform {
namespace {

bool InMask(int layerMask, int layer) {
    // Bit n stands for layer n: mask 8 admits layer 3 only, and -1 admits layers 0 to 31. The
    // layer must lie in that range for the shift to be defined.
    return ((static_cast<unsigned>(layerMask) >> layer) & 1u) != 0;
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask) {
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider>& collider : Object::FindObjectsOfType<Collider>()) {
        if (!collider->enabled() || !InMask(layerMask, collider->gameObject().layer())) continue;
        std::optional<RaycastHit> candidate = collider->Raycast(ray, maxDistance);
        // The strict comparison keeps the earlier collider when two distances are equal.
        if (candidate && (!nearest || candidate->distance < nearest->distance))
            nearest = std::move(candidate);
    }
    if (!nearest) return false;
    // Written only on success, so after a miss the caller's hit holds its old value.
    if (hit) *hit = std::move(*nearest);
    return true;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int layerMask) {
    // Comes before the distance check, so a refused call leaves no old hits behind; the vector's
    // capacity is kept for reuse.
    hits.clear();
    if (!(maxDistance >= 0.0f)) return 0;
    for (const Ref<Collider>& collider : Object::FindObjectsOfType<Collider>()) {
        if (!collider->enabled() || !InMask(layerMask, collider->gameObject().layer())) continue;
        std::optional<RaycastHit> candidate = collider->Raycast(ray, maxDistance);
        if (candidate) hits.push_back(std::move(*candidate));
    }
    // Stable: equal distances keep the order the colliders were created in, as Raycast does.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(hits.size());
}

}  // namespace platform
