/*
 * Places the camera beside the line joining two focus points and aims it at their midpoint plus an
 * offset. Each update takes the ground angle of that line, eases yaw, pitch and offset toward
 * their targets, then builds target and eye from them. The eased values persist, so each update
 * continues from the last.
 */
#include "presentation/camera_side.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "presentation/battle_camera_param.h"

namespace zl::draw {
namespace {

using BattleCore::Vector;

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// Brings an angle into [-pi, pi): 3.5 becomes about -2.78. fmod keeps the sign of its argument, so
// a negative remainder needs one more turn before pi comes off.
float wrapped(float angle) {
    float a = std::fmod(angle + kPi, kTwoPi);
    if (a < 0.0f) a += kTwoPi;
    return a - kPi;
}

// Moves value toward wanted by a share of the difference, at most limit per update; snaps onto it
// once that share is within the limit.
float approach(float value, float wanted, float share, float limit, bool snap) {
    // With share 0.5 and limit 0.1, going from 0 to 1 gives a step of 0.5, cut to 0.1; from 0.85
    // the step is 0.075, so the result is 1 at once.
    const float step = wrapped((wanted - value) * share);
    if (std::fabs(step) > limit && !snap) return value + std::clamp(step, -limit, limit);
    return wanted;
}

}  // namespace

void CameraSide::SinCos::of(float a) {
    // Bit for bit, so -0 and +0 (and any NaN) each get their own.
    if (std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(angle)) return;
    cos = std::cos(a);
    sin = std::sin(a);
    angle = a;
}

CameraSide::CameraSide(const CameraEnvironment* environment)
    : Camera(environment), heightOffset_(0.5f * (environment ? environment->scale : 1.0f)) {}

void CameraSide::update() {
    if (!isEnabled()) return;
    Vector a{}, b{};
    float scale = 1.0f;
    getFocus(&a, &b, &scale);
    const BattleCameraParam& param = BattleCameraParam::instance();

    float angle = groundAngle_;
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    // Nearer than this the direction between the fighters is too unsteady to use, so the last
    // ground angle stays.
    if (std::sqrt(dx * dx + dz * dz) >= 0.1f * scale) {
        // atan2(±0, x > 0) is that zero: fighters on one depth skip the library.
        angle = dz == 0.0f && dx > 0.0f ? -dz : std::atan2(-dz, dx);
        if (!side_) angle += kPi;
    }
    const bool flipped = !side_;

    float wantedYaw = flipped ? yawTarget_ : -yawTarget_;
    if (mirror_) wantedYaw = -wantedYaw;
    yaw_ = approach(yaw_, wantedYaw, 0.5f, param.yawStep() * speedScale_, snap_);
    pitch_ = approach(pitch_, pitchTarget_, 0.25f, param.pitchStep() * speedScale_, snap_);

    Vector wanted = offsetTarget_;
    if (flipped) wanted.x = -wanted.x;
    if (mirror_) wanted.x = -wanted.x;
    const Vector difference{wanted.x - offset_.x, wanted.y - offset_.y, wanted.z - offset_.z, 0.0f};
    const float length =
        std::sqrt(difference.x * difference.x + difference.y * difference.y + difference.z * difference.z);
    const float limit = param.targetStep() * speedScale_;
    // The limit applies to the vector's length, not to each axis, so the offset slides in a
    // straight line.
    if (length * 0.5f > limit && !snap_) {
        const float k = limit / length;
        offset_ = {offset_.x + difference.x * k, offset_.y + difference.y * k, offset_.z + difference.z * k,
                   1.0f};
    } else {
        offset_ = {wanted.x, wanted.y, wanted.z, 1.0f};
    }

    ground_.of(angle);
    const float c = ground_.cos;
    const float s = ground_.sin;
    Vector target{offset_.x * c + offset_.z * s + (a.x + b.x) * 0.5f, offset_.y + (a.y + b.y) * 0.5f,
                  -offset_.x * s + offset_.z * c + (a.z + b.z) * 0.5f, 1.0f};
    target.y += heightOffset_;
    const float d = getDistance();
    eyeTurn_.of(angle + yaw_);
    pitchTurn_.of(pitch_);
    // With angle, yaw and pitch at 0 the eye sits d along +z from the target; a positive pitch
    // raises it.
    const Vector eye{target.x + eyeTurn_.sin * pitchTurn_.cos * d, target.y + pitchTurn_.sin * d,
                     target.z + eyeTurn_.cos * pitchTurn_.cos * d, 1.0f};
    lookAt(eye, target, {0.0f, 1.0f, 0.0f, 0.0f});
    setDistance(d);
    groundAngle_ = angle;
}

}  // namespace zl::draw
