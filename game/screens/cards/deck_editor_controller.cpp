/*
 * Runs the deck editor between its panel, the shared model and the backend. Init creates the
 * model, hands it to the panel and connects the name field, the dropdown and the buttons. The
 * model's SelectedDeck is the centre: choosing, creating or deleting a deck sets it, and its
 * listener passes the deck on to the panel. Renaming and saving both go through SaveDeck, which
 * checks the decks before it writes anything. Callbacks that return later hold a reference to the
 * controller and test it before use.
 */
#include "game/screens/cards/deck_editor_controller.h"

#include <map>
#include <unordered_set>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/services/member_list_service.h"
#include "game/data/card_deck.h"
#include "game/data/game_parameters.h"
#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/screens/cards/card_list_view.h"
#include "game/screens/cards/deck_cards_panel.h"
#include "game/screens/cards/deck_editor_model.h"
#include "game/screens/cards/deck_editor_names.h"
#include "game/screens/cards/deck_editor_panel.h"
#include "game/ui/cards/deck_dropdown.h"
#include "game/ui/cards/deck_selector.h"
#include "game/ui/system_dialog.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace {

// How many cards the save writes into the deck from the deck list: each card object once, no more than
// the deck size (CardDeck::AddCard's rules).
int CountAfterApply(const DeckCardsPanel& cards) {
    // Zero matches ApplyToDeck, which empties the deck and adds nothing when there is no deck
    // list.
    if (!cards.DeckList) return 0;
    const int size = CardDeck::GetDeckSize();
    std::unordered_set<const OwnedCardModel*> seen;
    for (const platform::Ref<OwnedCardModel>& card : cards.DeckList->GetCards()) {
        // The set holds objects, so a card object listed twice counts once; with a deck size of 8,
        // a list of ten different objects counts as 8.
        if (static_cast<int>(seen.size()) >= size) break;
        seen.insert(card.get());
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int DeckEditorController::GetMaxDecks() {
    return GetIntParameter(DeckEditorNames::kMaxDecksParameter);
}

int DeckEditorController::GetDeckSize() {
    return CardDeck::GetDeckSize();
}

void DeckEditorController::Init() {
    Model = std::make_shared<DeckEditorModel>();
    Panel = GetComponent<DeckEditorPanel>();
    ApiService& api = ApiService::Instance();
    Model->Api = &api;
    Model->UserData = api.get_UserData();
    // The model gets its api and user data first, so the panel's Setup already finds them there.
    if (Panel) Panel->Setup(Model);
    DebugLog::Log(DeckEditorNames::kInitLog);
    const platform::Ref<DeckEditorController> self(this);
    if (Panel && Panel->DeckNameField) {
        nameListener_ = Panel->DeckNameField->AddEndEditListener([self](const std::string& text) {
            if (self) self->RenameDeck(text);
        });
    }
    if (Panel && Panel->Selector && Panel->Selector->Dropdown)
        Panel->Selector->Dropdown->DeckChosen.Add({this, &DeckEditorController::SelectDeck});
    Model->SelectedDeck.AddValueListener({this, &DeckEditorController::OnDeckChanged}, false);
    BindButtons();
}

void DeckEditorController::BindButtons() {
    if (!Panel) return;
    const platform::Ref<DeckEditorController> self(this);
    // Skips a button the panel does not have and stores each listener id with its button, so
    // OnDestroy can remove exactly what was added.
    const auto bind = [this, self](const platform::Ref<platform::Button>& button, void (DeckEditorController::*action)()) {
        if (!button) return;
        buttonListeners_.emplace_back(button, button->AddListener([self, action] {
            if (self) ((*self).*action)();
        }));
    };
    bind(Panel->NewDeckButton, &DeckEditorController::CreateDeck);
    bind(Panel->DeleteDeckButton, &DeckEditorController::DeleteDeck);
    bind(Panel->ClearDeckButton, &DeckEditorController::ClearDeck);
    bind(Panel->SaveDeckButton, &DeckEditorController::SaveDeckWithDialogs);
}

void DeckEditorController::OnDestroy() {
    BaseBehaviour::OnDestroy();
    for (const auto& [button, id] : buttonListeners_) {
        if (button) button->RemoveListener(id);
    }
    buttonListeners_.clear();
    if (!Panel) return;
    if (Panel->DeckNameField) Panel->DeckNameField->RemoveEndEditListener(nameListener_);
    if (Panel->Selector && Panel->Selector->Dropdown)
        Panel->Selector->Dropdown->DeckChosen.Remove({this, &DeckEditorController::SelectDeck});
    if (Model) Model->SelectedDeck.RemoveValueListener({this, &DeckEditorController::OnDeckChanged});
}

void DeckEditorController::CreateDeck() {
    if (!Model || !Model->Unit) return;
    const std::shared_ptr<OwnedUnitModel> unit = Model->Unit;
    const int count = static_cast<int>(unit->Decks.size());
    // The limit is tested before any request is sent: with a limit of 5, a fighter with five decks
    // gets the message and a fighter with four goes on.
    if (count >= GetMaxDecks()) {
        SystemDialog::Show(DeckEditorNames::kTooManyDecksTitle, DeckEditorNames::kTooManyDecksMessage,
                           DeckEditorNames::kOkLabel);
        return;
    }
    MemberListService* const service = ServiceLocator::Find<MemberListService>();
    if (!service) {
        SystemDialog::ShowError(OwnedUnitModel::kNoMemberList);
        return;
    }
    const std::string key = unit->get_Definition() ? unit->get_Definition()->Key : std::string();
    const std::string instanceId = unit->get_InstanceId();
    // A fighter with two decks gets number 3 in the name. It is only part of the name; the
    // finished deck is looked up by the number the service returns.
    CardDeck deck(platform::Format(DeckEditorNames::kNewDeckNameFormat, {key, count + 1}));
    deck.set_FighterKey(key);
    deck.set_FighterInstanceId(instanceId);
    const platform::Ref<DeckEditorController> self(this);
    service->CreateMemberList(
        instanceId, deck,
        [self, unit, key, instanceId](std::int32_t number) {
            MemberListService* const lists = ServiceLocator::Find<MemberListService>();
            // The deck kept is not the local one sent above but one built from the service's list,
            // with its cards taken from the fighter's pool.
            const std::shared_ptr<CardDeck> created =
                lists ? lists->BuildCardDeck(instanceId, key, number, unit->get_CardPool()) : nullptr;
            if (!created) {
                SystemDialog::ShowError(MemberListService::kNotLoaded);
                return;
            }
            // A fighter without an active deck has nothing to deactivate; the new deck is selected anyway.
            if (const std::shared_ptr<CardDeck> active = unit->GetActiveDeck()) active->set_IsActive(false);
            // The fighter's own data is updated before the controller is tested, so the new deck
            // is not lost when the editor closed during the request. Only the selection, the
            // report and the selector are skipped then.
            unit->Decks.push_back(created);
            if (!self || !self->Model) return;
            self->Model->SelectedDeck.set_Value(created);
            AnalyticsReports::ReportMemberList(*unit, *created);
            if (self->Panel) self->Panel->RefreshSelector();
        },
        &SystemDialog::ShowError);
}

void DeckEditorController::DeleteDeck() {
    if (!Model || !Model->Unit) return;
    const std::shared_ptr<OwnedUnitModel> unit = Model->Unit;
    // A fighter keeps at least one deck, so with a single deck the question is not even asked.
    if (unit->Decks.size() < 2) {
        SystemDialog::Show(DeckEditorNames::kLastDeckTitle, DeckEditorNames::kLastDeckMessage, DeckEditorNames::kOkLabel);
        return;
    }
    const platform::Ref<DeckEditorController> self(this);
    // The lambda holds the fighter the question was asked about, so the answer applies to that one
    // even if the model has moved on to another.
    SystemDialog::ShowConfirm(DeckEditorNames::kDeleteTitle, DeckEditorNames::kDeleteMessage,
                              DeckEditorNames::kDeleteConfirm, DeckEditorNames::kCancel, [self, unit](bool confirmed) {
                                  if (!confirmed) return;
                                  unit->DeleteActiveDeck(
                                      [self] {
                                          // The selected deck may be the one just deleted, so the
                                          // selection goes back to whichever deck is active now.
                                          if (self) self->ResetToActiveDeck();
                                      },
                                      &SystemDialog::ShowError);
                              });
}

// Empties the deck in memory and sends nothing. The deck object stays the same, so the lists
// redraw only because RefreshCards forces it.
void DeckEditorController::ClearDeck() {
    if (const std::shared_ptr<CardDeck> deck = GetSelectedDeck()) deck->get_Cards().clear();
    RefreshCards();
}

// Sets the new name first, because SaveDeck saves the decks as they stand, and puts the old one
// back on any error. A rename is a full save: a duplicate card or an incomplete deck makes it fail
// as well.
void DeckEditorController::RenameDeck(const std::string& text) {
    const std::shared_ptr<CardDeck> deck = GetSelectedDeck();
    if (!deck) return;
    const std::string old = deck->get_Name();
    if (text == old) return;
    deck->set_Name(text);
    const platform::Ref<DeckEditorController> self(this);
    SaveDeck(
        [self] {
            if (self && self->Panel) self->Panel->RefreshSelector();
        },
        [self, deck, old](const std::string& message) {
            // The deck gets its old name back in any case, but the field is reset only while this
            // deck is still selected; otherwise it would show the name of a deck that is not on
            // screen.
            deck->set_Name(old);
            // The field shows the name the deck keeps.
            if (self && self->Panel && self->Panel->DeckNameField && self->GetSelectedDeck() == deck)
                self->Panel->DeckNameField->setText(old);
            SystemDialog::ShowError(message);
        });
}

// Works on card ids, unlike CountAfterApply: two copies of card 7 are two objects and fill two
// places there, but count as a duplicate here.
bool DeckEditorController::HasDuplicateCards() const {
    const DeckCardsPanel* const cards = Panel ? Panel->Cards.get() : nullptr;
    if (!cards || !cards->DeckList) return false;
    std::unordered_set<int> seen;
    for (const platform::Ref<OwnedCardModel>& card : cards->DeckList->GetCards()) {
        if (!seen.insert(card->get_CardId()).second) return true;
    }
    return false;
}

bool DeckEditorController::AreDecksComplete() const {
    // Without a fighter this reports no problem, so that SaveDeck reaches its own test and gives
    // the error for the missing instance.
    if (!Model || !Model->Unit) return true;
    const int size = GetDeckSize();
    const DeckCardsPanel* const cards = Panel ? Panel->Cards.get() : nullptr;
    for (const std::shared_ptr<CardDeck>& deck : Model->Unit->Decks) {
        if (!deck) continue;
        // The deck on screen is counted as ApplyToDeck will leave it, since its stored cards can
        // be out of date. If it stores 8 cards and the list now has 7, the count is 7 and a size
        // of 8 is not met. The other decks are counted as stored.
        const bool rewritten = cards && deck == cards->get_Deck();
        const int count = rewritten ? CountAfterApply(*cards) : static_cast<int>(deck->get_Cards().size());
        if (count != size) return false;
    }
    return true;
}

// Both checks come before ApplyToDeck, so a refused save leaves the deck's stored cards as they
// were. The check covers all decks of the fighter, so an incomplete deck that is not on screen
// also stops the save.
void DeckEditorController::SaveDeck(SuccessAction onSuccess, ErrorAction onError) {
    if (HasDuplicateCards()) {
        if (onError) onError(DeckEditorNames::kDuplicateCardsMessage);
        return;
    }
    if (!AreDecksComplete()) {
        if (onError) onError(DeckEditorNames::kIncompleteDeckMessage);
        return;
    }
    if (Panel && Panel->Cards) Panel->Cards->ApplyToDeck();
    if (!Model || !Model->Unit) {
        if (onError) onError(OwnedUnitModel::kNoInstance);
        return;
    }
    Model->Unit->SaveDecks(onSuccess, onError);
}

void DeckEditorController::SaveDeckWithDialogs() {
    // Success is silent. On failure the exact message goes to the log, while the dialog shows the
    // same general text for every cause.
    SaveDeck([] {},
             [](const std::string& message) {
                 DebugLog::LogError(message);
                 SystemDialog::Show(DeckEditorNames::kSaveFailedTitle, DeckEditorNames::kSaveFailedMessage,
                                    DeckEditorNames::kOkLabel);
             });
}

void DeckEditorController::RefreshCards() {
    if (!Model || !Panel || !Panel->Cards) return;
    // Forced, because callers such as ClearDeck change the deck that is already shown, which an
    // unforced refresh would skip.
    Panel->Cards->Refresh(Model->UserData, Model->SelectedDeck.get_Value(), true);
}

void DeckEditorController::SelectDeck(const std::shared_ptr<CardDeck>& deck) {
    // Only the model is set here; the panel follows through the OnDeckChanged listener.
    if (Model) Model->SelectedDeck.set_Value(deck);
}

void DeckEditorController::OnDeckChanged(const std::shared_ptr<CardDeck>& deck) {
    if (Panel) Panel->ShowDeck(deck);
}

void DeckEditorController::ResetToActiveDeck() {
    if (!Model) return;
    Model->SelectedDeck.set_Value(Model->Unit ? Model->Unit->GetActiveDeck() : nullptr);
    // Redraws the lists even when the active deck is the one they already show. With no active
    // deck the panel's Refresh returns early and the lists keep their items.
    RefreshCards();
    if (Panel) Panel->RefreshSelector();
}

std::shared_ptr<CardDeck> DeckEditorController::GetSelectedDeck() const {
    return Model ? Model->SelectedDeck.get_Value() : nullptr;
}
