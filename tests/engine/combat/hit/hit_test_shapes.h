#pragma once
// Shapes placed for the pair tests, and matchers for their contact results.
#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "base/math_types.h"
#include "combat/hit/hit_aabb.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_inverse_ellipse_pillar.h"
#include "combat/hit/hit_obb.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_soft_cylinder_y_aligned.h"
#include "combat/hit/hit_sphere.h"
#include "presentation/anim/anim_math.h"

namespace hittest {

using BattleCore::Vector;
using kvAnimation::vgMatrix44;

inline vgMatrix44 translation(float x, float y, float z) {
    vgMatrix44 m;
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

// A turn about y by angle (radians) in the row-vector convention, then the translation.
inline vgMatrix44 turnedY(float angle, float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    vgMatrix44 m = translation(x, y, z);
    const float c = std::cos(angle), s = std::sin(angle);
    m.m[0][0] = c;
    m.m[0][2] = -s;
    m.m[2][0] = s;
    m.m[2][2] = c;
    return m;
}

// A turn about x by angle (radians): y turns towards z.
inline vgMatrix44 turnedX(float angle, float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    vgMatrix44 m = translation(x, y, z);
    const float c = std::cos(angle), s = std::sin(angle);
    m.m[1][1] = c;
    m.m[1][2] = s;
    m.m[2][1] = -s;
    m.m[2][2] = c;
    return m;
}

// A turn about z by angle (radians): x turns towards y.
inline vgMatrix44 turnedZ(float angle, float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    vgMatrix44 m = translation(x, y, z);
    const float c = std::cos(angle), s = std::sin(angle);
    m.m[0][0] = c;
    m.m[0][1] = s;
    m.m[1][0] = -s;
    m.m[1][1] = c;
    return m;
}

// A quarter turn about z, exact: x goes to y, y to -x.
inline vgMatrix44 turnedZ90(float x = 0.0f, float y = 0.0f, float z = 0.0f) {
    vgMatrix44 m = translation(x, y, z);
    m.m[0][0] = 0.0f;
    m.m[0][1] = 1.0f;
    m.m[1][0] = -1.0f;
    m.m[1][1] = 0.0f;
    return m;
}

inline vgMatrix44 scaled(vgMatrix44 m, float sx, float sy, float sz) {
    const float s[3] = {sx, sy, sz};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) m.m[i][j] *= s[i];
    }
    return m;
}

// Places a shape and refreshes its world values, as a hit-check pass does.
template <class T>
T placed(T shape, const vgMatrix44& world) {
    shape.setWorldMatrix(world);
    shape.updateShape(1.0f);
    return shape;
}

inline CHitSphere sphere(float radius, const vgMatrix44& world) {
    CHitSphere s;
    s.setRadius(radius);
    return placed(s, world);
}

template <class Cylinder = CHitCylinderYAligned>
Cylinder cylinder(float radius, float height, const vgMatrix44& world) {
    Cylinder c;
    c.setRadius(radius);
    c.setHeight(height);
    return placed(c, world);
}

template <class Box = CHitAABB>
Box box(float sx, float sy, float sz, const vgMatrix44& world) {
    Box b;
    b.setSize(sx, sy, sz);
    return placed(b, world);
}

inline CHitPlane plane(float nx, float ny, float nz, const vgMatrix44& world) {
    CHitPlane p;
    p.setNormal(nx, ny, nz);
    return placed(p, world);
}

inline CHitInverseEllipsePillar pillar(float a, float b, const vgMatrix44& world) {
    CHitInverseEllipsePillar p;
    p.setRadii(a, b);
    return placed(p, world);
}

inline CHitCapsule capsule(float radius, float height, const vgMatrix44& world) {
    CHitCapsule c;
    c.setRadius(radius);
    c.setHeight(height);
    return placed(c, world);
}

// Gives a shape class a contact vector and point to start from, so a test can tell whether a pair
// routine wrote them.
template <class T>
class Probed : public T {
public:
    void presetContact(const Vector& c, const Vector& p) {
        this->contactVector_ = c;
        this->contactPoint_ = p;
    }
};

// The results of one call of a pair routine; kUnset marks a field the routine did not write.
inline constexpr Vector kUnset{9.0f, 9.0f, 9.0f, 1.0f};
struct Contact {
    bool hit = false;
    Vector c = kUnset;
    Vector p = kUnset;
};

template <class A, class B, class Routine>
Contact run(Routine routine, const A& a, const B& b) {
    Contact out;
    out.hit = routine(a, b, out.c, out.p);
    return out;
}

inline constexpr float kTolerance = 1e-4f;

MATCHER_P3(NearPoint, x, y, z,
           "is near (" + ::testing::PrintToString(x) + ", " + ::testing::PrintToString(y) + ", " +
               ::testing::PrintToString(z) + ", 1)") {
    return std::fabs(arg.x - x) <= kTolerance && std::fabs(arg.y - y) <= kTolerance &&
           std::fabs(arg.z - z) <= kTolerance && arg.w == 1.0f;
}

MATCHER(IsFinite, "has four finite components") {
    return std::isfinite(arg.x) && std::isfinite(arg.y) && std::isfinite(arg.z) && std::isfinite(arg.w);
}

}  // namespace hittest

namespace BattleCore {
[[maybe_unused]] static void PrintTo(const Vector& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
}  // namespace BattleCore
