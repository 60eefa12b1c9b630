/*
 * Copies the field of view from the presentation mode's camera to the camera on this object in
 * each Update. Without either camera, the current field of view stays.
 */
#include "game/battle_fx/effects/camera_fov_sync.h"

#include "game/services/mode_behaviour_switch.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

void CameraFovSync::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<CameraFovSync>()) return;
    registry.add<CameraFovSync>("CameraFovSync").base<platform::Behaviour>();
}

void CameraFovSync::Awake() {
    camera_ = GetComponent<platform::Camera>();
}

void CameraFovSync::Update() {
    if (!camera_) return;
    // Looked up each frame, so a behaviour registered later or replaced is picked up.
    const platform::Ref<platform::Behaviour> mode = ModeBehaviourSwitch::get_Instance()->Get(kPresentationModeKind);
    if (!mode) return;
    if (const platform::Ref<platform::Camera> presentation = mode->gameObject().GetComponent<platform::Camera>())
        camera_->setFieldOfView(presentation->fieldOfView());
}
