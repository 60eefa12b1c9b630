#pragma once
// Pair tests with boxes (CHitAABB and CHitOBB), except against the plane and the pillar. They answer
// true or false only and write no contact results. A cylinder, or an AABB that must turn with its
// matrix, takes part as a temporary box frame built for the one test.
#include "base/math_types.h"

class CHitAABB;
class CHitCapsule;
class CHitCylinderYAligned;
class CHitSphere;

// A box as the tests read it: centre, unit axes and world half extents. Corners are visited with
// s0 = +1 before -1, inside it s1, inside that s2.
struct HitBoxFrame {
    BattleCore::Vector position;
    BattleCore::Vector axis[3];
    float half[3];

    // The box on its own axes: the world axes for an AABB, the normalised rows for an OBB.
    static HitBoxFrame of(const CHitAABB& box);
    // An AABB turned by the rotation of its world matrix, as an OBB of the same placement and size.
    static HitBoxFrame orientedCopy(const CHitAABB& box);
    // The box of a cylinder: its world matrix, edges (2R, H, 2R) scaled once more by the matrix rows.
    static HitBoxFrame ofCylinder(const CHitCylinderYAligned& cylinder);

    // Corner 0 to 7 in the corner order.
    BattleCore::Vector corner(int index) const;
};

// Touching counts.
bool hitSphereAabb(const CHitSphere& sphere, const CHitAABB& box);
// Strict: a sphere that only touches an oriented box does not meet it.
bool hitSphereObb(const CHitSphere& sphere, const CHitAABB& box);
// Touching counts.
bool hitAabbAabb(const CHitAABB& a, const CHitAABB& b);

// Separating-axis test without tolerance: the face axes of a, of b, then the nine axis products.
bool hitObbObb(const HitBoxFrame& a, const HitBoxFrame& b);
bool hitObbObb(const CHitAABB& a, const CHitAABB& b);

// The cylinder counts as an upright capsule of radius R, decided at the one point of its axis nearest
// the box corner closest to that axis.
bool hitAabbCylinder(const CHitAABB& box, const CHitCylinderYAligned& cylinder);

// The point of the capsule's axis nearest the box corner that lies closest to the axis (world axes).
BattleCore::Vector capsulePointNearAabb(const CHitAABB& box, const CHitCapsule& capsule);
// The point of the capsule's axis nearest the box edge closest to it, and its parameter from E1 to E2.
BattleCore::Vector capsulePointNearObb(const HitBoxFrame& box, const CHitCapsule& capsule, float& t);

// Both decide at the one axis point above, as a sphere of the capsule's radius.
bool hitCapsuleAabb(const CHitCapsule& capsule, const CHitAABB& box);
bool hitCapsuleObb(const CHitCapsule& capsule, const CHitAABB& box);
