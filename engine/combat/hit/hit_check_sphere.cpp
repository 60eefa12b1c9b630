/*
 * Decides whether two round shapes touch by comparing a squared distance with a squared sum of
 * radii, and takes a square root only once contact is certain. The capsule routines reduce each
 * shape to an axis segment or a point plus a radius, and get the distance from the two segment
 * helpers. No state is kept between calls. Some misses clear c or p and others leave them as they
 * were, so the returned bool alone tells whether they hold a contact.
 */
#include "combat/hit/hit_check_sphere.h"

#include <algorithm>
#include <cmath>

#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_shape_math.h"
#include "combat/hit/hit_sphere.h"

using BattleCore::Vector;
using namespace hitmath;

namespace {

// Segments and offsets shorter than this (squared) count as having no length.
constexpr float kSegmentEpsilon = 1e-6f;

// A NaN fails both comparisons and comes out as 1.
float clampUnit(float x) {
    if (x < 0.0f) return 0.0f;
    return x < 1.0f ? x : 1.0f;
}

// The square root of a difference that rounding may leave just below zero.
float sqrtNonNegative(float x) {
    return std::sqrt(std::max(x, 0.0f));
}

}  // namespace

bool hitSphereSphere(const CHitSphere& a, const CHitSphere& b, Vector& c, Vector& p) {
    const Vector posB = b.getPosition();
    const Vector d = sub(a.getPosition(), posB);
    const float dist2 = lengthSquared(d);
    const float rs = a.getWorldRadius() + b.getWorldRadius();
    // Exact touching counts as contact, with a c of no length. p is left alone on a miss.
    if (dist2 > rs * rs) {
        c = kZeroContact;
        return false;
    }
    const float dist = std::sqrt(dist2);
    const Vector u = unitOr(d, kFallbackDirection);
    // u runs from b to a and dist - rs is zero or negative, which turns c towards b. With a at x =
    // 3, b at x = 0 and both radii 2, c is (-1, 0, 0) and p lies at x = 2.
    c = scale(u, dist - rs);
    p = add(posB, scale(u, b.getWorldRadius()));
    return true;
}

bool hitSphereCylinder(const CHitSphere& sphere, const CHitCylinderYAligned& cylinder, Vector& c, Vector& p) {
    const Vector s = sphere.getPosition();
    const Vector y = cylinder.getPosition();
    const float r = sphere.getWorldRadius();
    const float radius = cylinder.getTestRadius();
    const float height = cylinder.getTestHeight();
    const float bottom = y.y - height / 2.0f;
    const float top = y.y + height / 2.0f;

    const float dx = s.x - y.x;
    const float dz = s.z - y.z;
    const float dy = s.y - bottom;
    const float h2 = dx * dx + dz * dz;
    const Vector u = unitOr(point(dx, 0.0f, dz), kFallbackDirection);
    const float reach = r + radius;

    // For a positive height this asks whether dy lies in 0..height, that is, whether the sphere's
    // centre is level with the side.
    const float along = height * dy;
    if (along >= 0.0f && along <= height * height) {
        if (h2 > reach * reach) return false;
        // With r = 1, radius = 4 and h = 3 the reach is 5 and c has length sqrt(25 - 9) = 4. p is
        // placed at the height of the cylinder's centre, whatever the sphere's height.
        c = scale(u, sqrtNonNegative(reach * reach - h2));
        p = point(y.x + radius * u.x, y.y, y.z + radius * u.z);
        return true;
    }
    if (dy < -r || dy > height + r) {
        c = kZeroContact;
        return false;
    }

    const float dTop = s.y - top;
    const float dTop2 = dx * dx + dTop * dTop + dz * dz;
    const float dBottom2 = dx * dx + dy * dy + dz * dz;
    // dx and dz are the same in both sums, so only the vertical distance decides; a tie goes to
    // the top.
    const bool onTop = dTop2 <= dBottom2;
    const float capY = onTop ? top : bottom;
    const float sign = onTop ? 1.0f : -1.0f;
    const float offset = s.y - capY;
    // The radius of the circle in which the cap's plane cuts the sphere. With r = 5 and offset 3
    // it is 4; a cylinder radius of 1 makes rim 5, and at h = 3 the vertical contact has length
    // sqrt(25 - 9) = 4.
    const float section = sqrtNonNegative(r * r - offset * offset);
    const float rim = radius + section;
    if (rim * rim < h2) return false;
    c = point(0.0f, sign * std::sqrt(rim * rim - h2), 0.0f);
    p = point(y.x + radius * u.x, capY, y.z + radius * u.z);
    return true;
}

bool hitCylinderCylinder(const CHitCylinderYAligned& a, const CHitCylinderYAligned& b, Vector& c, Vector& p) {
    const Vector posA = a.getPosition();
    const Vector posB = b.getPosition();
    const float radiusA = a.getTestRadius();
    const float radiusB = b.getTestRadius();
    const float halfA = a.getTestHeight() / 2.0f;
    const float halfB = b.getTestHeight() / 2.0f;
    // Stacked cylinders that just touch are a miss here, whereas the horizontal test below lets
    // exact side contact through with a push of no length.
    if (posA.y - halfA >= posB.y + halfB || posB.y - halfB >= posA.y + halfA) {
        c = p = kZeroContact;
        return false;
    }
    const float dx = posA.x - posB.x;
    const float dz = posA.z - posB.z;
    const float d2 = dx * dx + dz * dz;
    const float reach = radiusA + radiusB;
    if (d2 > reach * reach) {
        c = p = kZeroContact;
        return false;
    }
    // Axes closer than 0.001 give no reliable direction, so the fixed fallback is used; the push
    // length still comes from the real distance.
    const Vector u =
        d2 > kSegmentEpsilon ? unitOr(point(dx, 0.0f, dz), kFallbackDirection) : kFallbackDirection;
    const Vector push = scale(u, reach - std::sqrt(d2));
    c = push;
    p = add(add(posA, scale(u, radiusA)), push);
    return true;
}

float closestPointsSegmentSegment(const Vector& p1, const Vector& q1, const Vector& p2, const Vector& q2,
                                  float& s, float& t, Vector& c1, Vector& c2) {
    const Vector d1 = sub(q1, p1);
    const Vector d2 = sub(q2, p2);
    const Vector w = sub(p1, p2);
    const float a = dot(d1, d1);
    const float e = dot(d2, d2);
    const float f = dot(d2, w);

    // The degenerate cases go first, so that each division by a or e below has a divisor above
    // kSegmentEpsilon.
    if (a <= kSegmentEpsilon && e <= kSegmentEpsilon) {
        s = t = 0.0f;
        c1 = point(p1.x, p1.y, p1.z);
        c2 = point(p2.x, p2.y, p2.z);
        return lengthSquared(sub(c1, c2));
    }
    if (a <= kSegmentEpsilon) {
        s = 0.0f;
        t = clampUnit(f / e);
    } else {
        const float c = dot(d1, w);
        if (e <= kSegmentEpsilon) {
            t = 0.0f;
            s = clampUnit(-c / a);
        } else {
            const float b = dot(d1, d2);
            // Zero when the segments are parallel; any s on the line would then do, and 0 is
            // taken.
            const float denom = a * e - b * b;
            s = denom != 0.0f ? clampUnit((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped, the s found for the unclamped t no longer fits and is worked out
            // again for that end. For (0,0,0)-(4,0,0) and (1,1,0)-(3,3,0), s starts at 0 and t at
            // -0.5; t becomes 0, s becomes 4 / 16 = 0.25, and the squared distance is 1.
            if (t < 0.0f) {
                t = 0.0f;
                s = clampUnit(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = clampUnit((b - c) / a);
            }
        }
    }
    c1 = add(p1, scale(d1, s));
    c2 = add(p2, scale(d2, t));
    return lengthSquared(sub(c1, c2));
}

float pointSegmentDistanceSquared(const Vector& pt, const Vector& a, const Vector& b) {
    const Vector v = sub(b, a);
    const Vector fromA = sub(pt, a);
    // Left undivided, t runs from 0 to vv along the segment. A segment without length gives t = 0
    // and returns at once, so vv is above zero at the division. For the point (1,2,0) and segment
    // (0,0,0)-(4,0,0), t = 4, vv = 16 and the result is 5 - 16 / 16 = 4.
    const float t = dot(fromA, v);
    if (t <= 0.0f) return lengthSquared(fromA);
    const float vv = lengthSquared(v);
    if (t >= vv) return lengthSquared(sub(pt, b));
    // Rounding could push the difference below zero, and hitSphereCapsule takes its square root.
    return std::max(lengthSquared(fromA) - t * t / vv, 0.0f);
}

bool hitSphereCapsule(const CHitSphere& sphere, const CHitCapsule& capsule, Vector& c, Vector& p) {
    Vector e1, e2;
    capsule.getAxisEnds(e1, e2);
    const Vector s = sphere.getPosition();
    const float dist2 = pointSegmentDistanceSquared(s, e1, e2);
    const float rs = sphere.getWorldRadius() + capsule.getWorldRadius();
    // A miss leaves c and p untouched, here and in the two capsule routines below.
    if (rs * rs < dist2) return false;
    const Vector centre = capsule.getPosition();
    const Vector u = unitOr(sub(s, centre), kFallbackDirection);
    c = scale(u, rs - std::sqrt(dist2));
    p = add(centre, scale(u, capsule.getWorldRadius()));
    return true;
}

bool hitCylinderCapsule(const CHitCylinderYAligned& cylinder, const CHitCapsule& capsule, Vector& c,
                        Vector& p) {
    Vector e1, e2;
    capsule.getAxisEnds(e1, e2);
    const Vector y = cylinder.getPosition();
    const float radius = cylinder.getTestRadius();
    const Vector f = halfAxis(cylinder.getWorldMatrix(), 1, cylinder.getTestHeight() / 2.0f);

    float s, t;
    Vector onCapsule, onCylinder;
    // The capsule's segment goes in first, so onCapsule - onCylinder points towards the capsule;
    // swapping the segments without the outputs would reverse c.
    const float dist2 =
        closestPointsSegmentSegment(e1, e2, add(y, f), sub(y, f), s, t, onCapsule, onCylinder);
    const float rs = capsule.getWorldRadius() + radius;
    if (dist2 > rs * rs) return false;
    const Vector u = unitOr(sub(onCapsule, onCylinder), kFallbackDirection);
    c = scale(u, rs - std::sqrt(dist2));
    p = add(capsule.getPosition(), scale(u, capsule.getWorldRadius()));
    return true;
}

bool hitCapsuleCapsule(const CHitCapsule& a, const CHitCapsule& b, Vector& c, Vector& p) {
    Vector a1, a2, b1, b2;
    a.getAxisEnds(a1, a2);
    b.getAxisEnds(b1, b2);
    float s, t;
    Vector onA, onB;
    const float dist2 = closestPointsSegmentSegment(a1, a2, b1, b2, s, t, onA, onB);
    const float rs = a.getWorldRadius() + b.getWorldRadius();
    if (dist2 > rs * rs) return false;
    // Axes that cross give onA equal to onB; the push then takes the fallback direction and the
    // full rs as its length.
    const Vector u = unitOr(sub(onA, onB), kFallbackDirection);
    const Vector push = scale(u, rs - std::sqrt(dist2));
    c = push;
    // With axes 3 apart and both radii 2 the push is 1, so p lies 2 + 1 = 3 from onB along u.
    p = add(add(onB, scale(u, b.getWorldRadius())), push);
    return true;
}
