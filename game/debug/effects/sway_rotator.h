#pragma once
// Sways its object about its own axes on a random phase, in fixed ticks.
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"

class SwayRotator : public platform::Behaviour {
public:
    bool rotate = true;
    int ticksPerSecond = 30;
    int amplitudeX = 100;
    int amplitudeY = 200;
    int amplitudeZ = 300;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { running_ = false; }

private:
    platform::Routine Tick();

    float phases_[3] = {0.0f, 0.0f, 0.0f};
    float period_ = 1.0f / 30.0f;
    bool running_ = false;
};
