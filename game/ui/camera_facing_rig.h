#pragma once
// Turns its object every late frame so that it faces the same way as the main camera.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

class CameraFacingRig : public BaseBehaviour {
public:
    const platform::Ref<platform::Camera>& get_Camera() const { return camera_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDeactivated() override;
    void LateUpdate() override;

private:
    platform::Ref<platform::Camera> camera_;
};
