#include "game/battle/battle_player_controllers.h"

#include <chrono>
#include <stdexcept>

#include "game/battle/battle_statistics_record.h"
#include "game/battle/bridge/battle_core_host_messages.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/data/card_deck.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/unix_time.h"

void BattlePlayerControllers::set_IsRunning(bool running) {
    isRunning_ = running;
    ResetAutoControllers();
}

void BattlePlayerControllers::ResetAutoControllers() {
    if (!isRunning_ || matchMode_ != kOrdinaryMode) return;
    for (const auto& entry : Entries) {
        if (!entry || !entry->get_Unit()) continue;
        if (const auto controller = entry->get_Unit()->GetAutoController()) controller->ResetForBattle();
    }
}

void BattlePlayerControllers::ResetEntries() {
    Entries.clear();
    roundTime_ = 0.0f;
}

void BattlePlayerControllers::UpdateEntries(BattleTouchInput& input) {
    if (!isRunning_) return;
    for (std::size_t i = 0; i < Entries.size(); ++i)
        if (Entries[i]) Entries[i]->UpdateFrame(input, static_cast<int>(i));
}

BattlePlayerEntry& BattlePlayerControllers::EntryAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Entries.size()) || !Entries[static_cast<std::size_t>(index)])
        throw std::out_of_range("BattlePlayerControllers: no entry " + std::to_string(index));
    return *Entries[static_cast<std::size_t>(index)];
}

void BattlePlayerControllers::SetUnitHp(int index, int hp) {
    const double now = static_cast<double>(UnixTime::NowMilliseconds()) / 1000.0;
    ApplyUnitHp(index, hp, hp <= 0, now);
}

void BattlePlayerControllers::ApplyUnitHp(int index, int hp, bool knockedOut, double time) {
    if (matchType_ == kDojoMatch && !dojoOpponent_) return;
    const auto& unit = EntryAt(index).get_Unit();
    if (!unit) return;
    unit->set_Hp(hp);
    unit->set_HpTimestamp(time);
    unit->set_IsKnockedOut(knockedOut);
}

void BattlePlayerControllers::AttachStatistics(const std::shared_ptr<BattleStatisticsRecord>& record) {
    if (!record || record->PlayerIndex < 0 || record->PlayerIndex >= static_cast<int32_t>(Entries.size()))
        return;
    if (const auto& entry = Entries[static_cast<std::size_t>(record->PlayerIndex)])
        entry->set_Statistics(record);
}

void BattlePlayerControllers::SetAllPlayerModes() const {
    for (std::size_t i = 0; i < Entries.size(); ++i)
        BattleCoreMessages::SetPlayerMode(static_cast<int32_t>(i), 1);
}

void BattlePlayerControllers::PostPlayerSwitches(int32_t a, int32_t b) const {
    BattleCoreMessages::SetPlayerSwitch(0, a);
    BattleCoreMessages::SetPlayerSwitch(1, b);
}

void BattlePlayerControllers::AddCard(int index, const platform::Ref<OwnedCardModel>& card) {
    BattlePlayerEntry& entry = EntryAt(index);
    if (!card || !card->get_Definition())
        throw std::invalid_argument("BattlePlayerControllers: no card to add");
    BattleCoreMessages::AddPlayerCard(index, card->get_Definition()->BattleCardId, 1);
    entry.set_LastCard(card);
}

namespace {

template <class Matches>
platform::Ref<OwnedCardModel> findCard(const BattlePlayerEntry& entry, Matches matches) {
    if (!entry.get_Deck()) return nullptr;
    for (const auto& held : entry.get_Deck()->get_Cards()) {
        const platform::Ref<OwnedCardModel> card =
            platform::Ref<OwnedCardModel>(dynamic_cast<OwnedCardModel*>(held.get()));
        if (card && card->get_Definition() && matches(*card)) return card;
    }
    return nullptr;
}

}  // namespace

void BattlePlayerControllers::AddCardsById(int index, const std::vector<int32_t>& cardIds) {
    for (const int32_t id : cardIds) {
        const auto card =
            findCard(EntryAt(index), [id](const OwnedCardModel& c) { return c.get_CardId() == id; });
        if (!card)
            throw std::invalid_argument("BattlePlayerControllers: no deck card of id " + std::to_string(id));
        AddCard(index, card);
    }
}

void BattlePlayerControllers::AddCardsByType(int index, const std::vector<int32_t>& cardTypes) {
    for (const int32_t type : cardTypes) {
        const auto card = findCard(EntryAt(index), [type](const OwnedCardModel& c) {
            return static_cast<int32_t>(c.get_Definition()->CardType) == type;
        });
        if (!card)
            throw std::invalid_argument("BattlePlayerControllers: no deck card of type " +
                                        std::to_string(type));
        AddCard(index, card);
    }
}

std::string BattlePlayerControllers::DescribeEntries() const {
    std::string text = "BattlePlayerControllers:";
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        const auto& entry = Entries[i];
        const auto& unit = entry ? entry->get_Unit() : nullptr;
        const std::string key =
            unit && unit->get_Definition() ? std::to_string(unit->get_FighterId()) : "none";
        text += " [" + std::to_string(i) + "] fighter " + key + " battle data " +
                (unit && unit->GetAutoController() ? "yes" : "no");
    }
    return text;
}

void BattlePlayerControllers::ReceiveMessage(const HostTextEventArgs& message) {
    for (const std::shared_ptr<BattlePlayerEntry>& entry : Entries) {
        if (entry && entry->get_PlayerIndex() == message.Player) entry->set_LastMessage(message);
    }
}
