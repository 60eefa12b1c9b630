#include "combat/hit/hit_inverse_ellipse_pillar.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <utility>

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
    const double a2 = static_cast<double>(radiusX_) * radiusX_;
    const double b2 = static_cast<double>(radiusZ_) * radiusZ_;
    if (!(a2 >= hitmath::kMinLengthSquared) || !(b2 >= hitmath::kMinLengthSquared)) return FLT_MAX;

    const Vector localDirection =
        hitmath::transform(direction.x, direction.y, direction.z, 0.0f, inverseWorld);
    const Vector localOrigin = hitmath::transform(origin.x, origin.y, origin.z, 1.0f, inverseWorld);
    const double dx = localDirection.x;
    const double dz = localDirection.z;
    const double horizontalSq = dx * dx + dz * dz;
    if (!(horizontalSq >= hitmath::kMinLengthSquared)) return FLT_MAX;
    const double horizontal = std::sqrt(horizontalSq);
    const double ux = dx / horizontal;
    const double uz = dz / horizontal;
    const double ox = localOrigin.x;
    const double oz = localOrigin.z;

    // The line (ox, oz) + t (ux, uz) meets the ellipse where A t^2 + B t + C = 0: a quadratic in the
    // ray parameter, in double, stable for every direction (a slope uz / ux is not, near local z).
    const double qa = ux * ux / a2 + uz * uz / b2;
    const double qb = 2.0 * (ox * ux / a2 + oz * uz / b2);
    const double qc = ox * ox / a2 + oz * oz / b2 - 1.0;
    const double disc = qb * qb - 4.0 * qa * qc;
    if (disc < 0.0) return FLT_MAX;
    const double q = -0.5 * (qb + std::copysign(std::sqrt(disc), qb));
    double tHigh = q / qa;
    double tLow = q != 0.0 ? qc / q : -tHigh;
    if (tLow > tHigh) std::swap(tLow, tHigh);

    // The first crossing is the one of larger local x (of larger local z for a line along local z);
    // it is taken when it lies ahead of the origin, else the other one.
    const bool alongZ = std::fabs(static_cast<float>(ux)) <= kAlongZ;
    const bool highFirst = alongZ ? uz > 0.0 : ux > 0.0;
    const double first = highFirst ? tHigh : tLow;
    const double second = highFirst ? tLow : tHigh;

    const Vector position = getPosition();
    const Vector axisX = hitmath::row(worldMatrix_, 0);
    const Vector axisZ = hitmath::row(worldMatrix_, 2);
    const auto offset = [&](double t) {
        const double x = ox + t * ux;
        const double z = oz + t * uz;
        return std::array<double, 3>{position.x + x * axisX.x + z * axisZ.x - origin.x,
                                     position.y + x * axisX.y + z * axisZ.y - origin.y,
                                     position.z + x * axisX.z + z * axisZ.z - origin.z};
    };
    std::array<double, 3> v = offset(first);
    if (!(v[0] * direction.x + v[1] * direction.y + v[2] * direction.z >= 0.0)) v = offset(second);
    return static_cast<float>(std::sqrt(v[0] * v[0] + v[2] * v[2]));
}
