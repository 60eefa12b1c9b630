#pragma once

// Switches to its camera while it runs: initialising the track switches every camera of its
// camera events off, the event's trigger switches its own on and its stop off again. The camera
// stays on when the event finishes.

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "platform/render/camera.h"

class CameraManagerEvent : public SequenceEventBase {
public:
    platform::Ref<platform::Camera> camera;

    std::string GetLabel() const override;
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnInit() override;
    void OnTrigger(float timeSinceStart) override;
    void OnStop() override;
};
