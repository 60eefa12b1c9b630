#pragma once
// The screen effect of a special move: the scene sets its direction (-1 in, +1 out, 0 cut) and marks
// it changed; the effect reads both each frame. A least form until the battle presentation lands.
#include "platform/core/behaviour.h"

class SpecialMoveScreenEffect : public platform::Behaviour {
public:
    float Direction = 1.0f;
    bool Changed = false;
};
