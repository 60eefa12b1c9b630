#pragma once
// Sets one scene object's active state on request; a helper for gesture-driven screens.
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class ObjectActivator : public platform::Behaviour {
public:
    void SetActive(bool active) {
        if (Target) Target->SetActive(active);
    }

    platform::Ref<platform::GameObject> Target;
};
