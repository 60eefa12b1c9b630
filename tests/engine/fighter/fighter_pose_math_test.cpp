// The matrix work of the fighter's placement: angles back from a world matrix (including the
// gimbal and half-turn cases), the affine inverse and the blend of two bone matrices.
#include "fighter/fighter_pose_math.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
