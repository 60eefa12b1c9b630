#pragma once
// Angle and direction helpers shared by the shots. Angles are fractions of a turn unless a name says
// radians; a yaw of 0 points along +x and grows from +x toward -z, a pitch grows upward. Every
// vector result carries w = 1.
#include <cmath>

#include "base/math_types.h"
#include "base/vector_ops.h"
#include "presentation/anim/anim_math.h"

namespace shotmath {

using BattleCore::Vector;
using kvAnimation::vgMatrix44;

inline constexpr float kTurn = 6.2831855f;
// Below this squared length a vector gives no direction.
inline constexpr float kMinDirectionSq = 1e-12f;
// Where a direction cannot be formed (coincident points, no motion): straight along +x.
inline constexpr Vector kFallbackDirection{1.0f, 0.0f, 0.0f, 1.0f};

using vecops::add;
using vecops::dot;
using vecops::length;
using vecops::lengthSquared;
using vecops::point;
using vecops::scale;
using vecops::sub;
inline float distance(const Vector& a, const Vector& b) {
    return length(sub(a, b));
}
// Distance in the horizontal plane.
inline float distanceXZ(const Vector& a, const Vector& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// v / |v|, or fallback when v is too short or not finite to give a direction.
inline Vector unitOr(const Vector& v, const Vector& fallback) {
    const float sq = lengthSquared(v);
    if (!(sq > kMinDirectionSq) || !std::isfinite(sq)) return fallback;
    return scale(v, 1.0f / std::sqrt(sq));
}

// Wraps a turn fraction into [-0.5, 0.5).
inline float wrapTurn(float turns) {
    // Mostly the angle is inside already: turns + 0.5 lies in [+0, 0.75), whose floor is +0, and
    // turns - +0 is turns to the bit (-0 included). Comparisons fail for NaN.
    if (turns >= -0.5f && turns < 0.25f) return turns;
    if (!std::isfinite(turns)) return 0.0f;
    const float wrapped = turns - std::floor(turns + 0.5f);
    return wrapped >= 0.5f ? wrapped - 1.0f : wrapped;
}

// Yaw of a direction in turns; 0 for a vertical or zero direction.
inline float yawOf(const Vector& d) {
    if (d.x == 0.0f && d.z == 0.0f) return 0.0f;
    return std::atan2(-d.z, d.x) / kTurn;
}
// Pitch of a direction in turns; 0 for a zero direction.
inline float pitchOf(const Vector& d) {
    const float len = length(d);
    if (!(len > 0.0f) || !std::isfinite(len)) return 0.0f;
    float s = d.y / len;
    // Strictly inside, both bounds give s back: no call for them.
    if (!(s > -1.0f && s < 1.0f)) s = std::fmax(-1.0f, std::fmin(1.0f, s));
    return std::asin(s) / kTurn;
}
// The unit vector of a yaw and a pitch (turns).
inline Vector directionOf(float yaw, float pitch) {
    const float y = yaw * kTurn, p = pitch * kTurn;
    return point(std::cos(p) * std::cos(y), std::sin(p), -std::cos(p) * std::sin(y));
}

// One step's drift: side along the floor across the velocity's heading, up upward. A velocity
// shorter than stillSq (squared) has no heading: its angle is 0.
inline Vector driftOffset(const Vector& velocity, float side, float up, float stillSq) {
    const float h = lengthSquared(velocity) < stillSq ? 0.0f : std::atan2(-velocity.z, velocity.x);
    return point(side * std::sin(h), up, side * std::cos(h));
}
// motion plus its drift. Without a side drift (±0) the offset's x and z are zeros, and a finite
// nonzero element plus a zero is itself to the bit: the heading, its sine and its cosine are then not
// made. A zero element takes the full sum (its sign follows the zero added), as do non-finite ones.
inline Vector withDrift(const Vector& motion, const Vector& velocity, float side, float up, float stillSq) {
    if (side != 0.0f) return add(motion, driftOffset(velocity, side, up, stillSq));
    const bool plain = motion.x != 0.0f && motion.z != 0.0f && std::isfinite(motion.x) && std::isfinite(motion.z) &&
                       std::isfinite(velocity.x) && std::isfinite(velocity.z);
    if (plain) return point(motion.x, motion.y + up, motion.z);
    return add(motion, driftOffset(velocity, side, up, stillSq));
}

// The rotation about x, then y, then z (radians, fixed axes), as a row-vector matrix: row i is the
// image of axis i.
inline vgMatrix44 rotationMatrix(float rx, float ry, float rz) {
    const float cx = std::cos(rx), sx = std::sin(rx);
    const float cy = std::cos(ry), sy = std::sin(ry);
    const float cz = std::cos(rz), sz = std::sin(rz);
    const kvAnimation::FixedAxesTurn turn{cx, sx, cy, sy, cz, sz};
    vgMatrix44 m;  // the identity: row 3 and the rows' last elements stay as they are
    turn.apply(1.0f, 0.0f, 0.0f, m.m[0]);
    turn.apply(0.0f, 1.0f, 0.0f, m.m[1]);
    turn.apply(0.0f, 0.0f, 1.0f, m.m[2]);
    return m;
}
// The same from angles in turns.
inline vgMatrix44 rotationMatrixTurns(float x, float y, float z) {
    return rotationMatrix(x * kTurn, y * kTurn, z * kTurn);
}

// v turned by the upper 3x3 of m (as a row vector); w = 1.
inline Vector transformDirection(const Vector& v, const vgMatrix44& m) {
    return point(v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
                 v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
                 v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]);
}
// v turned by the rotation of three angles in turns.
inline Vector rotateByTurns(const Vector& v, float x, float y, float z) {
    return transformDirection(v, rotationMatrixTurns(x, y, z));
}
// v turned about the vertical by a yaw in turns (the fighter's convention).
inline Vector rotateYaw(const Vector& v, float yaw) {
    if (v.x == 0.0f && v.z == 0.0f) return point(v.x, v.y, v.z);
    const float c = std::cos(yaw * kTurn), s = std::sin(yaw * kTurn);
    return point(v.x * c + v.z * s, v.y, -v.x * s + v.z * c);
}

// The orientation of a shot (turns: roll about x, yaw about y, pitch about z) as a row-vector
// matrix that rolls first, then pitches, then yaws, so that its x axis is the direction of the yaw
// and pitch.
inline vgMatrix44 orientationMatrix(const Vector& turns) {
    const float cp = std::cos(turns.z * kTurn), sp = std::sin(turns.z * kTurn);
    const float cy = std::cos(turns.y * kTurn), sy = std::sin(turns.y * kTurn);
    vgMatrix44 m;
    const float r0[3] = {cp * cy, sp, -cp * sy};
    const float r1[3] = {-sp * cy, cp, sp * sy};
    const float r2[3] = {sy, 0.0f, cy};
    float cr = 1.0f, sr = 0.0f;
    if (turns.x != 0.0f) {
        cr = std::cos(turns.x * kTurn);
        sr = std::sin(turns.x * kTurn);
    }
    for (int i = 0; i < 3; ++i) {
        m.m[0][i] = r0[i];
        m.m[1][i] = cr * r1[i] + sr * r2[i];
        m.m[2][i] = -sr * r1[i] + cr * r2[i];
    }
    return m;
}

// a·b over the upper 3x3 (a applied first); the translation row of the result is cleared.
inline vgMatrix44 multiplyRotation(const vgMatrix44& a, const vgMatrix44& b) {
    vgMatrix44 m;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    }
    return m;
}

inline Vector rowOf(const vgMatrix44& m, int i) {
    return point(m.m[i][0], m.m[i][1], m.m[i][2]);
}
inline Vector translationOf(const vgMatrix44& m) {
    return rowOf(m, 3);
}
inline void setTranslation(vgMatrix44& m, const Vector& t) {
    m.m[3][0] = t.x;
    m.m[3][1] = t.y;
    m.m[3][2] = t.z;
    m.m[3][3] = 1.0f;
}
inline vgMatrix44 translationMatrix(const Vector& t) {
    vgMatrix44 m;
    setTranslation(m, t);
    return m;
}

}  // namespace shotmath
