// The match record's own members: its entries, their units and statistics. Starting, stepping and
// the engine's card and switch messages are the battle's (game/battle/battle_player_controllers.cpp).
#include "game/data/battle_player_controllers.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/battle_statistics_record.h"
#include "game/data/host_text_event_args.h"
#include "game/data/owned_unit_model.h"
#include "game/data/unix_time.h"

// Only the entries and the round time go; match type, mode, dojo opponent and the other settings
// stay.
void BattlePlayerControllers::ResetEntries() {
    Entries.clear();
    roundTime_ = 0.0f;
}

// A null slot counts as missing too, so the returned reference can be used without a check. The
// negative test comes before the cast, which would turn -1 into a huge index.
BattlePlayerEntry& BattlePlayerControllers::EntryAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Entries.size()) || !Entries[static_cast<std::size_t>(index)])
        throw std::out_of_range("BattlePlayerControllers: no entry " + std::to_string(index));
    return *Entries[static_cast<std::size_t>(index)];
}

// The knock-out flag is taken from the raw value, the stored HP from the clamped one: -30 is kept
// as 0 and knocked out, and exactly 0 also counts as knocked out. The time is in fractional
// seconds, so 1500 ms becomes 1.5.
void BattlePlayerControllers::SetUnitHp(int index, int hp) {
    const double now = static_cast<double>(UnixTime::NowMilliseconds()) / 1000.0;
    // A knock-out leaves the engine's HP below zero by the last hit's overkill; the fighter keeps 0,
    // which is also all the health sync accepts.
    ApplyUnitHp(index, std::max(hp, 0), hp <= 0, now);
}

void BattlePlayerControllers::ApplyUnitHp(int index, int hp, bool knockedOut, double time) {
    // This exit comes before the index lookup, so a dojo match without an opponent ignores even an
    // index that would otherwise throw.
    if (matchType_ == kDojoMatch && !dojoOpponent_) return;
    const auto& unit = EntryAt(index).get_Unit();
    if (!unit) return;
    unit->set_Hp(hp);
    unit->set_HpTimestamp(time);
    unit->set_IsKnockedOut(knockedOut);
}

// Unlike EntryAt, a record that fits no entry is dropped without an exception. The entry shares
// the record, so later ticks on it show there.
void BattlePlayerControllers::AttachStatistics(const std::shared_ptr<BattleStatisticsRecord>& record) {
    if (!record || record->PlayerIndex < 0 || record->PlayerIndex >= static_cast<int32_t>(Entries.size()))
        return;
    if (const auto& entry = Entries[static_cast<std::size_t>(record->PlayerIndex)])
        entry->set_Statistics(record);
}

std::string BattlePlayerControllers::DescribeEntries() const {
    std::string text = "BattlePlayerControllers:";
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        const auto& entry = Entries[i];
        // The conditional produces a temporary shared_ptr, which the const reference keeps alive
        // for the rest of the iteration.
        const auto& unit = entry ? entry->get_Unit() : nullptr;
        const std::string key =
            unit && unit->get_Definition() ? std::to_string(unit->get_FighterId()) : "none";
        text += " [" + std::to_string(i) + "] fighter " + key + " battle data " +
                (unit && unit->GetAutoController() ? "yes" : "no");
    }
    return text;
}

// Matches on the entry's own player index, not its list position. A message of kind 0 also
// restarts that entry's current action.
void BattlePlayerControllers::ReceiveMessage(const HostTextEventArgs& message) {
    for (const std::shared_ptr<BattlePlayerEntry>& entry : Entries) {
        if (entry && entry->get_PlayerIndex() == message.Player) entry->set_LastMessage(message);
    }
}
