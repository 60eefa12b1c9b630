#pragma once
// A lobby button that stores one versus setting on the target object's battle set-up.
#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class VersusSetupButton : public platform::Behaviour {
public:
    int32_t Value = 0;
    // 1-based, as the set-up counts.
    int32_t Index = 1;
    platform::Ref<platform::GameObject> Target;

    void Use();
};
