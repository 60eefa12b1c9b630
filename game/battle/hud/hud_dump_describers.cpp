/*
 * Registers one function per widget type with the UI dump; each takes a const widget and returns
 * one line of name=value text. List builds the bracketed parts for the two card lists.
 */
#include "game/battle/hud/hud_dump_describers.h"

#include <string>

#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_hp_gauge.h"
#include "game/battle/hud/battle_opponent_card_list.h"
#include "game/battle/hud/battle_timer_view.h"
#include "platform/ui/ui_dump.h"

namespace {

using platform::UiDump;

// "[a b c]", a blank for none.
template <class Each>
std::string List(const int count, Each each) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        // The blank goes before each item but the first, so none trails the last, and a count of 0
        // gives "[]".
        if (i > 0) text += ' ';
        text += each(i);
    }
    return text + "]";
}

}  // namespace

void RegisterHudDumpDescribers() {
    UiDump::Register<BattleHpGauge>([](const BattleHpGauge& gauge) {
        return "BattleHpGauge target=" + UiDump::Number(gauge.GetTarget(), 3) +
               " trail=" + UiDump::Number(gauge.get_Trail(), 3);
    });
    // A slot without a card shows "-".
    UiDump::Register<BattleCardList>([](const BattleCardList& list) {
        // The capacity sets the length, not the number of cards, so a card keeps its position:
        // cards 12 and 40 in slots 0 and 2 of three read "[12 - 40]".
        const int count = list.get_Capacity();
        const auto card = [&list](const int i) {
            const platform::Ref<BattleCardSlotView> slot = list.GetSlot(i);
            return slot && slot->get_CardId() >= 0 ? std::to_string(slot->get_CardId()) : std::string("-");
        };
        // Uses the same test for an empty slot as card does, so position i means the same slot in
        // both lists.
        const auto charge = [&list](const int i) {
            const platform::Ref<BattleCardSlotView> slot = list.GetSlot(i);
            return slot && slot->get_CardId() >= 0 ? UiDump::Number(slot->get_Charge(), 3) : std::string("-");
        };
        return "BattleCardList cards=" + List(count, card) + " charges=" + List(count, charge);
    });
    UiDump::Register<BattleOpponentCardList>([](const BattleOpponentCardList& list) {
        // The charge stage indexes this table, so it must be 0, 1 or 2 for every slot below the
        // capacity; a new stage needs a new word here.
        static constexpr const char* kStages[] = {"none", "charging", "ready"};
        const int count = list.get_Capacity();
        int shown = 0;
        for (int i = 0; i < count; ++i) shown += list.GetView(i) ? 1 : 0;
        return "BattleOpponentCardList cards=" + std::to_string(shown) + " charges=" +
               List(count, [&list](const int i) { return std::string(kStages[list.GetChargeStage(i)]); });
    });
    UiDump::Register<BattleTimerView>([](const BattleTimerView& timer) {
        return "BattleTimerView time=" + UiDump::Number(timer.GetTime(), 1) +
               " alternate=" + UiDump::OnOff(timer.get_Alternate());
    });
}
