// The matrix work of the fighter's placement: angles back from a world matrix (including the
// gimbal and half-turn cases), the affine inverse and the blend of two bone matrices.
#include "fighter/fighter_pose_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

using fighter_pose::Matrix;
using fighter_pose::Vector;

constexpr Vector kOrigin{0.0f, 0.0f, 0.0f, 1.0f};

void expectNear(const Matrix& a, const Matrix& b, float tolerance, const char* what) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(a.m[i][j], b.m[i][j], tolerance) << what << " [" << i << "][" << j << "]";
    }
}

TEST(FighterPoseMath, WrapTurnKeepsAnglesInsideHalfATurn) {
    const struct {
        float in, out;
    } cases[] = {{0.25f, 0.25f},  {0.5f, -0.5f},   {-0.5f, -0.5f},
                 {0.75f, -0.25f}, {-1.75f, 0.25f}, {3.0f, 0.0f}};
    for (const auto& c : cases) EXPECT_NEAR(fighter_pose::wrapTurn(c.in), c.out, 1e-6f) << c.in;
}

TEST(FighterPoseMath, AnglesComeBackFromTheWorldMatrix) {
    const Vector cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f},   {0.1f, -0.2f, 0.05f, 0.0f}, {0.0f, 0.25f, 0.0f, 0.0f},
        {0.0f, -0.25f, 0.1f, 0.0f}, {-0.3f, 0.15f, 0.4f, 0.0f},
    };
    for (const Vector& a : cases) {
        const Matrix m = fighter_pose::worldMatrix(a, 2.0f, {1.0f, 2.0f, 3.0f, 1.0f});
        const Vector back = fighter_pose::anglesOf(m);
        // Compared through the matrices: the gimbal case has more than one set of angles.
        expectNear(fighter_pose::worldMatrix(back, 2.0f, {1.0f, 2.0f, 3.0f, 1.0f}), m, 2e-5f, "round trip");
    }
    // A plain yaw comes back as a yaw.
    const Vector yaw =
        fighter_pose::anglesOf(fighter_pose::worldMatrix({0.0f, 0.2f, 0.0f, 0.0f}, 1.0f, kOrigin));
    EXPECT_NEAR(yaw.x, 0.0f, 1e-6f);
    EXPECT_NEAR(yaw.y, 0.2f, 1e-6f);
    EXPECT_NEAR(yaw.z, 0.0f, 1e-6f);
    // Half a turn of pitch is read as a yaw and a roll of half a turn.
    const Vector flipped =
        fighter_pose::anglesOf(fighter_pose::worldMatrix({0.5f, 0.1f, 0.0f, 0.0f}, 1.0f, kOrigin));
    EXPECT_NEAR(std::fabs(flipped.x), 0.0f, 1e-5f);
    EXPECT_NEAR(flipped.y, 0.4f, 1e-5f);
    EXPECT_NEAR(std::fabs(flipped.z), 0.5f, 1e-5f);
}

TEST(FighterPoseMath, TheAffineInverseUndoesAPlacement) {
    const Matrix m = fighter_pose::multiply(
        fighter_pose::worldMatrix({0.1f, 0.3f, -0.2f, 0.0f}, 1.5f, {4.0f, -1.0f, 2.0f, 1.0f}),
        fighter_pose::yawMatrix(0.1f, 2.0f, {1.0f, 0.0f, 0.0f, 1.0f}));
    expectNear(fighter_pose::multiply(m, fighter_pose::affineInverse(m)), Matrix{}, 1e-5f, "m · inverse");
    // A singular matrix gives the identity rather than infinities.
    Matrix flat;
    flat.m[1][1] = 0.0f;
    expectNear(fighter_pose::affineInverse(flat), Matrix{}, 0.0f, "singular");
}

TEST(FighterPoseMath, BlendingBonesInterpolatesOrientationScaleAndPosition) {
    const Matrix current = fighter_pose::yawMatrix(0.0f, 1.0f, {0.0f, 0.0f, 0.0f, 1.0f});
    const Matrix previous = fighter_pose::yawMatrix(0.25f, 1.0f, {2.0f, 4.0f, 0.0f, 1.0f});
    expectNear(fighter_pose::blendBone(current, previous, 0.0f), current, 1e-6f, "w 0");
    expectNear(fighter_pose::blendBone(current, previous, 1.0f), previous, 1e-5f, "w 1");
    expectNear(fighter_pose::blendBone(current, previous, 0.5f),
               fighter_pose::yawMatrix(0.125f, 1.0f, {1.0f, 2.0f, 0.0f, 1.0f}), 1e-5f, "w 0.5");
    // The rows keep the interpolated lengths of the two scales.
    const Matrix larger = fighter_pose::yawMatrix(0.0f, 3.0f, kOrigin);
    expectNear(fighter_pose::blendBone(current, larger, 0.5f), fighter_pose::yawMatrix(0.0f, 2.0f, kOrigin),
               1e-5f, "scale");
}

TEST(FighterPoseMath, NearlyOppositeBonesBlendAlongTheShorterArc) {
    const Matrix current = fighter_pose::yawMatrix(0.0f, 1.0f, kOrigin);
    const Matrix previous = fighter_pose::yawMatrix(0.5f, 1.0f, {2.0f, 0.0f, 0.0f, 1.0f});
    const Matrix half = fighter_pose::blendBone(current, previous, 0.5f);
    // A quarter turn one way or the other, with unit rows and the translation half-way.
    const Vector angles = fighter_pose::anglesOf(half);
    EXPECT_NEAR(std::fabs(angles.y), 0.25f, 1e-4f);
    for (int i = 0; i < 3; ++i) {
        const float length = std::sqrt(half.m[i][0] * half.m[i][0] + half.m[i][1] * half.m[i][1] +
                                       half.m[i][2] * half.m[i][2]);
        EXPECT_NEAR(length, 1.0f, 1e-5f) << i;
    }
    EXPECT_NEAR(half.m[3][0], 1.0f, 1e-6f);
}

// The affine inverse and the orthogonalising blend written out element by element.
Matrix affineInverseByElements(const Matrix& m) {
    const float a = m.m[0][0], b = m.m[0][1], c = m.m[0][2], d = m.m[1][0], e = m.m[1][1], f = m.m[1][2];
    const float g = m.m[2][0], h = m.m[2][1], i = m.m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (!(std::fabs(det) > 0.0f) || !std::isfinite(det)) return Matrix{};
    const float r = 1.0f / det;
    Matrix out;
    const float rows[3][3] = {{(e * i - f * h) * r, (c * h - b * i) * r, (b * f - c * e) * r},
                              {(f * g - d * i) * r, (a * i - c * g) * r, (c * d - a * f) * r},
                              {(d * h - e * g) * r, (b * g - a * h) * r, (a * e - b * d) * r}};
    for (int k = 0; k < 3; ++k) {
        for (int col = 0; col < 3; ++col) out.m[k][col] = rows[k][col];
    }
    for (int col = 0; col < 3; ++col)
        out.m[3][col] = -(m.m[3][0] * rows[0][col] + m.m[3][1] * rows[1][col] + m.m[3][2] * rows[2][col]);
    return out;
}

Matrix blendByElements(const Matrix& c, const Matrix& p, float w) {
    float lerped[4][3], lengths[3];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) lerped[i][j] = c.m[i][j] + (p.m[i][j] - c.m[i][j]) * w;
    }
    const auto length = [](const float* r) { return std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]); };
    for (int i = 0; i < 3; ++i) {
        const float lc = length(c.m[i]);
        lengths[i] = lc + (length(p.m[i]) - lc) * w;
    }
    const auto normalised = [&](const float* r, float* out) {
        const float len = length(r);
        for (int j = 0; j < 3; ++j) out[j] = len > 0.0f ? r[j] * (1.0f / len) : 0.0f;
    };
    const auto cross = [](const float* a, const float* b, float* out) {
        out[0] = a[1] * b[2] - a[2] * b[1];
        out[1] = a[2] * b[0] - a[0] * b[2];
        out[2] = a[0] * b[1] - a[1] * b[0];
    };
    float x[3], xs[3], y[3], z[3];
    normalised(lerped[0], x);
    cross(x, lerped[1], xs);
    normalised(xs, z);
    cross(z, x, y);
    Matrix out;
    const float* rows[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) out.m[i][j] = rows[i][j] * lengths[i];
    }
    for (int j = 0; j < 3; ++j) out.m[3][j] = lerped[3][j];
    return out;
}

bool sameBits(const Matrix& a, const Matrix& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(FighterPoseMath, InverseAndBlendAreTheElementWiseFormulasToTheBit) {
    // The battle's digests rest on these coming out the same to the bit, whatever the lanes. Small
    // integers give exact zeros, where a changed order would show in the sign of a zero.
    std::mt19937 random(9);
    std::uniform_real_distribution<float> value(-2.0f, 2.0f), weight(0.0f, 1.0f);
    const auto randomMatrix = [&](bool integers) {
        Matrix m = fighter_pose::worldMatrix({value(random), value(random), value(random), 0.0f},
                                             1.0f + value(random),
                                             {value(random), value(random), value(random), 1.0f});
        for (int i = 0; i < 3 && integers; ++i) {
            for (int j = 0; j < 3; ++j) m.m[i][j] = static_cast<float>(static_cast<int>(value(random)));
        }
        return m;
    };
    for (int round = 0; round < 20000; ++round) {
        const Matrix current = randomMatrix(round % 4 == 0), previous = randomMatrix(round % 4 == 1);
        ASSERT_TRUE(sameBits(fighter_pose::affineInverse(current), affineInverseByElements(current)))
            << round;
        const float w = round % 8 == 0 ? 0.5f : weight(random);
        const float first[3] = {current.m[0][0] + (previous.m[0][0] - current.m[0][0]) * w,
                                current.m[0][1] + (previous.m[0][1] - current.m[0][1]) * w,
                                current.m[0][2] + (previous.m[0][2] - current.m[0][2]) * w};
        // Nearly opposite first rows take the spherical path, tested above.
        if (first[0] * first[0] + first[1] * first[1] + first[2] * first[2] < 1e-6f) continue;
        ASSERT_TRUE(
            sameBits(fighter_pose::blendBone(current, previous, w), blendByElements(current, previous, w)))
            << round;
    }
}

}  // namespace
