#pragma once
// Page 5 of the online match screen, the deck choice: the unit's decks as slots and the selected
// deck's cards, with the shared message box counting 60 s down and the shared button confirming;
// confirming (or the countdown's end) hands the deck to the screen and starts the match.
#include <memory>
#include <vector>

#include "game/battle/versus/online_match_page.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/deck_card_view.h"
#include "game/battle/versus/deck_slot_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

class DeckSelectPopup : public OnlineMatchPage {
public:
    static constexpr int kCountdownSeconds = 60;

    platform::Ref<platform::Text> Title;
    std::vector<platform::Ref<DeckSlotView>> SlotViews;
    platform::Ref<platform::Transform> CardParent;
    platform::Ref<platform::GameObject> FirstAlternate;
    platform::Ref<platform::GameObject> SecondAlternate;
    // Shown for units with more than one deck.
    platform::Ref<platform::GameObject> ManyDecksIndicator;
    platform::Ref<DeckCardView> CardViewPrefab;
    platform::Ref<platform::GameObject> ToggleTarget;

    // The page's message (a title and the countdown) and its enabled confirm button.
    void Initialize(OnlineMatchScreen* screen);
    void Init(OnlineMatchScreen* screen) override { Initialize(screen); }
    void OnTimeout() override { OnTimeUp(); }
    // Fills the page for the screen's unit, then pushes the message and the button.
    void OnEnter(int kind) override;
    // The preset deck in preset mode, otherwise the unit's decks once the server has activated it.
    void Refresh();
    void SetUnit(const std::shared_ptr<OwnedUnitModel>& unit);
    void ShowSelectedDeck();
    void OnSlotClicked(DeckSlotView& slot);
    void OnConfirm();
    // The countdown's end: the same as confirming.
    void OnTimeUp() { OnConfirm(); }
    void OnToggle();

    const std::vector<platform::Ref<DeckCardView>>& cardViews() const { return cardViews_; }
    const platform::Ref<DeckSlotView>& selectedSlot() const { return selected_; }
    const std::shared_ptr<OwnedUnitModel>& unit() const { return unit_; }

private:
    void FillSlots(bool presetLabels);
    void CreateCardViews();
    std::shared_ptr<CardDeck> DeckAt(int index) const;

    platform::Ref<DeckSlotView> selected_;
    std::vector<platform::Ref<DeckCardView>> cardViews_;
    std::shared_ptr<OwnedUnitModel> unit_;
};
