#pragma once
// Turns its transform by a fixed step about z every frame (per frame, not per second).
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

class LoadingSpinner : public platform::Behaviour {
public:
    static constexpr float kDegreesPerFrame = -5.0f;

    platform::Ref<platform::Transform> Target;

protected:
    void Update() override;
};
