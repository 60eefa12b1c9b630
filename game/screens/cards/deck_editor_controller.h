#pragma once
// The card deck editor's operations on the fighter's decks, their checks and their server calls. The
// host finds it on the editor panel's object and calls Init once; Init creates the model.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class CardDeck;
class DeckEditorModel;
class DeckEditorPanel;

namespace platform {
class Button;
}

class DeckEditorController : public BaseBehaviour {
public:
    using SuccessAction = std::function<void()>;
    using ErrorAction = std::function<void(const std::string& message)>;

    platform::Ref<DeckEditorPanel> Panel;
    std::shared_ptr<DeckEditorModel> Model;

    // The model (overview mode, no deck), the panel set up with it, the name field, the dropdown and
    // the editor's buttons wired, and the panel following the selected deck.
    void Init();

    // At the deck limit: the refusal box, nothing sent. Otherwise a new empty deck named with the
    // fighter's key and its number is stored on the server; once it is, it becomes the selected deck.
    void CreateDeck();
    // The only deck: the refusal box. Otherwise, after a confirmation, the active deck is deleted.
    void DeleteDeck();
    void ClearDeck();
    // End of editing in the name field: a new name is saved; a failed save puts the old one back.
    void RenameDeck(const std::string& text);
    // Refused (onError with a fixed message, nothing sent) with two copies of a card in the deck list or
    // any deck of the fighter not complete; otherwise the deck list is written into the deck and the
    // fighter's decks are sent.
    void SaveDeck(SuccessAction onSuccess, ErrorAction onError);
    void SaveDeckWithDialogs();
    void RefreshCards();
    void SelectDeck(const std::shared_ptr<CardDeck>& deck);
    void OnDeckChanged(const std::shared_ptr<CardDeck>& deck);
    void OnDropdownDeck(const std::shared_ptr<CardDeck>& deck) { OnDeckChanged(deck); }
    void ResetToActiveDeck();
    std::shared_ptr<CardDeck> GetSelectedDeck() const;

    // Truncated first values of two game parameters; 0 when missing.
    static int GetMaxDecks();
    static int GetDeckSize();

    // Two cards of one id in the deck list.
    bool HasDuplicateCards() const;
    // Every deck of the fighter holds the deck size: the deck the lists show counted by what the save
    // writes into it (the deck list's cards), the others as they stand.
    bool AreDecksComplete() const;

protected:
    void OnDestroy() override;

private:
    void BindButtons();

    std::uint64_t nameListener_ = 0;
    std::vector<std::pair<platform::Ref<platform::Button>, std::uint64_t>> buttonListeners_;
};
