#pragma once
// A shape on a game object that rays can hit. Shapes are placed by the object's transform (position,
// rotation and scale). A ray that starts inside a shape does not hit it.
#include <optional>

#include "platform/core/component.h"
#include "platform/math/ray.h"
#include "platform/render/raycast_hit.h"

namespace platform {

class Collider : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Where the ray first enters the shape within maxDistance, whether or not the collider is enabled.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;

private:
    bool enabled_ = true;
};

}  // namespace platform
