// The battle's part of the match: starting it, stepping the entries, and the engine's card and switch
// messages. The record's own members are in game/data/battle_player_controllers.cpp.
#include "game/data/battle_player_controllers.h"

#include <stdexcept>

#include "game/battle/bridge/battle_core_host_messages.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/data/card_deck.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"

// The flag is written before the reset because ResetAutoControllers returns at once while the
// match is not running. Starting therefore resets the controllers and stopping leaves them as they
// are; setting true again while running resets them once more.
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

// The position in Entries doubles as the input slot, so a null entry is skipped without shifting
// the slots of those after it.
void BattlePlayerControllers::UpdateEntries(BattleTouchInput& input) {
    if (!isRunning_) return;
    for (std::size_t i = 0; i < Entries.size(); ++i)
        if (Entries[i]) Entries[i]->UpdateFrame(input, static_cast<int>(i));
}

// One message goes out per slot, for a null entry too.
void BattlePlayerControllers::SetAllPlayerModes() const {
    for (std::size_t i = 0; i < Entries.size(); ++i)
        BattleCoreMessages::SetPlayerMode(static_cast<int32_t>(i), 1);
}

void BattlePlayerControllers::PostPlayerSwitches(int32_t a, int32_t b) const {
    BattleCoreMessages::SetPlayerSwitch(0, a);
    BattleCoreMessages::SetPlayerSwitch(1, b);
}

// The card and its definition are checked before the engine is told anything, and the entry's last
// card changes only after the message is sent.
void BattlePlayerControllers::AddCard(int index, const platform::Ref<OwnedCardModel>& card) {
    BattlePlayerEntry& entry = EntryAt(index);
    if (!card || !card->get_Definition())
        throw std::invalid_argument("BattlePlayerControllers: no card to add");
    BattleCoreMessages::AddPlayerCard(index, card->get_Definition()->BattleCardId, 1);
    entry.set_LastCard(card);
}

namespace {

// Returns the first match in deck order, or null without a deck or a match. The definition is
// checked before the predicate runs, so a predicate may dereference it freely, as AddCardsByType
// does.
template <class Matches>
platform::Ref<OwnedCardModel> findCard(const BattlePlayerEntry& entry, Matches matches) {
    if (!entry.get_Deck()) return nullptr;
    for (const auto& held : entry.get_Deck()->get_Cards()) {
        // A held card of another class casts to null and is passed over.
        const platform::Ref<OwnedCardModel> card =
            platform::Ref<OwnedCardModel>(dynamic_cast<OwnedCardModel*>(held.get()));
        if (card && card->get_Definition() && matches(*card)) return card;
    }
    return nullptr;
}

}  // namespace

// Cards go out one at a time, so an unknown id throws after the earlier ones were sent: with ids 5
// and 9 and no card 9, card 5 is already added.
void BattlePlayerControllers::AddCardsById(int index, const std::vector<int32_t>& cardIds) {
    for (const int32_t id : cardIds) {
        const auto card =
            findCard(EntryAt(index), [id](const OwnedCardModel& c) { return c.get_CardId() == id; });
        if (!card)
            throw std::invalid_argument("BattlePlayerControllers: no deck card of id " + std::to_string(id));
        AddCard(index, card);
    }
}

// Every type searches the deck from its start, so a type listed twice sends the same first
// matching card twice.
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
