#pragma once
// The online match's deck select popup: the unit's decks as slots, the selected deck's cards, a
// countdown and a confirm button; confirming hands the deck to the screen and returns.
#include <memory>
#include <vector>

#include "game/battle/versus/online_match_page.h"
#include "game/battle/versus/online_match_screen.h"
#include "game/data/owned_unit_model.h"
#include "game/ui/deck_card_view.h"
#include "game/ui/deck_slot_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

class DeckSelectPopup : public OnlineMatchPage {
public:
    static constexpr int kTimerSeconds = 60;
    static constexpr int kButtonValue = 1;

    platform::Ref<platform::Text> Title;
    std::vector<platform::Ref<DeckSlotView>> SlotViews;
    platform::Ref<platform::Transform> CardParent;
    platform::Ref<platform::GameObject> FirstAlternate;
    platform::Ref<platform::GameObject> SecondAlternate;
    // Shown for units with more than one deck.
    platform::Ref<platform::GameObject> ManyDecksIndicator;
    platform::Ref<DeckCardView> CardViewPrefab;
    platform::Ref<platform::GameObject> ToggleTarget;

    void Initialize(OnlineMatchScreen* screen);
    // Page 5 of the screen's page set.
    void Init(OnlineMatchScreen* screen) override { Initialize(screen); }
    void OnTimeout() override { OnTimeUp(); }
    void Refresh();
    void SetUnit(const std::shared_ptr<OwnedUnitModel>& unit);
    void ShowSelectedDeck();
    void OnSlotClicked(DeckSlotView& slot);
    void OnConfirm();
    // The timer's end: the same as confirming.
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
