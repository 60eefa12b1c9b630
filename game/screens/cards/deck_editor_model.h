#pragma once
// The deck editor's state: the edited fighter, the selected deck (an observable value that notifies on
// every set, also when the same deck is set again) and the editor mode, with events for mode and fighter
// changes. Modes: 0 a collection card is open, 1 a deck card, 2 a craftable card, 3 the overview.
#include <memory>
#include <string>

#include "game/framework/delegate.h"
#include "game/framework/observable_value.h"

class ApiService;
class CardDeck;
class OwnedUnitModel;
class UserDataStore;

class DeckEditorModel {
public:
    static constexpr int kCollectionCardMode = 0;
    static constexpr int kDeckCardMode = 1;
    static constexpr int kCraftableCardMode = 2;
    static constexpr int kOverviewMode = 3;

    MulticastDelegate<int> ModeChanged;
    MulticastDelegate<const std::shared_ptr<OwnedUnitModel>&> UnitChanged;
    UserDataStore* UserData = nullptr;
    ApiService* Api = nullptr;
    ObservableValue<std::shared_ptr<CardDeck>> SelectedDeck;
    std::shared_ptr<OwnedUnitModel> Unit;
    int Mode = kOverviewMode;

    void SetUnit(std::shared_ptr<OwnedUnitModel> unit);
    void SetMode(int mode);
    int get_Mode() const { return Mode; }
    const std::shared_ptr<OwnedUnitModel>& get_Unit() const { return Unit; }
    UserDataStore* get_UserData() const { return UserData; }
    ApiService* get_Api() const { return Api; }
    ObservableValue<std::shared_ptr<CardDeck>>& get_SelectedDeck() { return SelectedDeck; }

    // The fighter's active deck, or none without a fighter; the listeners hear it either way.
    void SelectActiveDeck();
    // The player's fighter that holds the selected deck; null without a deck or data.
    std::shared_ptr<OwnedUnitModel> GetSelectedDeckOwner() const;
    std::string ToString() const;
};
