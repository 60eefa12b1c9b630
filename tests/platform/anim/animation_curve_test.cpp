/*
 * Checks how a keyframe curve is evaluated between and beyond its keys, and how editing keeps the
 * keys in time order with no two at the same time. AddKey and MoveKey return the key's resulting
 * index, or -1 when they refuse the change.
 */
#include "platform/anim/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::AnimationCurve;

TEST(AnimationCurveTest, ALinearCurveIsAStraightLineThatHoldsItsEnds) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    struct Row {
        float at, expected;
    };
    for (const Row row : {Row{-1, 0}, Row{0, 0}, Row{0.25f, 0.25f}, Row{0.5f, 0.5f}, Row{1, 1}, Row{2, 1}})
        EXPECT_NEAR(line.Evaluate(row.at), row.expected, 1e-6f) << row.at;
}

TEST(AnimationCurveTest, FlatTangentsEaseBetweenKeys) {
    const AnimationCurve ease({{0, 0, 0, 0}, {2, 10, 0, 0}});
    EXPECT_NEAR(ease.Evaluate(1), 5.0f, 1e-5f);
    // Time 0.5 of 2 gives t = 0.25, so t squared is 0.0625, t cubed is 0.015625, and the value is
    // 10 * 0.15625 = 1.5625.
    EXPECT_NEAR(ease.Evaluate(0.5f), 10.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);  // smoothstep(1/4)
}

TEST(AnimationCurveTest, EmptyAndDamagedCurvesAnswerSafely) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    // The key with a NaN time is dropped, so the remaining one supplies the value at any time.
    const AnimationCurve damaged({{NAN, 3, 0, 0}, {1, 2, 0, 0}});
    EXPECT_EQ(damaged.keys().size(), 1u);
    EXPECT_EQ(damaged.Evaluate(5), 2.0f);
    EXPECT_EQ(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(NAN), 0.0f) << "a NaN time holds the first key";
}

TEST(AnimationCurveTest, KeysAreAddedAndMovedInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 2.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 1.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 5.0f), -1);  // a key sits there already
    EXPECT_EQ(curve.AddKey(std::nanf(""), 1.0f), -1);
    ASSERT_EQ(curve.length(), 2);
    // Moving the key from time 0 to 3 carries it past the one at time 1, so its index changes from
    // 0 to 1.
    EXPECT_EQ(curve.MoveKey(0, {3.0f, 7.0f, 0.5f, 0.5f}), 1);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 7.0f);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(0, {3.0f, 1.0f, 0.0f, 0.0f}), -1);  // onto another key
    EXPECT_EQ(curve.MoveKey(5, {4.0f, 1.0f, 0.0f, 0.0f}), -1);
    // The refused moves changed nothing: the key at time 3 still holds 7.
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 7.0f);
}

}  // namespace
