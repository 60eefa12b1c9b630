// The deck editor's operations: creating, deleting, clearing, renaming and saving decks, the modes,
// and the card detail with its craft and remove actions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/backend/analytics_reports.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/data/metadata_item_def.h"
#include "game/screens/cards/card_actions.h"
#include "game/screens/cards/card_item_view.h"
#include "game/screens/cards/owned_card_detail_panel.h"
#include "game/ui/cards/deck_dropdown.h"
#include "game/ui/cards/deck_selector.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "tests/game/screens/cards/deck_editor_fixture.h"

namespace {

using namespace deck_editor_testing;

// Calls the controller, the panel and the card actions directly and checks what each operation
// leaves behind in the fighter's decks, the model's selection, the lists and the recorded service
// calls. The fixtures build on each other: the first opens the editor with "Rush" active beside
// "Wall" and the incomplete "Spare", a second runs the save rules from a table, and a third adds a
// catalog for crafting. Failures are provoked by setting an error text on the fakes before the
// call. List contents are mostly read after Settle, while boxes and service calls can be read at
// once.
std::string Box(const char* title, const char* message) {
    return std::string(title) + ": " + message;
}

// Counts the records waiting in the tracker's queue. Opening the editor may already have queued
// some, so a test compares the count before and after an operation instead of expecting a fixed
// number.
int MemberListReports(const AnalyticsTracker& tracker) {
    int count = 0;
    for (const auto& record : tracker.Queue)
        if (record->EventName == AnalyticsReports::kMemberListEvent) ++count;
    return count;
}

class DeckEditorOpenTest : public DeckEditorTest {
protected:
    void SetUp() override {
        OpenEditor();
        // The unit comes first because the active deck is looked up among that unit's decks. The
        // selector is refreshed last so that it shows the final selection.
        model->SetUnit(fighter);
        model->SelectActiveDeck();
        panel->RefreshSelector();
        Settle();
    }
};

// -- Creating and deleting decks. --

TEST_F(DeckEditorOpenTest, AtTheDeckLimitCreateDeckRefusesAndSendsNothing) {
    // The fighter starts with three decks, which is already the limit. The refusal comes before
    // any request, so the member list records no creation.
    controller->CreateDeck();
    EXPECT_EQ(boxes, (std::vector<std::string>{Box(DeckEditorNames::kTooManyDecksTitle, DeckEditorNames::kTooManyDecksMessage)}));
    EXPECT_TRUE(memberList->created.empty());
    EXPECT_EQ(fighter->Decks.size(), 3u);
}

TEST_F(DeckEditorOpenTest, OneBelowTheLimitANumberedDeckIsCreatedSelectedReportedAndListed) {
    // Dropping "Spare" leaves two decks and one free place, which is why the new deck is called
    // "kaito Deck 3".
    fighter->Decks.pop_back();
    const int reportsBefore = MemberListReports(*analytics->tracker);
    controller->CreateDeck();
    ASSERT_EQ(memberList->created.size(), 1u);
    EXPECT_EQ(memberList->created[0].instanceId, "fighter-1");
    EXPECT_EQ(memberList->created[0].name, "kaito Deck 3");
    EXPECT_EQ(memberList->created[0].fighterKey, "kaito");
    ASSERT_EQ(fighter->Decks.size(), 3u);
    const auto created = fighter->Decks.back();
    // The new deck carries the id from the member list, and it takes over as the active deck:
    // "Rush" loses its flag below.
    EXPECT_EQ(created->get_DeckId(), memberList->nextId);
    EXPECT_EQ(model->SelectedDeck.get_Value(), created);
    EXPECT_FALSE(fighter->Decks[0]->get_IsActive());
    EXPECT_EQ(MemberListReports(*analytics->tracker), reportsBefore + 1);
    EXPECT_EQ(panel->Selector->Dropdown->options(),
              (std::vector<std::string>{"Rush", "Wall", "kaito Deck 3"}));
    EXPECT_EQ(panel->DeckNameField->text(), "kaito Deck 3");
}

TEST_F(DeckEditorOpenTest, WithoutAnActiveDeckTheNewDeckIsStillSelected) {
    fighter->Decks.pop_back();
    // Creation normally takes the active flag from another deck. With no deck flagged there is
    // nothing to take it from, and the new deck must still end up selected.
    for (const auto& deck : fighter->Decks) deck->set_IsActive(false);
    controller->CreateDeck();
    ASSERT_EQ(fighter->Decks.size(), 3u);
    EXPECT_EQ(model->SelectedDeck.get_Value(), fighter->Decks.back());
}

TEST_F(DeckEditorOpenTest, AFailedCreationShowsTheErrorAndAddsNothing) {
    fighter->Decks.pop_back();
    // There is room for a deck here, so the request does go out and fails. The deck may join the
    // fighter only after a success, so the count stays at two.
    memberList->failWith = "no room";
    controller->CreateDeck();
    EXPECT_EQ(fighter->Decks.size(), 2u);
    EXPECT_EQ(boxes, (std::vector<std::string>{Box(SystemDialog::kErrorTitle, SystemDialog::kErrorMessage)}));
}

TEST_F(DeckEditorOpenTest, TheOnlyDeckCannotBeDeletedAndCancellingADeleteChangesNothing) {
    auto only = fighter->Decks[0];
    fighter->Decks = {only};
    controller->DeleteDeck();
    EXPECT_EQ(boxes, (std::vector<std::string>{Box(DeckEditorNames::kLastDeckTitle, DeckEditorNames::kLastDeckMessage)}));
    // The last deck is refused before the question is asked, so no confirmation is left open.
    EXPECT_EQ(OpenDialogCount(), 0u);

    // "Wall" gets three different cards because deleting a deck also saves the rest, and a save
    // refuses an incomplete deck.
    fighter->Decks = {only, Deck(2, "Wall", false, {copyB, card4, card6})};
    controller->DeleteDeck();
    ASSERT_TRUE(Answer(false));
    EXPECT_EQ(fighter->Decks.size(), 2u);
    EXPECT_TRUE(memberList->saves.empty());

    // "Rush" is the active deck being deleted, so "Wall" has to inherit the active flag as well as
    // remain in the list. One save carries both changes.
    controller->DeleteDeck();
    ASSERT_TRUE(Answer(true));
    ASSERT_EQ(fighter->Decks.size(), 1u);
    EXPECT_EQ(fighter->Decks[0]->get_Name(), "Wall");
    EXPECT_TRUE(fighter->Decks[0]->get_IsActive());
    EXPECT_EQ(memberList->saves.size(), 1u);
    // The reset shows the new active deck.
    EXPECT_EQ(model->SelectedDeck.get_Value(), fighter->Decks[0]);
}

// -- Renaming and saving. --

TEST_F(DeckEditorOpenTest, RenamingToTheSameTextSendsNothingAndAFailedSaveKeepsTheOldName) {
    fighter->Decks[2]->get_Cards().push_back(copyB);  // every deck complete
    panel->DeckNameField->SubmitText("Rush");
    EXPECT_TRUE(memberList->saves.empty());

    // The request already carries the new name, so the refused save is recorded with "Blitz".
    // Afterwards both the deck and the input field must be back at "Rush", or the editor would
    // show a name that was not stored.
    memberList->failWith = "refused";
    panel->DeckNameField->SubmitText("Blitz");
    ASSERT_EQ(memberList->saves.size(), 1u);
    EXPECT_EQ(memberList->savedNames[0], "Blitz");
    EXPECT_EQ(fighter->Decks[0]->get_Name(), "Rush");
    EXPECT_EQ(panel->DeckNameField->text(), "Rush");
    EXPECT_EQ(boxes.back(), Box(SystemDialog::kErrorTitle, SystemDialog::kErrorMessage));

    // With the error text cleared, the same rename goes through, which shows that the failed
    // attempt left nothing behind that blocks a second one.
    memberList->failWith.clear();
    panel->DeckNameField->SubmitText("Blitz");
    EXPECT_EQ(fighter->Decks[0]->get_Name(), "Blitz");
    EXPECT_EQ(panel->Selector->Dropdown->options()[0], "Blitz");
}

// One row of the save table. selectedDeck is an index into the fighter's decks: 0 is "Rush" and 2
// is "Spare".
struct SaveCase {
    const char* name;
    int selectedDeck;
    // Cards put in the deck list before saving (indexes into copyA, copyB, card4, card6).
    std::vector<int> deckList;
    const char* refusal;  // null: saved
};

// GoogleTest finds this by argument type when it prints a parameter. Without it, a failure would
// show the struct as raw bytes.
void PrintTo(const SaveCase& save, std::ostream* out) {
    *out << save.name;
}

class SaveDeckTest : public DeckEditorOpenTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveDeckTest, RefusesDuplicatesFirstThenIncompleteDecksAndOtherwiseSends) {
    // The order must match the indexes used in SaveCase::deckList. Entries 0 and 1 are two owned
    // copies of the same card, so a list with both is a duplicate.
    const Ref<OwnedCardModel> owned[] = {copyA, copyB, card4, card6};
    model->SelectedDeck.set_Value(fighter->Decks[static_cast<std::size_t>(GetParam().selectedDeck)]);
    Settle();
    std::vector<Ref<OwnedCardModel>> list;
    for (const int index : GetParam().deckList) list.push_back(owned[index]);
    // The list is inactive and nothing settles after SetCards, so SaveDeck has to work from the
    // cards just set and not wait for the list to redraw.
    cards->DeckList->gameObject().SetActive(false);
    cards->DeckList->SetCards(list);
    std::vector<std::string> errors;
    int saved = 0;
    controller->SaveDeck([&] { ++saved; }, [&](const std::string& message) { errors.push_back(message); });
    if (GetParam().refusal) {
        // Exactly one message is expected even when two rules are broken, and a refusal must not
        // reach the member list.
        EXPECT_EQ(errors, (std::vector<std::string>{GetParam().refusal}));
        EXPECT_TRUE(memberList->saves.empty());
    } else {
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(saved, 1);
        ASSERT_EQ(memberList->saves.size(), 1u);
        // The deck's stored cards must have taken over the deck list: "Spare" held two cards
        // before the save and holds three after it.
        EXPECT_EQ(fighter->Decks[static_cast<std::size_t>(GetParam().selectedDeck)]->get_Cards().size(),
                  static_cast<std::size_t>(kDeckSize));
    }
}

// The rules cover all of the fighter's decks, not just the selected one. Indexes {0, 1, 2} give
// cards 1, 1, 4, a duplicate; {0, 2, 3} give 1, 4, 6, which is fine in itself but fails on
// "Spare"; {2, 3, 0} complete "Spare" and pass. The case names become part of the test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Decks, SaveDeckTest,
    ::testing::Values(
        // Two copies of card 1, and "Spare" one short as well: the first message.
        SaveCase{"TwoCopiesOfOneCard", 0, {0, 1, 2}, DeckEditorNames::kDuplicateCardsMessage},
        // "Spare" stays one short while "Rush" is saved.
        SaveCase{"AnotherDeckOneShort", 0, {0, 2, 3}, DeckEditorNames::kIncompleteDeckMessage},
        // "Spare" itself, just completed in the deck list.
        SaveCase{"TheDeckJustCompleted", 2, {2, 3, 0}, nullptr},
        // "Spare" made shorter still in the deck list while its stored cards stand at two.
        SaveCase{"TheDeckJustEmptied", 2, {2}, DeckEditorNames::kIncompleteDeckMessage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeckEditorOpenTest, AFailedSaveWithDialogsShowsTheFixedBox) {
    controller->SaveDeckWithDialogs();  // "Spare" is one short
    // The box shows a fixed text, not the more specific reason that SaveDeck passes to its error
    // callback.
    EXPECT_EQ(boxes, (std::vector<std::string>{Box(DeckEditorNames::kSaveFailedTitle, DeckEditorNames::kSaveFailedMessage)}));
}

TEST_F(DeckEditorOpenTest, ClearDeckEmptiesTheSelectedDeckAndItsList) {
    controller->ClearDeck();
    Settle();
    EXPECT_TRUE(fighter->Decks[0]->get_Cards().empty());
    EXPECT_TRUE(Ids(*cards->DeckList).empty());
    // The cleared cards are back in the collection, where two copies of card 1 count as two
    // entries.
    EXPECT_EQ(Ids(*cards->CollectionList), (std::vector<int>{1, 1, 4, 6}));
}

// -- Modes. --

TEST_F(DeckEditorOpenTest, ShowDeckOfNoneOnlyReturnsToTheOverview) {
    model->SetMode(DeckEditorModel::kDeckCardMode);
    const std::vector<int> shown = ItemIds(*cards->DeckList);
    // No deck means only a change of mode. The name and the list must keep showing "Rush" and not
    // be emptied.
    panel->ShowDeck(nullptr);
    Settle();
    EXPECT_EQ(model->get_Mode(), DeckEditorModel::kOverviewMode);
    EXPECT_EQ(panel->DeckNameField->text(), "Rush");
    EXPECT_EQ(ItemIds(*cards->DeckList), shown);
}

TEST_F(DeckEditorOpenTest, ReturnToOverviewIsFalseInTheOverviewAndTrueFromAnotherMode) {
    // The result tells the caller whether there was a mode to leave, so in the overview it is
    // false and nothing changes.
    EXPECT_FALSE(panel->ReturnToOverview());
    for (const int mode : {DeckEditorModel::kCollectionCardMode, DeckEditorModel::kDeckCardMode,
                           DeckEditorModel::kCraftableCardMode}) {
        model->SetMode(mode);
        EXPECT_TRUE(panel->ReturnToOverview()) << mode;
        EXPECT_EQ(model->get_Mode(), DeckEditorModel::kOverviewMode);
    }
}

TEST_F(DeckEditorOpenTest, SettingTheSameDeckAgainTellsTheListenersAgain) {
    int heard = 0;
    // Kept in a named variable because the same delegate is needed to remove it. It writes to a
    // local counter, so it must be gone before the test body ends.
    const Delegate<const std::shared_ptr<CardDeck>&> listener = [&](const std::shared_ptr<CardDeck>&) { ++heard; };
    model->SelectedDeck.AddValueListener(listener);
    // "Rush" is already selected by SetUp, so both calls set an unchanged value. Two notifications
    // show that equal values are not filtered out.
    model->SelectActiveDeck();
    model->SelectActiveDeck();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(model->GetSelectedDeckOwner(), fighter);
    model->SelectedDeck.set_Value(nullptr);
    EXPECT_EQ(model->GetSelectedDeckOwner(), nullptr);
    model->SelectedDeck.RemoveValueListener(listener);
}

// -- The card detail and the card actions. --

class CardActionsTest : public DeckEditorOpenTest {
protected:
    void SetUp() override {
        // The base fixture must run first, since it opens the panel from which detail and actions
        // are taken below.
        DeckEditorOpenTest::SetUp();
        auto catalog = std::make_shared<ItemCatalog>();
        ItemCatalog::Definitions items;
        // The item with the non-numeric "x7" comes first, so a search for a card's item has to get
        // past it. Card 5 gets no item on purpose.
        for (const auto& [id, metadata] : {std::pair{"card.odd", "x7"}, std::pair{"card.two", "2"},
                                           std::pair{"card.three", "3"}}) {
            auto item = std::make_shared<CardItemDef>();
            item->ItemId = id;
            item->DisplayName = id;
            item->MetadataId = metadata;
            items.push_back(item);
        }
        catalog->SetItems(items);
        api->UserData->Catalog = catalog;
        detail = panel->CardDetail;
        actions = panel->CardActions;
    }
    // A tap on the list's item of that card, as the list reports it.
    void Open(const Ref<CardListView>& list, int index, int listIndex) {
        // index is the position inside the list, while listIndex says which of the panel's lists
        // was tapped. The list itself becomes the one the detail steps through.
        panel->OnCardClicked(list->ItemAt(index).get(), *list, listIndex);
    }

    Ref<OwnedCardDetailPanel> detail;
    Ref<CardActions> actions;
};

TEST_F(CardActionsTest, ABalanceEqualToTheCostCraftsOneBelowIsRefused) {
    Open(cards->CraftableList, 0, DeckCardsPanel::kCraftableIndex);  // card 2, cost 50
    EXPECT_FALSE(detail->IsOwned);
    EXPECT_TRUE(detail->CraftButton->gameObject().activeSelf());
    EXPECT_FALSE(detail->RemoveButton->gameObject().activeSelf());
    EXPECT_EQ(detail->CostText->text(), "50");
    EXPECT_EQ(detail->BalanceText->text(), "50");

    // The open detail follows the wallet, so its balance changes without the card being opened
    // again. At 49 against a cost of 50 the craft is refused.
    mainData->Wallet->get_Balances().set_Item(Wallet::kCode3, 49);
    EXPECT_EQ(detail->BalanceText->text(), "49");
    detail->CraftButton->Click();
    EXPECT_TRUE(crafts.empty());
    EXPECT_EQ(boxes, (std::vector<std::string>{Box(DeckEditorNames::kTooPoorTitle, DeckEditorNames::kTooPoorMessage)}));

    mainData->Wallet->get_Balances().set_Item(Wallet::kCode3, 50);
    // These values are set so that the effects of a craft can be seen: the flag must drop to
    // false, and the selection must return from "Wall" to the active deck.
    fighter->DeckState = true;
    reloadAdds = 2;
    const auto active = fighter->GetActiveDeck();
    model->SelectedDeck.set_Value(fighter->Decks[1]);
    Settle();
    Open(cards->CraftableList, 0, DeckCardsPanel::kCraftableIndex);
    detail->CraftButton->Click();
    // The non-numeric id before it matched nothing; card 2's item was crafted for the fighter.
    EXPECT_EQ(crafts, (std::vector<std::string>{"fighter-1/card.two"}));
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(fighter->get_DeckState());
    EXPECT_EQ(model->SelectedDeck.get_Value(), active);
    Settle();
    EXPECT_EQ(Ids(*cards->CraftableList), (std::vector<int>{3, 5}));
    EXPECT_EQ(Ids(*cards->CollectionList), (std::vector<int>{2}));
}

TEST_F(CardActionsTest, AFailedCraftShowsTheErrorAndReloadsNothing) {
    // The request is sent and then refused, so it is recorded once. Only a success may reload the
    // user data.
    craftFails = "no";
    Open(cards->CraftableList, 0, DeckCardsPanel::kCraftableIndex);
    actions->Craft();
    EXPECT_EQ(crafts.size(), 1u);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(boxes, (std::vector<std::string>{Box(SystemDialog::kErrorTitle, SystemDialog::kErrorMessage)}));
}

TEST_F(CardActionsTest, ACardWithoutACatalogItemIsNotCrafted) {
    // The craftable list shows cards 2, 3 and 5, so index 2 is card 5. The craft ends silently,
    // with neither a request nor a box.
    Open(cards->CraftableList, 2, DeckCardsPanel::kCraftableIndex);  // card 5: no catalog item
    actions->Craft();
    EXPECT_TRUE(crafts.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CardActionsTest, AnOwnedStarterCardShowsNeitherButton) {
    // Being owned rules out crafting and being a starter card rules out removal, so both buttons
    // are hidden. Card 4 below is owned but no starter, and its remove button appears.
    Open(cards->DeckList, 0, DeckCardsPanel::kDeckIndex);  // copy a of starter card 1
    EXPECT_TRUE(detail->IsOwned);
    EXPECT_FALSE(detail->CraftButton->gameObject().activeSelf());
    EXPECT_FALSE(detail->RemoveButton->gameObject().activeSelf());
    EXPECT_FALSE(detail->StatusText->gameObject().activeSelf());
    Open(cards->DeckList, 1, DeckCardsPanel::kDeckIndex);  // card 4
    EXPECT_TRUE(detail->RemoveButton->gameObject().activeSelf());
    // The owned card's craft action only logs.
    detail->OnCraftButton();
    EXPECT_TRUE(crafts.empty());
}

TEST_F(CardActionsTest, NextAndPreviousWrapAroundTheTappedList) {
    Open(cards->DeckList, 2, DeckCardsPanel::kDeckIndex);  // card 6, the last
    ASSERT_EQ(detail->NavigationList.size(), 3u);
    EXPECT_EQ(detail->IndexOfCurrent(), 2);
    // Positions run from 0 to 2: next from 2 wraps to 0, card 1; previous from 0 wraps to 2, card
    // 6; one more step back gives card 4.
    detail->ShowNext();
    EXPECT_EQ(CardItemView::GetCard(*detail->CardView)->get_CardId(), 1);
    detail->ShowPrevious();
    EXPECT_EQ(CardItemView::GetCard(*detail->CardView)->get_CardId(), 6);
    detail->ShowPrevious();
    EXPECT_EQ(CardItemView::GetCard(*detail->CardView)->get_CardId(), 4);

    // An empty list has no position to step to, and wrapping by its size would divide by zero.
    // Both steps must leave the shown card alone.
    detail->NavigationList.clear();
    detail->ShowNext();
    detail->ShowPrevious();
    EXPECT_EQ(CardItemView::GetCard(*detail->CardView)->get_CardId(), 4);
}

TEST_F(CardActionsTest, ACardNoDeckHoldsIsRemovedAtOnceOneInADeckAfterAConfirmation) {
    // Card 5 goes straight into the pool and into no deck, so the lists have to be refreshed by
    // hand before it can be opened from the collection.
    fighter->CardPool.push_back(Owned(5, "card-5"));
    cards->Refresh(model->UserData, model->SelectedDeck.get_Value(), true);
    Settle();
    Open(cards->CollectionList, 0, DeckCardsPanel::kCollectionIndex);
    ASSERT_TRUE(actions->FindDecksWithCard().empty());
    detail->RemoveButton->Click();
    EXPECT_EQ(OpenDialogCount(), 0u);
    EXPECT_EQ(cardService->removed, (std::vector<std::string>{"fighter-1/card-5"}));
    EXPECT_EQ(reloads, 1);
    Settle();

    Open(cards->DeckList, 1, DeckCardsPanel::kDeckIndex);  // card 4: in all three decks
    EXPECT_EQ(actions->FindDecksWithCard().size(), 3u);
    // The text is the fixed question followed by a line with the deck's name and its owner.
    EXPECT_EQ(actions->DescribeDecks({fighter->Decks[0]}),
              std::string(DeckEditorNames::kRemoveMessage) + "\nRush (kaito #1001)");
    actions->Remove();
    ASSERT_TRUE(Answer(false));
    // Still the one removal from before: cancelling sends nothing. Only the confirmed attempt adds
    // a second removal and a second reload.
    EXPECT_EQ(cardService->removed.size(), 1u);
    actions->Remove();
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(cardService->removed.back(), "fighter-1/card-4");
    EXPECT_EQ(reloads, 2);
}

TEST_F(CardActionsTest, WithNothingBoundTheActionsDoNothing) {
    // A fighter is still passed, so it is the absent card that must stop both actions, before any
    // request or confirmation.
    actions->Bind(nullptr, nullptr, fighter);
    actions->Craft();
    actions->Remove();
    EXPECT_TRUE(crafts.empty());
    EXPECT_TRUE(cardService->removed.empty());
    EXPECT_EQ(OpenDialogCount(), 0u);
}

}  // namespace
