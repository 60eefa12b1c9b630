#pragma once
// Idle motion of a display piece: one object turns slowly, a second swings with a decaying sine that
// restarts after random pauses, and a third follows the swing 20 frames late. Everything scales with
// the battle's game speed and stops while the battle's phase is done.
#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

class SwingMotion : public platform::Behaviour {
public:
    static constexpr int kHistoryFrames = 20;
    static constexpr float kSpinPerFrame = 0.08f;
    static constexpr float kPhasePerFrame = 0.04f;
    static constexpr float kDecayPerFrame = -0.02f;
    static constexpr float kFollowerLimit = 25.0f;

    platform::Ref<platform::GameObject> spinner;
    platform::Ref<platform::GameObject> swinger;
    platform::Ref<platform::GameObject> follower;
    platform::Vector3 angles;
    float rate = 1.3f;
    float amplitude = 30.0f;
    float maximumAmplitude = 120.0f;
    std::array<platform::Vector3, kHistoryFrames> history{};
    float phase = 0.0f;
    float pause = 0.0f;

    // One frame of motion (what Update runs).
    void Step();

protected:
    void Start() override;
    void Update() override { Step(); }
};
