/*
 * Holds the fighter, deck and mode being edited and tells subscribers on every set. The field is
 * written before the event is raised, so a listener that reads the model back finds the new value.
 * Setting a fighter leaves the selected deck as it was until SelectActiveDeck is called.
 */
#include "game/screens/cards/deck_editor_model.h"

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/card_deck.h"
#include "game/data/owned_unit_model.h"
#include "game/screens/cards/deck_editor_names.h"
#include "platform/core/text_format.h"

void DeckEditorModel::SetUnit(std::shared_ptr<OwnedUnitModel> unit) {
    Unit = std::move(unit);
    UnitChanged.Invoke(Unit);
}

void DeckEditorModel::SetMode(int mode) {
    Mode = mode;
    ModeChanged.Invoke(mode);
}

void DeckEditorModel::SelectActiveDeck() {
    SelectedDeck.set_Value(Unit ? Unit->GetActiveDeck() : nullptr);
}

// The owner is looked up from the deck in the player's data, not read from Unit, so it fits the
// deck even when the two differ.
std::shared_ptr<OwnedUnitModel> DeckEditorModel::GetSelectedDeckOwner() const {
    const std::shared_ptr<CardDeck> deck = SelectedDeck.get_Value();
    if (!deck) return nullptr;
    const UserDataStore* const userData = ApiService::Instance().get_UserData();
    return userData ? userData->FindUnitByInstanceId(*deck) : nullptr;
}

std::string DeckEditorModel::ToString() const {
    const std::shared_ptr<CardDeck> deck = SelectedDeck.get_Value();
    const std::string unit = Unit && Unit->get_Definition() ? Unit->get_Definition()->Key : std::string("none");
    return platform::Format(DeckEditorNames::kModelTextFormat, {Mode, unit, deck ? deck->get_Name() : std::string("none")});
}
