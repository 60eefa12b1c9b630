/*
 * Turns an overall t into a point on a path: Segment picks one segment and a local t, giving
 * segments equal shares of t whatever their length, and Bezier or Spline blends that segment's
 * points.
 */
#include "platform/tween/tween_path.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The segment index of t over `count` segments and the local t within it.
float Segment(float t, std::size_t count, std::size_t& index) {
    // A t that is not finite counts as 0.
    const float clamped = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    const float scaled = clamped * static_cast<float>(count);
    // At t = 1 over 3 segments, scaled is 3, so the index is held at 2 and the local t becomes 1.
    // Count must be at least 1.
    index = std::min(static_cast<std::size_t>(scaled), count - 1);
    return scaled - static_cast<float>(index);
}

}  // namespace

Vector3 TweenPath::Bezier(const std::vector<Vector3>& points, float t) {
    // Points past the last full group of four are ignored: 10 points make 2 segments.
    const std::size_t segments = points.size() / 4;
    if (segments == 0) return points.empty() ? Vector3{} : points.front();
    std::size_t index = 0;
    const float u = Segment(t, segments, index);
    const Vector3& p0 = points[index * 4];
    const Vector3& c0 = points[index * 4 + 1];
    const Vector3& c1 = points[index * 4 + 2];
    const Vector3& p1 = points[index * 4 + 3];
    const float v = 1.0f - u;
    return p0 * (v * v * v) + c0 * (3.0f * v * v * u) + c1 * (3.0f * v * u * u) + p1 * (u * u * u);
}

Vector3 TweenPath::Spline(const std::vector<Vector3>& points, float t) {
    if (points.empty()) return {};
    if (points.size() == 1) return points.front();
    if (points.size() < 4) {
        std::size_t index = 0;
        const float u = Segment(t, points.size() - 1, index);
        return points[index] + (points[index + 1] - points[index]) * u;
    }
    std::size_t index = 0;
    // Five points give two segments, running from points[1] to points[3].
    const float u = Segment(t, points.size() - 3, index);
    const Vector3& a = points[index];
    const Vector3& b = points[index + 1];
    const Vector3& c = points[index + 2];
    const Vector3& d = points[index + 3];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((b * 2.0f) + (c - a) * u + (a * 2.0f - b * 5.0f + c * 4.0f - d) * u2 +
                   (b * 3.0f - a - c * 3.0f + d) * u3);
}

}  // namespace platform
