#pragma once
// A box collider: `size` along the object's local axes, centred on `center` (local units).
#include "platform/render/collider.h"

namespace platform {

class BoxCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& center) { center_ = center; }
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& size) { size_ = size; }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace platform
