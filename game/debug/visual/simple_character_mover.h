#pragma once
// Moves the object's character controller from the horizontal and vertical input axes, at `speed`
// units per second. Without a controller it logs once and does nothing.
#include "game/framework/base_behaviour.h"

class SimpleCharacterMover : public BaseBehaviour {
public:
    float speed = 10.0f;

protected:
    void Update() override;

private:
    bool reported_ = false;
};
