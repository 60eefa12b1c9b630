#pragma once
// Closes its panel and has the store page show its owned-items panel again.
#include "game/framework/base_behaviour.h"

class OwnedPanelCloser : public BaseBehaviour {
public:
    void Close();
};
