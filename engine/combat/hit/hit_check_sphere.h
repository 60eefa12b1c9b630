#pragma once
// Pair tests between spheres, Y-aligned cylinders and capsules. Each routine has a fixed first and
// second shape; on contact it writes the contact vector c and point p (w = 1) whichever shape runs it.
#include "base/math_types.h"

class CHitSphere;
class CHitCylinderYAligned;
class CHitCapsule;

// Sphere a (the shape under test) against sphere b. c points from a towards b with the overlap as its
// length; p is the point of b's surface facing a. A miss clears c.
bool hitSphereSphere(const CHitSphere& a, const CHitSphere& b, BattleCore::Vector& c, BattleCore::Vector& p);

// Beside the cylinder c is horizontal with length sqrt((r + R)^2 - h^2); over a cap it is vertical,
// away from the cylinder. A sphere beyond the cylinder's reach along its axis clears c.
bool hitSphereCylinder(const CHitSphere& sphere, const CHitCylinderYAligned& cylinder, BattleCore::Vector& c,
                       BattleCore::Vector& p);

// c pushes a away from b horizontally. Height ranges that only touch do not meet; a miss clears c and p.
bool hitCylinderCylinder(const CHitCylinderYAligned& a, const CHitCylinderYAligned& b, BattleCore::Vector& c,
                         BattleCore::Vector& p);

// Squared distance between segments p1q1 and p2q2, with the closest points c1 = p1 + s (q1 - p1) and
// c2 = p2 + t (q2 - p2). Segments shorter than 1e-6 (squared) count as points; parallel segments start
// from s = 0.
float closestPointsSegmentSegment(const BattleCore::Vector& p1, const BattleCore::Vector& q1,
                                  const BattleCore::Vector& p2, const BattleCore::Vector& q2, float& s,
                                  float& t, BattleCore::Vector& c1, BattleCore::Vector& c2);

// Squared distance from a point to segment ab.
float pointSegmentDistanceSquared(const BattleCore::Vector& point, const BattleCore::Vector& a,
                                  const BattleCore::Vector& b);

// The distance is taken to the capsule's axis; c and p are directed from the capsule's centre.
bool hitSphereCapsule(const CHitSphere& sphere, const CHitCapsule& capsule, BattleCore::Vector& c,
                      BattleCore::Vector& p);

// The cylinder counts as a capsule whose axis turns with its world matrix. c points from the cylinder
// towards the capsule; p lies on the capsule.
bool hitCylinderCapsule(const CHitCylinderYAligned& cylinder, const CHitCapsule& capsule,
                        BattleCore::Vector& c, BattleCore::Vector& p);

// c points from b towards a; p is on b's surface moved by c.
bool hitCapsuleCapsule(const CHitCapsule& a, const CHitCapsule& b, BattleCore::Vector& c,
                       BattleCore::Vector& p);
