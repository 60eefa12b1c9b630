#pragma once
// A further camera that renders into the main camera's scene texture (after the shadow map, when
// there is one).
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace platform {
class TypeRegistry;
}

class CharacterRenderCamera;
class MainCameraOffscreen;

class OffscreenCameraJoiner : public platform::Behaviour, public platform::CameraRenderHook {
public:
    void OnPreRender() override;
    const platform::Ref<MainCameraOffscreen>& target() const { return target_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<CharacterRenderCamera> shadowCaster_;
    platform::Ref<MainCameraOffscreen> target_;
    platform::Ref<platform::Camera> camera_;
};
