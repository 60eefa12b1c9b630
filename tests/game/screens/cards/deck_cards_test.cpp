// The card item view and the deck editor's three card lists, on the shipped editor document.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/screens/cards/card_item_view.h"
#include "game/ui/sprite_switcher.h"
#include "platform/ui/text.h"
#include "tests/game/screens/cards/deck_editor_fixture.h"

namespace {

using namespace deck_editor_testing;

// -- The card item view. --

struct ItemCase {
    // The card comes from the fixture's table; the other two fields are what the view must show
    // for it.
    int cardId;
    const char* cooldown;
    int rarityDisplay;
};

// Found by GoogleTest through argument lookup, so a failing case is reported by its card instead
// of as raw bytes.
void PrintTo(const ItemCase& item, std::ostream* out) {
    *out << "card " << item.cardId;
}

// TEST_P needs the parameter interface next to the fixture; the tests without parameters use
// DeckEditorTest directly.
class CardItemViewTest : public DeckEditorTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(CardItemViewTest, ShowsTheCooldownInSecondsAndTheRarityOneBelow) {
    OpenEditor();
    // A copy of the template the deck list builds its own items from, so the test covers the item
    // as the document defines it.
    const Ref<CardItemView> item = platform::Object::Instantiate(cards->DeckList->ItemTemplate);
    item->gameObject().SetActive(true);
    item->SetData(Owned(GetParam().cardId, "x"));
    EXPECT_EQ(item->CooldownText->text(), GetParam().cooldown);
    EXPECT_EQ(item->RarityDisplay->get_Index(), GetParam().rarityDisplay);
    EXPECT_EQ(item->NameText->text(), "Card " + std::to_string(GetParam().cardId));
    EXPECT_TRUE(item->NameText->gameObject().activeSelf());
    EXPECT_TRUE(item->Clickable);
}

// The cooldown is frames / 60 with one decimal: 90 / 60 = 1.5, 300 / 60 = 5.0. The display index
// is the rarity less one but not below 0, so rarities 0 and 1 share index 0 and rarity 4 gives 3.
INSTANTIATE_TEST_SUITE_P(Cards, CardItemViewTest,
                         ::testing::Values(ItemCase{1, "1.5", 0},   // 90 frames, rarity 0
                                           ItemCase{2, "2.0", 0},   // rarity 1
                                           ItemCase{4, "1.0", 1},   // rarity 2
                                           ItemCase{3, "5.0", 3})); // rarity 4

TEST_F(DeckEditorTest, AnItemWithoutACardHidesEveryChildAndTakesNoClick) {
    OpenEditor();
    const Ref<CardItemView> item = platform::Object::Instantiate(cards->DeckList->ItemTemplate);
    item->gameObject().SetActive(true);
    // A real card comes first, so that the children are visible and hiding them afterwards is a
    // change.
    item->SetData(Owned(4, "x"));
    ASSERT_TRUE(item->NameText->gameObject().activeSelf());
    // The data is not null but an object of another kind, which the view must treat as no card.
    item->SetData(platform::Ref<platform::Object>(mainDataObject.get()));
    for (int i = 0; i < item->transform().childCount(); ++i)
        EXPECT_FALSE(item->transform().GetChild(i).gameObject().activeSelf()) << i;
    EXPECT_FALSE(item->Clickable);
    EXPECT_EQ(CardItemView::GetCard(*item), nullptr);
    int clicks = 0;
    item->Clicked.Add([&](ListItemView&) { ++clicks; });
    // Called directly, past any input handling, so the item itself has to refuse the click.
    item->OnClick();
    EXPECT_EQ(clicks, 0);
}

// -- The three lists. --

TEST_F(DeckEditorTest, TheListsShowTheDeckTheRestOfTheCollectionAndWhatMayBeCrafted) {
    OpenEditor();
    // The unit has to be set before its active deck can be selected. The lists then build over
    // several frames, hence the Settle before reading them.
    model->SetUnit(fighter);
    model->SelectActiveDeck();
    Settle();
    // The order is that of the deck: copy a of card 1, then 4 and 6.
    EXPECT_EQ(Ids(*cards->DeckList), (std::vector<int>{1, 4, 6}));
    // Copy a of card 1 is in the deck: copy b is left out too.
    EXPECT_TRUE(Ids(*cards->CollectionList).empty());
    EXPECT_TRUE(cards->EmptyCollectionHint->gameObject().activeSelf());
    // Only the character's craftable cards, in table order; 12 is another character's.
    EXPECT_EQ(Ids(*cards->CraftableList), (std::vector<int>{2, 3, 5}));

    // Owning card 5 takes it off the craftable list and shows it in the collection.
    fighter->CardPool.push_back(Owned(5, "card-5"));
    // The panel does not watch the card pool, and the deck is the one already shown, so the
    // refresh has to be forced to pick up the new card.
    cards->Refresh(model->UserData, model->SelectedDeck.get_Value(), true);
    Settle();
    EXPECT_EQ(Ids(*cards->CollectionList), (std::vector<int>{5}));
    EXPECT_FALSE(cards->EmptyCollectionHint->gameObject().activeSelf());
    EXPECT_EQ(Ids(*cards->CraftableList), (std::vector<int>{2, 3}));
}

TEST_F(DeckEditorTest, AnUnforcedRefreshOfTheShownDeckRebuildsNothingAForcedOneAllThree) {
    OpenEditor();
    // Added before the unit is set. Without it the collection would be empty, and its item ids
    // could not differ after the forced refresh.
    fighter->CardPool.push_back(Owned(5, "card-5"));
    model->SetUnit(fighter);
    model->SelectActiveDeck();
    Settle();
    // Object ids and not card ids: a rebuilt item gets a new id even when it shows the same card,
    // which makes a rebuild visible.
    const auto before = std::vector{ItemIds(*cards->CollectionList), ItemIds(*cards->DeckList),
                                    ItemIds(*cards->CraftableList)};
    ASSERT_FALSE(before[0].empty());
    cards->Refresh(model->UserData, model->SelectedDeck.get_Value(), false);
    Settle();
    EXPECT_EQ(ItemIds(*cards->CollectionList), before[0]);
    EXPECT_EQ(ItemIds(*cards->DeckList), before[1]);
    EXPECT_EQ(ItemIds(*cards->CraftableList), before[2]);

    cards->Refresh(model->UserData, model->SelectedDeck.get_Value(), true);
    Settle();
    EXPECT_NE(ItemIds(*cards->CollectionList), before[0]);
    EXPECT_NE(ItemIds(*cards->DeckList), before[1]);
    EXPECT_NE(ItemIds(*cards->CraftableList), before[2]);
    // New objects, but the same cards in the same order.
    EXPECT_EQ(Ids(*cards->DeckList), (std::vector<int>{1, 4, 6}));
}

TEST_F(DeckEditorTest, CardPowerMasteriesRaiseThePowerOfEveryList) {
    OpenEditor();
    model->SetUnit(fighter);
    model->SelectActiveDeck();
    Settle();
    // Without masteries the multiplier is neutral, so card 1 shows its table power of 100.
    EXPECT_FLOAT_EQ(cards->DeckList->get_PowerMultiplier(), 1.0f);
    EXPECT_EQ(cards->DeckList->ItemAt(0)->PowerText->text(), "100");

    // The bonuses add up: 1.2 and 1.1 give 1 + 0.2 + 0.1 = 1.3, where multiplying them would give
    // 1.32.
    fighter->AddMastery(71);
    fighter->AddMastery(72);
    fighter->AddMastery(73);  // another stat
    // The deck has not changed, so without force the lists would keep the old multiplier.
    cards->Refresh(model->UserData, model->SelectedDeck.get_Value(), true);
    Settle();
    for (const auto& list : {cards->CollectionList, cards->DeckList, cards->CraftableList})
        EXPECT_NEAR(list->get_PowerMultiplier(), 1.3f, 1e-5f);
    // 100 x 1.3 and 150 x 1.3: whole numbers, kept.
    EXPECT_EQ(cards->DeckList->ItemAt(0)->GetShownPower(), 130);
    EXPECT_EQ(cards->DeckList->ItemAt(1)->PowerText->text(), "195");
    // 90 x 1.3 = 117; craftable card 2: 120 x 1.3 = 156.
    EXPECT_EQ(cards->DeckList->ItemAt(2)->GetShownPower(), 117);
    EXPECT_EQ(cards->CraftableList->ItemAt(0)->GetShownPower(), 156);

    // One mastery of 1.25: 90 x 1.25 = 112.5 goes up to 113.
    fighter->RemoveMastery(*fighter->FindMastery(72));
    fighter->RemoveMastery(*fighter->FindMastery(71));
    // Mastery 73 is still held at this point and still adds nothing.
    fighter->AddMastery(74);
    cards->Refresh(model->UserData, model->SelectedDeck.get_Value(), true);
    Settle();
    EXPECT_EQ(cards->DeckList->ItemAt(2)->GetShownPower(), 113);
}

TEST_F(DeckEditorTest, WithoutADeckOrItsOwnerTheListsStayAsTheyAre) {
    OpenEditor();
    model->SetUnit(fighter);
    model->SelectActiveDeck();
    Settle();
    // Kept to show that the very same items survive both calls below, not just equal cards.
    const std::vector<int> shown = ItemIds(*cards->DeckList);
    // The fighter without an active deck: the reset hands the lists no deck.
    for (const auto& deck : fighter->Decks) deck->set_IsActive(false);
    controller->ResetToActiveDeck();
    Settle();
    // The panel does take over the missing deck, although its lists still show the former one.
    EXPECT_EQ(cards->get_Deck(), nullptr);
    EXPECT_EQ(ItemIds(*cards->DeckList), shown);
    // A deck nobody holds: recorded, lists unchanged, and an unforced refresh of it does nothing.
    auto stray = Deck(9, "Stray", false, {card4});
    // Replaces the owner that Deck() fills in, so no unit can be found for this deck.
    stray->set_FighterInstanceId("nobody");
    cards->Refresh(model->UserData, stray, false);
    Settle();
    // The recorded deck and the shown items may thus differ: the panel holds the stray deck
    // without a unit while the old items stay.
    EXPECT_EQ(cards->get_Deck(), stray);
    EXPECT_EQ(cards->get_Unit(), nullptr);
    EXPECT_EQ(ItemIds(*cards->DeckList), shown);
}

TEST_F(DeckEditorTest, ADeckHoldingANullCardShowsTheOthers) {
    OpenEditor();
    // The deck now stores card 1, null, 4 and 6; the gap in the middle shows that the cards after
    // it are still reached.
    fighter->Decks[0]->get_Cards().insert(fighter->Decks[0]->get_Cards().begin() + 1, nullptr);
    model->SetUnit(fighter);
    model->SelectActiveDeck();
    Settle();
    // Ids dereferences every card of the list, so a null passed on to the list could not go
    // unnoticed.
    EXPECT_EQ(Ids(*cards->DeckList), (std::vector<int>{1, 4, 6}));
}

TEST_F(DeckEditorTest, SelectFirstCardOpensTheCollectionsFirstElseTheDecksElseNothing) {
    OpenEditor();
    std::vector<std::pair<int, int>> clicked;  // (card id, list index)
    // The item may be null, which is recorded as -1 instead of being dereferenced.
    cards->set_CardClicked([&](CardItemView* item, CardListView&, int index) {
        clicked.emplace_back(item ? CardItemView::GetCard(*item)->get_CardId() : -1, index);
    });
    model->SetUnit(fighter);
    model->SelectActiveDeck();
    Settle();
    cards->SelectFirstCard();  // the collection is empty
    // Copy b shares its card id with the deck's copy a and is left out of the collection, so the
    // choice falls to the first deck card.
    EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{1, DeckCardsPanel::kDeckIndex}}));
    cards->SelectFirstCraftable();
    EXPECT_EQ(clicked.back(), (std::pair<int, int>{2, DeckCardsPanel::kCraftableIndex}));

    fighter->CardPool.push_back(Owned(5, "card-5"));
    cards->Refresh(model->UserData, model->SelectedDeck.get_Value(), true);
    Settle();
    cards->SelectFirstCard();
    // With a card in the collection the same call now prefers it to the deck.
    EXPECT_EQ(clicked.back(), (std::pair<int, int>{5, DeckCardsPanel::kCollectionIndex}));

    clicked.clear();
    // Deck and pool are both emptied. Cards that could be crafted do not count as a substitute, so
    // no click may follow.
    model->SelectedDeck.get_Value()->get_Cards().clear();
    fighter->CardPool.clear();
    cards->Refresh(model->UserData, model->SelectedDeck.get_Value(), true);
    Settle();
    cards->SelectFirstCard();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(DeckEditorTest, ApplyToDeckKeepsACardObjectOnceAndDistinctCopiesBoth) {
    OpenEditor();
    model->SetUnit(fighter);
    model->SelectedDeck.set_Value(fighter->Decks[2]);  // 4, 6
    Settle();
    const Ref<CardListView> list = cards->DeckList;
    // An inactive list does not spread its items over frames, so ApplyToDeck can follow without
    // Settle.
    list->gameObject().SetActive(false);  // added at once
    // Index -1 puts the item at the end, as the third stored place shows.
    list->AddItem(list->ItemTemplate, copyA, -1);
    list->AddItem(list->ItemTemplate, copyA, -1);
    cards->ApplyToDeck();
    // A reference, so the checks after the second ApplyToDeck read the new content of the same
    // vector.
    const auto& stored = fighter->Decks[2]->get_Cards();
    // The list holds 4, 6, a, a; the repeated object is dropped and three cards remain.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[2].get(), copyA.get());

    // The two copies share card id 1 but are different objects. Duplicates are judged by object,
    // so both stay, and the pointers are compared for that reason.
    list->SetCards({copyA, copyB});
    cards->ApplyToDeck();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].get(), copyA.get());
    EXPECT_EQ(stored[1].get(), copyB.get());
}

}  // namespace
