/*
 * Intersects a ray with an unbounded plane and supplies the plane's normal in stored and
 * world-turned form.
 */
#include "combat/hit/hit_plane.h"

#include <cfloat>

#include "combat/hit/hit_shape_math.h"

using BattleCore::Vector;

namespace {

constexpr Vector kUp{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

float CHitPlane::raycast(const Vector& direction, const Vector& origin) const {
    const float denom = hitmath::dot(normal_, direction);
    if (denom == 0.0f) return FLT_MAX;
    // Normal (0, 1, 0), position y 0, origin y 10 and direction (0, -2, 0) give t = -10 / -2 = 5,
    // a distance of 10.
    const float t = hitmath::dot(normal_, hitmath::sub(getPosition(), origin)) / denom;
    return hitmath::length(hitmath::scale(direction, t));
}

void CHitPlane::setNormal(float x, float y, float z) {
    normal_ = hitmath::unitOr(hitmath::point(x, y, z), kUp);
}

Vector CHitPlane::getWorldNormal() const {
    const auto& m = worldMatrix_.m;
    const Vector n{normal_.x * m[0][0] + normal_.y * m[1][0] + normal_.z * m[2][0],
                   normal_.x * m[0][1] + normal_.y * m[1][1] + normal_.z * m[2][1],
                   normal_.x * m[0][2] + normal_.y * m[1][2] + normal_.z * m[2][2], 1.0f};
    const float lengthSq = hitmath::lengthSquared(n);
    // The negated comparison also catches NaN, which a plain less-than would let through.
    if (!(lengthSq >= hitmath::kMinLengthSquared) || !std::isfinite(lengthSq)) return kUp;
    return n;
}
