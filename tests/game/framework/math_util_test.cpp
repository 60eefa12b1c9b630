/*
 * Checks power curves, a clamped inverse interpolation and two tolerance comparisons against
 * numbers worked out by hand. The curves and the interpolation run as tables whose rows carry both
 * the inputs and the expected result.
 */
#include "game/framework/math_util.h"

#include <gtest/gtest.h>

namespace {

struct CurveCase {
    const char* name;
    float (*curve)(float, float, float, float);
    float start, end, t, power, expected;
};

class MathUtilCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(MathUtilCurves, HitsTheWorkedValues) {
    const CurveCase& c = GetParam();
    EXPECT_FLOAT_EQ(c.curve(c.start, c.end, c.t, c.power), c.expected) << c.name;
}

// PowerIn gives 10 * 0.5^2 = 2.5. PowerSplit eases each half separately: at 0.25 the first half is
// 0.5 done, giving 5 * 0.5^2 = 1.25, and at 0.75 the second half is 0.5 done, giving 5 + 1.25 =
// 6.25.
INSTANTIATE_TEST_SUITE_P(
    Worked, MathUtilCurves,
    ::testing::Values(CurveCase{"in", MathUtil::PowerIn, 0, 10, 0.5f, 2, 2.5f},
                      CurveCase{"curve", MathUtil::PowerCurve, 2, 4, 1, 3, 4},
                      CurveCase{"reverse start", MathUtil::PowerReverse, 0, 10, 0, 2, 10},
                      CurveCase{"reverse end", MathUtil::PowerReverse, 0, 10, 1, 2, 0},
                      CurveCase{"split midpoint", MathUtil::PowerSplit, 0, 10, 0.5f, 3, 5},
                      CurveCase{"split first half", MathUtil::PowerSplit, 0, 10, 0.25f, 2, 1.25f},
                      CurveCase{"split second half", MathUtil::PowerSplit, 0, 10, 0.75f, 2, 6.25f},
                      CurveCase{"split end", MathUtil::PowerSplit, 0, 10, 1, 3, 10}));

struct InverseCase {
    float value, a, b, expected;
};

class MathUtilInverseLerp : public ::testing::TestWithParam<InverseCase> {};

TEST_P(MathUtilInverseLerp, RunsFromTheSmallerBoundAndClamps) {
    const InverseCase& c = GetParam();
    EXPECT_FLOAT_EQ(MathUtil::InverseLerpClamped(c.value, c.a, c.b), c.expected);
}

// Value 2 between 10 and 0 gives 0.2, measured from 0; measured from the first bound it would be
// 0.8. Bounds as close as 4 and 4.00005 give 0.5 whatever side the value lies on, here 3, where
// clamping alone would give 0.
INSTANTIATE_TEST_SUITE_P(Worked, MathUtilInverseLerp,
                         ::testing::Values(InverseCase{5, 10, 0, 0.5f}, InverseCase{12, 0, 10, 1},
                                           InverseCase{3, 4, 4.00005f, 0.5f}, InverseCase{-1, 0, 10, 0},
                                           InverseCase{2, 10, 0, 0.2f}));

TEST(MathUtil, ToleranceTestsAreStrict) {
    EXPECT_TRUE(MathUtil::IsNearZero(-0.05f, 0.1f));
    // Binary floats hold 0.25 exactly, so value and tolerance are truly equal and rounding cannot
    // decide the result.
    EXPECT_FALSE(MathUtil::IsNearZero(0.25f, 0.25f));
    EXPECT_TRUE(MathUtil::Approximately(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(MathUtil::Approximately(1.0f, 1.5f, 0.5f));
}

}  // namespace
