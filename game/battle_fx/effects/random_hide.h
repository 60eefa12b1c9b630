#pragma once
// Hides a target on a stage: at once when the scene holds the hide-at-once object, else two seconds
// of real time after start. PostDebugCommands also asks the engine to hide its own effects.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class RandomHide : public platform::Behaviour {
public:
    static constexpr double kHideDelay = 2.0;

    platform::Ref<platform::GameObject> target;

    static void RegisterType(platform::TypeRegistry& registry);

    void PostDebugCommands();

    double get_HideTime() const { return hideTime_; }
    bool get_Delayed() const { return delayed_; }

protected:
    void Start() override;
    void Update() override;

private:
    void HideTarget();

    // Real time since start-up.
    double hideTime_ = 0.0;
    bool delayed_ = false;
};
