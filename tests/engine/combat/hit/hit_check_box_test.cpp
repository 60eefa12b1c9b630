#include "combat/hit/hit_check_box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "combat/hit/hit_check_boundary.h"
#include "hit_test_shapes.h"

namespace {

using namespace hittest;
using ::testing::FloatNear;

constexpr float kPi = std::numbers::pi_v<float>;

// A cube of edge 2 at the origin, as either box class.
const CHitAABB kCube = box(2.0f, 2.0f, 2.0f, vgMatrix44{});
const CHitOBB kOrientedCube = box<CHitOBB>(2.0f, 2.0f, 2.0f, vgMatrix44{});

TEST(HitCheckBoxTest, SphereAgainstBoxesCountsTouchingOnlyForTheAxisAlignedBox) {
    struct Case {
        const char* name;
        CHitSphere sphere;
        bool aabb, obb;
    };
    const Case cases[] = {
        {"exactly one radius outside a face", sphere(1.0f, translation(2.0f, 0, 0)), true, false},
        {"centre inside", sphere(0.1f, translation(0.5f, 0.2f, 0)), true, true},
        {"near a corner", sphere(1.0f, translation(1.5f, 1.5f, 0)), true, true},
        {"beyond a corner", sphere(1.0f, translation(1.8f, 1.8f, 0)), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitSphereAabb(c.sphere, kCube), c.aabb) << c.name;
        EXPECT_EQ(hitSphereObb(c.sphere, kOrientedCube), c.obb) << c.name;
    }
}

TEST(HitCheckBoxTest, SphereAgainstAFlatOrientedBox) {
    const auto flat = box<CHitOBB>(2.0f, 0.0f, 2.0f, vgMatrix44{});
    EXPECT_TRUE(hitSphereObb(sphere(0.5f, translation(0, 0.4f, 0)), flat));
    EXPECT_FALSE(hitSphereObb(sphere(0.5f, translation(0, 0.6f, 0)), flat));
}

TEST(HitCheckBoxTest, BoxPairsTouchAtTheirFacesButNotAHairApart) {
    struct Case {
        const char* name;
        vgMatrix44 other;
        bool aabb, obb;
    };
    const Case cases[] = {
        {"faces touching", translation(2.0f, 0, 0), true, true},
        {"0.001 apart", translation(2.001f, 0, 0), false, false},
        {"overlapping on every axis", translation(1.5f, 1.5f, 0), true, true},
        // A cube turned 45 degrees about y reaches sqrt(2) along x.
        {"turned, reaching", turnedY(kPi / 4, 2.3f, 0, 0), false, true},
        {"turned, apart", turnedY(kPi / 4, 2.5f, 0, 0), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hitAabbAabb(kCube, box(2.0f, 2.0f, 2.0f, c.other)), c.aabb) << c.name;
        const auto turned = box<CHitOBB>(2.0f, 2.0f, 2.0f, c.other);
        EXPECT_EQ(hitObbObb(kOrientedCube, turned), c.obb) << c.name;
        EXPECT_EQ(hitObbObb(turned, kOrientedCube), c.obb) << c.name << ", swapped";
    }
}

TEST(HitCheckBoxTest, EdgesPassingEachOtherAreSeparatedByAnAxisProduct) {
    // No face axis of either cube separates them; the product of the first cube's x axis and the second
    // cube's z axis does.
    const auto a = box<CHitOBB>(2.0f, 2.0f, 2.0f, turnedY(kPi / 4));
    const auto b = box<CHitOBB>(2.0f, 2.0f, 2.0f, turnedX(kPi / 4, 1.8f, 1.8f, 1.8f));
    EXPECT_FALSE(hitObbObb(a, b));
    EXPECT_FALSE(hitObbObb(b, a));
    EXPECT_TRUE(hitObbObb(a, box<CHitOBB>(2.0f, 2.0f, 2.0f, turnedX(kPi / 4, 1.4f, 1.4f, 1.4f))));
}

TEST(HitCheckBoxTest, CylinderBoxTurnsWithTheCylinderMatrix) {
    // Against an oriented box the cylinder is a box of edges (2R, H, 2R) on its matrix: turned, its
    // corners reach past the circle of the cylinder itself.
    const auto near = box<CHitOBB>(2.0f, 2.0f, 2.0f, translation(2.3f, 0, 0));
    const auto upright = cylinder(1.0f, 2.0f, vgMatrix44{});
    const auto turned = cylinder(1.0f, 2.0f, turnedY(kPi / 4));
    EXPECT_FALSE(hitObbObb(HitBoxFrame::of(near), HitBoxFrame::ofCylinder(upright)));
    EXPECT_TRUE(hitObbObb(HitBoxFrame::of(near), HitBoxFrame::ofCylinder(turned)));

    // A scaled matrix scales the already scaled radius and height once more.
    const auto scaledCylinder = cylinder(1.0f, 1.0f, scaled(vgMatrix44{}, 2.0f, 2.0f, 2.0f));
    const HitBoxFrame frame = HitBoxFrame::ofCylinder(scaledCylinder);
    EXPECT_THAT(frame.half[0], FloatNear(4.0f, kTolerance));
    EXPECT_THAT(frame.half[1], FloatNear(2.0f, kTolerance));
}

TEST(HitCheckBoxTest, AxisAlignedBoxTurnsAgainstThePillarButNotAgainstASphere) {
    auto turned = box(2.0f, 2.0f, 2.0f, turnedY(kPi / 4, 8.8f, 0, 0));
    auto upright = box(2.0f, 2.0f, 2.0f, translation(8.8f, 0, 0));
    const auto boundary = pillar(10.0f, 10.0f, vgMatrix44{});
    // Turned, a corner reaches x = 8.8 + sqrt(2), past the boundary; upright the box stops at 9.8.
    EXPECT_TRUE(turned.hitTest(boundary));
    EXPECT_FALSE(upright.hitTest(boundary));
    // Against a sphere the same box keeps world-aligned faces, reaching z = 1 only.
    const auto s = sphere(0.2f, translation(8.8f, 0, 1.3f));
    EXPECT_FALSE(hitSphereAabb(s, turned));
}

TEST(HitCheckBoxTest, CapsuleAgainstABoxIsDecidedAtOneAxisPoint) {
    // Axis from (0, 15, 0) to (0, 5, 0); the nearest box corner (10, 10, 10) projects to (0, 10, 0).
    const auto k = capsule(0.5f, 10.0f, translation(0, 10.0f, 0));
    const auto big = box(20.0f, 20.0f, 20.0f, vgMatrix44{});
    EXPECT_THAT(capsulePointNearAabb(big, k), NearPoint(0, 10.0f, 0));
    EXPECT_TRUE(hitCapsuleAabb(k, big));

    // Against an oriented box the nearest edge picks the point; its parameter runs from E1 to E2.
    const auto above = capsule(0.5f, 2.0f, translation(0, 2.2f, 0));
    float t = -1.0f;
    EXPECT_THAT(capsulePointNearObb(HitBoxFrame::of(kOrientedCube), above, t), NearPoint(0, 1.2f, 0));
    EXPECT_FLOAT_EQ(t, 1.0f);
    EXPECT_TRUE(hitCapsuleObb(above, kOrientedCube));

    // Of corners equally near the axis the first in corner order, (1, 1, 1), picks the point; of edges
    // equally near, the first one, from (1, 1, 1) to (1, 1, -1).
    const auto level = capsule(0.5f, 4.0f, turnedZ90(0, 1.2f, 0));
    EXPECT_THAT(capsulePointNearAabb(kCube, level), NearPoint(1.0f, 1.2f, 0));
    EXPECT_THAT(capsulePointNearObb(HitBoxFrame::of(kOrientedCube), level, t), NearPoint(1.0f, 1.2f, 0));
    EXPECT_FLOAT_EQ(t, 0.75f);

    // A capsule of zero length is its centre.
    const auto dot = capsule(0.5f, 0.0f, translation(0, 1.4f, 0));
    EXPECT_THAT(capsulePointNearAabb(kCube, dot), NearPoint(0, 1.4f, 0));
    EXPECT_TRUE(hitCapsuleAabb(dot, kCube));
    EXPECT_FALSE(hitCapsuleAabb(capsule(0.5f, 0.0f, translation(0, 1.6f, 0)), kCube));
}

TEST(HitCheckBoxTest, CylinderAgainstAnAxisAlignedBoxReachesPastItsFlatEnds) {
    // The cylinder's bottom is 0.4 above the box, but as a capsule its rounded end reaches 1 below.
    const auto y = cylinder(1.0f, 2.0f, translation(0, 2.4f, 0));
    EXPECT_TRUE(hitAabbCylinder(kCube, y));
    EXPECT_FALSE(hitAabbCylinder(kCube, cylinder(1.0f, 2.0f, translation(0, 3.1f, 0))));
}

}  // namespace
