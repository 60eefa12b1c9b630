#include "game/ui/camera_facing_rig.h"

#include "platform/core/transform.h"

void CameraFacingRig::Awake() {
    BaseBehaviour::Awake();
    camera_ = platform::Camera::main();
}

void CameraFacingRig::Start() {
    BaseBehaviour::Start();
    camera_ = platform::Camera::main();
}

void CameraFacingRig::OnDeactivated() {
    camera_ = nullptr;
    BaseBehaviour::OnDeactivated();
}

void CameraFacingRig::LateUpdate() {
    // Without a camera this frame, the main camera is looked for again for the next one.
    if (!camera_) {
        camera_ = platform::Camera::main();
        return;
    }
    const platform::Quaternion rotation = camera_->transform().rotation();
    platform::Transform& own = transform();
    own.LookAt(own.position() + rotation * platform::Vector3{0.0f, 0.0f, 1.0f},
               rotation * platform::Vector3{0.0f, 1.0f, 0.0f});
}
