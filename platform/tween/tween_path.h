#pragma once
// The points a path tween follows: a bezier path in groups of four (start, first control, second
// control, end) and a spline through its points (the first and last steer the ends only).
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

namespace platform {

class TweenPath final : public Behaviour {
public:
    std::vector<Vector3> bezierPoints;
    std::vector<Vector3> splinePoints;

    // The point at t (0-1) along the bezier segments; the first point (or zero) for fewer than four.
    static Vector3 Bezier(const std::vector<Vector3>& points, float t);
    // The point at t (0-1) along a Catmull-Rom spline; fewer than four points are joined by lines.
    static Vector3 Spline(const std::vector<Vector3>& points, float t);
};

}  // namespace platform
