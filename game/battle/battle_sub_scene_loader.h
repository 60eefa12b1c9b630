#pragma once
// The debug launcher's sub-scene loader as the battle scene sees it: the reference screen size the
// scene was laid out for and the exit flag the scene raises when it wants to leave. A least form until
// the team-to-battle work lands.
#include <cstdint>

#include "platform/core/behaviour.h"

class BattleSubSceneLoader : public platform::Behaviour {
public:
    int ReferenceWidth = 1280;
    int ReferenceHeight = 720;
    uint8_t ExitFlag = 0;
};
