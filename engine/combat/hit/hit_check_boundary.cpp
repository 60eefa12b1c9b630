/*
 * Tests shapes against a plane or a pillar's wall, and in the tests that take c and p fills them
 * with the push that brings the shape back and a contact point. Plane tests reduce the shape to a
 * centre, corners or axis ends and measure these with PlaneFrame; pillar tests first need the
 * pillar's inverse matrix, then cast rays or work in the pillar's local space. Both results are
 * written just before a true return, so after false they keep their earlier values. World sizes
 * are read as stored and must be refreshed beforehand.
 */
#include "combat/hit/hit_check_boundary.h"

#include <cmath>

#include "combat/hit/hit_aabb.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_check_box.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_inverse_ellipse_pillar.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_shape_math.h"
#include "combat/hit/hit_sphere.h"

using BattleCore::Vector;
using kvAnimation::vgMatrix44;
using namespace hitmath;

namespace {

// At or below this squared horizontal distance from the world's vertical axis the pillar tests push
// along +x.
constexpr float kOnPillarAxis = 1e-6f;

constexpr Vector kWorldOrigin{0.0f, 0.0f, 0.0f, 1.0f};

// The plane's world normal and the signed distance along it.
struct PlaneFrame {
    Vector position;
    Vector normal;
    // Must stay declared after normal: members are initialised in declaration order, and this one
    // is computed from normal.
    float normalLength;

    explicit PlaneFrame(const CHitPlane& plane)
        : position(plane.getPosition()), normal(plane.getWorldNormal()), normalLength(length(normal)) {}

    // The division keeps the distance true for a normal of any non-zero length: a point 3 above a
    // plane with normal (0, 2, 0) gives 6 / 2 = 3. Behind the plane the result is negative.
    float distance(const Vector& x) const { return dot(sub(x, position), normal) / normalLength; }
};

Vector pillarDirection(const Vector& x) {
    // Height is ignored, so (3, 7, 4) gives the direction (0.6, 0, 0.8). The early return also
    // keeps the division away from zero.
    const float horizontalSq = x.x * x.x + x.z * x.z;
    if (horizontalSq <= kOnPillarAxis) return kFallbackDirection;
    const float horizontal = std::sqrt(horizontalSq);
    return point(x.x / horizontal, 0.0f, x.z / horizontal);
}

}  // namespace

bool hitSpherePlane(const CHitSphere& sphere, const CHitPlane& plane, Vector& c, Vector& p) {
    const PlaneFrame frame(plane);
    const Vector s = sphere.getPosition();
    const float r = sphere.getWorldRadius();
    const float d = frame.distance(s);
    if (d >= r) return false;
    // A centre behind the plane has a negative d, which lengthens the push: r = 2 and d = -1 give
    // 3.
    const Vector push = scale(frame.normal, r - d);
    c = push;
    // The sphere's lowest point along the normal, moved by the push. With a unit normal, r = 2 and
    // d = 1 it goes from -1 to 0, onto the plane.
    p = add(sub(s, scale(frame.normal, r)), push);
    return true;
}

bool hitAabbPlane(const CHitAABB& box, const CHitPlane& plane) {
    const PlaneFrame frame(plane);
    const HitBoxFrame corners = HitBoxFrame::of(box);
    for (int k = 0; k < 8; ++k) {
        // A corner exactly on the plane does not count here, while hitObbPlane accepts it.
        if (frame.distance(corners.corner(k)) < 0.0f) return true;
    }
    return false;
}

bool hitObbPlane(const HitBoxFrame& box, const CHitPlane& plane, Vector& c, Vector& p) {
    const PlaneFrame frame(plane);
    for (int k = 0; k < 8; ++k) {
        const Vector corner = box.corner(k);
        const float d = frame.distance(corner);
        if (d <= 0.0f) {
            // d is zero or negative here, so the push follows the normal. A corner exactly on the
            // plane returns true with a push of zero length.
            const Vector push = scale(frame.normal, -d);
            c = push;
            p = add(corner, push);
            return true;
        }
    }
    return false;
}

bool hitPlaneCapsule(const CHitPlane& plane, const CHitCapsule& capsule, Vector& c, Vector& p) {
    const PlaneFrame frame(plane);
    Vector e1, e2;
    capsule.getAxisEnds(e1, e2);
    const float r = capsule.getWorldRadius();
    const float d1 = frame.distance(e1);
    const float d2 = frame.distance(e2);
    // Distance changes linearly along the axis, so its nearest point to the plane is one of the
    // ends and testing those two is enough.
    if (d1 > r && d2 > r) return false;
    const bool second = d1 >= d2;
    const Vector& end = second ? e2 : e1;
    // With r = 1, d1 = 3 and d2 = 0.5 the second end is taken and pushed by 0.5.
    const float d = second ? d2 : d1;
    const Vector push = scale(frame.normal, r - d);
    c = push;
    p = add(sub(end, scale(frame.normal, r)), push);
    return true;
}

bool hitPlanePlane(const CHitPlane& a, const CHitPlane& b) {
    // Unit normals have an absolute dot product of 1 when parallel or opposed. The positions of
    // the planes play no part.
    return std::fabs(dot(a.getWorldNormal(), b.getWorldNormal())) < 1.0f;
}

bool hitSpherePillar(const CHitSphere& sphere, const CHitInverseEllipsePillar& pillar, Vector& c, Vector& p) {
    vgMatrix44 inverse;
    if (!pillar.getInverseWorldMatrix(inverse)) return false;
    const Vector s = sphere.getPosition();
    const float r = sphere.getWorldRadius();
    const Vector u = pillarDirection(s);
    const float toBoundary = pillar.raycast(u, s, inverse);
    const float fromOrigin = pillar.raycast(u, kWorldOrigin, inverse);
    // The sphere sticks out through the wall. With the wall at 10 along u, the centre at 9 and r =
    // 3, toBoundary is 1, the push is 2 inward and the point lands at 9 + 3 - 2 = 10.
    if (r > toBoundary) {
        const Vector push = scale(u, -(r - toBoundary));
        c = push;
        p = add(add(s, scale(u, r)), push);
        return true;
    }
    const float horizontal = std::sqrt(s.x * s.x + s.z * s.z);
    if (horizontal <= fromOrigin) return false;
    // The centre itself is past the wall: at 12 with the wall at 10 the push is 2 inward, which
    // puts the centre on the wall, and that is also the contact point.
    const float beyond = horizontal - fromOrigin;
    c = scale(u, -beyond);
    p = sub(s, scale(u, beyond));
    return true;
}

bool hitCylinderPillar(const CHitCylinderYAligned& cylinder, const CHitInverseEllipsePillar& pillar,
                       Vector& c, Vector& p) {
    vgMatrix44 inverse;
    if (!pillar.getInverseWorldMatrix(inverse)) return false;
    const Vector y = cylinder.getPosition();
    const float radius = cylinder.getTestRadius();
    const Vector u = pillarDirection(y);
    const float toBoundary = pillar.raycast(u, y, inverse);
    const float fromOrigin = pillar.raycast(u, kWorldOrigin, inverse);
    const float horizontal = std::sqrt(y.x * y.x + y.z * y.z);
    // Whether the axis is inside is settled first, so toBoundary is consulted just for an axis
    // within the wall.
    if (horizontal <= fromOrigin) {
        if (radius <= toBoundary) return false;
        const Vector push = scale(u, -(radius - toBoundary));
        c = push;
        p = add(add(y, scale(u, radius)), push);
        return true;
    }
    // The axis lies beyond the boundary: the push brings the whole cylinder back inside.
    const float beyond = horizontal - fromOrigin;
    p = sub(y, scale(u, beyond));
    // With the axis at 12, the wall at 10 and radius 3 the push is 5: the axis ends at 7 and the
    // cylinder's outer edge at 10. The contact point stays on the wall, without the radius.
    c = scale(u, -(beyond + radius));
    return true;
}

bool hitPillarCapsule(const CHitInverseEllipsePillar& pillar, const CHitCapsule& capsule, Vector& c,
                      Vector& p) {
    vgMatrix44 inverse;
    if (!pillar.getInverseWorldMatrix(inverse)) return false;
    const float a = pillar.getRadiusX();
    const float b = pillar.getRadiusZ();
    const float r = capsule.getWorldRadius();
    Vector ends[2];
    capsule.getAxisEnds(ends[0], ends[1]);

    float localX[2], localZ[2], distance[2], depth[2];
    for (int k = 0; k < 2; ++k) {
        // In local space the wall is an ellipse around the y axis, whatever the pillar's
        // placement, so x and z are enough.
        const Vector local = transform(ends[k].x, ends[k].y, ends[k].z, 1.0f, inverse);
        localX[k] = local.x;
        localZ[k] = local.z;
        distance[k] = std::sqrt(local.x * local.x + local.z * local.z);
        // The boundary's distance at the point's polar angle; exact for a circle.
        const float theta = std::atan2(local.z, local.x);
        const float ax = a * std::cos(theta);
        const float bz = b * std::sin(theta);
        // Depth is how far the end's round cap reaches past the wall: with a = b = 5, an end at
        // distance 4 and r = 2 give 4 + 2 - 5 = 1.
        depth[k] = distance[k] + r - std::sqrt(ax * ax + bz * bz);
    }
    if (depth[0] <= 0.0f && depth[1] <= 0.0f) return false;

    // The return above guarantees that the larger depth is positive, so the negated scale below
    // points inward.
    const int k = depth[0] > depth[1] ? 0 : 1;
    // An end on the pillar's axis has no outward direction of its own: push along local +x.
    float dirX = 1.0f, dirZ = 0.0f;
    if (distance[k] * distance[k] >= kMinLengthSquared) {
        dirX = localX[k] / distance[k];
        dirZ = localZ[k] / distance[k];
    }
    const vgMatrix44& world = pillar.getWorldMatrix();
    // Rows 0 and 2 carry the local x and z direction back to world space; row 1 is left out, so
    // the push has no part along the pillar's axis.
    const Vector outward = add(scale(row(world, 0), dirX), scale(row(world, 2), dirZ));
    const Vector push = scale(outward, -depth[k]);
    c = push;
    p = add(add(capsule.getPosition(), scale(unitOr(push, kFallbackDirection), r)), push);
    return true;
}

bool hitPillarObb(const CHitInverseEllipsePillar& pillar, const HitBoxFrame& box) {
    vgMatrix44 inverse;
    if (!pillar.getInverseWorldMatrix(inverse)) return false;
    const Vector centre = pillar.getPosition();
    // Starting from corner 0 keeps the result defined even if no corner has a distance above zero.
    Vector farthest = box.corner(0);
    float best = 0.0f;
    for (int k = 0; k < 8; ++k) {
        const Vector corner = box.corner(k);
        const float dist2 = lengthSquared(sub(corner, centre));
        if (dist2 > best) {
            best = dist2;
            farthest = corner;
        }
    }
    const Vector local = transform(farthest.x, farthest.y, farthest.z, 1.0f, inverse);
    // The sign given to z flips just the sine, which is squared below, so it does not affect the
    // answer.
    const float theta = std::atan2(-local.z, local.x);
    const float ax = pillar.getRadiusX() * std::cos(theta);
    const float bz = pillar.getRadiusZ() * std::sin(theta);
    // Comparing squares needs no roots. With both radii 5, a corner at local x = 3, z = 4 gives 25
    // >= 25, so lying on the wall is a contact, unlike in hitPillarCapsule.
    return local.x * local.x + local.z * local.z >= ax * ax + bz * bz;
}
