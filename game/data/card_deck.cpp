/*
 * Edits a deck's card list against the size limit from the game parameters and derives ids, power
 * and events from it. The list holds OwnedCard references, so methods that need card data cast
 * each entry to OwnedCardModel and pass over those that are not one. Filling and refreshing take
 * card definitions from the master data store. The CardUsed event is shared by all decks.
 */
#include "game/data/card_deck.h"

#include <algorithm>
#include <cstddef>

#include "game/data/game_parameters.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/framework/random_source.h"

namespace {

// A function-local static is built on first use, so handlers can be added whatever the order of
// static initialization. Handlers get the deck as an argument, which tells them whose card was
// used.
MulticastDelegate<CardDeck&, const platform::Ref<OwnedCardModel>&>& CardUsedEvent() {
    static MulticastDelegate<CardDeck&, const platform::Ref<OwnedCardModel>&> event;
    return event;
}

}  // namespace

void CardDeck::add_CardUsed(const CardUsedHandler& handler) {
    CardUsedEvent().Add(handler);
}

void CardDeck::remove_CardUsed(const CardUsedHandler& handler) {
    CardUsedEvent().Remove(handler);
}

int CardDeck::GetDeckSize() {
    return GetIntParameter(kDeckSizeParameter);
}

int CardDeck::GetDeckParameter() {
    return GetIntParameter(kDeckParameter);
}

std::vector<std::string> CardDeck::GetCardInstanceIds() const {
    std::vector<std::string> ids;
    ids.reserve(cards_.size());
    for (const platform::Ref<OwnedCard>& card : cards_) {
        const platform::Ref<OwnedCardModel> model = card.as<OwnedCardModel>();
        // The empty text keeps the ids lined up with cards_: entry 2 of the result belongs to card
        // 2.
        ids.push_back(model && model->Data ? model->Data->InstanceId : std::string());
    }
    return ids;
}

void CardDeck::AddCards(const std::vector<platform::Ref<OwnedCard>>& cards) {
    for (const platform::Ref<OwnedCard>& card : cards) AddCard(card);
}

// Duplicates and cards beyond the limit are dropped without a report. When the size parameter is
// missing the limit is 0, so nothing is added.
void CardDeck::AddCard(const platform::Ref<OwnedCard>& card) {
    if (Contains(card)) return;
    if (static_cast<float>(cards_.size()) < static_cast<float>(GetDeckSize())) cards_.push_back(card);
}

bool CardDeck::Contains(const platform::Ref<OwnedCard>& card) const {
    return std::any_of(cards_.begin(), cards_.end(),
                       [&card](const platform::Ref<OwnedCard>& held) { return held == card; });
}

bool CardDeck::RemoveCard(const platform::Ref<OwnedCard>& card) {
    const auto it = std::find_if(cards_.begin(), cards_.end(),
                                 [&card](const platform::Ref<OwnedCard>& held) { return held == card; });
    if (it == cards_.end()) return false;
    cards_.erase(it);
    return true;
}

void CardDeck::FillToDeckSize() {
    // With a deck size of 8 and 5 cards held, missing is 3; a full or overfull deck is left as it
    // is.
    const int missing = GetDeckSize() - static_cast<int>(cards_.size());
    if (missing <= 0) return;
    RandomSource& random = RandomSource::get_Instance();
    const MasterDataStore& store = MasterDataStore::Instance();
    std::shared_ptr<FighterDefinition> fighter;
    for (const auto& [id, definition] : store.Fighters) {
        if (definition->Key == fighterKey_) {
            fighter = definition;
            break;
        }
    }
    std::vector<std::shared_ptr<CardDefinition>> candidates;
    if (fighter) {
        for (const auto& [id, definition] : store.Cards) {
            if (definition->FighterId == fighter->Id) candidates.push_back(definition);
        }
    }
    // Reached when no fighter has this key or the fighter has no cards. Each pick is made from the
    // whole table, so the same card can come up twice.
    if (candidates.empty()) {
        const std::vector<std::shared_ptr<CardDefinition>> all = store.Cards.Values();
        if (all.empty()) return;
        for (int i = 0; i < missing; ++i) candidates.push_back(random.Pick(all));
    }
    // The fighter's own cards are not topped up with random ones: with 3 missing and 2 own cards,
    // count is 2 and the deck stays one short.
    const std::size_t count = std::min(candidates.size(), static_cast<std::size_t>(missing));
    for (std::size_t i = 0; i < count; ++i) cards_.push_back(OwnedCardModel::New(candidates[i]));
}

void CardDeck::RefreshCardDefinitions() {
    const MasterDataStore& store = MasterDataStore::Instance();
    for (const platform::Ref<OwnedCard>& card : cards_) {
        const platform::Ref<OwnedCardModel> model = card.as<OwnedCardModel>();
        if (!model) continue;
        // A card whose id the table does not hold keeps the definition it had.
        if (const std::shared_ptr<CardDefinition> definition = store.Cards.TryGet(model->get_CardId()))
            model->set_Definition(definition);
    }
}

void CardDeck::RaiseCardUsed(int battleCardId) {
    MulticastDelegate<CardDeck&, const platform::Ref<OwnedCardModel>&>& event = CardUsedEvent();
    // Without listeners the search through the cards is skipped.
    if (event.empty()) return;
    for (const platform::Ref<OwnedCard>& card : cards_) {
        const platform::Ref<OwnedCardModel> model = card.as<OwnedCardModel>();
        if (model && model->Definition && model->Definition->BattleCardId == battleCardId) {
            event.Invoke(*this, model);
            // Stops at the first match, so two copies of a card in the deck still give one event
            // per call.
            return;
        }
    }
}

int CardDeck::GetPower() const {
    int power = 0;
    for (const platform::Ref<OwnedCard>& card : cards_) {
        if (const platform::Ref<OwnedCardModel> model = card.as<OwnedCardModel>()) power += model->GetPower();
    }
    return power;
}
