#pragma once
// The inventory screen's client state: other screens say where the player came from.
#include "game/data/tracked_object.h"

class InventoryState : public TrackedObject {
public:
    static constexpr int kFromNowhere = -1;
    static constexpr int kFromHome = 0;
    static constexpr int kFromBattleResult = 1;

    int Origin = kFromNowhere;
};
