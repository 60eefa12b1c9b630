#pragma once
// Shows or hides its target, at once or after a delay.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class DelayedActivator : public platform::Behaviour {
public:
    static constexpr const char* kShowMethod = "Show";

    platform::Ref<platform::GameObject> Target;
    float Delay = 0.3f;

    void Show();
    void Hide();
    // Show after Delay seconds.
    void ShowDelayed();
    // Drops a pending delayed show, then hides.
    void CancelAndHide();

    static void RegisterType(platform::TypeRegistry& registry);
};
