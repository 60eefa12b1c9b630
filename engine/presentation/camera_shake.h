#pragma once
// The battle camera's shake: two amplitudes that flip and decay by 0.8 on every step at the battle
// speed, each giving a random offset of the camera below it; it stops once both have died down.
#include <array>
#include <cstdint>

#include "base/math_types.h"

class RandomGenerator;

class CameraShake {
public:
    using Matrix = std::array<std::array<float, 4>, 4>;
    // Event amounts to world units.
    static constexpr float kAmountScale = 0.125f;
    static constexpr float kDecay = 0.8f;
    static constexpr float kCutOff = 0.001f;

    CameraShake() { stop(); }

    // amount1 shakes vertically, amount2 horizontally.
    void start(uint32_t amount1, uint32_t amount2);
    // One step at the battle speed; two draws from random. Nothing while stopped.
    void step(float speed, RandomGenerator& random);
    // Back to no shake: the identity matrix and no offset.
    void stop();

    bool isActive() const { return active_; }
    float horizontalAmplitude() const { return horizontal_; }
    float verticalAmplitude() const { return vertical_; }
    float phase() const { return phase_; }
    // Identity with the offset as its translation.
    const Matrix& matrix() const { return matrix_; }
    // (horizontal offset, vertical offset, 0, 1).
    const BattleCore::Vector& translation() const { return translation_; }

private:
    void place(float horizontalOffset, float verticalOffset);

    bool active_ = false;
    float horizontal_ = 0.0f;
    float vertical_ = 0.0f;
    float phase_ = 0.0f;
    Matrix matrix_{};
    BattleCore::Vector translation_{0.0f, 0.0f, 0.0f, 1.0f};
};
