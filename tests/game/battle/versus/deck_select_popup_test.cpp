/*
 * Drives the deck selection popup through slot clicks, page entry, confirmation and server
 * refresh, and checks what its views and the owning screen then hold. The fixture wires a screen,
 * whose message box and action button the popup shares, to a popup with five slots and one card
 * prefab. Units come from a small builder whose deck and card names tell an assertion which deck
 * is on show. Time moves through ticks, so countdown tests run whole seconds of frames. The API
 * handler, preset source and match client are static and are reset when a test ends.
 */
#include "game/battle/versus/deck_select_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_match_names.h"
#include "game/ui/match_wait_dialog.h"
#include "game/ui/preset_deck_builder.h"
#include "game/ui/view_part_texts.h"
#include "platform/core/game_object.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// A screen with the shared message box and button, and a popup with five slot views and a card view
// prefab.
class DeckSelectPopupTest : public platform::testing::RuntimeTest {
protected:
    DeckSelectPopupTest() {
        DeckCardView::RegisterType(platform::TypeRegistry::instance());
        screen = GameObject::Create("Screen")->AddComponent<OnlineMatchScreen>();
        OnlineMatchScreen::Panels& panels = screen->MatchPanels;
        panels.MessageBox = GameObject::Create("MessageBox")->AddComponent<PopupMessageBox>();
        panels.MessageBox->TitleText = GameObject::Create("Title")->AddComponent<platform::Text>();
        panels.MessageBox->CountdownText = GameObject::Create("Countdown")->AddComponent<platform::Text>();
        panels.MessageBox->CountdownRoot = GameObject::Create("CountdownRoot");
        panels.ActionButton = GameObject::Create("ActionButton")->AddComponent<PopupActionButton>();
        panels.ActionButton->ActionButton = GameObject::Create("Button")->AddComponent<platform::Button>();
        panels.ActionButton->Placeholder = GameObject::Create("Placeholder");
        panels.ActionButton->LabelText = GameObject::Create("Label")->AddComponent<platform::Text>();

        popup = GameObject::Create("Popup")->AddComponent<DeckSelectPopup>();
        popup->Title = popup->gameObject().AddComponent<platform::Text>();
        // Five slots are more than the decks used by the tests, so the hiding of spare slots can
        // be checked.
        for (int i = 0; i < 5; ++i) {
            const Ref<GameObject> slotObject = GameObject::Create("Slot" + std::to_string(i));
            const Ref<DeckSlotView> slot = slotObject->AddComponent<DeckSlotView>();
            slot->Label = slotObject->AddComponent<platform::Text>();
            slot->Highlight = GameObject::Create("Highlight");
            popup->SlotViews.push_back(slot);
        }
        popup->CardParent = &GameObject::Create("Cards")->transform();
        popup->CardViewPrefab = GameObject::Create("CardView")->AddComponent<DeckCardView>();
        // Comes after all slots, the card parent and the prefab are in place, and ties the popup
        // to the screen whose unit and panels it works with.
        popup->Initialize(screen.get());
    }
    // These three outlive the fixture. Handlers left in place could call into a finished test's
    // locals, and confirming a deck starts a match that has to be closed.
    ~DeckSelectPopupTest() override {
        ApiService::Instance().set_ActivateUnitItemHandler(nullptr);
        PresetDeckBuilder::SetSource(nullptr);
        NetworkMatchClient::Close();
    }
    // The screen's unit with preset data: one deck of its own and the preset one added on entering.
    void UsePresetUnit() {
        // The single card is named after the character it was asked for, so character 7 yields
        // preset7.
        PresetDeckBuilder::SetSource([](int characterId) {
            return std::vector<Ref<OwnedCard>>{Card("preset" + std::to_string(characterId))};
        });
        screen->MatchState->set_UsesPresetData(true);
        // Active index -1 matches no deck, so the unit arrives without an active one and entering
        // the page has to pick it.
        screen->Unit = Unit(1, 1, -1);
        screen->Unit->CharacterId = 7;
    }
    // Turns seconds into a count of frames of kFrame length; the cast drops any fraction of a
    // frame.
    void Seconds(int seconds) { tick(static_cast<int>(seconds / kFrame)); }
    const Ref<platform::Text>& Countdown() const { return screen->MatchPanels.MessageBox->CountdownText; }

    static Ref<OwnedCard> Card(const std::string& id) {
        const Ref<OwnedCard> card = platform::ScriptableObject::CreateInstance<OwnedCard>();
        card->CardId = id;
        return card;
    }
    // Decks named A, B, C... with `cards` cards each; the deck at `active` is the active one.
    static std::shared_ptr<OwnedUnitModel> Unit(int decks, int cards, int active) {
        auto unit = std::make_shared<OwnedUnitModel>();
        for (int d = 0; d < decks; ++d) {
            auto deck = std::make_shared<CardDeck>(std::string(1, static_cast<char>('A' + d)));
            // A card id is the deck's letter plus the card's index: the first card of deck 1 is
            // B0, so a shown id reveals both the deck and the position.
            for (int c = 0; c < cards; ++c) deck->get_Cards().push_back(Card(deck->get_Name() + std::to_string(c)));
            deck->set_IsActive(d == active);
            unit->Decks.push_back(deck);
        }
        return unit;
    }
    // Gives an empty string for a view that holds no card. The index is not checked and must be
    // below the number of card views.
    std::string ShownCard(std::size_t view) const {
        const Ref<OwnedCard> card = popup->cardViews()[view]->Data().as<OwnedCard>();
        return card ? card->CardId : std::string();
    }

    Ref<OnlineMatchScreen> screen;
    Ref<DeckSelectPopup> popup;
};

TEST_F(DeckSelectPopupTest, SetUnitShowsTheDecksAndTheActiveDecksCards) {
    popup->SetUnit(Unit(3, 2, 1));
    // Three decks fill slots 0 to 2; slots 3 and 4 have no deck and must be inactive.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(popup->SlotViews[i]->gameObject().activeSelf(), i < 3) << i;
    EXPECT_EQ(popup->selectedSlot(), popup->SlotViews[1]);
    EXPECT_TRUE(popup->SlotViews[1]->highlighted());
    EXPECT_FALSE(popup->SlotViews[0]->highlighted());
    EXPECT_EQ(popup->Title->text(), "B");
    ASSERT_EQ(popup->cardViews().size(), 2u);
    // The views are copies of the prefab, placed under CardParent so that the page lays them out
    // there.
    EXPECT_EQ(popup->cardViews()[0]->transform().parent(), popup->CardParent.get());
    EXPECT_EQ(ShownCard(0), "B0");
    EXPECT_EQ(ShownCard(1), "B1");
}

TEST_F(DeckSelectPopupTest, ClickingASlotTwiceKeepsItSelected) {
    popup->SetUnit(Unit(3, 2, 0));
    // The second pass clicks the slot that is already selected. Handling a click as a toggle would
    // clear the highlight and fail on that pass.
    for (int click = 0; click < 2; ++click) {
        popup->SlotViews[2]->OnClick();
        EXPECT_EQ(popup->selectedSlot(), popup->SlotViews[2]);
        EXPECT_TRUE(popup->SlotViews[2]->highlighted());
        EXPECT_FALSE(popup->SlotViews[0]->highlighted());
        EXPECT_EQ(ShownCard(0), "C0");
        EXPECT_EQ(popup->Title->text(), "C");
    }
}

TEST_F(DeckSelectPopupTest, CardViewsAreCreatedOnceAndExtraCardsAreNotShown) {
    popup->SetUnit(Unit(2, 2, 0));
    // A copy of the list, so the later comparison is against the views of the first call and not
    // against the popup's current list.
    const std::vector<Ref<DeckCardView>> first = popup->cardViews();
    popup->SetUnit(Unit(2, 4, 1));
    // The second unit has four cards per deck, yet the same two views remain: B0 and B1 are shown,
    // while B2 and B3 get no view.
    EXPECT_EQ(popup->cardViews(), first);
    EXPECT_EQ(ShownCard(0), "B0");
    EXPECT_EQ(ShownCard(1), "B1");
    // A smaller deck leaves the later views as they were.
    popup->SetUnit(Unit(1, 1, 0));
    EXPECT_EQ(ShownCard(0), "A0");
    // The one-card deck refills view 0 with A0 and does not touch view 1, which keeps B1 from the
    // unit before.
    EXPECT_EQ(ShownCard(1), "B1");
}

TEST_F(DeckSelectPopupTest, EnteringWithPresetDataAddsThePresetDeckAndStartsTheSharedCountdown) {
    UsePresetUnit();
    popup->ManyDecksIndicator = GameObject::Create("Indicator");
    popup->OnEnter(0);
    // The unit had one deck of its own; entering appends the preset deck behind it, giving two.
    ASSERT_EQ(screen->Unit->Decks.size(), 2u);
    EXPECT_TRUE(screen->Unit->Decks.front()->get_IsActive());
    EXPECT_TRUE(popup->ManyDecksIndicator->activeSelf());
    EXPECT_EQ(popup->SlotViews[0]->labelText(), ViewPartTexts::kPresetDeckTitle);
    EXPECT_EQ(popup->SlotViews[1]->labelText(), ViewPartTexts::kPresetDeckTitle);
    EXPECT_EQ(popup->selectedSlot(), popup->SlotViews[0]);
    // Both slots carry the preset title, so the card id is what shows that slot 0 is still the
    // unit's own deck.
    EXPECT_EQ(ShownCard(0), "A0");
    // The page's own popup is the shared one: its title, a 60 s countdown and an enabled confirm.
    const OnlineMatchScreen::Panels& panels = screen->MatchPanels;
    EXPECT_EQ(panels.MessageBox->TitleText->text(), OnlineMatchNames::kDeckTitle);
    EXPECT_TRUE(panels.MessageBox->CountdownRoot->activeSelf());
    EXPECT_EQ(Countdown()->text(), "60");
    EXPECT_TRUE(panels.ActionButton->get_Enabled());
    EXPECT_EQ(panels.ActionButton->LabelText->text(), OnlineMatchNames::kDeckButton);
    Seconds(1);
    EXPECT_EQ(Countdown()->text(), "59");
}

// The confirm and the countdown's end do the same: the chosen deck goes to the screen, the countdown
// stops and the match starts (the waiting dialog's mode is set and the match is built).
TEST_F(DeckSelectPopupTest, ConfirmingOrRunningOutStoresTheDeckAndStartsTheMatch) {
    // Both rounds share one fixture, so each rebuilds the unit first; otherwise the second entry
    // would add to a unit that already had its preset deck.
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "button" : "countdown");
        UsePresetUnit();
        // The results of a start are cleared, and the dialog mode below is set to the other value,
        // so the second round cannot pass on what the first one left behind.
        screen->ChosenDeck = nullptr;
        screen->Controllers = nullptr;
        MatchWaitDialog::set_Mode(MatchWaitDialog::kAfterBattle);
        popup->OnEnter(0);
        // Picks deck 1 because deck 0 is selected on entering; storing the default instead of the
        // choice would be noticed.
        popup->SlotViews[1]->OnClick();
        if (byButton) {
            screen->MatchPanels.ActionButton->ActionButton->Click();
        } else {
            // After 60 seconds the text reads 0 but nothing has been stored yet. The countdown
            // acts one second later, so that 0 is shown for its full second.
            Seconds(60);
            EXPECT_EQ(Countdown()->text(), "0");
            EXPECT_FALSE(screen->ChosenDeck);
            Seconds(1);
        }
        EXPECT_EQ(screen->ChosenDeck, screen->Unit->Decks[1]);
        EXPECT_EQ(MatchWaitDialog::get_Mode(), MatchWaitDialog::kBeforeBattle);
        const std::string shown = Countdown()->text();
        // In the button round the click comes before any second has passed, so a countdown left
        // running would go from 60 to 57 here.
        Seconds(3);
        EXPECT_EQ(Countdown()->text(), shown) << "the countdown stopped";
        EXPECT_TRUE(screen->Controllers) << "the match start routine ran";
    }
}

TEST_F(DeckSelectPopupTest, RefreshWithoutPresetDataAsksTheServer) {
    screen->Unit = Unit(1, 1, 0);
    // Differs from the screen's unit in deck count, card count and active deck, so the title B and
    // three card views can only come from the server's answer.
    const std::shared_ptr<OwnedUnitModel> activated = Unit(2, 3, 1);
    // The handler answers within the call, so the result can be checked straight after Refresh. It
    // captures locals by reference and must not outlive this test.
    ApiService::Instance().set_ActivateUnitItemHandler(
        [&](const std::shared_ptr<OwnedUnitModel>& unit, ApiService::UnitCallback done, ApiService::ErrorCallback) {
            EXPECT_EQ(unit, screen->Unit);
            done(activated);
        });
    popup->Refresh();
    EXPECT_EQ(popup->unit(), activated);
    EXPECT_EQ(popup->Title->text(), "B");
    EXPECT_EQ(popup->cardViews().size(), 3u);

    // Without a server the popup stays as it was.
    ApiService::Instance().set_ActivateUnitItemHandler(nullptr);
    popup->Refresh();
    EXPECT_EQ(popup->unit(), activated);
}

TEST_F(DeckSelectPopupTest, ToggleSwapsTheAlternates) {
    popup->ToggleTarget = GameObject::Create("Target");
    popup->FirstAlternate = GameObject::Create("First");
    popup->SecondAlternate = GameObject::Create("Second");
    // The first call hides the target and swaps to the second alternate; the next call swaps back,
    // so the two alternates are not shown together.
    popup->OnToggle();
    EXPECT_FALSE(popup->ToggleTarget->activeSelf());
    EXPECT_FALSE(popup->FirstAlternate->activeSelf());
    EXPECT_TRUE(popup->SecondAlternate->activeSelf());
    popup->OnToggle();
    EXPECT_TRUE(popup->FirstAlternate->activeSelf());
    EXPECT_FALSE(popup->SecondAlternate->activeSelf());
}

}  // namespace
