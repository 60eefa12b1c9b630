/*
 * Turns event amounts into a decaying random offset, kept both as a matrix and as a vector. start
 * sets the amplitudes and places them in full; each step shrinks them and places a new offset from
 * two random draws. stop clears the offset but leaves the amplitudes for the next start to
 * overwrite.
 */
#include "presentation/camera_shake.h"

#include <cmath>

#include "base/sys/random_generator.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// 2^-31: a 31-bit draw into [0, 1).
constexpr float kDrawScale = 4.656612873e-10f;

}  // namespace

void CameraShake::start(uint32_t amount1, uint32_t amount2) {
    horizontal_ = static_cast<float>(amount2) * kAmountScale;
    vertical_ = static_cast<float>(amount1) * kAmountScale;
    phase_ = 0.0f;
    active_ = true;
    place(horizontal_, vertical_);
}

void CameraShake::stop() {
    active_ = false;
    place(0.0f, 0.0f);
}

void CameraShake::place(float horizontalOffset, float verticalOffset) {
    matrix_ = {{{1.0f, 0.0f, 0.0f, 0.0f},
                {0.0f, 1.0f, 0.0f, 0.0f},
                {0.0f, 0.0f, 1.0f, 0.0f},
                {horizontalOffset, verticalOffset, 0.0f, 1.0f}}};
    translation_ = {horizontalOffset, verticalOffset, 0.0f, 1.0f};
}

void CameraShake::step(float speed, RandomGenerator& random) {
    if (!active_) return;
    const float c = std::cos(phase_) * kDecay;
    // A NaN or infinite speed counts as 0, or it would spoil the phase for all later steps.
    phase_ += kPi * (std::isfinite(speed) ? speed : 0.0f);
    // Wraps into -pi to pi, so 1.5 pi becomes -0.5 pi; fmod keeps a negative sign, hence the
    // correction after it.
    phase_ = std::fmod(phase_ + kPi, kTwoPi);
    if (phase_ < 0.0f) phase_ += kTwoPi;
    phase_ -= kPi;
    const float r1 = static_cast<float>(random.next()) * kDrawScale;
    const float r2 = static_cast<float>(random.next()) * kDrawScale;
    const auto decayed = [c](float& amplitude) {
        const float next = c * amplitude;
        const bool alive = std::fabs(next) > kCutOff;
        // At speed 0 an amplitude runs 1, -0.8, 0.64; at the cut-off it becomes exactly 0, so the
        // last placement clears the offset.
        amplitude = alive ? -next : 0.0f;
        return alive;
    };
    const bool horizontalAlive = decayed(horizontal_);
    const bool verticalAlive = decayed(vertical_);
    place(horizontal_ * r1, vertical_ * r2);
    if (!horizontalAlive && !verticalAlive) active_ = false;
}
