#pragma once
// Two tuning values of a layout, read by what lays it out; and a marker component with nothing of its own.
#include "game/framework/base_behaviour.h"

class LayoutTuning : public BaseBehaviour {
public:
    float Width = 550.0f;
    float Ratio = 0.5f;
};

class TagBehaviour : public BaseBehaviour {};
