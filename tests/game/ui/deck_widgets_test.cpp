// The deck widgets: the dropdown that activates a picked deck on the server (and never on its own), the
// card strip, the deck list item's looks and its rename.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/member_list_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/ui/cards/card_widget_names.h"
#include "game/ui/cards/deck_card_strip.h"
#include "game/ui/cards/deck_dropdown.h"
#include "game/ui/cards/deck_list_item_view.h"
#include "game/ui/cards/deck_selector.h"
#include "game/ui/system_dialog.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Records every save and answers it as the test chose.
class RecordingMemberList : public MemberListService {
public:
    // Hands back no lists; the tests here put their decks straight onto the fighter.
    std::optional<DeckList> GetMemberLists(const std::string&, const std::string&, const CardPool&) override {
        return std::nullopt;
    }
    // Calls exactly one of the two actions before it returns, so a test can check the outcome
    // right after the pick, with no tick in between.
    void UpdateMemberLists(const std::string&, const DeckList&, SuccessAction onSuccess,
                           ErrorAction onError) override {
        // Counted before the answer is chosen, so a refused save counts too.
        ++saves;
        if (failWith.empty()) {
            onSuccess();
        } else {
            onError(failWith);
        }
    }
    int saves = 0;
    // Empty means the save succeeds. Any other text makes each later save fail with that text
    // until it is cleared.
    std::string failWith;
};

// Holds one dropdown, one fighter without decks and the recorders. The broadcast and the
// dropdown's own report are written into the same list, so a test can check which came first.
class DeckWidgetsTest : public platform::testing::RuntimeTest {
protected:
    DeckWidgetsTest() {
        // The locator, the master data and the dialogs are static and outlive a test, so they are
        // cleared before anything is registered in them.
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        SystemDialog::Reset();
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { dialogs.push_back(box.message); });
        // The concrete type is kept here so that a test can set failWith and read saves on the
        // very object the widgets reach through the locator.
        memberList = ServiceLocator::Register(std::make_shared<RecordingMemberList>());
        MessageHub::AddListener<>(CardWidgetNames::kActiveDeckEvent, eventListener);
        dropdown = GameObject::Create("Decks")->AddComponent<DeckDropdown>();
        dropdown->DeckChosen.Add(chosenListener);
        fighter = OwnedUnitModel::CreateOwned(Definition(), std::make_shared<InventoryItem>("fighter-1"));
    }
    ~DeckWidgetsTest() override {
        // The hub outlives the fixture, so the listener has to leave it before the members are
        // destroyed; otherwise a later broadcast would call into a dead object.
        MessageHub::RemoveListener<>(CardWidgetNames::kActiveDeckEvent, eventListener);
        SystemDialog::Reset();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // Registers rarity 0 and fighter 1001 in the master data, and returns the same definition
    // object that the store was given.
    static std::shared_ptr<FighterDefinition> Definition() {
        RarityRow rarity;
        MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(rarity));
        FighterRow row;
        row.id = 1001;
        row.key = "f1001";
        row.fighterClass = "Striker";
        auto definition = std::make_shared<FighterDefinition>(row);
        MasterDataStore::Instance().Fighters.Set(1001, definition);
        return definition;
    }
    // Builds the last argument from the id, so Deck(2, "Rush", true) carries "g2" and two decks of
    // one name still differ in more than their position.
    static std::shared_ptr<CardDeck> Deck(int id, const std::string& name, bool active) {
        return std::make_shared<CardDeck>(id, name, active, "g" + std::to_string(id));
    }
    // The flags stand in the order of the fighter's decks, so the second flag belongs to the
    // second deck whatever the dropdown shows.
    std::vector<bool> ActiveFlags() const {
        std::vector<bool> flags;
        for (const auto& deck : fighter->Decks) flags.push_back(deck->get_IsActive());
        return flags;
    }
    void OnEvent() { order.push_back("event"); }
    void OnChosen(const std::shared_ptr<CardDeck>& deck) { order.push_back("chosen " + deck->get_Name()); }

    std::shared_ptr<RecordingMemberList> memberList;
    std::vector<std::string> dialogs;
    std::vector<std::string> order;
    // Member initialisers run before the constructor's body, so both listeners are already bound
    // to this fixture when the body registers them.
    MessageCallback<> eventListener{this, &DeckWidgetsTest::OnEvent};
    Delegate<const std::shared_ptr<CardDeck>&> chosenListener{this, &DeckWidgetsTest::OnChosen};
    Ref<DeckDropdown> dropdown;
    std::shared_ptr<OwnedUnitModel> fighter;
};

TEST_F(DeckWidgetsTest, ShowingAFighterSelectsItsActiveDeckWithoutSendingAnything) {
    // Two decks of one name, the second active: the first entry is shown, nothing changes.
    fighter->Decks = {Deck(1, "Rush", false), Deck(2, "Rush", true), Deck(3, "Wall", false)};
    // Starts the selection away from 0, so that the value read below shows that SetUnit moved it.
    // No change is reported for this step.
    dropdown->SetValueWithoutNotify(2);
    dropdown->SetUnit(fighter);
    EXPECT_EQ(dropdown->options(), (std::vector<std::string>{"Rush", "Rush", "Wall"}));
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(dropdown->shownText(), "Rush");
    EXPECT_EQ(memberList->saves, 0);
    EXPECT_TRUE(order.empty());
    // The second Rush is still the active one, although the dropdown stands on index 0: showing an
    // entry does not activate its deck.
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{false, true, false}));

    // The selector holder does the same.
    Ref<DeckSelector> selector = GameObject::Create("Selector")->AddComponent<DeckSelector>();
    selector->Dropdown = dropdown;
    selector->SetUnit(fighter);
    EXPECT_EQ(selector->get_Unit(), fighter);
    // The counter is never set back, so 0 here covers both the dropdown's own SetUnit and the one
    // made through the selector.
    EXPECT_EQ(memberList->saves, 0);
}

TEST_F(DeckWidgetsTest, PickingADeckActivatesItThenBroadcastsThenReports) {
    fighter->Decks = {Deck(1, "Rush", true), Deck(2, "Wall", false)};
    dropdown->SetUnit(fighter);

    // The active deck's own entry: nothing at all.
    dropdown->OnValueChanged(0);
    EXPECT_EQ(memberList->saves, 0);
    EXPECT_TRUE(order.empty());

    dropdown->Show();
    ASSERT_TRUE(dropdown->isExpanded());
    // Goes the whole way of a player's pick: the save is sent and answered at once, Wall becomes
    // the active deck, the event is broadcast, and DeckChosen is raised last. A listener of either
    // one can therefore rely on the save having succeeded.
    dropdown->ChooseOption(1);
    EXPECT_EQ(memberList->saves, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"event", "chosen Wall"}));
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{false, true}));
    // The pick also closes the list that Show opened.
    EXPECT_FALSE(dropdown->isExpanded());

    // Outside the list: ignored.
    dropdown->OnValueChanged(5);
    dropdown->OnValueChanged(-1);
    // Still the one save made for Wall: the list has entries 0 and 1 only, so neither 5 nor -1
    // names a deck.
    EXPECT_EQ(memberList->saves, 1);
}

TEST_F(DeckWidgetsTest, AServerErrorShowsTheErrorAndNeitherBroadcastsNorReports) {
    fighter->Decks = {Deck(1, "Rush", true), Deck(2, "Wall", false)};
    dropdown->SetUnit(fighter);
    memberList->failWith = "save refused";
    // Unlike SetValueWithoutNotify, this reports the change, so it starts a save just as a pick
    // from the open list does.
    dropdown->setValue(1);
    // The box shows the general error message; the server's own text, "save refused", does not
    // appear in it.
    EXPECT_EQ(dialogs, (std::vector<std::string>{SystemDialog::kErrorMessage}));
    EXPECT_TRUE(order.empty());
}

TEST_F(DeckWidgetsTest, OpeningAndClosingTheListRunTheirActions) {
    int opened = 0;
    int closed = 0;
    dropdown->set_Opened([&opened] { ++opened; });
    dropdown->set_Closed([&closed] { ++closed; });
    dropdown->Show();
    // Read with no tick after Show, so the action has to run within the call itself; the same goes
    // for Hide below.
    EXPECT_EQ(opened, 1);
    dropdown->Hide();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DeckWidgetsTest, TheStripFillsOnlyTheSlotsThatHaveACard) {
    CardRow row;
    row.id = 5;
    row.cardType = "Defense";
    // The definition has to be in the master data before the owned card with id 5 is created from
    // it.
    MasterDataStore::Instance().Cards.Set(5, std::make_shared<CardDefinition>(row));
    Ref<DeckCardStrip> strip = GameObject::Create("Strip")->AddComponent<DeckCardStrip>();
    strip->Title = GameObject::Create("Title")->AddComponent<platform::Text>();
    // Three slots for a deck of two cards, so that one slot is left without a card.
    for (int i = 0; i < 3; ++i) {
        strip->TypeImages.push_back(GameObject::Create("Type")->AddComponent<platform::Image>());
        strip->SecondImages.push_back(GameObject::Create("Second")->AddComponent<platform::Image>());
        // A marker that is no real sprite name: a slot that still holds it after SetDeck was not
        // written.
        strip->TypeImages.back()->setSprite("untouched");
    }
    Ref<OwnedCardModel> card = OwnedCardModel::Create(5);
    ASSERT_TRUE(card);
    // The same card twice is enough, since slots are filled by position in the list. Slots 0 and 1
    // get a new sprite and slot 2 keeps its marker.
    strip->SetDeck("Rush", {card, card});
    EXPECT_EQ(strip->Title->text(), "Rush");
    EXPECT_NE(strip->TypeImages[0]->sprite(), "untouched");
    EXPECT_NE(strip->TypeImages[1]->sprite(), "untouched");
    EXPECT_EQ(strip->TypeImages[2]->sprite(), "untouched");
}

// Adds one wired list item to the fixture above, whose save recorder, dialogs and fighter it goes
// on using.
class DeckListItemTest : public DeckWidgetsTest {
protected:
    DeckListItemTest() {
        Ref<GameObject> object = GameObject::Create("Item");
        // Kept inactive while the fields are filled in, so that the view does not start up with
        // its references still empty.
        object->SetActive(false);
        item = object->AddComponent<DeckListItemView>();
        item->NameField = GameObject::Create("Name")->AddComponent<platform::InputField>();
        item->DeckContent = GameObject::Create("DeckContent");
        item->EmptyContent = GameObject::Create("EmptyContent");
        item->ActiveToggle = GameObject::Create("Active")->AddComponent<platform::Toggle>();
        object->SetActive(true);
        tick();
    }
    Ref<DeckListItemView> item;
};

TEST_F(DeckListItemTest, WithoutADeckTheItemShowsThePlaceholderAndTheEmptyContent) {
    item->SetData(nullptr);
    EXPECT_EQ(item->NameField->text(), CardWidgetNames::kEmptyDeckPlaceholder);
    EXPECT_TRUE(item->EmptyContent->activeSelf());
    EXPECT_FALSE(item->DeckContent->activeSelf());
    EXPECT_FALSE(item->ActiveToggle->gameObject().activeSelf());
}

TEST_F(DeckListItemTest, AnActiveDeckShowsItsNameAndAsksToBeActivated) {
    int requests = 0;
    item->ActivateRequested = [&requests](DeckListItemView&) { ++requests; };
    // The item is given the address of this local, so the data must stay in scope for as long as
    // the item works with it.
    DeckItemData data(Deck(1, "Rush", true));
    item->SetData(Ref<platform::Object>(&data));
    item->OnDataChanged();
    EXPECT_EQ(item->NameField->text(), "Rush");
    EXPECT_TRUE(item->DeckContent->activeSelf());
    EXPECT_FALSE(item->EmptyContent->activeSelf());
    EXPECT_TRUE(item->ActiveToggle->isOn());
    // One request in total over SetData and OnDataChanged. The callback only counts, so nothing is
    // activated here.
    EXPECT_EQ(requests, 1);
}

TEST_F(DeckListItemTest, AFailedRenameShowsTheOldName) {
    auto store = std::make_unique<UserDataStore>();
    auto deck = Deck(1, "Rush", true);
    // The id the fixture's fighter was created with, which ties the deck to its owner in the user
    // data.
    deck->set_FighterInstanceId("fighter-1");
    fighter->Decks = {deck};
    store->Units.Add(fighter);
    auto api = std::make_shared<ApiService>();
    // The service takes over the store, so the local pointer is empty from here on; the fighter
    // stays reachable through the fixture.
    api->UserData = std::move(store);
    ServiceLocator::Register(api);
    DeckItemData data(deck);
    item->SetData(Ref<platform::Object>(&data));

    memberList->failWith = "name refused";
    item->NameField->SubmitText("Blitz");
    // The save is refused, so the deck and the field both end up with "Rush" although "Blitz" had
    // been submitted, and a single dialog appears.
    item->Rename("Blitz");
    EXPECT_EQ(deck->get_Name(), "Rush");
    EXPECT_EQ(item->NameField->text(), "Rush");
    EXPECT_EQ(dialogs, (std::vector<std::string>{SystemDialog::kErrorMessage}));

    // With the text cleared the same call succeeds, and now the deck and the field both take the
    // new name.
    memberList->failWith.clear();
    item->Rename("Blitz");
    EXPECT_EQ(deck->get_Name(), "Blitz");
    EXPECT_EQ(item->NameField->text(), "Blitz");
}

}  // namespace
