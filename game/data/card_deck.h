#pragma once
// One deck of a fighter: its server identity, whether it is the active one, and its cards in order. The
// deck size is a game parameter; a battle tells listeners through CardUsed that a card was used.
#include <string>
#include <utility>
#include <vector>

#include "game/data/owned_card.h"
#include "game/framework/delegate.h"
#include "platform/core/object.h"

class OwnedCardModel;

class CardDeck {
public:
    // Game parameters: the most cards a deck holds, and one further deck value.
    static constexpr const char* kDeckSizeParameter = "DeckSize";
    static constexpr const char* kDeckParameter = "DeckParameter";

    using CardUsedHandler = Delegate<CardDeck&, const platform::Ref<OwnedCardModel>&>;

    CardDeck() = default;
    explicit CardDeck(std::string name) : name_(std::move(name)) {}
    CardDeck(int deckId, std::string name, bool active, std::string guid)
        : guid_(std::move(guid)), name_(std::move(name)), active_(active), deckId_(deckId) {}

    const std::string& get_Guid() const { return guid_; }
    void set_Guid(std::string guid) { guid_ = std::move(guid); }
    const std::string& get_FighterKey() const { return fighterKey_; }
    void set_FighterKey(std::string key) { fighterKey_ = std::move(key); }
    const std::string& get_FighterInstanceId() const { return fighterInstanceId_; }
    void set_FighterInstanceId(std::string id) { fighterInstanceId_ = std::move(id); }
    const std::string& get_Name() const { return name_; }
    void set_Name(std::string name) { name_ = std::move(name); }
    bool get_IsActive() const { return active_; }
    void set_IsActive(bool active) { active_ = active; }
    int get_DeckId() const { return deckId_; }
    void set_DeckId(int id) { deckId_ = id; }
    std::vector<platform::Ref<OwnedCard>>& get_Cards() { return cards_; }
    const std::vector<platform::Ref<OwnedCard>>& get_Cards() const { return cards_; }

    static void add_CardUsed(const CardUsedHandler& handler);
    static void remove_CardUsed(const CardUsedHandler& handler);

    // The truncated first values of the two deck parameters; 0 when a parameter is missing.
    static int GetDeckSize();
    static int GetDeckParameter();

    // The inventory instance ids of the cards' items, in order (empty for a card without one).
    std::vector<std::string> GetCardInstanceIds() const;
    void AddCards(const std::vector<platform::Ref<OwnedCard>>& cards);
    // Appends unless the very card is already in the deck or the deck is full.
    void AddCard(const platform::Ref<OwnedCard>& card);
    // By object, not by card id.
    bool Contains(const platform::Ref<OwnedCard>& card) const;
    bool RemoveCard(const platform::Ref<OwnedCard>& card);
    // Up to the deck size: the fighter's own cards in table order, else random cards of the whole table.
    void FillToDeckSize();
    void RefreshCardDefinitions();
    // Tells the CardUsed listeners about the first card of that battle card id.
    void RaiseCardUsed(int battleCardId);
    int GetPower() const;

private:
    std::string guid_;
    std::string fighterKey_;
    std::string fighterInstanceId_;
    std::string name_;
    bool active_ = false;
    int deckId_ = 0;
    std::vector<platform::Ref<OwnedCard>> cards_;
};
