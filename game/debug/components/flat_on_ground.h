#pragma once
// Keeps its object upright every frame, and on the ground when snapping is on.
#include "platform/core/behaviour.h"

class FlatOnGround : public platform::Behaviour {
public:
    static constexpr float kGroundHeight = 0.04f;

    bool snapToGround = false;

    void Apply();

protected:
    void Update() override { Apply(); }
};
