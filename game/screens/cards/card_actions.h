#pragma once
// What the card detail's buttons do for the tapped card: crafting a card the fighter does not own (paid
// in the wallet's third currency) and removing one it owns. Both end by handing the fighter's active
// deck to the editor, which selects it again and redraws its lists. Each card tap binds the list, the
// item and the fighter that holds the edited deck.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class CardDeck;
class CardItemView;
class CardListView;
class OwnedCardModel;
class OwnedUnitModel;
class UserDataStore;
class Wallet;

class CardActions : public BaseBehaviour {
public:
    using DeckChangedAction = std::function<void(const std::shared_ptr<CardDeck>& deck)>;

    platform::Ref<CardListView> SourceList;
    platform::Ref<CardItemView> CardItem;
    std::shared_ptr<OwnedUnitModel> Unit;
    DeckChangedAction DeckChanged;
    // The main data service's; none without one.
    ::Wallet* Wallet = nullptr;

    void Setup(DeckChangedAction deckChanged);
    void Bind(const platform::Ref<CardListView>& list, const platform::Ref<CardItemView>& item,
              std::shared_ptr<OwnedUnitModel> unit);

    // Needs a bound list and item. Not enough of the third currency: the refusal box, nothing sent.
    // Otherwise the card's catalog item is crafted on the server for the fighter; once it is, the
    // fighter's cards are loaded again, the deck states cleared and the active deck handed on.
    void Craft();
    // Needs a bound list and item. When a deck of the character holds this very card, a confirmation
    // (listing those decks) comes first; the removal is then sent, and once it succeeded the fighter's
    // cards are loaded again and the active deck handed on.
    void Remove();
    // The craft button of an owned card (hidden for owned cards): logged, nothing else.
    void OnOwnedCardRequested();

    // Over the player's fighters of the same character, in the store's order, and their decks in
    // order: every deck that holds this very card object.
    std::vector<std::shared_ptr<CardDeck>> FindDecksWithCard() const;
    // Every fighter of the same character gets its deck state cleared.
    void ClearDeckStates();
    // The confirmation's text: the fixed message, then one line per deck.
    std::string DescribeDecks(const std::vector<std::shared_ptr<CardDeck>>& decks) const;
    // The id of the first catalog item whose metadata id, read as a number (none reads 0), is the
    // card's id; empty when none. An id that is no number matches nothing (one warning per call).
    static std::string FindCatalogItemId(const UserDataStore& userData, int cardId);

private:
    OwnedCardModel* BoundCard() const;
    std::vector<std::shared_ptr<OwnedUnitModel>> SameCharacterUnits() const;
    void SendRemoval();
    void ReloadThenHandOn(std::function<void()> afterReload);
};
