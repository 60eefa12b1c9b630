/*
 * Counts every start request, even without a handler, then passes the settings on.
 */
#include "game/battle/battle_starter.h"

void BattleStarter::StartVersusBattle() {
    ++starts_;
    const Settings settings = Setup ? Setup->get_Settings() : Settings{};
    if (onStart_) onStart_(settings);
}
