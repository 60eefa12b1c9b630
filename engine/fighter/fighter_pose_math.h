#pragma once
// Matrix work of the fighter's placement: the world matrix of a rotation in turns, the yaw-and-scale
// placement of the ground reference, the affine inverse, the angles of a matrix and the blend of two
// bone matrices. Conventions of the animation library: row vectors, translation in row 3.
#include "base/math_types.h"
#include "presentation/anim/anim_math.h"

namespace fighter_pose {

using Matrix = kvAnimation::vgMatrix44;
using Vector = BattleCore::Vector;

constexpr float kTurn = 6.2831855f;

// Into [-0.5, 0.5): the whole turns go, then one more when the rest is half a turn or more.
float wrapTurn(float turns);

// Rotation of the angles (turns, x then y then z) scaled by k, translated to the point.
Matrix worldMatrix(const Vector& anglesTurns, float scale, const Vector& translation);
// The yaw (turns) about y scaled by k, translated to the point.
Matrix yawMatrix(float yawTurns, float scale, const Vector& translation);
// Inverse of a matrix whose last column is (0, 0, 0, 1).
Matrix affineInverse(const Matrix& m);
// a·b. Inline: the pose blend multiplies twice per bone.
inline Matrix multiply(const Matrix& a, const Matrix& b) {
    return kvAnimation::multiplyMatrix44(&a, &b);
}
// The angles (turns, wrapped) whose worldMatrix has the orientation of m.
Vector anglesOf(const Matrix& m);
Vector translationOf(const Matrix& m);
// (1 - w)·current + w·previous, keeping the rows orthogonal and their interpolated lengths; nearly
// opposite orientations go through a spherical interpolation.
Matrix blendBone(const Matrix& current, const Matrix& previous, float w);

}  // namespace fighter_pose
