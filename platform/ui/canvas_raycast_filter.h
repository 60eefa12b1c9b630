#pragma once

// A component on a graphic (or above it, up to the nearest canvas that sorts on its own) that decides
// per point whether the graphic is hit: transparent parts of a sprite let the pointer through.

#include "platform/math/vector2.h"

namespace platform {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace platform
