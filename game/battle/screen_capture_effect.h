#pragma once
// The screen-capture effect the host resets when a round's presentation ends: its pending captures
// are dropped, its capture camera goes off and the main camera on again. The least the battle host
// needs until the battle presentation brings the effect itself.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class ScreenCaptureEffect : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> CaptureCamera;
    platform::Ref<platform::GameObject> MainCamera;
    int PendingCaptures = 0;
    bool Active = false;

    void Reset() {
        PendingCaptures = 0;
        if (CaptureCamera) CaptureCamera->SetActive(false);
        if (MainCamera) MainCamera->SetActive(true);
        Active = false;
        ++resets_;
    }
    int ResetCount() const { return resets_; }

    static void RegisterType(platform::TypeRegistry& registry);

private:
    int resets_ = 0;
};
