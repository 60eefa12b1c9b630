#pragma once
// The card area of the deck editor: three card lists for the deck being edited. The collection list
// holds the fighter's own cards that are not in the deck, the deck list the deck's cards, the craftable
// list the cards of the fighter's character it may craft and does not own. Every list shows card powers
// with the fighter's card-power multiplier; a tap on a card reaches the editor with the list it came
// from; before a save the deck list is written back into the deck.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class CardDeck;
class CardItemView;
class CardListView;
class OwnedCardModel;
class OwnedUnitModel;
class UserDataStore;

namespace platform {
class Button;
class Component;
}  // namespace platform

class DeckCardsPanel : public BaseBehaviour {
public:
    using CardList = std::vector<platform::Ref<OwnedCardModel>>;
    // (the tapped item when it holds a card, else null; the list it belongs to; 0 collection, 1 deck,
    // 2 craftable).
    using CardClickedAction = std::function<void(CardItemView* item, CardListView& list, int listIndex)>;
    static constexpr int kCollectionIndex = 0;
    static constexpr int kDeckIndex = 1;
    static constexpr int kCraftableIndex = 2;
    // The mastery stat whose bonuses raise card power.
    static constexpr int kCardPowerStat = 4;

    platform::Ref<CardListView> CollectionList;
    platform::Ref<CardListView> DeckList;
    platform::Ref<CardListView> CraftableList;
    // Runs SelectFirstCard.
    platform::Ref<platform::Button> FirstCardButton;
    // Runs SelectFirstCraftable.
    platform::Ref<platform::Button> FirstCraftableButton;
    // Active exactly while the collection list is empty.
    platform::Ref<platform::Component> EmptyCollectionHint;

    // 1 + the sum of (value - 1) over the fighter's held masteries of the card-power stat.
    static float CardPowerMultiplier(const OwnedUnitModel& unit);

    const std::shared_ptr<CardDeck>& get_Deck() const { return deck_; }
    void set_Deck(std::shared_ptr<CardDeck> deck) { deck_ = std::move(deck); }
    UserDataStore* get_UserData() const { return userData_; }
    void set_UserData(UserDataStore* userData) { userData_ = userData; }
    const std::shared_ptr<OwnedUnitModel>& get_Unit() const { return unit_; }
    const CardClickedAction& get_CardClicked() const { return cardClicked_; }
    void set_CardClicked(CardClickedAction action) { cardClicked_ = std::move(action); }

    // Unforced with the deck shown already: nothing. Otherwise the deck, the data and the deck's owner
    // are recorded; without data, deck or owner the lists stay as they are. Then the three lists are
    // rebuilt, the deck list first and the other two once it stands.
    void Refresh(UserDataStore* userData, const std::shared_ptr<CardDeck>& deck, bool force);
    // The deck's card list rebuilt from the deck list's cards, in order (the same card object once;
    // no more than the deck size). Nothing without a deck.
    void ApplyToDeck();

    void OnCollectionItem(CardItemView& item);
    void OnDeckItem(CardItemView& item);
    void OnCraftableItem(CardItemView& item);
    // The collection's first card, else the deck's first, else nothing.
    void SelectFirstCard();
    void SelectFirstCraftable();

    // The list sources.
    CardList GetDeckCards() const;
    // The fighter's owned cards, in their order, but every copy of a card one of whose copies is in
    // the deck list.
    CardList GetCollectionCards() const;
    // The card table's craftable cards of the fighter's character that it owns no copy of, in table
    // order (one model per card, kept while the panel lives).
    CardList GetCraftableCards();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Populate();
    void Raise(CardItemView& item, const platform::Ref<CardListView>& list, int listIndex);

    std::shared_ptr<CardDeck> deck_;
    UserDataStore* userData_ = nullptr;
    std::shared_ptr<OwnedUnitModel> unit_;
    CardClickedAction cardClicked_;
    bool bound_ = false;
    std::uint64_t firstCardListener_ = 0;
    std::uint64_t firstCraftableListener_ = 0;
    std::map<int, platform::Ref<OwnedCardModel>> craftableModels_;
};
