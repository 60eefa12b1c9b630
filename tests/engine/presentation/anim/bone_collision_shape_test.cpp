// Bone collision shapes: what the bone names mark, and the push-outs of points and links.
#include "presentation/anim/bone_collision_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "model_bone_data_fixture.h"
#include "pose_fixture.h"
#include "presentation/anim/pose_math.h"

namespace {

using namespace anim_test;
using kvAnimation::CBoneCollisionShape;
using Shape = CBoneCollisionShape;

// One marker case: a bone name and the type that typeOfName must read from it.
struct MarkerCase {
    const char* name;
    Shape::Type type;
};

class ShapeMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(ShapeMarker, NameGivesTheType) {
    EXPECT_EQ(Shape::typeOfName(GetParam().name), GetParam().type);
}

// A name holding two markers resolves to the ellipsoid even though the capsule's marker comes
// first. In the last name an underscore splits the marker, so it must match nothing.
INSTANTIATE_TEST_SUITE_P(Names, ShapeMarker,
                         ::testing::Values(MarkerCase{"head__shit", Shape::kEllipsoid},
                                           MarkerCase{"floor__phit", Shape::kPlane},
                                           MarkerCase{"arm__chit", Shape::kCapsule},
                                           MarkerCase{"both__chit__shit", Shape::kEllipsoid},
                                           MarkerCase{"plain", Shape::kNone},
                                           MarkerCase{"__sh_it", Shape::kNone}));

// Holds the bone data and the model matrices as members, so a test can change matrices_[1] after
// makeShape and call update again to move the shape.
class CollisionShape : public LibraryHeapTest {
protected:
    // A shape bone hanging from a parent at (0, 1, 0) turned 90 degrees about Z: local X is model Y.
    Shape makeShape(const std::string& name, std::array<float, 3> scale,
                    std::array<float, 3> translation = {0, 0, 0}) {
        data_ = std::make_unique<BuiltBoneData>(skeleton(
            {bone("root", kRoot), bone("parent", 0, {0, 1, 0}, {0, 0, std::numbers::pi_v<float> / 2}),
             bone(name, 1, translation, {0, 0, 0}, scale, 3)}));
        // Default matrices are identities. The shape's own entry, index 2, stays one: the shape
        // gets its place from the parent's matrix at index 1, which is why the tests move that
        // one.
        matrices_.assign(3, vgMatrix44{});
        // Repeats by hand the bind translation and turn given to the parent bone above. The two
        // must be changed together, or the shape no longer starts in its bind pose.
        matrices_[1] = kvAnimation::pose_math::eulerMatrix(0, 0, std::numbers::pi_v<float> / 2, {0, 1, 0, 1});
        Shape shape;
        // Setup comes before update: it reads the type, the parent and the sizes from the bone,
        // and update then places the shape under the parent's matrix.
        shape.setupFromBone(2, data_->get(), 1.0f);
        shape.update(matrices_.data());
        return shape;
    }

    std::unique_ptr<BuiltBoneData> data_;
    std::vector<vgMatrix44> matrices_;
};

struct EllipsoidCase {
    const char* name;
    vgVector localDirection;  // a principal axis
    float radius;             // of that axis
    // Negative is inside and must give a push, positive is outside and must give none.
    float offset;             // of the point from the surface grown by r
    bool hit;
};

// CollisionShape is already a test fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second ::testing::Test base.
class EllipsoidPush : public CollisionShape, public ::testing::WithParamInterface<EllipsoidCase> {};

TEST_P(EllipsoidPush, PushesOutAlongTheAxis) {
    const EllipsoidCase& c = GetParam();
    const Shape shape = makeShape("ball__shit", {0.3f, 0.2f, 0.1f});
    const float r = 0.05f;
    // For xInside this is 0.3 + 0.05 - 0.01 = 0.34 along local X, which is 0.01 short of the grown
    // surface at 0.35.
    const vgVector local = kvAnimation::pose_math::scale(c.localDirection, c.radius + r + c.offset);
    const vgVector point = kvAnimation::pose_math::transformPoint(local, shape.getWorld());
    vgVector push;
    ASSERT_EQ(shape.pushPoint(&push, point, r), c.hit ? 1u : 0u);
    // On a miss nothing is asked of push, so its content is not compared.
    if (!c.hit) return;
    // The 0.01 is the depth shared by the hit cases. A hit case with another offset would need its
    // own depth here.
    const vgVector expected = kvAnimation::pose_math::transformDirection(
        kvAnimation::pose_math::scale(c.localDirection, 0.01f), shape.getWorld());
    EXPECT_NEAR(push.x, expected.x, 1e-5f);
    EXPECT_NEAR(push.y, expected.y, 1e-5f);
    EXPECT_NEAR(push.z, expected.z, 1e-5f);
}

// The negative Z case puts the point at -0.14 and expects a push towards -Z, so a push that lost
// the sign of the local coordinate would fail.
INSTANTIATE_TEST_SUITE_P(Axes, EllipsoidPush,
                         ::testing::Values(EllipsoidCase{"xOutside", {1, 0, 0, 1}, 0.3f, 0.01f, false},
                                           EllipsoidCase{"xInside", {1, 0, 0, 1}, 0.3f, -0.01f, true},
                                           EllipsoidCase{"yInside", {0, 1, 0, 1}, 0.2f, -0.01f, true},
                                           EllipsoidCase{
                                               "negativeZInside", {0, 0, -1, 1}, 0.1f, -0.01f, true},
                                           EllipsoidCase{"zOutside", {0, 0, 1, 1}, 0.1f, 0.01f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// At the centre there is no direction from the middle to the point, so the shape has to choose
// one. Along local Y the way out is the Y radius plus r, 0.2 + 0.05 = 0.25.
TEST_F(CollisionShape, EllipsoidCentreLeavesAlongLocalY) {
    const Shape shape = makeShape("ball__shit", {0.3f, 0.2f, 0.1f});
    vgVector push;
    ASSERT_EQ(shape.pushPoint(&push, translationOf(shape.getWorld()), 0.05f), 1u);
    const vgVector localY = kvAnimation::pose_math::row(shape.getWorld(), 1);
    EXPECT_NEAR(kvAnimation::pose_math::dot(push, localY), 0.25f, 1e-5f);
}

// The inverse of the world matrix is made when first asked for: it must be that of the last update.
TEST_F(CollisionShape, PushesFollowTheParentAfterItMoves) {
    Shape shape = makeShape("ball__shit", {0.3f, 0.2f, 0.1f});
    const vgVector before = translationOf(shape.getWorld());
    vgVector push;
    // This query must stay before the move: it has the inverse made for the old frame, so an
    // inverse kept by mistake would show in the pushes below.
    ASSERT_EQ(shape.pushPoint(&push, before, 0.05f), 1u);
    matrices_[1] = kvAnimation::pose_math::eulerMatrix(0.3f, 0, std::numbers::pi_v<float> / 2, {2, 1, 0, 1});
    shape.update(matrices_.data());
    const vgVector after = translationOf(shape.getWorld());
    EXPECT_NEAR(after.x, 2.0f, 1e-5f);
    // The old centre now lies 2 units from the new one, far beyond the longest reach of 0.3 +
    // 0.05, so a hit could come only from the old frame.
    EXPECT_EQ(shape.pushPoint(&push, before, 0.05f), 0u);
    ASSERT_EQ(shape.pushPoint(&push, after, 0.05f), 1u);
    EXPECT_NEAR(kvAnimation::pose_math::dot(push, kvAnimation::pose_math::row(shape.getWorld(), 1)), 0.25f,
                1e-5f);
    // Checks the inverse directly as well, since a centre point alone would not show a wrong
    // rotation in it. A default vgMatrix44 serves as the identity.
    const vgMatrix44 identity = kvAnimation::multiplyMatrix44(&shape.getWorld(), &shape.getInverseWorld());
    EXPECT_TRUE(matricesNear(identity, vgMatrix44{}, 1e-5f));
}

// The reach of a radius is kept for the next push: one asked for after another must reach as far as
// its own, in either order.
TEST_F(CollisionShape, EachRadiusReachesAsFarAsItsOwnAfterAnother) {
    const Shape shape = makeShape("ball__shit", {0.3f, 0.2f, 0.1f});
    // On local X, where the radius is 0.3, a point at 0.345 is reached when r is above 0.045: 0.05
    // gives 0.35 and hits, 0.04 gives 0.34 and misses.
    const vgVector point = kvAnimation::pose_math::transformPoint({0.345f, 0, 0, 1}, shape.getWorld());
    // The order matters: the radius grows, repeats, shrinks, grows again and shrinks again, so a
    // reach left over from the previous push gives a wrong answer at one of the steps.
    const std::pair<float, uint32_t> pushes[] = {{0.01f, 0u}, {0.05f, 1u}, {0.05f, 1u},
                                                 {0.01f, 0u}, {0.06f, 1u}, {0.04f, 0u}};
    for (const auto& [r, hit] : pushes) {
        vgVector push;
        EXPECT_EQ(shape.pushPoint(&push, point, r), hit) << r;
    }
}

TEST_F(CollisionShape, CapsuleAxisPointIsPushedAlongLocalYByTheWholeReach) {
    // Length 0.4 and radius 0.1; the shape sits at its bind translation times its scale.
    const Shape shape = makeShape("limb__chit", {0.4f, 0.1f, 1.0f}, {0.5f, 0, 0});
    EXPECT_EQ(shape.getType(), Shape::kCapsule);
    // The shift is 0.5 * 0.4 = 0.2 along local X, which is model Y under this parent, so the
    // centre stands at y = 1.2.
    EXPECT_NEAR(translationOf(shape.getWorld()).y, 1.0f + 0.5f * 0.4f, 1e-5f);
    const float r = 0.03f;
    // The axis runs from -0.2 to 0.2, so these three points lie on it, at no distance from it, and
    // have no sideways direction of their own.
    for (float along : {-0.15f, 0.0f, 0.1f}) {
        const vgVector point = kvAnimation::pose_math::transformPoint({along, 0, 0, 1}, shape.getWorld());
        vgVector push;
        ASSERT_EQ(shape.pushPoint(&push, point, r), 1u) << along;
        const vgVector localY = kvAnimation::pose_math::row(shape.getWorld(), 1);
        EXPECT_NEAR(kvAnimation::pose_math::dot(push, localY), 0.1f + r, 1e-5f) << along;
        // With the length equal to the part along local Y, the push can have no part along the
        // other axes.
        EXPECT_NEAR(kvAnimation::pose_math::length(push), 0.1f + r, 1e-5f) << along;
    }
    // Beyond an end, out of reach; exactly at an end, out along local Y.
    vgVector push;
    // The nearest axis point is the end at 0.2, so the distance is 0.14, just over the reach of
    // 0.1 + 0.03.
    EXPECT_EQ(
        shape.pushPoint(&push, kvAnimation::pose_math::transformPoint({0.34f, 0, 0, 1}, shape.getWorld()), r),
        0u);
    ASSERT_EQ(
        shape.pushPoint(&push, kvAnimation::pose_math::transformPoint({0.2f, 0, 0, 1}, shape.getWorld()), r),
        1u);
    // The distance to the axis is about zero here, and dividing by it would put infinities or NaNs
    // into the push.
    EXPECT_TRUE(std::isfinite(push.x) && std::isfinite(push.y) && std::isfinite(push.z));
}

TEST_F(CollisionShape, PlaneNormalIsLocalY) {
    Shape shape = makeShape("floor__phit", {1, 1, 1});
    Shape::Descriptor descriptor = shape.getDescriptor();
    // Slots 6 to 8 become (0, 1, 0), the normal in local space. The other slots keep what the bone
    // setup gave, because the descriptor is a copy of the shape's own.
    descriptor.values[6] = 0;
    descriptor.values[7] = 1;
    descriptor.values[8] = 0;
    shape.setShape(descriptor);
    shape.update(matrices_.data());
    const vgVector normal = kvAnimation::pose_math::row(shape.getWorld(), 1);
    const vgVector origin = translationOf(shape.getWorld());
    vgVector push;
    ASSERT_EQ(
        shape.pushPoint(
            &push, kvAnimation::pose_math::add(origin, kvAnimation::pose_math::scale(normal, 0.02f)), 0.05f),
        1u);
    // The point stands 0.02 above the plane and needs 0.05, so the push is the missing 0.03. At
    // 0.06 it is already clear.
    EXPECT_NEAR(kvAnimation::pose_math::dot(push, normal), 0.03f, 1e-5f);
    EXPECT_EQ(
        shape.pushPoint(
            &push, kvAnimation::pose_math::add(origin, kvAnimation::pose_math::scale(normal, 0.06f)), 0.05f),
        0u);
}

TEST_F(CollisionShape, LinkCrossingATriangleEndsInItsPlaneAtItsLength) {
    Shape shape;
    Shape::Descriptor triangle;
    triangle.type = Shape::kTriangle;
    // The vertex order fixes the side: (v1 - v0) x (v2 - v0) points to +Y here, and swapping two
    // vertices would turn it to -Y.
    const float vertices[9] = {-1, 0, -1, 0, 0, 1, 1, 0, -1};  // in the plane y = 0, normal +Y
    std::copy(vertices, vertices + 9, triangle.values);
    std::vector<vgMatrix44> matrices(2);
    data_ = std::make_unique<BuiltBoneData>(
        skeleton({bone("root", kRoot), bone("tri", 0, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, 3)}));
    shape.setupFromBone(1, data_->get(), 1.0f);  // unmarked: only the parent and the identity local
    shape.setShape(triangle);
    shape.update(matrices.data());
    // The link goes from y = 0.3 to y = -0.2 and crosses y = 0 at 0.6 of its way, at (0.16, 0,
    // 0.06), well inside the triangle.
    const vgVector a{0.1f, 0.3f, 0.0f, 1};
    const vgVector b{0.2f, -0.2f, 0.1f, 1};
    vgVector push;
    ASSERT_EQ(shape.collide(&push, a, b, 0.0f), 1u);
    const vgVector moved = kvAnimation::pose_math::add(b, push);
    EXPECT_NEAR(moved.y, 0.0f, 1e-5f);
    // The end swings about a instead of dropping straight onto the plane. The length stays
    // sqrt(0.27), about 0.52, where a straight drop would shorten the link to about 0.33.
    EXPECT_NEAR(kvAnimation::pose_math::length(kvAnimation::pose_math::sub(moved, a)),
                kvAnimation::pose_math::length(kvAnimation::pose_math::sub(b, a)), 1e-5f);
    // A link passing beside the triangle, or staying in front of it, is left alone.
    EXPECT_EQ(shape.collide(&push, {3, 0.3f, 0, 1}, {3, -0.2f, 0, 1}, 0.0f), 0u);
    EXPECT_EQ(shape.collide(&push, {0, 0.3f, 0, 1}, {0, 0.1f, 0, 1}, 0.0f), 0u);
}

// Points just inside and just outside the surface (grown by r) under the frames a parent may give the
// shape: stretched, turned, sheared, mirrored, small, far from the origin. Each must be pushed exactly
// when inside, wherever the shape sits and whatever frame it had before.
struct FrameCase {
    const char* name;
    std::array<float, 3> turn;
    std::array<float, 3> scale;
    float shear;  // of row 1 along row 0
    vgVector origin;
};

// The shear comes after the scaling and adds the scaled row 0. With scale 0.4 on X and shear 0.8,
// row 1 gains 0.32 along the turned X axis. Row 3, the origin, is left alone.
vgMatrix44 frameOf(const FrameCase& c) {
    using namespace kvAnimation::pose_math;
    vgMatrix44 m = eulerMatrix(c.turn[0], c.turn[1], c.turn[2], c.origin);
    for (int i = 0; i < 3; ++i) scaleRow(m, i, c.scale[i]);
    for (int j = 0; j < 3; ++j) m.m[1][j] += c.shear * m.m[0][j];
    return m;
}

class SurfaceUnderFrames : public CollisionShape, public ::testing::WithParamInterface<FrameCase> {
protected:
    // The shape under the case's frame, after an update and a query under another one.
    Shape placed(const Shape::Descriptor& descriptor) {
        // The marker in the name is just a start: setShape then puts in the descriptor under test,
        // capsule or ellipsoid.
        Shape shape = makeShape("shape__shit", {1, 1, 1});
        shape.setShape(descriptor);
        matrices_[1] = kvAnimation::pose_math::eulerMatrix(0, 0, 0, {-4, 2, 9, 1});
        for (int i = 0; i < 3; ++i) kvAnimation::pose_math::scaleRow(matrices_[1], i, 0.01f);
        shape.update(matrices_.data());
        vgVector push;
        // The result is ignored. The query is there so that whatever the shape keeps from a push
        // is made for the tiny first frame, and must be renewed after the next update.
        shape.pushPoint(&push, {0, 0, 0, 1}, 0.0f);
        matrices_[1] = frameOf(GetParam());
        shape.update(matrices_.data());
        return shape;
    }
    // 1 when the local point, taken to the world, is pushed.
    uint32_t pushes(const Shape& shape, const vgVector& local, float r) {
        vgVector push;
        return shape.pushPoint(&push, kvAnimation::pose_math::transformPoint(local, shape.getWorld()), r);
    }
};

// Rounding limits how small this can be: near 1500, the farthest origin used, neighbouring floats
// are about 0.00012 apart, and the capsule's reach of 0.11 gives an offset of only 0.00022.
constexpr float kNear = 2e-3f;  // relative distance of the points from the surface

TEST_P(SurfaceUnderFrames, EllipsoidPushesPointsJustInside) {
    using namespace kvAnimation::pose_math;
    Shape::Descriptor descriptor;
    descriptor.type = Shape::kEllipsoid;
    const float values[9] = {0.1f, -0.05f, 0.2f, 0.4f, 0.2f, -0.7f, 0.3f, 0.12f, 0.2f};
    std::copy(values, values + 9, descriptor.values);
    const Shape shape = placed(descriptor);
    const float r = 0.02f;
    // The radii in slots 6 to 8, each grown by r in the shape's local units: 0.32, 0.14 and 0.22.
    // The grown surface is again an ellipsoid, not the set of points at distance r.
    const float e[3] = {0.3f + r, 0.12f + r, 0.2f + r};
    const vgVector directions[] = {{1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1},     {0, -1, 0, 1},
                                   {0, 0, 1, 1}, {1, 1, 1, 1},  {-1, 2, 0.5f, 1}, {0.2f, -1, -3, 1}};
    for (const vgVector& d : directions) {
        // Scales d so that the sum of (d / e) squared is 1, which puts it on the grown surface.
        // For (0, 1, 0) k is 0.14. The directions therefore need not be unit vectors.
        const float k = 1.0f / std::sqrt((d.x / e[0]) * (d.x / e[0]) + (d.y / e[1]) * (d.y / e[1]) +
                                         (d.z / e[2]) * (d.z / e[2]));
        const vgVector surface = scale(d, k);
        EXPECT_EQ(pushes(shape, scale(surface, 1.0f - kNear), r), 1u) << d.x << " " << d.y << " " << d.z;
        EXPECT_EQ(pushes(shape, scale(surface, 1.0f + kNear), r), 0u) << d.x << " " << d.y << " " << d.z;
    }
}

TEST_P(SurfaceUnderFrames, CapsulePushesPointsJustInside) {
    using namespace kvAnimation::pose_math;
    Shape::Descriptor descriptor;
    descriptor.type = Shape::kCapsule;
    // Slot 6 is the length, 0.5, so the axis ends at -0.25 and 0.25, and slot 7 is the radius.
    const float values[8] = {-0.2f, 0.1f, 0.05f, -0.3f, 1.2f, 0.5f, 0.5f, 0.08f};
    std::copy(values, values + 8, descriptor.values);
    const Shape shape = placed(descriptor);
    const float r = 0.03f, reach = 0.08f + r;
    // A point of the axis and a unit direction out of it: across the side, or out of an end.
    struct Surface {
        float along;
        vgVector out;
    };
    const float s = std::sqrt(0.5f);
    // Side directions have no X part, and those at an end never point back along the axis.
    // Otherwise another axis point would be nearer, and the point would lie closer than the reach.
    const Surface surfaces[] = {{0.0f, {0, 1, 0, 1}},   {0.1f, {0, 0, -1, 1}},   {-0.2f, {0, s, s, 1}},
                                {0.25f, {1, 0, 0, 1}},  {-0.25f, {-1, 0, 0, 1}}, {0.25f, {s, -s, 0, 1}},
                                {-0.25f, {-s, 0, s, 1}}};
    for (const Surface& f : surfaces) {
        for (const auto& [offset, hit] : {std::pair{-kNear, 1u}, std::pair{kNear, 0u}}) {
            // Out of the end at 0.25 along X the surface is at 0.36, so the two points are at
            // about 0.3598, pushed, and 0.3602, left alone.
            const vgVector local = add({f.along, 0, 0, 1}, scale(f.out, reach * (1.0f + offset)));
            EXPECT_EQ(pushes(shape, local, r), hit) << f.along << " " << offset;
        }
    }
}

// Each frame runs both surface tests. The mirrored one has a negative determinant, and the steep
// shear leaves only about 14 degrees between the X and Y rows, so a method that takes the rows as
// perpendicular fails there.
INSTANTIATE_TEST_SUITE_P(
    Frames, SurfaceUnderFrames,
    ::testing::Values(FrameCase{"turned", {0.3f, -1.1f, 2.0f}, {1, 1, 1}, 0, {0.5f, 1, -0.2f, 1}},
                      FrameCase{"stretched", {0.3f, -1.1f, 2.0f}, {2.5f, 0.7f, 1.3f}, 0, {0.5f, 1, -0.2f, 1}},
                      FrameCase{"sheared", {-0.6f, 0.2f, 1.0f}, {1, 1, 1}, 0.5f, {0, 0, 0, 1}},
                      FrameCase{
                          "stretchedAndSheared", {1.2f, 0.4f, -2.2f}, {0.4f, 1.5f, 1.0f}, 0.8f, {1, 2, 3, 1}},
                      FrameCase{"steeplySheared", {0.1f, 0.2f, 0.3f}, {1, 1, 1}, 4.0f, {0, 1, 0, 1}},
                      FrameCase{"mirrored", {0.5f, 0, 0.2f}, {-1, 1, 1}, 0, {0.3f, 0, 0, 1}},
                      FrameCase{"small", {0, 0.9f, 0}, {0.01f, 0.01f, 0.01f}, 0, {0.02f, 0, 0, 1}},
                      FrameCase{"farAway", {2.0f, 0.1f, -0.4f}, {1.2f, 1.2f, 1.2f}, 0, {40, -25, 60, 1}},
                      FrameCase{"veryFarAway", {0.7f, 0, 0}, {1, 1, 1}, 0, {1500, -800, 300, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
