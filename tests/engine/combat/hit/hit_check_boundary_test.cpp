/*
 * Checks the contact tests for planes and elliptical pillars against spheres, capsules, cylinders
 * and boxes, and plane against plane. Where a contact is reported, a table pairs the finished
 * result with the expected flag, push and point, and one shared helper compares them. Pairs that
 * only answer yes or no are checked directly. Most numbers sit on a limit or a tie, so they fix
 * whether touching counts, which of two equal ends wins and where the radius enters the sum.
 */
#include "combat/hit/hit_check_boundary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "combat/hit/hit_check_box.h"
#include "hit_test_shapes.h"

namespace {

using namespace hittest;

constexpr float kPi = std::numbers::pi_v<float>;

struct ContactCase {
    const char* name;
    // Computed while the table is being built, so all checks of a table have run before the first
    // comparison.
    Contact result;
    bool hit;
    // Expected values of result.c and result.p. A sphere of radius 1 centred 10 below the floor
    // expects c = (0, 11, 0), which is 10 + 1 along the normal, and p on the floor straight above
    // the centre.
    Vector c, p;
};

// Vectors are compared for misses too: those rows expect kUnset. The checks don't stop at a
// failure, so one bad row doesn't hide the others.
void expectContacts(const ContactCase* begin, const ContactCase* end) {
    for (const ContactCase* c = begin; c != end; ++c) {
        EXPECT_EQ(c->result.hit, c->hit) << c->name;
        EXPECT_THAT(c->result.c, NearPoint(c->c.x, c->c.y, c->c.z)) << c->name;
        EXPECT_THAT(c->result.p, NearPoint(c->p.x, c->p.y, c->p.z)) << c->name;
    }
}

TEST(HitCheckBoundaryTest, PlaneContacts) {
    const auto floor = plane(0, 1, 0, vgMatrix44{});
    // The world normal keeps the matrix's scale: here (0, 2, 0).
    const auto stretchedFloor = plane(0, 1, 0, scaled(vgMatrix44{}, 1, 2, 1));
    const auto wall = plane(0, 1, 0, turnedZ90());
    // For the box tilted by 0.3: its corner (1, -1, 1) lands at (c + s, s - c + 0.5, 1), about
    // (1.25, -0.16, 1), so the depth is 0.16. Corner (-1, -1, 1) lies 0.75 deep but comes later.
    const float s = std::sin(0.3f), c = std::cos(0.3f);
    const auto obbPlane = [&](const vgMatrix44& world) {
        return run(hitObbPlane, HitBoxFrame::of(box<CHitOBB>(2, 2, 2, world)), floor);
    };
    // A depth of exactly zero is still a hit, with a zero push: the capsule's lower end is at 1.5
    // - 1 = 0.5, its radius. With the normal (0, 2, 0), the sphere's depth of 0.5 becomes a push
    // of 1.
    const ContactCase cases[] = {
        {"sphere far below the floor",
         run(hitSpherePlane, sphere(1, translation(2, -10, 3)), floor),
         true,
         {0, 11, 0, 1},
         {2, 0, 3, 1}},
        {"sphere against a scaled normal",
         run(hitSpherePlane, sphere(1, translation(0, 0.5f, 0)), stretchedFloor),
         true,
         {0, 1, 0, 1},
         {0, -0.5f, 0, 1}},
        // The floor's normal turned by the matrix's rows: a wall facing -x.
        {"sphere against a floor turned into a wall",
         run(hitSpherePlane, sphere(1, translation(-0.5f, 0, 0)), wall),
         true,
         {-0.5f, 0, 0, 1},
         {0, 0, 0, 1}},
        {"capsule end exactly one radius up",
         run(hitPlaneCapsule, floor, capsule(0.5f, 2, translation(0, 1.5f, 0))),
         true,
         {0, 0, 0, 1},
         {0, 0, 0, 1}},
        {"level capsule takes its second end",
         run(hitPlaneCapsule, floor, capsule(0.5f, 2, turnedZ90(0, 0.3f, 0))),
         true,
         {0, 0.2f, 0, 1},
         {1, 0, 0, 1}},
        {"oriented box with a corner exactly on the floor",
         obbPlane(translation(0, 1, 0)),
         true,
         {0, 0, 0, 1},
         {1, 0, 1, 1}},
        // Corner (+, -, +) comes first in corner order; corner (-, -, +) lies deeper.
        {"tilted box takes the first corner behind",
         obbPlane(turnedZ(0.3f, 0, 0.5f, 0)),
         true,
         {0, c - s - 0.5f, 0, 1},
         {c + s, 0, 1, 1}},
    };
    expectContacts(std::begin(cases), std::end(cases));
}

TEST(HitCheckBoundaryTest, PlanesMeetUnlessParallel) {
    const auto floor = plane(0, 1, 0, vgMatrix44{});
    struct Case {
        const char* name;
        CHitPlane other;
        bool meet;
    };
    // The results fit a dot product whose magnitude must stay below 1: wall 0, slope 0.71, ceiling
    // -1. The doubled normal further down gives 1.41 with the same slope. Height plays no part.
    const Case cases[] = {
        {"another floor higher up", plane(0, 1, 0, translation(0, 5, 0)), false},
        {"a ceiling", plane(0, -1, 0, vgMatrix44{}), false},
        {"a wall", plane(1, 0, 0, vgMatrix44{}), true},
        {"a slope", plane(0, 1, 0, turnedZ(kPi / 4)), true},
    };
    // Both argument orders must agree.
    for (const auto& c : cases) {
        EXPECT_EQ(hitPlanePlane(floor, c.other), c.meet) << c.name;
        EXPECT_EQ(hitPlanePlane(c.other, floor), c.meet) << c.name;
    }
    // Normals are not normalised again: a scaled floor and a slope count as parallel.
    EXPECT_FALSE(
        hitPlanePlane(plane(0, 1, 0, scaled(vgMatrix44{}, 1, 2, 1)), plane(0, 1, 0, turnedZ(kPi / 4))));
}

TEST(HitCheckBoundaryTest, PillarContacts) {
    const auto ring = pillar(10, 10, vgMatrix44{});
    const auto needle = pillar(0.2f, 0.2f, vgMatrix44{});
    // Radius 10 along local x, turned onto world -z; radius 5 along local z, onto world x.
    const auto oval = pillar(10, 5, turnedY(kPi / 2));
    // A zero scale on y leaves no inverse, so shapes that hit the ring at x = 12 must miss here.
    const auto flat = pillar(10, 10, scaled(vgMatrix44{}, 1, 0, 1));
    // Lying along z at x = 9.8: both ends equally deep, pushed in along their own directions.
    vgMatrix44 alongZ = translation(9.8f, 0, 0);
    // Local y now runs along world z, so the capsule's first end is at z = 1 and its second at z =
    // -1.
    alongZ.m[1][1] = 0;
    alongZ.m[1][2] = 1;
    alongZ.m[2][1] = -1;
    alongZ.m[2][2] = 0;
    // Distance of either end from the pillar's axis, about 9.85; with the radius 0.5 it passes the
    // boundary by about 0.35.
    const float reach = std::sqrt(9.8f * 9.8f + 1.0f);
    const float depth = reach + 0.5f - 10.0f;
    // The sphere beyond the boundary is pushed 12 - 10 = 2, without its radius; the cylinder 12 +
    // 1 - 10 = 3. A capsule's point is measured from its centre, not from the chosen end: the
    // centre moves inward by depth plus radius, as in 9.8 - (0.3 + 0.5) = 9, with y staying 0.
    const ContactCase cases[] = {
        {"sphere centred beyond the boundary",
         run(hitSpherePillar, sphere(1, translation(12, 0, 0)), ring),
         true,
         {-2, 0, 0, 1},
         {10, 0, 0, 1}},
        {"cylinder centred beyond: the push includes its radius",
         run(hitCylinderPillar, cylinder(1, 2, translation(12, 0, 0)), ring),
         true,
         {-3, 0, 0, 1},
         {10, 0, 0, 1}},
        {"sphere at the world origin pushes along x",
         run(hitSpherePillar, sphere(1, vgMatrix44{}), pillar(0.5f, 0.5f, vgMatrix44{})),
         true,
         {-0.5f, 0, 0, 1},
         {0.5f, 0, 0, 1}},
        {"capsule against the long radius",
         run(hitPillarCapsule, oval, capsule(0.5f, 2, translation(0, 0, 9.8f))),
         true,
         {0, 0, -0.3f, 1},
         {0, 0, 9, 1}},
        {"capsule against the short radius",
         run(hitPillarCapsule, oval, capsule(0.5f, 2, translation(9.8f, 0, 0))),
         true,
         {-5.3f, 0, 0, 1},
         {4, 0, 0, 1}},
        {"equally deep ends: the second, at z = -1, is taken",
         run(hitPillarCapsule, ring, capsule(0.5f, 2, alongZ)),
         true,
         {-depth * 9.8f / reach, 0, depth / reach, 1},
         {9.8f - (0.5f + depth) * 9.8f / reach, 0, (0.5f + depth) / reach, 1}},
        {"capsule inside, clear of the boundary",
         run(hitPillarCapsule, ring, capsule(0.5f, 2, translation(9, 0, 0))), false, kUnset, kUnset},
        {"capsule ends on the pillar's axis",
         run(hitPillarCapsule, needle, capsule(0.5f, 2, vgMatrix44{})),
         true,
         {-0.3f, 0, 0, 1},
         {-0.8f, 0, 0, 1}},
        {"pillar that cannot be inverted", run(hitSpherePillar, sphere(1, translation(12, 0, 0)), flat),
         false, kUnset, kUnset},
        {"cylinder against a pillar that cannot be inverted",
         run(hitCylinderPillar, cylinder(1, 2, translation(12, 0, 0)), flat), false, kUnset, kUnset},
    };
    expectContacts(std::begin(cases), std::end(cases));
}

TEST(HitCheckBoundaryTest, PillarAgainstABoxUsesTheFarthestCorner) {
    const auto ring = pillar(10, 10, vgMatrix44{});
    // The farthest corner is at (10, 1) in x and z, 10.05 from the axis. At 8.9 it is at (9.9, 1),
    // only 9.95 away, so the box stays inside.
    EXPECT_TRUE(hitPillarObb(ring, HitBoxFrame::of(box<CHitOBB>(2, 2, 2, translation(9, 0, 0)))));
    EXPECT_FALSE(hitPillarObb(ring, HitBoxFrame::of(box<CHitOBB>(2, 2, 2, translation(8.9f, 0, 0)))));
    // A pillar scaled to nothing can't be inverted and reports no hit for the box that hit above.
    EXPECT_FALSE(hitPillarObb(pillar(10, 10, scaled(vgMatrix44{}, 0, 0, 0)),
                              HitBoxFrame::of(box<CHitOBB>(2, 2, 2, translation(9, 0, 0)))));
}

}  // namespace
