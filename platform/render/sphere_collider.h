#pragma once
// A sphere collider: `radius` around `center` (local units). The world radius takes the largest of the
// object's world scale components, so a sphere stays a sphere under non-uniform scale.
#include "platform/render/collider.h"

namespace platform {

class SphereCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center) { center_ = center; }
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace platform
