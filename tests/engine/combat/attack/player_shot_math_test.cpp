#include "combat/attack/player_shot_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using shotmath::point;

uint32_t bitsOf(float v) {
    return std::bit_cast<uint32_t>(v);
}

// Turn fractions come back in [-0.5, 0.5), to the bit: those inside unchanged (the sign of zero
// included), those outside by whole turns, the non-finite ones as 0.
TEST(ShotMath, WrapTurnKeepsEveryBitInsideAndWrapsTheRest) {
    const float inf = std::numeric_limits<float>::infinity();
    const float belowQuarter = std::nextafter(0.25f, 0.0f);
    const float belowHalf = std::nextafter(0.5f, 0.0f);
    const struct {
        float in;
        float out;
    } cases[] = {
        {0.0f, 0.0f},
        {-0.0f, -0.0f},
        {-0.5f, -0.5f},
        {std::nextafter(-0.5f, 0.0f), std::nextafter(-0.5f, 0.0f)},
        {0.1f, 0.1f},
        {-0.3f, -0.3f},
        {belowQuarter, belowQuarter},
        {0.25f, 0.25f},
        {0.4f, 0.4f},
        // Its sum with 0.5 rounds up to 1: a whole turn comes off.
        {belowHalf, belowHalf - 1.0f},
        {0.5f, -0.5f},
        {0.75f, -0.25f},
        {1.5f, -0.5f},
        {-0.75f, 0.25f},
        {2.125f, 0.125f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {inf, 0.0f},
        {-inf, 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(bitsOf(shotmath::wrapTurn(c.in)), bitsOf(c.out)) << c.in;
}

// The pitch of a direction: its sine is d.y over the length, held to [-1, 1] before the arc sine.
TEST(ShotMath, PitchOfHoldsTheSineToItsRange) {
    constexpr float kTurn = shotmath::kTurn;
    const struct {
        float x, y, z;
        float pitch;
    } cases[] = {
        {1.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 2.0f, 0.0f, std::asin(1.0f) / kTurn},
        {0.0f, -3.0f, 0.0f, std::asin(-1.0f) / kTurn},
        {3.0f, 4.0f, 0.0f, std::asin(4.0f / 5.0f) / kTurn},
        {0.0f, 0.0f, 0.0f, 0.0f},
        {std::numeric_limits<float>::infinity(), 1.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bitsOf(shotmath::pitchOf(point(c.x, c.y, c.z))), bitsOf(c.pitch))
            << c.x << " " << c.y << " " << c.z;
    }
}

}  // namespace
