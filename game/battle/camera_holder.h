#pragma once
// Holds a scene camera object that another camera may stand in for: the battle camera follower
// switches it off while it follows the engine's camera. The least the battle host needs until the
// battle presentation brings its own.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class CameraHolder : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> CameraObject;

    // Switches the held camera object; nothing when there is none.
    void SetCameraActive(bool on) {
        if (CameraObject) CameraObject->SetActive(on);
    }

    static void RegisterType(platform::TypeRegistry& registry);
};
