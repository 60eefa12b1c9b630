/*
 * Shows one deck, or a placeholder when the item's data holds none, and passes on the player's
 * renaming and activation. Renaming changes the deck and saves through the unit that owns it,
 * putting the old name back if that fails. Activation is only requested here: the view hands
 * itself to ActivateRequested.
 */
#include "game/ui/cards/deck_list_item_view.h"

#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/card_deck.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/game_object_util.h"
#include "game/framework/service_locator.h"
#include "game/ui/cards/card_widget_names.h"
#include "game/ui/cell_widgets.h"
#include "game/ui/system_dialog.h"
#include "platform/core/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

std::shared_ptr<CardDeck> DeckListItemView::get_Deck() const {
    const platform::Ref<DeckItemData> data = Data().as<DeckItemData>();
    return data ? data->Deck : nullptr;
}

// Null when the deck, the service, its store or the matching unit is missing; Rename treats that
// as a failed save.
std::shared_ptr<OwnedUnitModel> DeckListItemView::GetOwner() const {
    const std::shared_ptr<CardDeck> deck = get_Deck();
    ApiService* api = ServiceLocator::Find<ApiService>();
    UserDataStore* store = api ? api->get_UserData() : nullptr;
    return deck && store ? store->FindUnitByInstanceId(*deck) : nullptr;
}

void DeckListItemView::Start() {
    ListItemView::Start();
    // The id check keeps a second listener from being added when one is already registered.
    if (ActiveToggle && toggleListener_ == 0)
        toggleListener_ = ActiveToggle->AddListener([this](bool isOn) { OnToggle(isOn); });
}

void DeckListItemView::OnDestroy() {
    ListItemView::OnDestroy();
    if (ActiveToggle && toggleListener_ != 0) ActiveToggle->RemoveListener(toggleListener_);
}

void DeckListItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    // Data without a deck leaves the old text in the field until Refresh writes the placeholder.
    if (const std::shared_ptr<CardDeck> deck = get_Deck(); deck && NameField) NameField->setText(deck->get_Name());
}

void DeckListItemView::Refresh() {
    const std::shared_ptr<CardDeck> deck = get_Deck();
    const bool hasDeck = deck != nullptr;
    if (NameField) NameField->setText(hasDeck ? deck->get_Name() : std::string(CardWidgetNames::kEmptyDeckPlaceholder));
    CellWidgets::Show(EmptyContent, !hasDeck);
    CellWidgets::Show(DeckContent, hasDeck);
    if (ActiveToggle) {
        GameObjectUtil::SetActiveIfChanged(ActiveToggle->gameObject(), hasDeck);
        if (hasDeck) ActiveToggle->setIsOn(deck->get_IsActive());
    }
    CellWidgets::Show(DeckOnlyObject, hasDeck);
    CellWidgets::Show(EmptyOnlyObject, !hasDeck);
}

void DeckListItemView::Rename(const std::string& text) {
    const std::shared_ptr<CardDeck> deck = get_Deck();
    if (!deck) return;
    const std::string old = deck->get_Name();
    // SaveDecks is handed only callbacks, not the text, so the deck must carry the new name before
    // the save starts.
    deck->set_Name(text);
    platform::Ref<DeckListItemView> self(this);
    // Holds the deck itself, so its name is rolled back even if this view is gone by then; the
    // field is reset only while the view exists.
    const auto restore = [self, deck, old](const std::string& message) {
        deck->set_Name(old);
        if (self && self->NameField) self->NameField->setText(old);
        SystemDialog::ShowError(message);
    };
    const std::shared_ptr<OwnedUnitModel> owner = GetOwner();
    if (!owner) {
        // Without an owner nothing can be saved, so the same rollback runs at once.
        restore(kNoOwner);
        return;
    }
    owner->SaveDecks(
        [self, text] {
            if (self && self->NameField) self->NameField->setText(text);
        },
        restore);
}

void DeckListItemView::OnToggle(bool isOn) {
    // Switching the toggle off requests nothing.
    if (isOn && ActivateRequested) ActivateRequested(*this);
}
