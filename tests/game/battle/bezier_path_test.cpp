// The curve path: its points, its length table and its walk.
#include "game/battle/bezier_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "game/battle/bezier_path_walk.h"

namespace {

using platform::Vector3;

// x grows along the whole curve, so no chord has zero length and the length table can be checked
// as strictly rising.
const std::vector<Vector3> kPoints{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 1}};

// Drains the enumerator from wherever it stands, so a partly walked one gives only its remaining
// times. MoveNext must succeed before get_T is read.
std::vector<float> WalkTimes(BezierPathWalk& enumerator) {
    std::vector<float> times;
    while (enumerator.MoveNext()) times.push_back(enumerator.get_T());
    return times;
}

TEST(BezierPath, EndsAreTheFirstAndLastControlPointsAndTheTangentIsUnitLength) {
    const BezierPath path(kPoints);
    EXPECT_EQ(path.GetPoint(0.0f), kPoints[0]);
    EXPECT_EQ(path.GetPoint(1.0f), kPoints[3]);
    // P0/8 + 3 P1/8 + 3 P2/8 + P3/8 at the middle.
    const Vector3 middle = path.GetPoint(0.5f);
    // The weights 1, 3, 3, 1 over 8 give x = 16 / 8 = 2 and y = 12 / 8 = 1.5.
    EXPECT_FLOAT_EQ(middle.x, (0 + 3 + 9 + 4) / 8.0f);
    EXPECT_FLOAT_EQ(middle.y, (0 + 6 + 6 + 0) / 8.0f);
    // The raw derivative at t = 0 is 3 (P1 - P0) = (3, 6, 0), about 6.7 long, so this holds only
    // if the tangent is normalized.
    for (const float t : {0.0f, 0.3f, 1.0f}) EXPECT_NEAR(path.GetTangent(t).magnitude(), 1.0f, 1e-5f);
    // The rotation's forward axis is the tangent.
    const Vector3 forward = path.GetRotation(0.3f) * Vector3{0, 0, 1};
    const Vector3 tangent = path.GetTangent(0.3f);
    EXPECT_NEAR(Vector3::Dot(forward, tangent), 1.0f, 1e-4f);
}

TEST(BezierPath, TheLastLengthEntryIsTheTenSegmentChordLength) {
    const BezierPath path(kPoints);
    // Entry k is the summed chord length from t = 0 to t = k / 10, which makes eleven entries for
    // ten segments.
    float chord = 0.0f;
    for (int k = 1; k <= 10; ++k)
        chord += (path.GetPoint(k / 10.0f) - path.GetPoint((k - 1) / 10.0f)).magnitude();
    const auto& table = path.get_LengthTable();
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_NEAR(table[10], chord, 1e-4f);
    for (int k = 1; k < 11; ++k) EXPECT_GT(table[k], table[k - 1]);
    EXPECT_FLOAT_EQ(path.GetSample(1.0f).distance, table[10]);
    // 0.25 * 10 = 2.5, so the distance is interpolated halfway between entries 2 and 3. At t = 1
    // the sample must give entry 10 itself, the end of the table.
    EXPECT_FLOAT_EQ(path.GetSample(0.25f).distance, (table[2] + table[3]) / 2.0f);
}

// A cubic needs four control points. Too few must fail in the constructor, before any point can be
// asked for.
TEST(BezierPath, ThreeControlPointsThrowAtConstruction) {
    EXPECT_THROW(BezierPath({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}), std::out_of_range);
    EXPECT_THROW(BezierPath({}), std::out_of_range);
}

// The times are compared exactly, which suits values such as 0.25 and 0.75 that a float holds
// without rounding. A step count like 10 would need a tolerance.
struct WalkCase {
    float steps;
    std::vector<float> times;
};

class BezierWalkTest : public testing::TestWithParam<WalkCase> {};

TEST_P(BezierWalkTest, YieldsTheStepsAndThenOneExactly) {
    const BezierPath path(kPoints);
    const auto walk = path.Walk(GetParam().steps);
    const auto enumerator = walk->GetEnumerator();
    EXPECT_EQ(enumerator, walk) << "the first enumerator is the walk itself";
    EXPECT_EQ(WalkTimes(*enumerator), GetParam().times);
    // Current still gives the last point after MoveNext has returned false.
    EXPECT_EQ(enumerator->Current().position, kPoints[3]);
}

// Four steps are spaced 1 / 4 apart. Zero steps still yields both ends, and one step yields 1
// once, not twice.
INSTANTIATE_TEST_SUITE_P(Steps, BezierWalkTest,
                         testing::Values(WalkCase{4, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
                                         WalkCase{0, {0.0f, 1.0f}}, WalkCase{1, {0.0f, 1.0f}}));

TEST(BezierWalk, ASecondEnumerationStartsAtZeroWithAFreshEnumerator) {
    const BezierPath path(kPoints);
    const auto walk = path.Walk(2);
    const auto first = walk->GetEnumerator();
    ASSERT_TRUE(first->MoveNext());
    ASSERT_TRUE(first->MoveNext());
    const auto second = walk->GetEnumerator();
    EXPECT_NE(second, first);
    EXPECT_EQ(WalkTimes(*second), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    // The first enumerator had already given 0 and 0.5. Draining the second must not move it, so
    // just 1 is left.
    EXPECT_EQ(WalkTimes(*first), (std::vector<float>{1.0f})) << "the first goes on where it was";
}

TEST(BezierWalk, ResetThrowsAndDisposeEndsTheEnumeration) {
    const BezierPath path(kPoints);
    const auto enumerator = path.Walk(4)->GetEnumerator();
    EXPECT_THROW(enumerator->Reset(), std::logic_error);
    // The failed Reset leaves the enumerator usable. Dispose then ends it after one of its five
    // points, and MoveNext gives false instead of throwing.
    ASSERT_TRUE(enumerator->MoveNext());
    enumerator->Dispose();
    EXPECT_EQ(enumerator->get_State(), BezierPathWalk::kFinished);
    EXPECT_FALSE(enumerator->MoveNext());
}

}  // namespace
