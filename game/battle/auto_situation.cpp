/*
 * Takes a snapshot of both fighters' flags and the own motion value from their proxies.
 */
#include "game/battle/auto_situation.h"

#include <algorithm>

#include "game/battle/bridge/battle_player_proxy.h"
#include "game/data/battle_player_entry.h"

namespace {

void copyFlags(const std::vector<bool>& source, std::vector<bool>& target) {
    if (target.size() != source.size()) target.resize(source.size());
    std::copy(source.begin(), source.end(), target.begin());
}

}  // namespace

void AutoSituation::Update(const BattlePlayerEntry* entry, const BattlePlayerEntry* opponent) {
    // All four pointers are checked before the first write, so a missing one leaves the previous
    // snapshot whole instead of mixing old and new values.
    if (!entry || !opponent || !entry->get_Proxy() || !opponent->get_Proxy()) return;
    copyFlags(entry->get_Proxy()->GetStatusFlags(), OwnFlags);
    copyFlags(opponent->get_Proxy()->GetStatusFlags(), OpponentFlags);
    MotionValue = entry->get_Proxy()->GetMotionValue();
}
