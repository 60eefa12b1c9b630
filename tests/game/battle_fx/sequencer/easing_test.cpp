// The easing curves.
#include <gtest/gtest.h>

#include "game/battle_fx/sequencer/sequence_easing.h"

namespace {

// Clerp treats its values as degrees and takes the shorter way round. From 350 to 10 that is +20,
// so halfway is 360, which is not wrapped to 0; from 10 to 350 it is -20, giving 0. From 10 to 100
// the plain difference of 90 is already the shorter way, giving 55.
TEST(SequenceEasingTest, NamedValues) {
    EXPECT_FLOAT_EQ(SequenceEasing::Ease(EasingType::Linear, 0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(SequenceEasing::Ease(EasingType::Clerp, 350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(SequenceEasing::Ease(EasingType::Clerp, 10, 350, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(SequenceEasing::Ease(EasingType::Clerp, 10, 100, 0.5f), 55.0f);
    EXPECT_FLOAT_EQ(SequenceEasing::Ease(EasingType::Spring, 2, 10, 0), 2.0f);
    EXPECT_FLOAT_EQ(SequenceEasing::Ease(EasingType::Spring, 2, 10, 1), 10.0f);
    // A quarter of the time is halfway through the accelerating half: 5 * 0.5 * 0.5 = 1.25.
    EXPECT_FLOAT_EQ(SequenceEasing::Ease(EasingType::EaseInOutQuad, 0, 10, 0.25f), 1.25f);
    // 0.2 lies before the first bounce at 1 / 2.75, so the value is just 7.5625 * t * t.
    EXPECT_FLOAT_EQ(SequenceEasing::Ease(EasingType::EaseOutBounce, 0, 1, 0.2f), 7.5625f * 0.04f);
    EXPECT_EQ(SequenceEasing::Punch(3, 0), 0.0f);
    EXPECT_EQ(SequenceEasing::Punch(3, 1), 0.0f);
    EXPECT_NE(SequenceEasing::Punch(3, 0.1f), 0.0f);
}

// Goes by number up to kCount, so a curve added to the table is checked without touching this
// test.
TEST(SequenceEasingTest, EveryCurveRunsFromStartToEnd) {
    // The exponential curves reach their ends only to within 2^-10 of the change.
    for (int i = 0; i < SequenceEasing::kCount; ++i) {
        SCOPED_TRACE(i);
        const auto type = static_cast<EasingType>(i);
        const bool expo = type == EasingType::EaseInExpo || type == EasingType::EaseOutExpo ||
                          type == EasingType::EaseInOutExpo;
        // The change is 4, so a miss of 2^-10 of it is about 0.004 and fits within 0.01.
        const float tolerance = expo ? 0.01f : 1e-4f;
        EXPECT_NEAR(SequenceEasing::Ease(type, 2, 6, 0), 2.0f, tolerance);
        EXPECT_NEAR(SequenceEasing::Ease(type, 2, 6, 1), 6.0f, tolerance);
    }
}

// Compared without tolerance, since in float the start plus the change need not give back exactly
// 7.1.
TEST(SequenceEasingTest, ElasticEndsAreExact) {
    for (EasingType type :
         {EasingType::EaseInElastic, EasingType::EaseOutElastic, EasingType::EaseInOutElastic}) {
        EXPECT_EQ(SequenceEasing::Ease(type, 0.3f, 7.1f, 0), 0.3f);
        EXPECT_EQ(SequenceEasing::Ease(type, 0.3f, 7.1f, 1), 7.1f);
    }
}

// 40 has no curve and falls back to linear: a quarter of the way from 0 to 10 is 2.5.
TEST(SequenceEasingTest, ANumberOutsideTheTableIsLinearNotAnIndexError) {
    EXPECT_FALSE(SequenceEasing::IsValid(33));
    EXPECT_FALSE(SequenceEasing::IsValid(-1));
    EXPECT_FLOAT_EQ(SequenceEasing::Ease(static_cast<EasingType>(40), 0, 10, 0.25f), 2.5f);
}

}  // namespace
