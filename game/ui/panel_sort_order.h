#pragma once

// The sort value of a panel among its parent's panels: lower values stand earlier (drawn below).

#include "game/framework/base_behaviour.h"

class PanelSortOrder : public BaseBehaviour {
public:
    int SortOrder = 0;
};
