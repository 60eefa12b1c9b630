/*
 * Fires a trigger on both marks when the count differs from the last one.
 */
#include "game/battle/hud/round_mark_view.h"

#include "game/battle/hud/battle_hud_names.h"
#include "game/battle/hud/hud_support.h"

void RoundMarkView::SetCount(int count) {
    using namespace BattleHudNames;
    if (count == count_) return;
    for (int i = 0; i < 2; ++i) {
        const platform::Ref<platform::Animator>& mark = Marks[static_cast<std::size_t>(i)];
        // Count 1 turns mark 0 on and mark 1 off.
        Fire(mark, count < 0 ? kRoundMarkSpecial : i < count ? kRoundMarkOn : kRoundMarkOff);
    }
    count_ = count;
}
