// The pair-test dispatch: one cell per pair of shape families, by the code of the shape under test
// (row) and of the other shape (column). The soft cylinder is dispatched as the cylinder on both sides.
// Each cell calls its routine with the roles the routine fixes, so the answer does not depend on which
// of the two shapes runs the test; only the shape that receives the contact results differs.
#include "combat/hit/hit_aabb.h"
#include "combat/hit/hit_base.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_check_boundary.h"
#include "combat/hit/hit_check_box.h"
#include "combat/hit/hit_check_sphere.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_inverse_ellipse_pillar.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_sphere.h"

using BattleCore::Vector;

namespace {

using Cell = bool (*)(const CHitBase& self, const CHitBase& other, Vector& c, Vector& p);

const CHitSphere& sphere(const CHitBase& shape) {
    return static_cast<const CHitSphere&>(shape);
}
const CHitCylinderYAligned& cylinder(const CHitBase& shape) {
    return static_cast<const CHitCylinderYAligned&>(shape);
}
// Both box classes; the oriented box differs only in its axes.
const CHitAABB& box(const CHitBase& shape) {
    return static_cast<const CHitAABB&>(shape);
}
const CHitPlane& plane(const CHitBase& shape) {
    return static_cast<const CHitPlane&>(shape);
}
const CHitInverseEllipsePillar& pillar(const CHitBase& shape) {
    return static_cast<const CHitInverseEllipsePillar&>(shape);
}
const CHitCapsule& capsule(const CHitBase& shape) {
    return static_cast<const CHitCapsule&>(shape);
}

// s is the shape under test, o the other; c and p are the contact results of s.
#define CELL(test)                                                                                     \
    [](const CHitBase& s, const CHitBase& o, [[maybe_unused]] Vector& c, [[maybe_unused]] Vector& p) { \
        return test;                                                                                   \
    }

constexpr Cell kNever = [](const CHitBase&, const CHitBase&, Vector&, Vector&) { return false; };

constexpr int kFamilies = 7;

// Columns in the order of the rows: sphere, cylinder, axis-aligned box, oriented box, plane, pillar,
// capsule.
constexpr Cell kCells[kFamilies][kFamilies] = {
    // this: sphere
    {
        CELL(hitSphereSphere(sphere(s), sphere(o), c, p)),
        CELL(hitSphereCylinder(sphere(s), cylinder(o), c, p)),
        CELL(hitSphereAabb(sphere(s), box(o))),
        CELL(hitSphereObb(sphere(s), box(o))),
        CELL(hitSpherePlane(sphere(s), plane(o), c, p)),
        CELL(hitSpherePillar(sphere(s), pillar(o), c, p)),
        CELL(hitSphereCapsule(sphere(s), capsule(o), c, p)),
    },
    // this: cylinder
    {
        CELL(hitSphereCylinder(sphere(o), cylinder(s), c, p)),
        CELL(hitCylinderCylinder(cylinder(s), cylinder(o), c, p)),
        CELL(hitAabbCylinder(box(o), cylinder(s))),
        CELL(hitObbObb(HitBoxFrame::of(box(o)), HitBoxFrame::ofCylinder(cylinder(s)))),
        CELL(hitObbPlane(HitBoxFrame::ofCylinder(cylinder(s)), plane(o), c, p)),
        CELL(hitCylinderPillar(cylinder(s), pillar(o), c, p)),
        CELL(hitCylinderCapsule(cylinder(s), capsule(o), c, p)),
    },
    // this: axis-aligned box
    {
        CELL(hitSphereAabb(sphere(o), box(s))),
        CELL(hitAabbCylinder(box(s), cylinder(o))),
        CELL(hitAabbAabb(box(s), box(o))),
        CELL(hitObbObb(box(s), box(o))),
        CELL(hitAabbPlane(box(s), plane(o))),
        CELL(hitPillarObb(pillar(o), HitBoxFrame::orientedCopy(box(s)))),
        CELL(hitCapsuleAabb(capsule(o), box(s))),
    },
    // this: oriented box
    {
        CELL(hitSphereObb(sphere(o), box(s))),
        CELL(hitObbObb(HitBoxFrame::of(box(s)), HitBoxFrame::ofCylinder(cylinder(o)))),
        CELL(hitObbObb(box(o), box(s))),
        CELL(hitObbObb(box(o), box(s))),
        CELL(hitObbPlane(HitBoxFrame::of(box(s)), plane(o), c, p)),
        CELL(hitPillarObb(pillar(o), HitBoxFrame::of(box(s)))),
        CELL(hitCapsuleObb(capsule(o), box(s))),
    },
    // this: plane
    {
        CELL(hitSpherePlane(sphere(o), plane(s), c, p)),
        CELL(hitObbPlane(HitBoxFrame::ofCylinder(cylinder(o)), plane(s), c, p)),
        CELL(hitAabbPlane(box(o), plane(s))),
        CELL(hitObbPlane(HitBoxFrame::of(box(o)), plane(s), c, p)),
        CELL(hitPlanePlane(plane(s), plane(o))),
        kNever,
        CELL(hitPlaneCapsule(plane(s), capsule(o), c, p)),
    },
    // this: pillar
    {
        CELL(hitSpherePillar(sphere(o), pillar(s), c, p)),
        CELL(hitCylinderPillar(cylinder(o), pillar(s), c, p)),
        CELL(hitPillarObb(pillar(s), HitBoxFrame::orientedCopy(box(o)))),
        CELL(hitPillarObb(pillar(s), HitBoxFrame::of(box(o)))),
        kNever,
        kNever,
        CELL(hitPillarCapsule(pillar(s), capsule(o), c, p)),
    },
    // this: capsule
    {
        CELL(hitSphereCapsule(sphere(o), capsule(s), c, p)),
        CELL(hitCylinderCapsule(cylinder(o), capsule(s), c, p)),
        CELL(hitCapsuleAabb(capsule(s), box(o))),
        CELL(hitCapsuleObb(capsule(s), box(o))),
        CELL(hitPlaneCapsule(plane(o), capsule(s), c, p)),
        CELL(hitPillarCapsule(pillar(o), capsule(s), c, p)),
        CELL(hitCapsuleCapsule(capsule(o), capsule(s), c, p)),
    },
};

#undef CELL

// The family of a type code: 1 to 8 with 3 folded onto 2; -1 for any other code.
int family(int32_t type) {
    constexpr int kFamilyOfCode[] = {-1, 0, 1, 1, 2, 3, 4, 5, 6};
    return type >= 1 && type <= 8 ? kFamilyOfCode[type] : -1;
}

}  // namespace

bool CHitBase::hitTest(const CHitBase& other) {
    const int row = family(type_);
    const int column = family(other.type_);
    if (row < 0 || column < 0) return false;
    return kCells[row][column](*this, other, contactVector_, contactPoint_);
}
