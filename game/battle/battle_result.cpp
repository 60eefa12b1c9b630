/*
 * Picks the winning side by comparing the hit points of the match's entries.
 */
#include "game/data/battle_result.h"

#include "game/battle/bridge/battle_player_proxy.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"

void BattleResult::ComputeWinner() {
    float best = 0.0f;
    int32_t bestIndex = -1;
    bool tied = false;
    if (match_) {
        const auto& entries = match_->Entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& proxy = entries[i] ? entries[i]->get_Proxy() : nullptr;
            const float hp = proxy ? proxy->GetHp() : 0.0f;
            // The first entry is taken whatever its value, and a higher one clears an earlier tie.
            // An entry without a proxy counts as 0.
            if (bestIndex < 0 || hp > best) {
                tied = false;
                best = hp;
                bestIndex = static_cast<int32_t>(i);
            } else if (hp == best) {
                tied = true;
            }
        }
    }
    // 2 means no single winner: 30 against 30 gives 2, 0 against 50 gives 1.
    winner_ = tied || bestIndex < 0 || bestIndex > 1 ? 2 : bestIndex;
}
