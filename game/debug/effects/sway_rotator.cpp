/*
 * Awake sets the tick period and phases before OnEnable starts the loop, which adds a small turn
 * to the current rotation on each tick until OnDisable clears the running flag.
 */
#include "game/debug/effects/sway_rotator.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"

void SwayRotator::Awake() {
    period_ = 1.0f / static_cast<float>(ticksPerSecond);
    for (float& phase : phases_) phase = static_cast<float>(platform::Random::Range(0, 10));
}

void SwayRotator::OnEnable() {
    running_ = true;
    StartCoroutine(Tick());
}

platform::Routine SwayRotator::Tick() {
    while (running_) {
        // Switching rotate off pauses the sway but keeps the loop ticking, so it can be switched
        // on again.
        if (rotate) {
            const auto t = static_cast<float>(platform::Time::time());
            // The amplitudes are peak turning speeds in degrees per second: 300 at 30 ticks turns
            // at most 10 degrees in one tick.
            const platform::Vector3 degrees{period_ * std::sin(t + phases_[0]) * static_cast<float>(amplitudeX),
                                            period_ * std::sin(t + phases_[1]) * static_cast<float>(amplitudeY),
                                            static_cast<float>(amplitudeZ) * period_ * std::sin(t + phases_[2])};
            transform().setLocalRotation(transform().localRotation() * platform::Quaternion::Euler(degrees));
        }
        co_await platform::WaitForSeconds(period_);
    }
}
