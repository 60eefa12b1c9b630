#pragma once

// A camera that orbits its target while a mouse button is held ("Camera-Control/Mouse Orbit"): the
// mouse axes turn it about the target at a fixed distance, the vertical angle kept within limits. A
// drag that starts in the screen's top-left 250 x 250 pixels is left to the controls drawn there.

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

class OrbitCameraControl : public BaseBehaviour {
public:
    static constexpr const char* kMenuPath = "Camera-Control/Mouse Orbit";
    static constexpr float kControlsCorner = 250.0f;
    static constexpr float kAxisFactor = 0.02f;

    platform::Ref<platform::Transform> target;
    float distance = 10.0f;
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    int yMinLimit = -20;
    int yMaxLimit = 80;
    float x = 0.0f;
    float y = 0.0f;

    // Brought into -360..360 once, then clamped.
    static float ClampAngle(float angle, float min, float max);

protected:
    void Start() override;
    void LateUpdate() override;
};
