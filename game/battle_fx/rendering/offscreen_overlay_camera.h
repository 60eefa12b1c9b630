#pragma once
// The last camera of an off-screen scene: renders on top of the scene texture, then copies it to the
// screen. It sits on the main camera's object or below it.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace platform {
class TypeRegistry;
}

class MainCameraOffscreen;

class OffscreenOverlayCamera : public platform::Behaviour, public platform::CameraRenderHook {
public:
    void OnPreRender() override;
    void OnPostRender() override;
    const platform::Ref<MainCameraOffscreen>& target() const { return target_; }

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<MainCameraOffscreen> target_;
    platform::Ref<platform::Camera> camera_;
};
