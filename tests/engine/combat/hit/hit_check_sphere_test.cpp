/*
 * Checks the shape-against-shape tests and the segment distance function on cases that can be
 * worked out by hand. The shape helpers build a shape from its sizes and a matrix, and run() calls
 * one test and returns whether it hit together with c, the push, and p, the contact point. Much of
 * the weight lies on limits: shapes that only just touch, centres or axes that coincide and so
 * give no direction, and segments shrunk to points. The expected values also fix what is left in c
 * and p when there is no hit.
 */
#include "combat/hit/hit_check_sphere.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hit_test_shapes.h"

namespace {

using namespace hittest;
using ::testing::FloatNear;

// The centres are 2 apart and the radii add up to 2, so the limit itself counts as a hit. Callers
// must be ready for a push of length zero.
TEST(HitCheckSphereTest, SpheresThatJustTouchMeetWithAZeroLengthPush) {
    const auto result =
        run(hitSphereSphere, sphere(1.0f, vgMatrix44{}), sphere(1.0f, translation(2.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(result.hit);
    EXPECT_THAT(result.c, NearPoint(0.0f, 0.0f, 0.0f));
    EXPECT_THAT(result.p, NearPoint(1.0f, 0.0f, 0.0f));
}

TEST(HitCheckSphereTest, SphereAgainstCylinderSidesAndCaps) {
    // Radius 1, height 4: spans y from -2 to 2.
    const auto y = cylinder(1.0f, 4.0f, vgMatrix44{});
    struct Case {
        const char* name;
        Vector centre;
        bool hit;
        Vector c, p;
    };
    // On a cap hit the push runs along the axis alone, and p lies on the rim in the direction of
    // the sphere's centre: x = 0.5 gives (1, 2, 0). The misses differ in what they write. Those
    // too far out sideways leave c and p untouched, while the one beyond the axial reach (3.5
    // against 2 + 1) sets c to zero and leaves p.
    const Case cases[] = {
        {"beside, mid height", {1.5f, 0, 0, 1}, true, {1.3228757f, 0, 0, 1}, {1, 0, 0, 1}},
        {"beside, just out of reach", {2.5f, 1, 0, 1}, false, kUnset, kUnset},
        {"over the top cap", {0.5f, 2.5f, 0, 1}, true, {0, 1.7978f, 0, 1}, {1, 2, 0, 1}},
        {"under the bottom cap", {0, -2.5f, -0.5f, 1}, true, {0, -1.7978f, 0, 1}, {0, -2, -1, 1}},
        {"over the cap but beyond its rim", {2.5f, 2.5f, 0, 1}, false, kUnset, kUnset},
        {"beyond the reach along the axis", {0, 3.5f, 0, 1}, false, {0, 0, 0, 1}, kUnset},
    };
    for (const auto& c : cases) {
        const auto s = sphere(1.0f, translation(c.centre.x, c.centre.y, c.centre.z));
        const auto result = run(hitSphereCylinder, s, y);
        EXPECT_EQ(result.hit, c.hit) << c.name;
        EXPECT_THAT(result.c, NearPoint(c.c.x, c.c.y, c.c.z)) << c.name;
        EXPECT_THAT(result.p, NearPoint(c.p.x, c.p.y, c.p.z)) << c.name;
    }
}

// Centres that differ only in height give no sideways direction, so x is used. The push is the sum
// of the radii, 1 + 1 = 2.
TEST(HitCheckSphereTest, CylindersOnOneAxisArePushedAlongX) {
    const auto result = run(hitCylinderCylinder, cylinder(1.0f, 2.0f, vgMatrix44{}),
                            cylinder(1.0f, 2.0f, translation(0, 0.5f, 0)));
    EXPECT_TRUE(result.hit);
    EXPECT_THAT(result.c, NearPoint(2.0f, 0.0f, 0.0f));
    EXPECT_THAT(result.p, NearPoint(3.0f, 0.0f, 0.0f));
}

// The function returns the squared distance, so the two points expect 3 * 3 + 4 * 4 = 25. For
// parallel segments many pairs are equally near; the result is pinned to s = 0, which gives t = (0
// + 1) / 4 = 0.25. The last two rows are one segment given in both directions: t changes from 0 to
// 1 while the points stay the same.
TEST(HitCheckSphereTest, ClosestPointsBetweenSegments) {
    struct Case {
        const char* name;
        Vector p1, q1, p2, q2;
        float dist2, s, t;
        Vector c1, c2;
    };
    const Case cases[] = {
        {"crossing",
         {-1, 0, 0, 1},
         {1, 0, 0, 1},
         {0, -1, 1, 1},
         {0, 1, 1, 1},
         1,
         0.5f,
         0.5f,
         {0, 0, 0, 1},
         {0, 0, 1, 1}},
        {"parallel start from s = 0",
         {0, 0, 0, 1},
         {2, 0, 0, 1},
         {-1, 1, 0, 1},
         {3, 1, 0, 1},
         1,
         0,
         0.25f,
         {0, 0, 0, 1},
         {0, 1, 0, 1}},
        {"first is a point",
         {0, 1, 0, 1},
         {0, 1, 0, 1},
         {-1, 0, 0, 1},
         {1, 0, 0, 1},
         1,
         0,
         0.5f,
         {0, 1, 0, 1},
         {0, 0, 0, 1}},
        {"second is a point",
         {-1, 0, 0, 1},
         {1, 0, 0, 1},
         {0.5f, 2, 0, 1},
         {0.5f, 2, 0, 1},
         4,
         0.75f,
         0,
         {0.5f, 0, 0, 1},
         {0.5f, 2, 0, 1}},
        {"both are points",
         {0, 0, 0, 1},
         {0, 0, 0, 1},
         {0, 3, 4, 1},
         {0, 3, 4, 1},
         25,
         0,
         0,
         {0, 0, 0, 1},
         {0, 3, 4, 1}},
        {"second clamped at its start",
         {0, 0, 0, 1},
         {1, 0, 0, 1},
         {2, 0, 1, 1},
         {2, 0, 3, 1},
         2,
         1,
         0,
         {1, 0, 0, 1},
         {2, 0, 1, 1}},
        {"second clamped at its end",
         {0, 0, 0, 1},
         {1, 0, 0, 1},
         {2, 0, 3, 1},
         {2, 0, 1, 1},
         2,
         1,
         1,
         {1, 0, 0, 1},
         {2, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        // Starting values outside the range 0 to 1 show up an s or t that the function fails to
        // write, even when the segments are points.
        float s = -1, t = -1;
        Vector c1 = kUnset, c2 = kUnset;
        const float dist2 = closestPointsSegmentSegment(c.p1, c.q1, c.p2, c.q2, s, t, c1, c2);
        EXPECT_THAT(dist2, FloatNear(c.dist2, kTolerance)) << c.name;
        EXPECT_THAT(s, FloatNear(c.s, kTolerance)) << c.name;
        EXPECT_THAT(t, FloatNear(c.t, kTolerance)) << c.name;
        EXPECT_THAT(c1, NearPoint(c.c1.x, c.c1.y, c.c1.z)) << c.name;
        EXPECT_THAT(c2, NearPoint(c.c2.x, c.c2.y, c.c2.z)) << c.name;
    }
}

// Depth and direction come from different places. The axis is 1.2 away, so the depth is 1 + 0.5 -
// 1.2 = 0.3; the direction is that of (1.2, 0.5) from the centre, whose length is 1.3, hence 12/13
// and 5/13. The second sphere is exactly 1.5 from the axis and still hits, with no push.
TEST(HitCheckSphereTest, SphereAgainstCapsulePushesFromTheCapsuleCentre) {
    // Radius 0.5, axis from (0, 1, 0) to (0, -1, 0).
    const auto k = capsule(0.5f, 2.0f, vgMatrix44{});
    // Nearest the axis point (0, 0.5, 0), but pushed along the line from the centre.
    const auto beside = run(hitSphereCapsule, sphere(1.0f, translation(1.2f, 0.5f, 0)), k);
    EXPECT_TRUE(beside.hit);
    EXPECT_THAT(beside.c, NearPoint(0.3f * 12.0f / 13.0f, 0.3f * 5.0f / 13.0f, 0.0f));
    EXPECT_THAT(beside.p, NearPoint(0.5f * 12.0f / 13.0f, 0.5f * 5.0f / 13.0f, 0.0f));

    const auto touching = run(hitSphereCapsule, sphere(1.0f, translation(1.5f, -0.5f, 0)), k);
    EXPECT_TRUE(touching.hit);
    EXPECT_THAT(touching.c, NearPoint(0.0f, 0.0f, 0.0f));
}

// The axes come closest at x = 1.8, 0.9 apart along z, so the push is 0.5 + 0.5 - 0.9 = 0.1 and p
// lies at z = 0.9 + 0.5 = 1.4. Left upright, the cylinder's axis would be about 2 away and miss.
TEST(HitCheckSphereTest, CylinderTestedAsCapsuleTurnsWithItsMatrix) {
    // Laid along x by its matrix: as a capsule its axis runs from (-2, 0, 0) to (2, 0, 0).
    const auto y = cylinder(0.5f, 4.0f, turnedZ90());
    const auto k = capsule(0.5f, 2.0f, translation(1.8f, 0.0f, 0.9f));
    const auto result = run(hitCylinderCapsule, y, k);
    EXPECT_TRUE(result.hit);
    EXPECT_THAT(result.c, NearPoint(0.0f, 0.0f, 0.1f));
    EXPECT_THAT(result.p, NearPoint(1.8f, 0.0f, 1.4f));
}

// Where the geometry gives no direction the push runs along +x, with the full overlap as its length.
TEST(HitCheckSphereTest, DegenerateDirectionsFallBackToPlusX) {
    const vgMatrix44 origin;
    struct Case {
        const char* name;
        Contact result;
        Vector c, p;
    };
    // The push lengths are sums of radii: 1 + 1 for the first two rows, 1 + 0.5 for the next two
    // and 0.5 + 0.5 for the crossing capsules.
    const Case cases[] = {
        {"coincident spheres",
         run(hitSphereSphere, sphere(1.0f, origin), sphere(1.0f, origin)),
         {-2, 0, 0, 1},
         {1, 0, 0, 1}},
        {"sphere on the cylinder's axis",
         run(hitSphereCylinder, sphere(1.0f, origin), cylinder(1.0f, 2.0f, origin)),
         {2, 0, 0, 1},
         {1, 0, 0, 1}},
        {"sphere at the capsule's centre",
         run(hitSphereCapsule, sphere(1.0f, origin), capsule(0.5f, 2.0f, origin)),
         {1.5f, 0, 0, 1},
         {0.5f, 0, 0, 1}},
        {"capsule on the cylinder's axis",
         run(hitCylinderCapsule, cylinder(1.0f, 2.0f, origin), capsule(0.5f, 2.0f, origin)),
         {1.5f, 0, 0, 1},
         {0.5f, 0, 0, 1}},
        {"capsules crossing at one point",
         run(hitCapsuleCapsule, capsule(0.5f, 2.0f, turnedZ90()), capsule(0.5f, 2.0f, origin)),
         {1, 0, 0, 1},
         {1.5f, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.result.hit) << c.name;
        EXPECT_THAT(c.result.c, NearPoint(c.c.x, c.c.y, c.c.z)) << c.name;
        EXPECT_THAT(c.result.p, NearPoint(c.p.x, c.p.y, c.p.z)) << c.name;
    }
}

}  // namespace
