// The seeded generator: a seed fixes the stream, and draws stay inside the closed range.
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> Draws(uint32_t seed) {
    platform::Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 100; ++i) draws.push_back(platform::Random::Range(500.0f, 1800.0f));
    return draws;
}

TEST(Random, ASeedFixesTheStreamAndDrawsStayInTheClosedRange) {
    const auto first = Draws(42);
    EXPECT_EQ(Draws(42), first);
    EXPECT_NE(Draws(43), first);
    for (const float value : first) {
        EXPECT_GE(value, 500.0f);
        EXPECT_LE(value, 1800.0f);
    }
    EXPECT_EQ(platform::Random::Range(3.0f, 3.0f), 3.0f);
    const float reversed = platform::Random::Range(2.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 2.0f);
}

}  // namespace
