/*
 * Fills the deck page from the screen's unit and passes the chosen deck back to the screen.
 * Refresh either builds a preset deck at once or requests activation, whose answer arrives in
 * SetUnit; both ways then run FillSlots, CreateCardViews and ShowSelectedDeck in that order.
 * FillSlots sets selected_, which ShowSelectedDeck needs, and CreateCardViews supplies the views
 * it writes to. Slot clicks change selected_, and OnConfirm reads it.
 */
#include "game/battle/versus/deck_select_popup.h"

#include <algorithm>

#include "game/backend/api_service.h"
#include "game/battle/versus/online_match_names.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/ui/preset_deck_builder.h"
#include "game/ui/view_part_texts.h"

namespace {

void LogActivationError(const std::string& error) { DebugLog::LogWarning("DeckSelectPopup: " + error); }

}  // namespace

void DeckSelectPopup::Initialize(OnlineMatchScreen* screen) {
    OnlineMatchPage::Init(screen);
    SetMessage(OnlineMatchNames::kDeckTitle, "", kCountdownSeconds);
    SetButton(
        OnlineMatchNames::kDeckButton, [this] { OnConfirm(); }, true);
}

void DeckSelectPopup::OnEnter(int kind) {
    (void)kind;
    Refresh();
    Apply();
}

// Returns null without a unit or for an index outside its decks, so callers can pass a slot's
// index unchecked.
std::shared_ptr<CardDeck> DeckSelectPopup::DeckAt(int index) const {
    if (!unit_ || index < 0 || index >= static_cast<int>(unit_->Decks.size())) return nullptr;
    return unit_->Decks[static_cast<std::size_t>(index)];
}

void DeckSelectPopup::Refresh() {
    if (!screen_ || !screen_->get_MatchState()) return;
    const std::shared_ptr<OwnedUnitModel> unit = screen_->Unit;
    if (!unit) return;
    if (screen_->get_MatchState()->get_UsesPresetData()) {
        unit_ = unit;
        unit_->Decks.push_back(PresetDeckBuilder::Build(unit_->CharacterId));
        // FillSlots takes the selection from the active flag, so the flag must be set before it
        // runs.
        unit_->Decks.front()->set_IsActive(true);
        if (Title) Title->setText(ViewPartTexts::kPresetDeckTitle);
        FillSlots(true);
        CreateCardViews();
        ShowSelectedDeck();
    } else {
        // The page is filled only when the answer arrives; on an error it keeps its present
        // content and a warning is logged.
        ApiService::Instance().ActivateUnitItem(
            unit, [this](const std::shared_ptr<OwnedUnitModel>& activated) { SetUnit(activated); }, LogActivationError,
            0, 0);
    }
    // Uses the screen's unit, because unit_ may not be set until the activation is answered.
    if (ManyDecksIndicator) GameObjectUtil::SetActiveIfChanged(*ManyDecksIndicator, unit->Decks.size() > 1);
}

void DeckSelectPopup::FillSlots(bool presetLabels) {
    const int decks = unit_ ? static_cast<int>(unit_->Decks.size()) : 0;
    for (int i = 0; i < static_cast<int>(SlotViews.size()); ++i) {
        const platform::Ref<DeckSlotView>& slot = SlotViews[static_cast<std::size_t>(i)];
        if (!slot) continue;
        // Slots without a deck are hidden: with three decks, the slots from index 3 on go off.
        if (i >= decks) {
            GameObjectUtil::SetActiveIfChanged(slot->gameObject(), false);
            continue;
        }
        const std::shared_ptr<CardDeck> deck = DeckAt(i);
        GameObjectUtil::SetActiveIfChanged(slot->gameObject(), true);
        slot->Set(i, this, presetLabels ? std::string(ViewPartTexts::kPresetDeckTitle) : deck->get_Name(),
                  deck->get_IsActive());
        // If several decks are active the last one wins; if none is, the earlier selection stays.
        if (deck->get_IsActive()) selected_ = slot;
    }
}

void DeckSelectPopup::CreateCardViews() {
    // The views are built once and reused. Their number comes from the deck active at that time,
    // so a larger deck chosen later shows only as many cards as there are views.
    if (!cardViews_.empty() || !unit_ || !CardViewPrefab || !CardParent) return;
    const std::shared_ptr<CardDeck> active = unit_->GetActiveDeck();
    if (!active) return;
    for (std::size_t i = 0; i < active->get_Cards().size(); ++i) {
        const platform::Ref<DeckCardView> view = platform::Object::Instantiate(CardViewPrefab);
        if (!view) continue;
        view->transform().SetParent(CardParent.get(), false);
        cardViews_.push_back(view);
    }
}

// A null unit clears unit_ but leaves the slots, title and cards as they were.
void DeckSelectPopup::SetUnit(const std::shared_ptr<OwnedUnitModel>& unit) {
    unit_ = unit;
    if (!unit_) return;
    if (const std::shared_ptr<CardDeck> active = unit_->GetActiveDeck(); active && Title)
        Title->setText(active->get_Name());
    FillSlots(false);
    CreateCardViews();
    ShowSelectedDeck();
}

void DeckSelectPopup::ShowSelectedDeck() {
    if (!selected_) return;
    // The title copies the slot's label, so preset and named decks need no separate case here.
    if (Title) Title->setText(selected_->labelText());
    if (const std::shared_ptr<CardDeck> deck = DeckAt(selected_->index())) {
        // Views beyond the deck's cards keep what they showed.
        const std::size_t shown = std::min(deck->get_Cards().size(), cardViews_.size());
        for (std::size_t i = 0; i < shown; ++i) {
            if (!cardViews_[i]) continue;
            cardViews_[i]->SetData(deck->get_Cards()[i]);
            cardViews_[i]->Refresh();
        }
    }
    for (const platform::Ref<DeckSlotView>& slot : SlotViews) {
        if (slot) slot->ShowHighlight(slot == selected_);
    }
}

void DeckSelectPopup::OnSlotClicked(DeckSlotView& clicked) {
    for (const platform::Ref<DeckSlotView>& slot : SlotViews) {
        if (!slot) continue;
        if (slot == &clicked) {
            slot->ShowHighlight(true);
            // The selection must change before ShowSelectedDeck, which reads selected_ for the
            // cards, the title and the highlights.
            selected_ = slot;
            ShowSelectedDeck();
        } else {
            slot->ShowHighlight(false);
        }
    }
}

void DeckSelectPopup::OnConfirm() {
    if (!screen_) return;
    // Without a selection ChosenDeck keeps its earlier value.
    if (selected_) screen_->ChosenDeck = DeckAt(selected_->index());
    // The countdown's end also leads here, so it is stopped before the match starts to keep it
    // from confirming again.
    if (const platform::Ref<PopupMessageBox>& box = screen_->get_Panels().MessageBox) box->StopCountdown();
    screen_->StartMatch();
}

void DeckSelectPopup::OnToggle() {
    if (!ToggleTarget) return;
    ToggleTarget->SetActive(!ToggleTarget->activeSelf());
    // The state is read back after the switch, so exactly one of the two alternates is told to be
    // on.
    const bool on = ToggleTarget->activeSelf();
    if (FirstAlternate) FirstAlternate->SetActive(on);
    if (SecondAlternate) SecondAlternate->SetActive(!on);
}
