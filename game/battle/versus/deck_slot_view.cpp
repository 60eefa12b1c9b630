/*
 * Shows one deck's label and highlight and forwards button clicks to the owning popup, which
 * decides what is selected.
 */
#include "game/battle/versus/deck_slot_view.h"

#include "game/framework/game_object_util.h"
#include "game/battle/versus/deck_select_popup.h"

void DeckSlotView::Awake() {
    if (ClickButton) ClickButton->AddListener([this] { OnClick(); });
}

void DeckSlotView::Set(int index, DeckSelectPopup* owner, const std::string& name, bool active) {
    index_ = index;
    owner_ = owner;
    if (Label) Label->setText(name);
    ShowHighlight(active);
}

void DeckSlotView::ShowHighlight(bool shown) {
    if (Highlight) GameObjectUtil::SetActiveIfChanged(*Highlight, shown);
}

void DeckSlotView::OnClick() {
    // Until Set has supplied an owner, a click does nothing.
    if (owner_) owner_->OnSlotClicked(*this);
}
