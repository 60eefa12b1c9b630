/*
 * Checks how single hit shapes turn local sizes, normals and placements into world values, what a
 * copy keeps, and what a raycast returns. Most tests build a shape through the helpers in hittest,
 * which set the local values, then the world matrix, then call updateShape; tests that care about
 * this order make the calls themselves. WorldMatrixTest covers the step before that, where local
 * matrix, group matrix and an optional bone are combined into the world matrix. The pillar raycast
 * is checked twice, against hand-worked distances and against a bisection reference over many
 * rays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <random>
#include <vector>
#include <numbers>

#include "combat/hit/hit_base.h"
#include "hit_test_shapes.h"

namespace {

using namespace hittest;
using ::testing::FloatEq;
using ::testing::FloatNear;

constexpr float kPi = std::numbers::pi_v<float>;

// Compares all sixteen elements, translation and fourth column included, each within kTolerance; a
// failure prints the row and column.
void expectMatrixNear(const vgMatrix44& actual, const vgMatrix44& expected) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(actual.m[i][j], expected.m[i][j], kTolerance) << i << "," << j;
    }
}

// Rows of length 2, 3 and 4 (row 0 turned 45 degrees about y, so its length is spread over x and z).
const vgMatrix44 kScaledWorld = scaled(turnedY(kPi / 4, 5.0f, 6.0f, 7.0f), 2.0f, 3.0f, 4.0f);

// The sizes are set while the world matrix is still the default, so the expected values can only
// come from updateShape. Row 0 has length 2 and row 1 length 3: radius 0.5 becomes 1, height 1
// becomes 3 and the second radius 0.25 becomes 0.5. The box takes one row per side and so ends as
// 2, 3, 4.
TEST(HitShapeTest, UpdateShapeScalesLocalSizesByWorldRowLengths) {
    CHitSphere s;
    s.setRadius(0.5f);
    CHitCylinderYAligned y;
    y.setRadius(0.5f);
    y.setHeight(1.0f);
    CHitSoftCylinderYAligned soft;
    soft.setRadius(0.5f);
    soft.setHeight(1.0f);
    soft.setSecondRadius(0.25f);
    CHitCapsule k;
    k.setRadius(0.5f);
    k.setHeight(1.0f);
    CHitAABB a;
    a.setSize(1.0f, 1.0f, 1.0f);

    // The calls go through the base pointer, so each class has to supply its own refresh. The
    // argument 0.5 must leave the sizes alone: a radius of 0.5 still comes out as 1, not 0.5.
    for (CHitBase* shape : std::initializer_list<CHitBase*>{&s, &y, &soft, &k, &a}) {
        shape->setWorldMatrix(kScaledWorld);
        shape->updateShape(0.5f);
    }
    EXPECT_THAT(s.getWorldRadius(), FloatNear(1.0f, kTolerance));
    EXPECT_THAT(y.getWorldRadius(), FloatNear(1.0f, kTolerance));
    EXPECT_THAT(y.getWorldHeight(), FloatNear(3.0f, kTolerance));
    EXPECT_THAT(soft.getWorldSecondRadius(), FloatNear(0.5f, kTolerance));
    EXPECT_THAT(k.getWorldRadius(), FloatNear(1.0f, kTolerance));
    EXPECT_THAT(k.getWorldHeight(), FloatNear(3.0f, kTolerance));
    EXPECT_THAT(a.getWorldSize(0), FloatNear(2.0f, kTolerance));
    EXPECT_THAT(a.getWorldSize(1), FloatNear(3.0f, kTolerance));
    EXPECT_THAT(a.getWorldSize(2), FloatNear(4.0f, kTolerance));
    // The row's fourth float counts towards its length.
    vgMatrix44 withW;
    // Row 0 becomes (3, 0, 0, 4) with length 5, so radius 0.5 gives 2.5; with the first three
    // floats alone it would give 1.5.
    withW.m[0][0] = 3.0f;
    withW.m[0][3] = 4.0f;
    s.setWorldMatrix(withW);
    s.updateShape(1.0f);
    EXPECT_THAT(s.getWorldRadius(), FloatEq(2.5f));
}

// Here the matrix comes first and the sizes second, with no updateShape between a setter and its
// check. Code that resizes a capsule after placing it must therefore refresh it before reading its
// world values.
TEST(HitShapeTest, SphereCylinderAndBoxSettersApplyTheWorldScaleAtOnceButTheCapsuleWaits) {
    const vgMatrix44 doubled = scaled(vgMatrix44{}, 2.0f, 2.0f, 2.0f);
    CHitSphere s;
    s.setWorldMatrix(doubled);
    s.setRadius(1.0f);
    EXPECT_FLOAT_EQ(s.getWorldRadius(), 2.0f);

    CHitCylinderYAligned y;
    y.setWorldMatrix(doubled);
    y.setRadius(1.0f);
    y.setHeight(3.0f);
    EXPECT_FLOAT_EQ(y.getWorldRadius(), 2.0f);
    EXPECT_FLOAT_EQ(y.getWorldHeight(), 6.0f);

    CHitAABB a;
    a.setWorldMatrix(doubled);
    a.setSize(1.0f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(a.getWorldSize(2), 6.0f);

    // Both world values stay at 0 after the setters, and the refresh then yields 1 * 2 = 2 and 3 *
    // 2 = 6.
    CHitCapsule k;
    k.setWorldMatrix(doubled);
    k.setRadius(1.0f);
    k.setHeight(3.0f);
    EXPECT_FLOAT_EQ(k.getWorldRadius(), 0.0f);
    EXPECT_FLOAT_EQ(k.getWorldHeight(), 0.0f);
    k.updateShape(1.0f);
    EXPECT_FLOAT_EQ(k.getWorldRadius(), 2.0f);
    EXPECT_FLOAT_EQ(k.getWorldHeight(), 6.0f);
}

TEST(HitShapeTest, SoftCylinderFactorsAndCarriedValues) {
    auto soft = cylinder<CHitSoftCylinderYAligned>(1.5f, 2.0f, scaled(vgMatrix44{}, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(soft.getType(), CHitBase::kSoftCylinderYAligned);
    EXPECT_FLOAT_EQ(soft.getSoftValue(), 1.0f);
    EXPECT_FLOAT_EQ(soft.getRadiusFactor(), 1.0f);
    EXPECT_FLOAT_EQ(soft.getHeightFactor(), 1.0f);
    // Read through the base class, the test sizes are the scaled ones: 1.5 * 2 = 3 and 2 * 3 = 6.
    // With both factors at 1 they are not shrunk or grown any further.
    const CHitCylinderYAligned& asCylinder = soft;
    EXPECT_FLOAT_EQ(asCylinder.getTestRadius(), 3.0f);
    EXPECT_FLOAT_EQ(asCylinder.getTestHeight(), 6.0f);
}

// An oriented box takes its axes from the matrix rows divided by their length, while the row
// lengths go into the sizes. Side 0 is 1 * 2, half of which is 1; side 2 is 4 * 1, half of which
// is 2. The axes carry w = 1 although they are directions, so code that multiplies them by a
// matrix would pick up its translation.
TEST(HitShapeTest, BoxAxesAndHalfExtents) {
    // Rows of length 2, 1 and 1, turned 30 degrees about y.
    const vgMatrix44 world = scaled(turnedY(kPi / 6), 2.0f, 1.0f, 1.0f);
    const auto obb = box<CHitOBB>(1.0f, 2.0f, 4.0f, world);
    for (uint32_t i = 0; i < 3; ++i) {
        const Vector axis = obb.getAxis(i);
        EXPECT_NEAR(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z, 1.0f, kTolerance);
        EXPECT_EQ(axis.w, 1.0f);
        EXPECT_EQ(obb.getWorldAxis(i).x, axis.x);
    }
    EXPECT_THAT(obb.getAxis(0), NearPoint(std::cos(kPi / 6), 0.0f, -std::sin(kPi / 6)));
    EXPECT_THAT(obb.getWorldHalfSize(0), FloatNear(1.0f, kTolerance));
    EXPECT_THAT(obb.getWorldHalfSize(1), FloatNear(1.0f, kTolerance));
    EXPECT_THAT(obb.getWorldHalfSize(2), FloatNear(2.0f, kTolerance));
    EXPECT_FLOAT_EQ(obb.getHalfSize(2), 2.0f);

    // The axis-aligned box keeps the world axes under the same matrix.
    const auto aabb = box(1.0f, 2.0f, 4.0f, world);
    EXPECT_THAT(aabb.getAxis(0), NearPoint(1.0f, 0.0f, 0.0f));
    EXPECT_THAT(aabb.getWorldAxis(2), NearPoint(0.0f, 0.0f, 1.0f));

    // Indices from 3 upwards are answered with zero instead of a read past the three sides. The
    // axis for such an index is (0, 0, 0) but still has w = 1, which NearPoint demands.
    for (const CHitAABB* b : {static_cast<const CHitAABB*>(&aabb), static_cast<const CHitAABB*>(&obb)}) {
        EXPECT_EQ(b->getSize(3), 0.0f);
        EXPECT_EQ(b->getWorldSize(3), 0.0f);
        EXPECT_EQ(b->getHalfSize(7), 0.0f);
        EXPECT_EQ(b->getWorldHalfSize(3), 0.0f);
        EXPECT_THAT(b->getAxis(3), NearPoint(0.0f, 0.0f, 0.0f));
    }
}

// Row 1 is scaled to zero length and cannot be normalised by dividing by its length. The box must
// answer with world y, so that a flattened box still has three unit axes.
TEST(HitShapeTest, ObbRowWithoutLengthFallsBackToItsWorldAxis) {
    const auto obb = box<CHitOBB>(1.0f, 1.0f, 1.0f, scaled(vgMatrix44{}, 1.0f, 0.0f, 1.0f));
    EXPECT_THAT(obb.getAxis(1), NearPoint(0.0f, 1.0f, 0.0f));
}

// A shape placed by local x group, and a bone array of two matrices.
class WorldMatrixTest : public ::testing::Test {
protected:
    // bones[0] keeps the default matrix. bones[1] has both a turn and a position, so a test can
    // tell which of the two reached the shape.
    WorldMatrixTest() {
        shape.setLocalMatrix(translation(1.0f, 0.0f, 0.0f));
        bones[1] = turnedY(kPi / 2, 10.0f, 20.0f, 30.0f);
    }

    CHitSphere shape;
    const vgMatrix44 group = translation(0.0f, 2.0f, 0.0f);
    vgMatrix44 bones[2];
};

// The offsets add up to (1, 2, 0). The flag is true here, yet with no bone there is no turn to
// leave out and the result is the plain local and group placement.
TEST_F(WorldMatrixTest, WithoutBonesTheGroupPlacesTheShapeWhateverTheTranslationFlag) {
    shape.updateWorldMatrix(group, true);
    expectMatrixNear(shape.getWorldMatrix(), translation(1.0f, 2.0f, 0.0f));
}

TEST_F(WorldMatrixTest, TheBoneTurnsAndMovesTheShape) {
    shape.setBone(bones, 1);
    shape.updateWorldMatrix(group, false);
    // (1, 2, 0) turned a quarter about y is (0, 2, -1), then moved by the bone.
    expectMatrixNear(shape.getWorldMatrix(), turnedY(kPi / 2, 10.0f, 22.0f, 29.0f));
}

// The shape's own placement (1, 2, 0) is added to the bone's (10, 20, 30) unturned, giving (11,
// 22, 30), and the upper rows stay those of the default matrix.
TEST_F(WorldMatrixTest, TranslationOnlyTakesTheBonePositionWithoutItsTurn) {
    shape.setBone(bones, 1);
    shape.updateWorldMatrix(group, true);
    expectMatrixNear(shape.getWorldMatrix(), translation(11.0f, 22.0f, 30.0f));
}

// With a count of 2 the usable indices are 0 and 1, so index 2 is the first one out of range. The
// array has exactly two matrices, which makes a read at index 2 a read past its end. The shape is
// then placed as if it had no bone, by local and group matrix alone.
TEST_F(WorldMatrixTest, BoneIndexPastTheBoneCountIsNeverReadAndKeepsTheShapeOutOfTests) {
    EXPECT_TRUE(shape.isEnabled());
    shape.setBone(bones, 2);
    shape.setBoneCount(2);
    EXPECT_FALSE(shape.isBoneInRange());
    EXPECT_FALSE(shape.isEnabled());
    shape.updateWorldMatrix(group, false);
    expectMatrixNear(shape.getWorldMatrix(), translation(1.0f, 2.0f, 0.0f));

    // isEnabled joins two conditions, the bone range and the shape's own flag. Bringing the index
    // back into range restores it without a call to setEnabled, and clearing the flag turns it off
    // even with a usable bone.
    shape.setBoneIndex(1);
    EXPECT_TRUE(shape.isEnabled());
    shape.setEnabled(false);
    EXPECT_FALSE(shape.isEnabled());
}

TEST(HitShapeTest, CopiesKeepGroupBoneLinkAndContactResultsButBoxesDrawAfresh) {
    const vgMatrix44 bones[3];
    // No group lives at this address. The pointer is stored, copied and compared as a value, so
    // nothing on this path may follow it.
    auto* group = reinterpret_cast<CHitGroup*>(0x1000);
    const auto other = sphere(1.0f, translation(1.5f, 0.0f, 0.0f));

    CHitSphere s = sphere(1.0f, vgMatrix44{});
    s.setBone(bones, 2);
    s.setGroup(group);
    s.setDrawMatrix(translation(4.0f, 0.0f, 0.0f));
    // Fills the contact results before the copy is taken. The spheres have radius 1 and centres
    // 1.5 apart, so they overlap by 2 - 1.5 = 0.5, and the other sphere's surface starts at x =
    // 1.5 - 1 = 0.5.
    ASSERT_TRUE(s.hitTest(other));
    const CHitSphere copy(s);
    EXPECT_EQ(copy.getGroup(), group);
    EXPECT_EQ(copy.getBoneMatrices(), bones);
    EXPECT_EQ(copy.getBoneIndex(), 2u);
    EXPECT_THAT(copy.getContactVector(), NearPoint(0.5f, 0.0f, 0.0f));
    EXPECT_THAT(copy.getContactPoint(), NearPoint(0.5f, 0.0f, 0.0f));
    expectMatrixNear(copy.getDrawMatrix(), translation(4.0f, 0.0f, 0.0f));

    // A box copy keeps type, group and world sizes but starts with the default draw matrix, unlike
    // the sphere above. Code that copies a box and needs its draw placement has to set it again.
    CHitOBB b = box<CHitOBB>(1.0f, 2.0f, 3.0f, translation(0.0f, 1.0f, 0.0f));
    b.setDrawMatrix(translation(4.0f, 0.0f, 0.0f));
    b.setGroup(group);
    const CHitOBB boxCopy(b);
    EXPECT_EQ(boxCopy.getType(), CHitBase::kOBB);
    EXPECT_EQ(boxCopy.getGroup(), group);
    EXPECT_FLOAT_EQ(boxCopy.getWorldSize(2), 3.0f);
    expectMatrixNear(boxCopy.getDrawMatrix(), vgMatrix44{});
}

// (0, 3, 4) has length 5 and is stored as (0, 0.6, 0.8). A world scale of 2 then gives a world
// normal of length 2, so users of getWorldNormal cannot assume unit length.
TEST(HitShapeTest, PlaneNormalIsStoredNormalisedAndTurnedByTheWorldMatrixWithoutRenormalising) {
    CHitPlane q;
    q.setNormal(0.0f, 3.0f, 4.0f);
    EXPECT_THAT(q.getNormal(), NearPoint(0.0f, 0.6f, 0.8f));
    q.setWorldMatrix(scaled(vgMatrix44{}, 1.0f, 2.0f, 2.0f));
    EXPECT_THAT(q.getWorldNormal(), NearPoint(0.0f, 1.2f, 1.6f));

    // A zero vector has no direction to normalise, so the setter stores world up in its place.
    q.setNormal(0.0f, 0.0f, 0.0f);
    EXPECT_THAT(q.getNormal(), NearPoint(0.0f, 1.0f, 0.0f));
    // A default plane has no normal; the world vertical stands in.
    EXPECT_THAT(CHitPlane().getWorldNormal(), NearPoint(0.0f, 1.0f, 0.0f));
}

struct RaycastCase {
    const char* name;
    // Not owned: it points at a local shape of the test, which has to outlive the table.
    CHitBase* shape;
    Vector direction;
    Vector origin;
    float expected;
};

// FLT_MAX means no crossing. Distances come back positive even when the crossing lies behind the
// origin. From (7, 0, 0) facing away from a pillar of radius 5, the crossings are at -2 and -12
// and the answer is 12. For a line at x = 1 along z through radii 4 and 2, the half chord is 2 *
// sqrt(1 - 1/16), the same as 2 * sqrt(15/16).
TEST(HitShapeTest, Raycasts) {
    auto floorAtTwo = plane(0.0f, 1.0f, 0.0f, translation(0.0f, 2.0f, 0.0f));
    auto circle = pillar(5.0f, 5.0f, vgMatrix44{});
    auto ellipse = pillar(4.0f, 2.0f, vgMatrix44{});
    // Local x (radius 4) turned onto world -z.
    auto turnedEllipse = pillar(4.0f, 2.0f, turnedY(kPi / 2));
    // The zero scale on y makes the matrix singular, so the ray cannot be brought into local space
    // and the result has to be FLT_MAX.
    auto flatPillar = pillar(5.0f, 5.0f, scaled(vgMatrix44{}, 1.0f, 0.0f, 1.0f));
    auto zeroPillar = pillar(0.0f, 5.0f, vgMatrix44{});
    auto s = sphere(1.0f, vgMatrix44{});
    auto k = capsule(1.0f, 1.0f, vgMatrix44{});

    const RaycastCase cases[] = {
        {"plane ahead", &floorAtTwo, {0, 1, 0, 0}, {0, 0, 0, 1}, 2.0f},
        {"plane behind counts as positive", &floorAtTwo, {0, -1, 0, 0}, {0, 0, 0, 1}, 2.0f},
        {"slanted ray to the plane", &floorAtTwo, {0.6f, 0.8f, 0, 0}, {0, 0, 0, 1}, 2.5f},
        {"ray parallel to the plane", &floorAtTwo, {1, 0, 0, 0}, {0, 0, 0, 1}, FLT_MAX},
        {"pillar from the centre, rising ray", &circle, {1, 1, 0, 0}, {0, 0, 0, 1}, 5.0f},
        {"pillar crossing ahead, not behind", &circle, {1, 0, 0, 0}, {3, 0, 0, 1}, 2.0f},
        {"pillar from outside facing away", &circle, {1, 0, 0, 0}, {7, 0, 0, 1}, 12.0f},
        {"pillar line along local z", &ellipse, {0, 0, 1, 0}, {1, 0, 0, 1}, 2.0f * std::sqrt(15.0f / 16.0f)},
        {"pillar line missing the ellipse", &ellipse, {0, 0, 1, 0}, {5, 0, 0, 1}, FLT_MAX},
        {"pillar turned by its matrix", &turnedEllipse, {0, 0, 1, 0}, {0, 0, 0, 1}, 4.0f},
        {"pillar ray without horizontal part", &circle, {0, 1, 0, 0}, {0, 0, 0, 1}, FLT_MAX},
        {"pillar that cannot be inverted", &flatPillar, {1, 0, 0, 0}, {0, 0, 0, 1}, FLT_MAX},
        {"pillar with a zero radius", &zeroPillar, {1, 0, 0, 0}, {0, 0, 0, 1}, FLT_MAX},
        {"sphere has no raycast", &s, {1, 0, 0, 0}, {-5, 0, 0, 1}, FLT_MAX},
        {"capsule has no raycast", &k, {1, 0, 0, 0}, {-5, 0, 0, 1}, FLT_MAX},
    };
    // The tolerance does not soften the FLT_MAX cases: neighbouring floats of that size lie far
    // more than 1e-4 apart, so only FLT_MAX itself matches.
    for (const auto& c : cases) {
        EXPECT_THAT(c.shape->raycast(c.direction, c.origin), FloatNear(c.expected, kTolerance)) << c.name;
    }
}

// The forward crossing of a ray from inside an axis-aligned ellipse, found by bisection in long
// double: a reference that shares no formula with the pillar's own.
double forwardCrossing(double a, double b, double ox, double oz, double dx, double dz) {
    // Divides by the horizontal length, so t measures distance in the xz plane, whatever the ray's
    // rise. The caller must not pass a ray whose dx and dz are both zero.
    const long double h = std::sqrt(static_cast<long double>(dx) * dx + static_cast<long double>(dz) * dz);
    const long double ux = dx / h;
    const long double uz = dz / h;
    const auto inside = [&](long double t) {
        const long double x = ox + t * ux;
        const long double z = oz + t * uz;
        return x * x / (static_cast<long double>(a) * a) + z * z / (static_cast<long double>(b) * b) < 1.0L;
    };
    // Bisection keeps low inside the ellipse and high outside. This holds at the start if the
    // origin is inside: no chord is longer than twice the larger radius, and high is four times
    // it, such as 40 for radii of 10.
    long double low = 0.0L;
    long double high = 4.0L * std::max(a, b);
    // Two hundred halvings shrink the interval beyond what long double can resolve, so the
    // reference's own error is negligible beside the 1e-4 allowed to the pillar.
    for (int i = 0; i < 200; ++i) {
        const long double middle = (low + high) / 2.0L;
        (inside(middle) ? low : high) = middle;
    }
    return static_cast<double>(low);
}

// From inside, for every direction, nearly along local z included: within 1e-4 of the reference.
TEST(HitShapeTest, PillarRaycastIsStableForEveryDirection) {
    struct Ray {
        double a, b, ox, oz, dx, dy, dz;
    };
    std::vector<Ray> rays;
    // Hand-picked slopes around the point where one horizontal component vanishes, exact zero
    // included. The origin (4, 5) is about 6.4 from the centre and so well inside radius 10.
    for (const double dx : {0.0, 2e-6, 1e-5, 3e-5, 1e-4, 3e-4, 1e-3, -2e-6, -3e-4}) {
        rays.push_back({10, 10, 4, 5, dx, 0, 1});
        rays.push_back({10, 10, 4, 5, dx, 0, -1});
        rays.push_back({10, 10, 4, 5, 1, 0, dx});  // nearly along local x
    }
    // The fixed seed makes repeated runs of the same build try the same rays, so a failure can be
    // reproduced.
    std::mt19937 random(20240611u);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> radius(0.5, 10.0);
    for (int i = 0; i < 2000; ++i) {
        Ray ray{radius(random), radius(random), 0, 0, unit(random), unit(random), unit(random)};
        // Each coordinate stays within 0.95 * sqrt(0.5), about 0.67, of its radius. The ellipse
        // sum is then at most 0.9025, which keeps the origin inside as forwardCrossing requires.
        ray.ox = 0.95 * ray.a * unit(random) * std::sqrt(0.5);
        ray.oz = 0.95 * ray.b * unit(random) * std::sqrt(0.5);
        if (i % 4 == 0) ray.dx *= 1e-5;  // almost along local z
        if (i % 4 == 1) ray.dz *= 1e-5;  // almost along local x
        // Skips rays that are almost vertical: their horizontal direction is too short to compare,
        // and the pillar treats a ray without a horizontal part as a miss.
        if (std::hypot(static_cast<float>(ray.dx), static_cast<float>(ray.dz)) < 1e-6f) continue;
        rays.push_back(ray);
    }
    for (const Ray& r : rays) {
        const auto p = pillar(static_cast<float>(r.a), static_cast<float>(r.b), vgMatrix44{});
        const Vector direction{static_cast<float>(r.dx), static_cast<float>(r.dy), static_cast<float>(r.dz), 0.0f};
        const Vector origin{static_cast<float>(r.ox), 0.0f, static_cast<float>(r.oz), 1.0f};
        // The reference gets the same float-rounded radii, origin and direction as the pillar, so
        // the comparison measures the pillar's arithmetic and not the rounding of the inputs.
        const double expected = forwardCrossing(static_cast<float>(r.a), static_cast<float>(r.b), origin.x,
                                                origin.z, direction.x, direction.z);
        EXPECT_NEAR(p.raycast(direction, origin), expected, 1e-4)
            << "a " << r.a << " b " << r.b << " from (" << r.ox << ", " << r.oz << ") along (" << r.dx << ", "
            << r.dz << ")";
    }
}

}  // namespace
