#pragma once
// Pair tests with the two boundaries: the plane (the half-space behind it) and the inverse ellipse
// pillar (everything outside a vertical elliptic cylinder). Neither has thickness or a far side: a
// shape is in contact as soon as it reaches the boundary, however far it has passed it.
#include "base/math_types.h"

class CHitAABB;
class CHitCapsule;
class CHitCylinderYAligned;
class CHitInverseEllipsePillar;
class CHitPlane;
class CHitSphere;
struct HitBoxFrame;

// c = (r - d) n along the plane's world normal n, d the centre's signed distance; resting exactly on
// the plane is no contact.
bool hitSpherePlane(const CHitSphere& sphere, const CHitPlane& plane, BattleCore::Vector& c,
                    BattleCore::Vector& p);
// True when a corner (world axes) lies strictly behind the plane.
bool hitAabbPlane(const CHitAABB& box, const CHitPlane& plane);
// The first corner in corner order on or behind the plane gives the results, not the deepest one.
bool hitObbPlane(const HitBoxFrame& box, const CHitPlane& plane, BattleCore::Vector& c,
                 BattleCore::Vector& p);
// The deeper axis end (the second on a tie) gives the results; an end exactly one radius away touches.
bool hitPlaneCapsule(const CHitPlane& plane, const CHitCapsule& capsule, BattleCore::Vector& c,
                     BattleCore::Vector& p);
// Planes that are not parallel meet.
bool hitPlanePlane(const CHitPlane& a, const CHitPlane& b);

// The sphere and cylinder tests measure along the horizontal direction from the world origin to the
// shape, so they expect the pillar to stand on the world's vertical axis.
bool hitSpherePillar(const CHitSphere& sphere, const CHitInverseEllipsePillar& pillar, BattleCore::Vector& c,
                     BattleCore::Vector& p);
bool hitCylinderPillar(const CHitCylinderYAligned& cylinder, const CHitInverseEllipsePillar& pillar,
                       BattleCore::Vector& c, BattleCore::Vector& p);
// The deeper axis end (the second on a tie) is pushed back inside; contact needs a positive depth.
bool hitPillarCapsule(const CHitInverseEllipsePillar& pillar, const CHitCapsule& capsule,
                      BattleCore::Vector& c, BattleCore::Vector& p);
// True when the box corner farthest from the pillar's position lies on or beyond the boundary.
bool hitPillarObb(const CHitInverseEllipsePillar& pillar, const HitBoxFrame& box);
