#pragma once
// Keeps its camera's field of view equal to the battle presentation camera's (the behaviour registered
// as mode kind 4), so a camera drawn over the scene zooms with it.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace platform {
class TypeRegistry;
}

class CameraFovSync : public platform::Behaviour {
public:
    static constexpr int kPresentationModeKind = 4;

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::Camera> camera_;
};
