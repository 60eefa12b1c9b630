/*
 * Checks the animation maths by comparing it with small reference formulas written out in the
 * helpers below, and with results worked out by hand. The helpers fix the conventions everything
 * relies on: points are row vectors, translation sits in the bottom row, and in a product the left
 * matrix acts first. Most tests allow a tolerance or a few units of rounding, but the lane and
 * inverse tests compare bits, so reordering a sum in the tested code can break them. Null
 * arguments and singular or degenerate input have fixed answers, and these are tested as well.
 */
#include "presentation/anim/anim_math.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>

namespace {

using kvAnimation::vgMatrix44;
using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;

constexpr float kPi = std::numbers::pi_v<float>;

// Fills row by row: value 6 lands in m[1][2], since 6 / 4 is 1 and 6 % 4 is 2. The list may hold
// at most 16 values; a shorter one leaves the remaining elements at their defaults.
vgMatrix44 matrix(std::initializer_list<float> values) {
    vgMatrix44 out;
    int i = 0;
    for (float v : values) {
        out.m[i / 4][i % 4] = v;
        ++i;
    }
    return out;
}

// Sets only the bottom row and takes the rest from the default matrix, which is the identity.
vgMatrix44 translation(float x, float y, float z) {
    vgMatrix44 out;
    out.m[3][0] = x;
    out.m[3][1] = y;
    out.m[3][2] = z;
    return out;
}

// Row-vector rotation of a unit quaternion.
vgMatrix44 rotation(const vgQuaternion& q) {
    // The formula holds only for a quaternion of length 1. For a quarter turn about z, z and w are
    // both about 0.7071, so the first row becomes (0, 1, 0, 0): the x axis goes onto the y axis.
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    return matrix({1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0,  //
                   2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0,  //
                   2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0,  //
                   0, 0, 0, 1});
}

// The axis must already have length 1, otherwise the result is not a unit quaternion. The axes
// used below are chosen for that, for example 0.48² + 0.6² + 0.64² = 1.
vgQuaternion axisAngle(float ax, float ay, float az, float angle) {
    const float s = std::sin(angle / 2);
    return {ax * s, ay * s, az * s, std::cos(angle / 2)};
}

// The product a times b, which turns by b first and then by a. This is the reverse of the matrix
// order used here, where the left factor acts first.
vgQuaternion hamilton(const vgQuaternion& a, const vgQuaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Multiplies the row vector by the matrix, so the w of the point scales the translation row: 1
// moves a point, 0 leaves a direction unmoved. The output is written through a pointer to x, which
// relies on x, y, z and w lying next to each other in that order.
vgVector transformPoint(const vgVector& p, const vgMatrix44& m) {
    vgVector out;
    float* o = &out.x;
    for (int j = 0; j < 4; ++j) o[j] = p.x * m.m[0][j] + p.y * m.m[1][j] + p.z * m.m[2][j] + p.w * m.m[3][j];
    return out;
}

void expectMatrixNear(const vgMatrix44& actual, const vgMatrix44& expected, float tolerance) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(actual.m[i][j], expected.m[i][j], tolerance) << i << "," << j;
    }
}

// The tolerance here is gtest's four units in the last place, and 0 and -0 count as equal. A NaN
// never passes, so matrices that may hold one are compared in other ways below.
void expectMatrixEq(const vgMatrix44& actual, const vgMatrix44& expected) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(actual.m[i][j], expected.m[i][j]) << i << "," << j;
    }
}

// q and -q are the same rotation.
void expectSameRotation(const vgQuaternion& actual, const vgQuaternion& expected, float tolerance = 1e-5f) {
    // A negative dot product means the two quaternions lie in opposite halves, so the expected one
    // is negated before the components are compared.
    const float dot =
        actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    const float sign = dot < 0 ? -1.0f : 1.0f;
    EXPECT_NEAR(actual.x, sign * expected.x, tolerance);
    EXPECT_NEAR(actual.y, sign * expected.y, tolerance);
    EXPECT_NEAR(actual.z, sign * expected.z, tolerance);
    EXPECT_NEAR(actual.w, sign * expected.w, tolerance);
}

// Scales and shears as well as moving, with a 3x3 determinant of 25, so a transpose cannot pass
// for its inverse.
const vgMatrix44 kGeneral = matrix({2, 0, 1, 0, 1, 3, 0, 0, 0, 1, 4, 0, 5, -2, 7, 1});
const vgMatrix44 kIdentity{};

// Lane picks move bits only: a signalling NaN's payload, a negative zero and a denormal come through.
TEST(Lanes, PermuteAndBroadcastPickLanesBitForBit) {
    using kvAnimation::lanes::Row;
    // These are the bits of a signalling NaN, -0, the smallest denormal and 1. They are kept and
    // compared as integers because float arithmetic could quiet the NaN or flush the denormal, and
    // a float comparison could not tell -0 from 0.
    const uint32_t bits[4] = {0x7F800001u, 0x80000000u, 0x00000001u, 0x3F800000u};
    Row a;
    std::memcpy(&a, bits, sizeof a);
    // Entry i of picks names the source lane expected in lane i of the result, in the same order
    // as the template arguments of permute.
    const auto expectLanes = [&](const Row& r, std::array<int, 4> picks) {
        uint32_t got[4];
        std::memcpy(got, &r, sizeof got);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], bits[picks[i]]) << "lane " << i;
    };
    expectLanes(kvAnimation::lanes::permute<0, 1, 2, 3>(a), {0, 1, 2, 3});
    expectLanes(kvAnimation::lanes::permute<3, 0, 2, 1>(a), {3, 0, 2, 1});
    expectLanes(kvAnimation::lanes::permute<2, 2, 1, 3>(a), {2, 2, 1, 3});
    expectLanes(kvAnimation::lanes::broadcast<0>(a), {0, 0, 0, 0});
    expectLanes(kvAnimation::lanes::broadcast<3>(a), {3, 3, 3, 3});
}

// At 1e8 neighbouring floats are 8 apart, so 1e8 + 1 is still 1e8; subtracting 1e8 leaves 0 and
// adding 0.5 gives 0.5. Summing in pairs would lose the 0.5 as well, since -1e8 + 0.5 is -1e8, and
// end at 0.
TEST(Lanes, ProductRowSumsLeftToRight) {
    using kvAnimation::lanes::Row;
    // 1e8 + 1 - 1e8 + 0.5 is 0.5 only when the first two products are added first.
    const Row r[4] = {{1e8f, 0, 0, 0}, {1, 0, 0, 0}, {-1e8f, 0, 0, 0}, {0.5f, 0, 0, 0}};
    const float e[4] = {1, 1, 1, 1};
    EXPECT_EQ(kvAnimation::lanes::productRow(e, r)[0], 0.5f);
    // The left row may be given as a plain float array or as a Row, and both forms must add in the
    // same order.
    EXPECT_EQ(kvAnimation::lanes::productRow(Row{1, 1, 1, 1}, r)[0], 0.5f);
}

TEST(MultiplyMatrix44, IdentityOnEitherSideKeepsTheMatrix) {
    expectMatrixEq(kvAnimation::multiplyMatrix44(&kIdentity, &kGeneral), kGeneral);
    expectMatrixEq(kvAnimation::multiplyMatrix44(&kGeneral, &kIdentity), kGeneral);
    // A null on either side stands for the identity, so the other matrix comes back unchanged.
    expectMatrixEq(kvAnimation::multiplyMatrix44(nullptr, &kGeneral), kGeneral);
    expectMatrixEq(kvAnimation::multiplyMatrix44(&kGeneral, nullptr), kGeneral);
}

TEST(MultiplyMatrix44, ElementIsRowOfLeftTimesColumnOfRight) {
    // The first element is 1*1 + 2*0 + 3*4 + 4*0 = 13 and the next is 1*0 + 2*1 + 3*0 + 4*5 = 22.
    // No row or column of b is trivial, so a transposed or swapped product gives other numbers.
    const vgMatrix44 a = matrix({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    const vgMatrix44 b = matrix({1, 0, 2, 0, 0, 1, 0, 3, 4, 0, 1, 0, 0, 5, 0, 1});
    const vgMatrix44 expected = matrix({13, 22, 5, 10, 33, 46, 17, 26, 53, 70, 29, 42, 73, 94, 41, 58});
    expectMatrixEq(kvAnimation::multiplyMatrix44(&a, &b), expected);
}

TEST(MultiplyMatrix44, LeftIsAppliedFirst) {
    // The origin first moves to (1, 0, 0) and is then turned to (0, 1, 0). In the other order the
    // turn would leave the origin where it is and the result would be (1, 0, 0).
    const vgMatrix44 t = translation(1, 0, 0);
    const vgMatrix44 r = rotation(axisAngle(0, 0, 1, kPi / 2));  // x axis onto y axis
    const vgVector origin{0, 0, 0, 1};
    const vgVector moved = transformPoint(origin, kvAnimation::multiplyMatrix44(&t, &r));
    EXPECT_NEAR(moved.x, 0, 1e-6f);
    EXPECT_NEAR(moved.y, 1, 1e-6f);
    EXPECT_NEAR(moved.z, 0, 1e-6f);
    EXPECT_FLOAT_EQ(moved.w, 1);
}

TEST(InverseMatrix44, KnownInverses) {
    struct Case {
        const char* name;
        vgMatrix44 m;
        vgMatrix44 inverse;
    };
    // The factors are powers of two or whole numbers, so the inverses are exact floats. The
    // permutation is a cycle of three axes and not a swap: a swap is its own inverse and would
    // hide a missing transpose.
    const Case cases[] = {
        {"identity", kIdentity, kIdentity},
        {"translation", translation(3, -4, 5), translation(-3, 4, -5)},
        {"scale", matrix({2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1}),
         matrix({0.5f, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 0.125f, 0, 0, 0, 0, 1})},
        {"permutation", matrix({0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}),
         matrix({0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectMatrixEq(kvAnimation::inverseMatrix44(&c.m), c.inverse);
    }
    // Null is read as the identity, whose inverse is itself, in line with how multiplyMatrix44
    // treats null.
    expectMatrixEq(kvAnimation::inverseMatrix44(nullptr), kIdentity);
}

TEST(InverseMatrix44, ProductWithTheInverseIsTheIdentity) {
    // The turn mixes all three axes, so the product has no zeros in its upper 3x3 part that could
    // hide a wrong term.
    const vgMatrix44 turn = rotation(axisAngle(0.48f, 0.6f, 0.64f, 1.1f));
    const vgMatrix44 rotated = kvAnimation::multiplyMatrix44(&kGeneral, &turn);
    // The last column is not 0, 0, 0, 1, so an inverse that took every matrix for an affine one
    // would fail here.
    const vgMatrix44 dense = matrix({4, 7, 2, 3, 0, 5, -1, 2, 3, 1, 6, -2, 1, 2, 3, 9});
    for (const vgMatrix44* m : {&kGeneral, &rotated, &dense}) {
        const vgMatrix44 inverse = kvAnimation::inverseMatrix44(m);
        // Multiplied from both sides, because rounding enters the two products differently.
        expectMatrixNear(kvAnimation::multiplyMatrix44(m, &inverse), kIdentity, 1e-5f);
        expectMatrixNear(kvAnimation::multiplyMatrix44(&inverse, m), kIdentity, 1e-5f);
    }
}

// The adjugate over the determinant written out element by element, the minors of the upper and the
// lower two rows first.
vgMatrix44 inverseByElements(const vgMatrix44& m) {
    // The s values are the 2x2 minors of rows 0 and 1, the c values those of rows 2 and 3. Each
    // element of the inverse needs only these twelve numbers, and so does the determinant. This
    // function is the reference for the bit-exact tests, so the order of its terms is part of what
    // is tested.
    const auto& a = m.m;
    const float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1], s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    const float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3], s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    const float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3], s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    const float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3], c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    const float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2], c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    const float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2], c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    // For the scale matrix 2, 4, 8, 1 both s0 and c5 are 8 and the other minors are 0, so the
    // determinant is 64 and r is 1/64. The first element of the inverse is then 4 * 8 / 64 = 0.5.
    const float r = 1.0f / (s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
    // A zero determinant gives an infinite r, and a NaN element can give a NaN. Multiplying on
    // would mix infinities with NaN wherever a cofactor is 0, so each element takes r itself
    // instead. A determinant that overflows gives r = 0, which is finite and goes on to the
    // formulas below.
    if (!std::isfinite(r)) return matrix({r, r, r, r, r, r, r, r, r, r, r, r, r, r, r, r});
    // The leading minus belongs to the first factor and r is multiplied in last. Taking the minus
    // out of the bracket or dividing each term would be the same algebra, but could change the
    // last bit or the sign of a zero.
    return matrix(
        {(a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * r, (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * r,
         (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * r, (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * r,
         (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * r, (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * r,
         (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * r, (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * r,
         (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * r, (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * r,
         (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * r, (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * r,
         (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * r, (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * r,
         (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * r,
         (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * r});
}

TEST(InverseMatrix44, IsTheElementWiseAdjugateToTheBit) {
    // Small integers give exact zeros and cancellations, where a changed order would show in the
    // sign of a zero. NaN carries no bits the results depend on.
    std::mt19937 random(3);
    // Odd rounds use the values as drawn, while even rounds cut them to whole numbers towards
    // zero. The cast through int turns a value like -0.5 into +0, so no -0 enters this way; the
    // next test supplies those by hand.
    std::uniform_real_distribution<float> value(-3.0f, 3.0f);
    for (int round = 0; round < 20000; ++round) {
        vgMatrix44 m;
        for (auto& row : m.m) {
            for (float& e : row)
                e = round % 2 ? value(random) : static_cast<float>(static_cast<int>(value(random)));
        }
        // Every third round gets the last column of an affine matrix. Since 2 and 3 share no
        // factor, this falls on whole-number and fractional rounds alike.
        if (round % 3 == 0) {
            m.m[0][3] = m.m[1][3] = m.m[2][3] = 0.0f;
            m.m[3][3] = 1.0f;
        }
        const vgMatrix44 actual = kvAnimation::inverseMatrix44(&m), expected = inverseByElements(m);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                // Skipped only if both sides are NaN, because sign and payload of a NaN may
                // differ. If just one of them is NaN, the comparison below fails.
                if (std::isnan(actual.m[i][j]) && std::isnan(expected.m[i][j])) continue;
                // Stops at the first difference and prints the round; the seed is fixed, so the
                // same matrix can be produced again.
                ASSERT_EQ(std::memcmp(&actual.m[i][j], &expected.m[i][j], sizeof(float)), 0)
                    << round << ": " << i << "," << j;
            }
        }
    }
}

TEST(InverseMatrix44, ExtremeElementsMatchTheElementWiseAdjugate) {
    // Signed zeros in the frame, infinite and NaN elements, and magnitudes whose minors overflow or
    // fall to subnormals or zero: each element takes the bits of the adjugate written out by element.
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf(""), big = 0x1p60f,
                tiny = 0x1p-70f, sub = 0x1p-140f;
    struct Case {
        const char* name;
        vgMatrix44 m;
    };
    // With big at 2^60 a product of two is still finite but one of three, 2^180, exceeds the float
    // range of about 2^128. In the other direction tiny * tiny is 2^-140, a subnormal, and a third
    // factor takes it to 0. In "tiny frame" the determinant vanishes in this way and its
    // reciprocal is infinite, although the matrix can be inverted on paper.
    const Case cases[] = {
        {"negative zeros", matrix({-0.0f, 1, -0.0f, 0, -1, -0.0f, 0, 0, 0, -0.0f, 1, 0, -0.0f, 0, -0.0f, 1})},
        {"negative zero column", matrix({0, -1, 0, -0.0f, 1, 0, 0, -0.0f, 0, 0, -1, -0.0f, 2, -0.0f, 3, 1})},
        {"cancelling minors", matrix({1, 1, 0, 0, 1, 1, 1, 0, -0.0f, 1, 1, 0, 1, -1, 1, 1})},
        {"infinite translation", matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, inf, 2, -inf, 1})},
        {"infinite in the frame", matrix({inf, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1})},
        {"nan translation", matrix({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, nan, 3, 1})},
        {"overflowing minors", matrix({big, big, 0, 0, -big, big, 0, 0, 0, 0, big, 0, big, 1, -big, 1})},
        {"huge and tiny", matrix({big, 0, 0, 0, 0, tiny, 0, 0, 0, 0, 1, 0, -big, tiny, 1, 1})},
        {"subnormal frame", matrix({sub, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1})},
        {"tiny frame", matrix({tiny, tiny, 0, 0, -tiny, tiny, 0, 0, 0, 0, tiny, 0, 1, -1, 2, 1})},
        {"tiny full", matrix({tiny, 0, 1, tiny, 0, 1, tiny, -0.0f, 1, tiny, 0, 0, tiny, -tiny, 0, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vgMatrix44 actual = kvAnimation::inverseMatrix44(&c.m), expected = inverseByElements(c.m);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                if (std::isnan(expected.m[i][j])) {
                    EXPECT_TRUE(std::isnan(actual.m[i][j])) << i << "," << j;
                } else {
                    // Compared as integers, since -0 == 0 holds for floats and would hide a wrong
                    // sign. A failure then also prints the exact bits.
                    EXPECT_EQ(std::bit_cast<uint32_t>(actual.m[i][j]),
                              std::bit_cast<uint32_t>(expected.m[i][j]))
                        << i << "," << j;
                }
            }
        }
    }
}

// A matrix without an inverse is not reported by a return value: a caller can tell only from the
// non-finite elements. One element is enough to test, since all sixteen are the same.
TEST(InverseMatrix44, SingularMatrixGivesTheReciprocalEverywhere) {
    struct Case {
        const char* name;
        vgMatrix44 m;
        bool expectNaN;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"zero row", matrix({1, 2, 3, 4, 0, 0, 0, 0, 9, 1, 1, 2, 3, 4, 5, 1}), false},
        {"equal rows", matrix({1, 2, 3, 4, 1, 2, 3, 4, 0, 1, 0, 0, 0, 0, 0, 1}), false},
        {"zero", matrix({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), false},
        {"nan element", matrix({1, 0, 0, 0, 0, nan, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vgMatrix44 inverse = kvAnimation::inverseMatrix44(&c.m);
        // Any element could serve as the reference. The sign of the infinity is left open, because
        // it follows the sign of the zero determinant.
        const float r = inverse.m[0][0];
        EXPECT_EQ(std::isnan(r), c.expectNaN);
        EXPECT_FALSE(std::isfinite(r));
        for (const auto& row : inverse.m) {
            for (float element : row) {
                // NaN is unequal to itself, so it needs its own check; the infinities can be
                // compared directly with r.
                if (c.expectNaN) {
                    EXPECT_TRUE(std::isnan(element));
                } else {
                    EXPECT_EQ(element, r);
                }
            }
        }
    }
}

TEST(EulerToQuaternion, KnownAngles) {
    struct Case {
        float x, y, z;
        vgQuaternion expected;
    };
    // The sine and cosine of 45 degrees, half of the quarter turns in the table. Angles are in
    // radians.
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {0, 0, 0, {0, 0, 0, 1}},       {kPi / 2, 0, 0, {h, 0, 0, h}}, {0, kPi / 2, 0, {0, h, 0, h}},
        {0, 0, kPi / 2, {0, 0, h, h}}, {0, 0, kPi, {0, 0, 1, 0}},     {kPi, 0, 0, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
        // Starts with values that no case expects, so a component left unwritten shows up.
        vgQuaternion q{9, 9, 9, 9};
        EXPECT_EQ(kvAnimation::eulerToQuaternion(&q, c.x, c.y, c.z), &q);
        EXPECT_NEAR(q.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(q.y, c.expected.y, 1e-6f);
        EXPECT_NEAR(q.z, c.expected.z, 1e-6f);
        EXPECT_NEAR(q.w, c.expected.w, 1e-6f);
    }
    // The function returns its output pointer, so a null output simply comes back and nothing is
    // written.
    EXPECT_EQ(kvAnimation::eulerToQuaternion(nullptr, 1, 2, 3), nullptr);
}

// The reference turns about x first: in hamilton(qz, hamilton(qy, qx)) the innermost factor acts
// first. The comparison ignores the overall sign, as both signs describe the same rotation.
TEST(EulerToQuaternion, IsXThenYThenZAboutFixedAxes) {
    const float angles[][3] = {{0.3f, -0.7f, 1.2f}, {2.5f, 0.4f, -2.9f}, {-1.5f, 1.4f, 0.1f},
                               {3.0f, 3.0f, 3.0f},  {0.0f, -3.1f, 0.0f}, {-0.2f, 0.0f, 2.2f}};
    for (const auto& a : angles) {
        SCOPED_TRACE(testing::Message() << a[0] << " " << a[1] << " " << a[2]);
        const vgQuaternion qx = axisAngle(1, 0, 0, a[0]);
        const vgQuaternion qy = axisAngle(0, 1, 0, a[1]);
        const vgQuaternion qz = axisAngle(0, 0, 1, a[2]);
        vgQuaternion q;
        kvAnimation::eulerToQuaternion(&q, a[0], a[1], a[2]);
        expectSameRotation(q, hamilton(qz, hamilton(qy, qx)));
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    }
}

TEST(MatrixToQuaternion, EveryLargestComponentBranchRoundTrips) {
    // Dividing by a component near 0 loses precision, so the conversion has to work from the
    // largest one, and each row here makes a different one the largest. At 3.1 radians w is only
    // cos(1.55), about 0.02. The y and z rows have a negative largest component, and the last row
    // has x largest again beside a negative z.
    const vgQuaternion rotations[] = {
        axisAngle(0.48f, 0.6f, 0.64f, 0.4f),   // w largest
        axisAngle(0.96f, 0.28f, 0.0f, 3.0f),   // x largest
        axisAngle(0.28f, -0.96f, 0.0f, 2.9f),  // y largest
        axisAngle(0.0f, 0.6f, -0.8f, 3.1f),    // z largest
        axisAngle(-0.8f, 0.0f, 0.6f, -2.8f),
    };
    for (const vgQuaternion& expected : rotations) {
        const vgMatrix44 m = rotation(expected);
        vgQuaternion q;
        kvAnimation::matrixToQuaternion(&q, &m);
        expectSameRotation(q, expected);
        const float largest =
            std::fmax(std::fmax(std::fabs(q.x), std::fabs(q.y)), std::fmax(std::fabs(q.z), std::fabs(q.w)));
        // The variable holds the largest magnitude, so the equality can hold only for a component
        // that is positive. This settles which of q and -q is returned: the one whose largest
        // component is above zero.
        EXPECT_TRUE(q.x == largest || q.y == largest || q.z == largest || q.w == largest);
    }
}

vgVector rotate(const vgVector& v, const vgQuaternion& q) {
    return transformPoint({v.x, v.y, v.z, 0}, rotation(q));
}

TEST(ShortestArcQuaternion, TurnsTheFirstDirectionOntoTheSecond) {
    // The directions need not have length 1, and the 7 in the w of the third pair must have no
    // influence on the result.
    const vgVector pairs[][2] = {
        {{1, 0, 0, 0}, {0, 1, 0, 0}},
        {{0, 1, 0, 0}, {0, 0, 1, 0}},
        {{3, 0, 0, 7}, {0, 0, -2, 0}},
        {{1, 2, 3, 0}, {-2, 0.5f, 1, 0}},
        {{0.2f, -1, 0.4f, 0}, {-1, -0.9f, -0.3f, 0}},
    };
    for (const auto& p : pairs) {
        vgQuaternion q;
        EXPECT_EQ(kvAnimation::shortestArcQuaternion(&q, &p[0], &p[1]), &q);
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
        // The w component is the cosine of half the angle. A shortest turn is at most half a turn,
        // so half of it is at most 90 degrees and the cosine is not negative.
        EXPECT_GE(q.w, 0.0f);
        const float la = std::sqrt(p[0].x * p[0].x + p[0].y * p[0].y + p[0].z * p[0].z);
        const float lb = std::sqrt(p[1].x * p[1].x + p[1].y * p[1].y + p[1].z * p[1].z);
        // Both directions are brought to length 1 first, because a rotation keeps lengths and
        // could not turn a vector of length 3 into one of length 2.
        const vgVector turned = rotate({p[0].x / la, p[0].y / la, p[0].z / la, 0}, q);
        EXPECT_NEAR(turned.x, p[1].x / lb, 1e-5f);
        EXPECT_NEAR(turned.y, p[1].y / lb, 1e-5f);
        EXPECT_NEAR(turned.z, p[1].z / lb, 1e-5f);
        // The axis is perpendicular to both directions: no wasted turn.
        EXPECT_NEAR(q.x * p[0].x + q.y * p[0].y + q.z * p[0].z, 0.0f, 1e-5f);
    }
}

TEST(ShortestArcQuaternion, ParallelAndDegenerateDirections) {
    struct Case {
        vgVector a, b;
        vgQuaternion expected;
    };
    const vgQuaternion identity{0, 0, 0, 1};
    const vgQuaternion halfTurnZ{0, 0, 1, 0};
    // Opposite directions have no single shortest turn, so a fixed half turn about z is expected
    // whatever the input axis. A zero vector has no direction and gets the same answer. In the
    // last pair the second vector is off the opposite direction by 0.01 in 1000, about 1e-5
    // radians, and still counts as opposite.
    const Case cases[] = {
        {{1, 0, 0, 0}, {5, 0, 0, 0}, identity},   {{1, 1, 1, 0}, {2, 2, 2, 0}, identity},
        {{1, 0, 0, 0}, {-1, 0, 0, 0}, halfTurnZ}, {{0, 1, 0, 0}, {0, -2, 0, 0}, halfTurnZ},
        {{0, 0, 3, 0}, {0, 0, -1, 0}, halfTurnZ}, {{1, 1, 1, 0}, {-2, -2, -2, 0}, halfTurnZ},
        {{0, 0, 0, 0}, {1, 0, 0, 0}, halfTurnZ},  {{1000, 0, 0, 0}, {-1000, 0.01f, 0, 0}, halfTurnZ},
    };
    for (const Case& c : cases) {
        vgQuaternion q{9, 9, 9, 9};
        kvAnimation::shortestArcQuaternion(&q, &c.a, &c.b);
        // Compared exactly, since these results are fixed values and not the outcome of a rounded
        // formula.
        EXPECT_EQ(q.x, c.expected.x);
        EXPECT_EQ(q.y, c.expected.y);
        EXPECT_EQ(q.z, c.expected.z);
        EXPECT_EQ(q.w, c.expected.w);
    }
    const vgVector v{1, 0, 0, 0};
    EXPECT_EQ(kvAnimation::shortestArcQuaternion(nullptr, &v, &v), nullptr);
    // A missing input direction leaves the output as it was, so a caller must not expect the
    // identity there.
    vgQuaternion untouched{9, 9, 9, 9};
    kvAnimation::shortestArcQuaternion(&untouched, nullptr, &v);
    EXPECT_EQ(untouched.w, 9);
}

// Sixteen bytes is the size of four floats, so a whole row or quaternion can be loaded with
// aligned four-lane instructions. A default quaternion has w = 1 and is a valid rotation that
// turns nothing.
TEST(AnimationValues, AreSixteenByteAlignedWithIdentityDefaults) {
    EXPECT_EQ(alignof(vgVector), 16u);
    EXPECT_EQ(alignof(vgQuaternion), 16u);
    EXPECT_EQ(alignof(vgMatrix44), 16u);
    const vgQuaternion q;
    EXPECT_EQ(q.w, 1.0f);
    expectMatrixEq(vgMatrix44{}, translation(0, 0, 0));
}

}  // namespace
