#include "combat/hit/hit_inverse_ellipse_pillar.h"

#include <cfloat>
#include <cmath>

#include "combat/hit/hit_shape_math.h"

using BattleCore::Vector;

namespace {

// Below this the local line counts as running along local z.
constexpr float kAlongZ = 1e-6f;

}  // namespace

bool CHitInverseEllipsePillar::getInverseWorldMatrix(kvAnimation::vgMatrix44& out) const {
    out = kvAnimation::inverseMatrix44(&worldMatrix_);
    for (const auto& r : out.m) {
        for (float element : r) {
            if (!std::isfinite(element)) return false;
        }
    }
    return true;
}

float CHitInverseEllipsePillar::raycast(const Vector& direction, const Vector& origin) const {
    kvAnimation::vgMatrix44 inverse;
    if (!getInverseWorldMatrix(inverse)) return FLT_MAX;
    return raycast(direction, origin, inverse);
}

float CHitInverseEllipsePillar::raycast(const Vector& direction, const Vector& origin,
                                        const kvAnimation::vgMatrix44& inverseWorld) const {
    const float a2 = radiusX_ * radiusX_;
    const float b2 = radiusZ_ * radiusZ_;
    if (!(a2 >= hitmath::kMinLengthSquared) || !(b2 >= hitmath::kMinLengthSquared)) return FLT_MAX;

    const Vector localDirection =
        hitmath::transform(direction.x, direction.y, direction.z, 0.0f, inverseWorld);
    const Vector localOrigin = hitmath::transform(origin.x, origin.y, origin.z, 1.0f, inverseWorld);
    const float horizontalSq = localDirection.x * localDirection.x + localDirection.z * localDirection.z;
    if (!(horizontalSq >= hitmath::kMinLengthSquared)) return FLT_MAX;
    const float horizontal = std::sqrt(horizontalSq);
    const float ux = localDirection.x / horizontal;
    const float uz = localDirection.z / horizontal;
    const float ox = localOrigin.x;
    const float oz = localOrigin.z;

    float x1, z1, x2, z2;
    if (std::fabs(ux) <= kAlongZ) {
        const float disc = -4.0f * a2 * (ox * ox * b2 - a2 * b2);
        if (disc < 0.0f) return FLT_MAX;
        const float root = std::sqrt(disc) / (2.0f * a2);
        x1 = x2 = ox;
        z1 = root;
        z2 = -root;
    } else {
        const float m = uz / ux;
        const float c = oz - ox * m;
        const float qa = b2 + a2 * m * m;
        const float qb = 2.0f * a2 * m * c;
        const float disc = qb * qb - 4.0f * qa * a2 * (c * c - b2);
        if (disc < 0.0f) return FLT_MAX;
        const float root = std::sqrt(disc);
        x1 = (root - qb) / (2.0f * qa);
        x2 = (-qb - root) / (2.0f * qa);
        z1 = c + m * x1;
        z2 = c + m * x2;
    }

    const Vector position = getPosition();
    const Vector axisX = hitmath::row(worldMatrix_, 0);
    const Vector axisZ = hitmath::row(worldMatrix_, 2);
    const auto toWorld = [&](float x, float z) {
        return hitmath::add(position, hitmath::add(hitmath::scale(axisX, x), hitmath::scale(axisZ, z)));
    };
    Vector v = hitmath::sub(toWorld(x1, z1), origin);
    if (!(hitmath::dot(v, direction) >= 0.0f)) v = hitmath::sub(toWorld(x2, z2), origin);
    return std::sqrt(v.x * v.x + v.z * v.z);
}
