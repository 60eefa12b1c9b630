/*
 * Keeps three card lists in step with one deck and its fighter. Refresh records both, hands each
 * list its multiplier and data source, fills the deck list and then, through Populate, the other
 * two. The deck list's items are the working copy: the collection is computed from them, and
 * ApplyToDeck copies them into the deck. Taps and the two "first card" buttons all end in Raise,
 * which calls the one click action.
 */
#include "game/screens/cards/deck_cards_panel.h"

#include <unordered_set>

#include "game/backend/services/user_data_store.h"
#include "game/data/card_deck.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/game_object_util.h"
#include "game/screens/cards/card_item_view.h"
#include "game/screens/cards/card_list_view.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

float DeckCardsPanel::CardPowerMultiplier(const OwnedUnitModel& unit) {
    float multiplier = 1.0f;
    for (const std::shared_ptr<OwnedMastery>& mastery : unit.HeldMasteries()) {
        if (!mastery || !mastery->get_Definition()) continue;
        if (static_cast<int>(mastery->get_Definition()->Stat) != kCardPowerStat) continue;
        // Bonuses add up instead of multiplying: values 1.2 and 1.1 give 1 + 0.2 + 0.1 = 1.3, not
        // 1.32.
        multiplier += mastery->get_Definition()->Value - 1.0f;
    }
    return multiplier;
}

void DeckCardsPanel::Refresh(UserDataStore* userData, const std::shared_ptr<CardDeck>& deck, bool force) {
    // Compares the deck object, not its cards, so a deck that was changed in place needs force to
    // be redrawn.
    if (deck == deck_ && !force) return;
    deck_ = deck;
    userData_ = userData;
    unit_ = userData && deck ? userData->FindUnitByInstanceId(*deck) : nullptr;
    // A missing deck (the fighter may have no active one) takes the same path as a deck of nobody's.
    if (!userData_ || !deck_ || !unit_) return;

    const float multiplier = CardPowerMultiplier(*unit_);
    const platform::Ref<DeckCardsPanel> self(this);
    if (DeckList) {
        DeckList->set_PowerMultiplier(multiplier);
        // The lists keep these sources for Requery, so a filter toggle asks again with the deck
        // and fighter of that moment.
        DeckList->set_DataSource([self] { return self ? self->GetDeckCards() : CardList(); });
    }
    if (CollectionList) {
        CollectionList->set_PowerMultiplier(multiplier);
        CollectionList->set_DataSource([self] { return self ? self->GetCollectionCards() : CardList(); });
    }
    if (CraftableList) {
        CraftableList->set_PowerMultiplier(multiplier);
        CraftableList->set_DataSource([self] { return self ? self->GetCraftableCards() : CardList(); });
    }
    // With no deck list there is nothing to wait for, so the other lists are filled at once.
    if (!DeckList) {
        Populate();
        return;
    }
    // Populate has to wait for the deck list's items, because GetCollectionCards reads them to
    // know which cards are in the deck. Run earlier, it would sort the collection by the items of
    // the deck shown before.
    DeckList->SetCards(GetDeckCards(), [self] {
        if (self) self->Populate();
    });
}

void DeckCardsPanel::Populate() {
    const CardList collection = GetCollectionCards();
    if (CollectionList) CollectionList->SetCards(collection);
    if (EmptyCollectionHint) GameObjectUtil::SetActiveIfChanged(EmptyCollectionHint->gameObject(), collection.empty());
    if (CraftableList) CraftableList->SetCards(GetCraftableCards());
}

void DeckCardsPanel::ApplyToDeck() {
    if (!deck_) return;
    deck_->get_Cards().clear();
    if (!DeckList) return;
    for (const platform::Ref<OwnedCardModel>& card : DeckList->GetCards()) deck_->AddCard(card);
}

// An item without a card is reported as null, but still with its list and index, so the receiver
// knows where the tap was.
void DeckCardsPanel::Raise(CardItemView& item, const platform::Ref<CardListView>& list, int listIndex) {
    if (!cardClicked_ || !list) return;
    cardClicked_(CardItemView::GetCard(item) ? &item : nullptr, *list, listIndex);
}

void DeckCardsPanel::OnCollectionItem(CardItemView& item) {
    Raise(item, CollectionList, kCollectionIndex);
}

void DeckCardsPanel::OnDeckItem(CardItemView& item) {
    Raise(item, DeckList, kDeckIndex);
}

void DeckCardsPanel::OnCraftableItem(CardItemView& item) {
    Raise(item, CraftableList, kCraftableIndex);
}

// Takes the same way as a tap, so the click action cannot tell the two apart. The deck list gets
// its turn only when the collection has no items.
void DeckCardsPanel::SelectFirstCard() {
    if (CollectionList && CollectionList->get_Count() > 0) {
        if (const platform::Ref<CardItemView> first = CollectionList->ItemAt(0)) OnCollectionItem(*first);
    } else if (DeckList && DeckList->get_Count() > 0) {
        if (const platform::Ref<CardItemView> first = DeckList->ItemAt(0)) OnDeckItem(*first);
    }
}

void DeckCardsPanel::SelectFirstCraftable() {
    if (!CraftableList || CraftableList->get_Count() == 0) return;
    if (const platform::Ref<CardItemView> first = CraftableList->ItemAt(0)) OnCraftableItem(*first);
}

DeckCardsPanel::CardList DeckCardsPanel::GetDeckCards() const {
    CardList cards;
    if (!deck_) return cards;
    cards.reserve(deck_->get_Cards().size());
    for (const platform::Ref<OwnedCard>& card : deck_->get_Cards()) {
        // A null entry or a card that is no card model has nothing to show.
        if (const platform::Ref<OwnedCardModel> model = card.as<OwnedCardModel>()) cards.push_back(model);
    }
    return cards;
}

DeckCardsPanel::CardList DeckCardsPanel::GetCollectionCards() const {
    CardList cards;
    if (!unit_) return cards;
    std::unordered_set<int> inDeck;
    // Reads the deck list's items and not deck_, so changes not yet written back count too.
    // Matching is by card id: with two copies of card 7 in the pool and one in the deck list, both
    // are left out.
    if (DeckList) {
        for (const platform::Ref<OwnedCardModel>& card : DeckList->GetCards()) inDeck.insert(card->get_CardId());
    }
    for (const platform::Ref<OwnedCardModel>& card : unit_->get_CardPool()) {
        if (card && inDeck.count(card->get_CardId()) == 0) cards.push_back(card);
    }
    return cards;
}

DeckCardsPanel::CardList DeckCardsPanel::GetCraftableCards() {
    CardList cards;
    if (!unit_) return cards;
    std::unordered_set<int> owned;
    for (const platform::Ref<OwnedCardModel>& card : unit_->get_CardPool()) {
        if (card) owned.insert(card->get_CardId());
    }
    const int character = unit_->get_BaseCharacterId();
    for (const auto& [id, definition] : MasterDataStore::Instance().Cards) {
        if (!definition || definition->FighterId != character || !definition->get_IsCraftable()) continue;
        if (owned.count(definition->Id) != 0) continue;
        // A reference into the map, so the assignment below also stores the model. Later calls
        // return the same object for a card, which matters because lists find and select cards by
        // object. A new model is made only on first use or when the table holds another definition
        // object for the id.
        platform::Ref<OwnedCardModel>& model = craftableModels_[definition->Id];
        if (!model || model->get_Definition() != definition) model = OwnedCardModel::New(definition);
        cards.push_back(model);
    }
    return cards;
}

void DeckCardsPanel::Start() {
    // A second run would add every handler twice and overwrite the listener ids that OnDestroy
    // needs.
    if (bound_) return;
    bound_ = true;
    if (CollectionList) CollectionList->ItemEvent.Add({this, &DeckCardsPanel::OnCollectionItem});
    if (DeckList) DeckList->ItemEvent.Add({this, &DeckCardsPanel::OnDeckItem});
    if (CraftableList) CraftableList->ItemEvent.Add({this, &DeckCardsPanel::OnCraftableItem});
    const platform::Ref<DeckCardsPanel> self(this);
    if (FirstCardButton) firstCardListener_ = FirstCardButton->AddListener([self] {
        if (self) self->SelectFirstCard();
    });
    if (FirstCraftableButton) firstCraftableListener_ = FirstCraftableButton->AddListener([self] {
        if (self) self->SelectFirstCraftable();
    });
}

void DeckCardsPanel::OnDestroy() {
    BaseBehaviour::OnDestroy();
    // Removal names the same object and method pairs that Start added, so the two methods have to
    // change together.
    if (CollectionList) CollectionList->ItemEvent.Remove({this, &DeckCardsPanel::OnCollectionItem});
    if (DeckList) DeckList->ItemEvent.Remove({this, &DeckCardsPanel::OnDeckItem});
    if (CraftableList) CraftableList->ItemEvent.Remove({this, &DeckCardsPanel::OnCraftableItem});
    if (FirstCardButton) FirstCardButton->RemoveListener(firstCardListener_);
    if (FirstCraftableButton) FirstCraftableButton->RemoveListener(firstCraftableListener_);
    // GetCraftableCards created these models for the panel, so the panel destroys them. The cards
    // of the fighter's pool are not in this map and stay untouched.
    for (const auto& [id, model] : craftableModels_) {
        if (model) platform::Object::Destroy(model);
    }
    craftableModels_.clear();
}
