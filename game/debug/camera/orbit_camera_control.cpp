/*
 * Holds the orbit as two angles and rebuilds the camera's rotation and position from them while a
 * button is held. Start takes the angles from the camera's present rotation, so the first drag
 * continues from there.
 */
#include "game/debug/camera/orbit_camera_control.h"

#include <algorithm>

#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/render/rigidbody.h"

float OrbitCameraControl::ClampAngle(float angle, float min, float max) {
    // Only one turn is taken off: 370 becomes 10, but 800 becomes 440 and is left to the clamp.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void OrbitCameraControl::Start() {
    const platform::Vector3 angles = transform().eulerAngles();
    // The names follow the mouse axes, not the rotation axes, hence the crossing here and in the
    // Euler call.
    x = angles.y;
    y = angles.x;
    // Physics must not turn the camera the orbit places.
    if (const platform::Ref<platform::Rigidbody> body = GetComponent<platform::Rigidbody>()) body->setFreezeRotation(true);
}

void OrbitCameraControl::LateUpdate() {
    using platform::Input;
    if (!target || (!Input::GetMouseButton(0) && !Input::GetMouseButton(1))) {
        platform::Cursor::setVisible(true);
        return;
    }
    const platform::Vector3 pointer = Input::mousePosition();
    // The pointer's height counts from the bottom edge, so it is subtracted from the screen
    // height. The orbit holds still while the pointer is in the corner.
    if (pointer.x < kControlsCorner && static_cast<float>(platform::Screen::height()) - pointer.y < kControlsCorner)
        return;
    platform::Cursor::setVisible(false);
    x += Input::GetAxis(Input::kMouseXAxis) * xSpeed * kAxisFactor;
    y -= Input::GetAxis(Input::kMouseYAxis) * ySpeed * kAxisFactor;
    y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    const platform::Quaternion rotation = platform::Quaternion::Euler(platform::Vector3(y, x, 0.0f));
    // With both angles at 0, a target at the origin and a distance of 10, the camera stands at (0,
    // 0, -10).
    const platform::Vector3 position = rotation * platform::Vector3(0.0f, 0.0f, -distance) + target->position();
    transform().setRotation(rotation);
    transform().setPosition(position);
}
