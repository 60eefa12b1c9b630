/*
 * Lists a unit's decks as options and turns a changed value into a SelectDeck request. An option's
 * index is also the deck's index in Decks, which is how OnValueChanged finds the picked deck. If
 * the request succeeds, the hub event goes out and then DeckChosen; if it fails, an error dialog
 * opens.
 */
#include "game/ui/cards/deck_dropdown.h"

#include <string>
#include <vector>

#include "game/data/card_deck.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/message_hub.h"
#include "game/ui/cards/card_widget_names.h"
#include "game/ui/system_dialog.h"

void DeckDropdown::Awake() {
    platform::Dropdown::Awake();
    valueListener_ = AddListener([this](int index) { OnValueChanged(index); });
}

void DeckDropdown::OnDestroy() {
    platform::Dropdown::OnDestroy();
    RemoveListener(valueListener_);
}

void DeckDropdown::SetUnit(std::shared_ptr<OwnedUnitModel> unit) {
    unit_ = std::move(unit);
    RebuildOptions();
}

void DeckDropdown::RebuildOptions() {
    ClearOptions();
    std::vector<std::string> names;
    if (unit_) {
        names.reserve(unit_->Decks.size());
        // A null deck still gets an option, with an empty name, so that the later indexes keep
        // matching Decks.
        for (const std::shared_ptr<CardDeck>& deck : unit_->Decks) names.push_back(deck ? deck->get_Name() : std::string());
    }
    AddOptions(names);
    const int active = unit_ ? unit_->GetActiveDeckIndex() : -1;
    // Silently: with two decks of one name a notified change would activate the other deck and save.
    if (active >= 0) SetValueWithoutNotify(active);
    RefreshShownValue();
}

void DeckDropdown::OnValueChanged(int index) {
    if (!unit_ || index < 0 || index >= static_cast<int>(unit_->Decks.size())) return;
    const std::shared_ptr<CardDeck> chosen = unit_->Decks[static_cast<std::size_t>(index)];
    if (!chosen) return;
    // Held weakly so that a pending request does not keep the unit alive through this callback.
    std::weak_ptr<OwnedUnitModel> weakUnit = unit_;
    platform::Ref<DeckDropdown> self(this);
    unit_->SelectDeck(
        *chosen,
        [self, weakUnit, index] {
            // Sent before the checks below, so other listeners hear of the change even when this
            // dropdown or the unit is gone. The index is tested again because Decks may have
            // shrunk since the pick.
            MessageHub::Broadcast<>(CardWidgetNames::kActiveDeckEvent);
            const std::shared_ptr<OwnedUnitModel> unit = weakUnit.lock();
            if (!self || !unit || index >= static_cast<int>(unit->Decks.size())) return;
            self->DeckChosen.Invoke(unit->Decks[static_cast<std::size_t>(index)]);
        },
        [](const std::string& message) { SystemDialog::ShowError(message); });
}

void DeckDropdown::Show() {
    platform::Dropdown::Show();
    if (opened_) opened_();
}

void DeckDropdown::DestroyDropdownList(platform::GameObject& list) {
    platform::Dropdown::DestroyDropdownList(list);
    if (closed_) closed_();
}
