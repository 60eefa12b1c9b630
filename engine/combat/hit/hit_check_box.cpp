/*
 * Decides whether spheres, capsules, upright cylinders and boxes overlap a box. Apart from the
 * AABB pair test, which asks the boxes directly, the tests work on a temporary frame of centre,
 * axes and half extents. Capsules and cylinders are first reduced to one point of their axis,
 * which then goes through the same sphere helpers as a real sphere. Box pairs compare the distance
 * between centres with the summed extents, on three world axes or on up to fifteen axes when
 * oriented. Nothing is kept between calls, so they may come in any order.
 */
#include "combat/hit/hit_check_box.h"

#include <cfloat>
#include <cmath>

#include "combat/hit/hit_aabb.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_check_sphere.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_shape_math.h"
#include "combat/hit/hit_sphere.h"

using BattleCore::Vector;
using namespace hitmath;

namespace {

// Corner pairs of the twelve edges, by corner index (bit 2: s0 = -1, bit 1: s1 = -1, bit 0: s2 = -1):
// four along axis 0, four along axis 1, four along axis 2.
constexpr int kEdges[12][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 2}, {1, 3},
                               {4, 6}, {5, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}};

// size holds full edge lengths, not halves. Rows 0 to 2 of the matrix give direction and scale,
// row 3 the centre: an edge of 4 on a row of length 1.5 becomes a half extent of 3.
HitBoxFrame frameOnRows(const kvAnimation::vgMatrix44& world, const float size[3]) {
    HitBoxFrame frame;
    frame.position = point(world.m[3][0], world.m[3][1], world.m[3][2]);
    for (int i = 0; i < 3; ++i) {
        frame.axis[i] = rowAxis(world, i);
        frame.half[i] = size[i] * rowLength(world, i) / 2.0f;
    }
    return frame;
}

// Sphere against an AABB's frame: per world axis, the part of the centre outside the box's span.
bool sphereAabb(const Vector& centre, float radius, const HitBoxFrame& box) {
    // The frame's axes are never read here, so its half extents must lie along the world axes.
    const float c[3] = {centre.x, centre.y, centre.z};
    const float p[3] = {box.position.x, box.position.y, box.position.z};
    float dist2 = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float lo = p[i] - box.half[i];
        const float up = p[i] + box.half[i];
        // A centre coordinate inside the span adds nothing. With the box at 0, half extent 3 and
        // centre 5, the excess is 2 and adds 4; a radius of 2 then just touches, and counts.
        if (c[i] < lo) dist2 += (c[i] - lo) * (c[i] - lo);
        if (c[i] > up) dist2 += (c[i] - up) * (c[i] - up);
    }
    return dist2 <= radius * radius;
}

// Sphere against an oriented frame: the offset from the box to the centre beyond each face pair.
bool sphereObb(const Vector& centre, float radius, const HitBoxFrame& box) {
    const Vector offset = sub(centre, box.position);
    Vector v = point(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        const float h = box.half[i];
        // A negative half extent adds no distance, so this axis can never keep the sphere out.
        if (h < 0.0f) continue;
        const float along = std::fabs(dot(offset, box.axis[i]));
        // Handled apart because the ratio below would divide by zero.
        if (h == 0.0f) {
            // A flat box: the whole distance along the axis lies outside it.
            if (along > 0.0f) v = add(v, scale(box.axis[i], -along));
            continue;
        }
        const float q = along / h;
        // For h = 2 and along = 5, q is 2.5 and the term is -3, the excess beyond the face. The
        // side is lost through fabs, which does no harm: only the squared length of v is used, and
        // the axes are perpendicular.
        if (q > 1.0f) v = add(v, scale(box.axis[i], h * (1.0f - q)));
    }
    return lengthSquared(v) < radius * radius;
}

// Sum of the box's half extents projected on axis. The term of axis skip is replaced by skipTerm.
float projectedRadius(const HitBoxFrame& box, const Vector& axis, int skip, float skipTerm) {
    float sum = 0.0f;
    // A skip of -1 matches no index, so all three terms are projected.
    for (int i = 0; i < 3; ++i) sum += i == skip ? skipTerm : std::fabs(box.half[i] * dot(box.axis[i], axis));
    return sum;
}

// Takes the corner closest to the segment, then projects it back onto the segment. On equal
// distances the lower corner index wins, since the comparison is strict. With e1.y = 1, e2.y = -1
// and a corner at y = 0.5 beside a vertical axis, t is 1 / 4 and the result lies at y = 0.5.
Vector capsulePointNearCorners(const HitBoxFrame& box, const Vector& e1, const Vector& e2) {
    float best = FLT_MAX;
    Vector nearest = box.corner(0);
    for (int k = 0; k < 8; ++k) {
        const Vector corner = box.corner(k);
        const float dist2 = pointSegmentDistanceSquared(corner, e1, e2);
        if (dist2 < best) {
            best = dist2;
            nearest = corner;
        }
    }
    const Vector v = sub(e2, e1);
    const float vv = lengthSquared(v);
    // A zero-length axis is one point.
    float t = vv >= kMinLengthSquared ? dot(sub(nearest, e1), v) / vv : 0.0f;
    // Clamping keeps the point between the ends when the corner projects beyond one of them.
    if (t <= 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    return add(e1, scale(v, t));
}

}  // namespace

HitBoxFrame HitBoxFrame::of(const CHitAABB& box) {
    HitBoxFrame frame;
    const Vector p = box.getPosition();
    frame.position = point(p.x, p.y, p.z);
    for (uint32_t i = 0; i < 3; ++i) {
        frame.axis[i] = box.getAxis(i);
        frame.half[i] = box.getWorldHalfSize(i);
    }
    return frame;
}

// Reads the matrix rows instead of getAxis, which is what lets the box turn.
HitBoxFrame HitBoxFrame::orientedCopy(const CHitAABB& box) {
    const float size[3] = {box.getSize(0), box.getSize(1), box.getSize(2)};
    return frameOnRows(box.getWorldMatrix(), size);
}

// With R = 1, H = 4 and rows of length 1 the half extents are 1, 2 and 1; rows of length 2 double
// them.
HitBoxFrame HitBoxFrame::ofCylinder(const CHitCylinderYAligned& cylinder) {
    const float radius = cylinder.getTestRadius();
    const float size[3] = {2.0f * radius, cylinder.getTestHeight(), 2.0f * radius};
    return frameOnRows(cylinder.getWorldMatrix(), size);
}

// kEdges and the tie order of the corner search rely on this bit layout. Index 5 (binary 101)
// gives the signs -1, +1, -1.
Vector HitBoxFrame::corner(int index) const {
    const float s0 = (index & 4) ? -1.0f : 1.0f;
    const float s1 = (index & 2) ? -1.0f : 1.0f;
    const float s2 = (index & 1) ? -1.0f : 1.0f;
    Vector c = add(position, scale(axis[0], s0 * half[0]));
    c = add(c, scale(axis[1], s1 * half[1]));
    return add(c, scale(axis[2], s2 * half[2]));
}

bool hitSphereAabb(const CHitSphere& sphere, const CHitAABB& box) {
    return sphereAabb(sphere.getPosition(), sphere.getWorldRadius(), HitBoxFrame::of(box));
}

bool hitSphereObb(const CHitSphere& sphere, const CHitAABB& box) {
    return sphereObb(sphere.getPosition(), sphere.getWorldRadius(), HitBoxFrame::of(box));
}

bool hitAabbAabb(const CHitAABB& a, const CHitAABB& b) {
    const Vector pa = a.getPosition();
    const Vector pb = b.getPosition();
    const float da[3] = {pa.x - pb.x, pa.y - pb.y, pa.z - pb.z};
    for (uint32_t i = 0; i < 3; ++i) {
        // One separated axis settles it. Centres 5 apart with half extents 2 and 3 are not
        // separated, so touching boxes hit.
        if (std::fabs(da[i]) > a.getWorldHalfSize(i) + b.getWorldHalfSize(i)) return false;
    }
    return true;
}

bool hitObbObb(const HitBoxFrame& a, const HitBoxFrame& b) {
    const Vector t = sub(a.position, b.position);
    float faceA[3], faceB[3];
    for (int i = 0; i < 3; ++i) {
        // On a unit axis this is the absolute half extent, used in place of a box's projection on
        // its own face axis.
        faceA[i] = length(scale(a.axis[i], a.half[i]));
        faceB[i] = length(scale(b.axis[i], b.half[i]));
    }
    const auto separates = [&](const Vector& axis, float radiusA, float radiusB) {
        // The axis needs no unit length, as both sides of the comparison grow with it. The sign of
        // t is irrelevant, and touching does not separate.
        return std::fabs(dot(t, axis)) > radiusA + radiusB;
    };
    for (int i = 0; i < 3; ++i) {
        const Vector& axis = a.axis[i];
        if (separates(axis, projectedRadius(a, axis, i, faceA[i]), projectedRadius(b, axis, -1, 0.0f))) {
            return false;
        }
    }
    for (int j = 0; j < 3; ++j) {
        const Vector& axis = b.axis[j];
        if (separates(axis, projectedRadius(a, axis, -1, 0.0f), projectedRadius(b, axis, j, faceB[j]))) {
            return false;
        }
    }
    // Products of parallel axes are zero vectors and never separate.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vector axis = cross(a.axis[i], b.axis[j]);
            // The product is perpendicular to both source axes, so their terms are set to exactly
            // 0 rather than left to rounding.
            if (separates(axis, projectedRadius(a, axis, i, 0.0f), projectedRadius(b, axis, j, 0.0f))) {
                return false;
            }
        }
    }
    return true;
}

bool hitObbObb(const CHitAABB& a, const CHitAABB& b) {
    return hitObbObb(HitBoxFrame::of(a), HitBoxFrame::of(b));
}

bool hitAabbCylinder(const CHitAABB& box, const CHitCylinderYAligned& cylinder) {
    // The upright capsule of the cylinder: axis from pos.y + H/2 down to pos.y - H/2, radius R.
    const Vector y = cylinder.getPosition();
    // Only position, height and radius count here; the cylinder's matrix is not read. The rounded
    // ends reach R past the axis: at y = 1 with H = 2 and R = 0.5, the shape spans -0.5 to 2.5.
    const float half = cylinder.getTestHeight() / 2.0f;
    const Vector e1 = point(y.x, y.y + half, y.z);
    const Vector e2 = point(y.x, y.y - half, y.z);
    const HitBoxFrame frame = HitBoxFrame::of(box);
    return sphereAabb(capsulePointNearCorners(frame, e1, e2), cylinder.getTestRadius(), frame);
}

Vector capsulePointNearAabb(const CHitAABB& box, const CHitCapsule& capsule) {
    Vector e1, e2;
    capsule.getAxisEnds(e1, e2);
    return capsulePointNearCorners(HitBoxFrame::of(box), e1, e2);
}

Vector capsulePointNearObb(const HitBoxFrame& box, const CHitCapsule& capsule, float& t) {
    Vector e1, e2;
    capsule.getAxisEnds(e1, e2);
    Vector corners[8];
    for (int k = 0; k < 8; ++k) corners[k] = box.corner(k);

    float best = FLT_MAX;
    // This start value and t = 0 both mean E1, so point and parameter agree even if no edge
    // improves on them.
    Vector nearest = e1;
    t = 0.0f;
    for (const auto& edge : kEdges) {
        float s, u;
        Vector onEdge, onAxis;
        const float dist2 =
            closestPointsSegmentSegment(corners[edge[0]], corners[edge[1]], e1, e2, s, u, onEdge, onAxis);
        // Equal distances keep the earlier edge of kEdges, so that table's order can decide which
        // point is returned.
        if (dist2 < best) {
            best = dist2;
            nearest = onAxis;
            t = u;
        }
    }
    return nearest;
}

bool hitCapsuleAabb(const CHitCapsule& capsule, const CHitAABB& box) {
    Vector e1, e2;
    capsule.getAxisEnds(e1, e2);
    const HitBoxFrame frame = HitBoxFrame::of(box);
    // The same frame serves both steps, and touching counts, as for a sphere against an AABB.
    return sphereAabb(capsulePointNearCorners(frame, e1, e2), capsule.getWorldRadius(), frame);
}

bool hitCapsuleObb(const CHitCapsule& capsule, const CHitAABB& box) {
    const HitBoxFrame frame = HitBoxFrame::of(box);
    float t;
    // Only the point matters here, so t is dropped. The sphere helper makes this test strict,
    // unlike the AABB one.
    return sphereObb(capsulePointNearObb(frame, capsule, t), capsule.getWorldRadius(), frame);
}
