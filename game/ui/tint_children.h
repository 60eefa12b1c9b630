#pragma once
// Gives every graphic under this object, inactive ones included, one colour at start.
#include "game/framework/base_behaviour.h"
#include "platform/math/color.h"

class TintChildren : public BaseBehaviour {
public:
    platform::Color Colour{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    void Start() override;
};
