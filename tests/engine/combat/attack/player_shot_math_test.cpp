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

// Without a side drift the motion keeps x and z as they are: the same bits as the sum with the full
// offset (its heading, sine and cosine), on every motion a step can give, and the full sum wherever
// an element is zero or not finite. Side +0 and -0 both, up on and off, a still velocity too.
TEST(ShotMath, WithDriftWithoutSideKeepsTheFullSumsBits) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min();
    constexpr float kStill = 0.000001f;
    const float values[] = {0.0f, -0.0f, tiny, -tiny, 1e-4f, -3e-4f, 0.25f, -0.5f, 1.0f, -7.5f, 1e30f, inf, -inf, nan};
    int fast = 0;
    for (const float x : values) {
        for (const float z : values) {
            for (const float y : {0.0f, -0.0f, 0.3f}) {
                for (const float side : {0.0f, -0.0f}) {
                    for (const float up : {0.0f, -0.0f, 0.02f}) {
                        const shotmath::Vector v = point(x, y, z);
                        const shotmath::Vector got = shotmath::withDrift(v, v, side, up, kStill);
                        const shotmath::Vector full = shotmath::add(v, shotmath::driftOffset(v, side, up, kStill));
                        EXPECT_EQ(bitsOf(got.x), bitsOf(full.x)) << x << " " << z << " " << side;
                        EXPECT_EQ(bitsOf(got.y), bitsOf(full.y)) << y << " " << up;
                        EXPECT_EQ(bitsOf(got.z), bitsOf(full.z)) << x << " " << z << " " << side;
                        EXPECT_EQ(bitsOf(got.w), bitsOf(full.w));
                        fast += x != 0.0f && z != 0.0f && std::isfinite(x) && std::isfinite(z);
                    }
                }
            }
        }
    }
    EXPECT_GT(fast, 0);
    // With a side drift the offset is added whatever the motion.
    const shotmath::Vector v = point(0.5f, 0.0f, -0.25f);
    const shotmath::Vector drifted = shotmath::withDrift(v, v, 0.1f, 0.0f, kStill);
    const shotmath::Vector full = shotmath::add(v, shotmath::driftOffset(v, 0.1f, 0.0f, kStill));
    EXPECT_EQ(bitsOf(drifted.x), bitsOf(full.x));
    EXPECT_EQ(bitsOf(drifted.z), bitsOf(full.z));
    EXPECT_NE(bitsOf(drifted.x), bitsOf(v.x));
}

}  // namespace
