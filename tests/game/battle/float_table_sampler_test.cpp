// The table sampler: ends, interpolation and the empty table.
#include "game/battle/float_table_sampler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One table, the position t asked of it, and the value expected back.
struct SampleCase {
    std::vector<float> table;
    float t;
    float expected;
};

class FloatTableSamplerTest : public testing::TestWithParam<SampleCase> {};

TEST_P(FloatTableSamplerTest, Samples) {
    EXPECT_FLOAT_EQ(FloatTableSampler::Sample(GetParam().table, GetParam().t), GetParam().expected);
}

// With three entries t spans two steps: 0.75 lands at 1.5, halfway from 10 to 30, so 20. Past
// either end the nearer entry holds. The last table starts at 5, so its clamped result differs
// from the empty table's 0.
INSTANTIATE_TEST_SUITE_P(Cases, FloatTableSamplerTest,
                         testing::Values(SampleCase{{}, 0.5f, 0.0f}, SampleCase{{7.0f}, 0.9f, 7.0f},
                                         SampleCase{{0.0f, 10.0f, 30.0f}, 0.75f, 20.0f},
                                         SampleCase{{0.0f, 10.0f, 30.0f}, 1.0f, 30.0f},
                                         SampleCase{{0.0f, 10.0f, 30.0f}, 2.0f, 30.0f},
                                         SampleCase{{5.0f, 10.0f, 30.0f}, -1.0f, 5.0f}));

}  // namespace
