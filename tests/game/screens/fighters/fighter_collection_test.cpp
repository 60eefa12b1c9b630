// The fighter collection screen over the deck editor's world (fighter 1001 owned, 1002 not, with 3 of
// 10 items), its four panels built by the state panel and tapped through the UI driver, and the
// fighter page with its level-up panel over the local backend's world.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/backend/services/fighter_level_service.h"
#include "game/data/fighter_class_definition.h"
#include "game/data/level_definition.h"
#include "game/data/mastery_definition.h"
#include "game/framework/message_hub.h"
#include "game/screens/fighters/collection_types.h"
#include "game/screens/fighters/fighter_collection_screen.h"
#include "game/screens/fighters/fighter_names.h"
#include "game/screens/fighters/unit_collection_entry.h"
#include "game/screens/fighters/unit_collection_item_view.h"
#include "game/screens/fighters/unit_collection_list.h"
#include "game/screens/fighters/unit_level_panel.h"
#include "game/screens/fighters/unit_unlock_panel.h"
#include "game/screens/home/home_types.h"
#include "game/screens/live_events/live_event_types.h"
#include "game/screens/masteries/mastery_screen_types.h"
#include "game/screens/masteries/unit_detail_screen.h"
#include "game/services/node_tree_service.h"
#include "game/ui/panel_view.h"
#include "game/ui/screen_component_types.h"
#include "game/ui/state_panel_view.h"
#include "game/ui/ui_element_group.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/backend/load_chain_fixture.h"
#include "tests/game/fighter_items.h"
#include "tests/game/screens/cards/deck_editor_fixture.h"
#include "tests/platform/ui/pointer_scene.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Parents a new object without keeping its world placement, then stretches it: with anchors at
// (0,0) and (1,1) and a zero size delta, the rect takes exactly the parent's size. Callers that
// want a fixed size must override the anchors afterwards, as ButtonUnder does.
Ref<platform::RectTransform> Rect(const std::string& name, platform::Transform& parent) {
    const Ref<platform::RectTransform> rect = GameObject::Create(name)->AddComponent<platform::RectTransform>();
    rect->SetParent(&parent, false);
    rect->setAnchorMin({0.0f, 0.0f});
    rect->setAnchorMax({1.0f, 1.0f});
    rect->setSizeDelta({0.0f, 0.0f});
    return rect;
}

// The text inherits the full stretch of Rect, so sibling texts overlap. That does no harm here,
// since the tests read their strings through the fields and never tap them.
Ref<platform::Text> TextUnder(const std::string& name, platform::Transform& parent) {
    return Rect(name, parent)->gameObject().AddComponent<platform::Text>();
}

// Collapsing both anchors onto the parent's centre turns the size delta into the real size, 100 by
// 40, and makes the given point an offset from that centre.
Ref<platform::Button> ButtonUnder(const std::string& name, platform::Transform& parent, platform::Vector2 at) {
    const Ref<platform::RectTransform> rect = Rect(name, parent);
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setSizeDelta({100.0f, 40.0f});
    rect->setAnchoredPosition(at);
    rect->gameObject().AddComponent<platform::Image>();
    return rect->gameObject().AddComponent<platform::Button>();
}

// A fighter page with every widget the tests read, its level panel inside.
Ref<UnitUnlockPanel> BuildFighterPage(platform::Transform& parent) {
    const Ref<platform::RectTransform> root = Rect("FighterPage", parent);
    root->gameObject().SetActive(false);  // the panels take their buttons when they wake
    const Ref<UnitUnlockPanel> page = root->gameObject().AddComponent<UnitUnlockPanel>();
    // The art image hangs below the main view, so the view must exist before its field can be
    // filled. The second view gets no art image.
    page->MainView = Rect("MainView", *root)->gameObject().AddComponent<UnitDetailView>();
    page->MainView->ArtImage = Rect("Art", page->MainView->transform())->gameObject().AddComponent<platform::Image>();
    page->SecondView = Rect("SecondView", *root)->gameObject().AddComponent<UnitDetailView>();
    page->CardCountText = TextUnder("Cards", *root);
    page->ProgressText = TextUnder("Progress", *root);
    page->LockedObject = Rect("Locked", *root)->gameObject().AddComponent<platform::Image>();
    // gameObject() yields a reference, so its address is wrapped in a Ref to store it in the
    // field.
    page->ProgressObject = Ref<GameObject>(&Rect("ProgressObject", *root)->gameObject());
    page->ReadyObject = Ref<GameObject>(&Rect("Ready", *root)->gameObject());
    page->CountObject = Ref<GameObject>(&Rect("Count", *root)->gameObject());
    // The buttons share y -300 and are 100 wide, so their centres must stay more than 100 apart
    // for a tap to hit just one: -300 covers -350 to -250, -150 covers -200 to -100, and 0 covers
    // -50 to 50.
    page->UnlockButton = ButtonUnder("UnlockButton", *root, {-300.0f, -300.0f});
    page->DetailsButton = ButtonUnder("DetailsButton", *root, {-150.0f, -300.0f});
    page->DeckButton = ButtonUnder("DeckButton", *root, {0.0f, -300.0f});
    const Ref<platform::RectTransform> levelRoot = Rect("Level", *root);
    const Ref<UnitLevelPanel> level = levelRoot->gameObject().AddComponent<UnitLevelPanel>();
    // Walks over the addresses of the panel's text fields and gives each its own object. They all
    // carry the name "Text", so a path cannot tell them apart and a test has to go through the
    // field.
    for (auto* text : {&level->NextLevelText, &level->CurrentLevelText, &level->PowerText, &level->PowerGainText,
                       &level->Mastery1Text, &level->Mastery1Delta, &level->Mastery2Text, &level->Mastery2Delta,
                       &level->MultiplierText, &level->MultiplierDelta, &level->Mastery3Text, &level->Mastery3Delta,
                       &level->RequiredAmountText, &level->HeldAmountText, &level->SkillPointText})
        *text = TextUnder("Text", *levelRoot);
    level->RarityObject = Ref<GameObject>(&Rect("Rarity", *levelRoot)->gameObject());
    // The level root fills the page, so this offset counts from the same centre as the page's own
    // buttons. At x 300 the button covers 250 to 350, clear of the others.
    level->LevelUpButton = ButtonUnder("LevelUpButton", *levelRoot, {300.0f, -300.0f});
    page->LevelPanel = level;
    root->gameObject().SetActive(true);
    return page;
}

// -- The collection screen --

// Fighter 1001 owned (the editor's), 1002 with 3 of 10 items; activations wait for the test's answer.
class CollectionWorldTest : public deck_editor_testing::DeckEditorTest {
protected:
    // The order matters: component types are registered before a derived fixture instantiates
    // documents that use them, and both fighter definitions are stored before the shard item and
    // the list need them.
    CollectionWorldTest() {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterCollectionStoryTypes(registry);
        RegisterMasteryScreenTypes(registry);
        // The home document the back walk ends on, whole: with only some of its types registered (an
        // earlier test's) a reference into a skipped component fails the document.
        RegisterHomeTypes(registry);
        RegisterLiveEventTypes(registry);
        for (const int id : {1001, 1002}) {
            FighterRow row;
            row.id = id;
            // The key becomes the start of the list item's object name, so "kaito" is found as
            // "kaito_0" and "sora" as "sora_0".
            row.key = id == 1001 ? "kaito" : "sora";
            row.fighterClass = "Striker";
            row.isPlayable = "true";
            MasterDataStore::Instance().Fighters.Set(id, std::make_shared<FighterDefinition>(row));
        }
        // The loop has just put a new definition object in the store for 1001, while the editor
        // fixture's fighter was made earlier. It has to pick up its definition again to match the
        // store.
        fighter->RefreshDefinition();
        // Fighter 1002 exists for the player only as this item, 3 held of 10 needed, which is
        // where the page's "3/10" comes from.
        api->UserData->FighterItems.Add(fighter_items::Shards(1002, 3, 10));
        // Stands in for the server: the request is only recorded, and neither callback runs until
        // a test calls it. That lets a test look at the screen while the request is still pending.
        api->set_ActivateUnitItemHandler([this](const std::shared_ptr<OwnedUnitModel>& unit,
                                                ApiService::UnitCallback onDone, ApiService::ErrorCallback onError) {
            activations.push_back({unit, std::move(onDone), std::move(onError)});
        });
        treeObject = GameObject::Create("Trees");
        // The locator is given a plain pointer, so treeObject is kept as a member to hold on to
        // the object that carries the service.
        ServiceLocator::Register(treeObject->AddComponent<NodeTreeService>().get());
    }
    // Reads the state panel's current tab through the screen, so screen must be set first, by
    // BuildScreen or by the test itself.
    int Tab() const { return screen->State->get_SelectedTab(); }

    // One recorded activation request. A test answers it by calling onDone with the unit or
    // onError with a message.
    struct Activation {
        std::shared_ptr<OwnedUnitModel> unit;
        ApiService::UnitCallback onDone;
        ApiService::ErrorCallback onError;
    };
    // Grows by one with each activation request, so an empty vector proves that a tap reached no
    // server call.
    std::vector<Activation> activations;
    Ref<GameObject> treeObject;
    Ref<FighterCollectionScreen> screen;
    // The driver advances the world through this callback, one tick at a time, so a tap can span
    // frames and its effects may already be visible when Tap returns.
    platform::UiDriver driver{[this] { tick(1); }};
};

class CollectionScreenTest : public CollectionWorldTest {
protected:
    CollectionScreenTest() { BuildScreen(); }

    // Builds the scene in two parts: an inactive "Templates" object with the prefabs for the state
    // panel and the list, and the "Collection" object, which stays inactive until every reference
    // is wired. Activating it makes the state panel create its panels, and two ticks let them
    // start.
    void BuildScreen() {
        const Ref<GameObject> root = platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
        // The tap paths begin with "UI/", so the instance needs exactly this name.
        root->setName("UI");
        const Ref<GameObject> templates = GameObject::Create("Templates");
        // Children of an inactive object are not active in the hierarchy, so the templates neither
        // wake nor take taps; only the copies made from them do.
        templates->SetActive(false);
        const Ref<GameObject> editor = platform::Object::Instantiate(
            platform::Resources::Load<GameObject>("UI/DeckEditor"), &templates->transform(), false);
        editor->setName("DeckEditor");
        editor->AddComponent<CollectionTabElement>();
        const Ref<platform::RectTransform> detail = Rect("Detail", templates->transform());
        detail->gameObject().AddComponent<CollectionTabElement>();
        const Ref<UnitUnlockPanel> page = BuildFighterPage(templates->transform());
        page->gameObject().AddComponent<CollectionTabElement>();
        const Ref<platform::RectTransform> item = Rect("Item", templates->transform());
        item->setAnchorMin({0.5f, 0.5f});
        item->setAnchorMax({0.5f, 0.5f});
        // Fixed at 200 by 100 around the centre, because Enter places the copies by hand and
        // relies on this height.
        item->setSizeDelta({200.0f, 100.0f});
        item->gameObject().AddComponent<platform::Image>();
        const Ref<UnitCollectionItemView> itemView = item->gameObject().AddComponent<UnitCollectionItemView>();
        itemView->Button = item->gameObject().AddComponent<platform::Button>();

        screenObject = Ref<GameObject>(&Rect("Collection", root->transform())->gameObject());
        screenObject->SetActive(false);
        screenObject->AddComponent<UiElementGroup>();
        const Ref<platform::RectTransform> listRect = Rect("List", screenObject->transform());
        list = listRect->gameObject().AddComponent<UnitCollectionList>();
        listRect->gameObject().AddComponent<CollectionTabElement>();
        list->ContentParent = listRect.get();
        list->SetTemplate(itemView);
        panel = screenObject->AddComponent<StatePanelView>();
        panel->Header = list;
        // Prefabs and parents are matched by position, so both lists must keep the same length.
        // All three panels go under the screen object, while the list is already in the scene and
        // serves as the header.
        panel->ElementPrefabs = {editor->GetComponent<DeckEditorPanel>(), detail->gameObject().AddComponent<UnitDetailScreen>(),
                                 page};
        panel->ElementParents = {&screenObject->transform(), &screenObject->transform(), &screenObject->transform()};
        screen = screenObject->AddComponent<FighterCollectionScreen>();
        screenObject->SetActive(true);
        tick(2);
    }
    // Enters the screen, waits at most 100 ticks for the list to finish building, then places the
    // items itself, since the list rect here has no layout component. From y 250 in steps of 120,
    // the first item covers 200 to 300 and the second 80 to 180. Without this the centred items
    // would lie on top of each other and a tap could hit the wrong one.
    void Enter() {
        screen->OnEnter(true);
        for (int i = 0; i < 100 && list->Building(); ++i) tick(1);
        tick(1);
        float y = 250.0f;
        for (const Ref<UnitCollectionItemView>& view : list->Items()) {
            if (auto* rect = dynamic_cast<platform::RectTransform*>(&view->transform())) rect->setAnchoredPosition({0.0f, y});
            y -= 120.0f;
        }
    }
    // Follows the hierarchy made by BuildScreen and the item's name, so "sora" gives
    // "UI/Collection/List/sora_0".
    std::string ItemPath(const std::string& key) const {
        return "UI/Collection/List/" + key + "_0";
    }
    // The page the state panel created, not the template it was copied from. It dereferences
    // without a check, so the panel must have been built.
    UnitUnlockPanel& Page() const { return *screen->get_FighterPage(); }

    Ref<GameObject> screenObject;
    Ref<UnitCollectionList> list;
    Ref<StatePanelView> panel;
};

TEST_F(CollectionScreenTest, TheStatePanelBuildsTheFourPanelsAndEnteringShowsTheList) {
    // Checked before Enter: the panels come from activating the screen object, not from entering
    // the screen.
    ASSERT_TRUE(screen->get_DeckEditor() && screen->get_DetailScreen() && screen->get_FighterPage());
    EXPECT_TRUE(screen->State->get_Started());
    EXPECT_EQ(screen->get_FighterPage()->OwnTab, FighterCollectionScreen::kFighterPageState);
    EXPECT_EQ(list->OwnTab, FighterCollectionScreen::kListState);
    EXPECT_EQ(screen->get_DeckEditor()->get_SectionId(), FighterCollectionScreen::kDeckState);
    ASSERT_TRUE(screen->get_DeckEditor()->get_Model());
    Enter();
    EXPECT_EQ(Tab(), FighterCollectionScreen::kListState);
    // The owned fighter and the one with only shards both get an item, and the owned one comes
    // first.
    ASSERT_EQ(list->get_Count(), 2);
    EXPECT_EQ(list->ItemAt(0)->gameObject().name(), "kaito_0");
    // The store's selection reaches the detail screen and the deck editor.
    api->UserData->Selection.set_Value(fighter);
    EXPECT_EQ(screen->get_DetailScreen()->get_Fighter(), fighter);
    EXPECT_EQ(screen->get_DeckEditor()->get_Model()->get_Unit(), fighter);
}

TEST_F(CollectionScreenTest, EnteringTwiceSubscribesTheDataListenersOnce) {
    // The count is taken before the first entry, so listeners that other parts of the fixture hold
    // are left out of the comparison.
    const std::size_t selection = api->UserData->Selection.ValueListenerCount();
    Enter();
    screen->OnExit(true);
    Enter();
    // Enter, exit and enter again must leave one extra listener. If the exit kept the old one and
    // the second entry added another, this would be the baseline plus two.
    EXPECT_EQ(api->UserData->Selection.ValueListenerCount(), selection + 1);
    EXPECT_EQ(MessageHub::GetListenerCount(FighterNames::kBackEvent), 1);
    screen->OnExit(true);
    EXPECT_EQ(MessageHub::GetListenerCount(FighterNames::kBackEvent), 0);
}

TEST_F(CollectionScreenTest, AFighterNotOwnedShowsItsPageWithoutAServerCall) {
    Enter();
    ASSERT_EQ(driver.Tap(ItemPath("sora")).ToString(), "done");
    tick(2);
    EXPECT_EQ(Tab(), FighterCollectionScreen::kFighterPageState);
    // With no owned model there is nothing to activate, so the page opens straight from the tap
    // and shows the lock instead of the level panel.
    EXPECT_TRUE(activations.empty());
    EXPECT_EQ(Page().Unit->get_FighterId(), 1002);
    EXPECT_EQ(Page().ProgressText->text(), "3/10");
    EXPECT_TRUE(Page().LockedObject->gameObject().activeSelf());
    EXPECT_FALSE(Page().LevelPanel->gameObject().activeSelf());
}

TEST_F(CollectionScreenTest, AnOwnedFighterShowsItsPageOnlyOnceTheServerAnswered) {
    Enter();
    ASSERT_EQ(driver.Tap(ItemPath("kaito")).ToString(), "done");
    tick(2);
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0].unit, fighter);
    // The request is out but unanswered, so the list must still be showing. Only onDone below
    // moves the screen to the page.
    EXPECT_EQ(Tab(), FighterCollectionScreen::kListState);
    activations[0].onDone(fighter);
    tick(2);
    EXPECT_EQ(Tab(), FighterCollectionScreen::kFighterPageState);
    EXPECT_TRUE(Page().LevelPanel->gameObject().activeSelf());
    EXPECT_EQ(Page().CardCountText->text(), "4");
    // The answer also prepares the deck editor behind the page: it is in overview mode with the
    // fighter's active deck selected.
    EXPECT_EQ(screen->get_DeckEditor()->get_Model()->get_Mode(), DeckEditorModel::kOverviewMode);
    EXPECT_EQ(screen->get_DeckEditor()->get_Model()->get_SelectedDeck().get_Value(), fighter->GetActiveDeck());
}

TEST_F(CollectionScreenTest, AServerErrorIsShownAndTheStateStays) {
    Enter();
    ASSERT_EQ(driver.Tap(ItemPath("kaito")).ToString(), "done");
    ASSERT_EQ(activations.size(), 1u);
    activations[0].onError("no fighter");
    tick(2);
    // The dialog carries the fixed error title and message; the server's own text, "no fighter",
    // does not appear in it.
    EXPECT_EQ(boxes, (std::vector<std::string>{std::string(SystemDialog::kErrorTitle) + ": " + SystemDialog::kErrorMessage}));
    EXPECT_EQ(Tab(), FighterCollectionScreen::kListState);
}

// Each row sets up a state, sends the back event and checks the tab it leads to. The rows run in
// order on one screen, so a row can build on the state the previous one left.
TEST_F(CollectionScreenTest, BackWalksFromTheEditorAndThePageToTheListAndOut) {
    Enter();
    const auto back = [] { MessageHub::Broadcast<>(FighterNames::kBackEvent); };
    // tab before, set up, tab after
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int after;
    };
    const std::vector<Case> cases = {
        {"page to list", [this] { panel->SetState(FighterCollectionScreen::kFighterPageState); },
         FighterCollectionScreen::kListState},
        {"detail to page", [this] { panel->SetState(FighterCollectionScreen::kDetailState); },
         FighterCollectionScreen::kFighterPageState},
        {"editor with a card to its overview",
         [this] {
             panel->SetState(FighterCollectionScreen::kDeckState);
             screen->get_DeckEditor()->get_Model()->SetMode(DeckEditorModel::kCollectionCardMode);
         },
         FighterCollectionScreen::kDeckState},
        {"editor overview to page", [] {}, FighterCollectionScreen::kFighterPageState},
    };
    for (const Case& c : cases) {
        c.setUp();
        back();
        EXPECT_EQ(Tab(), c.after) << c.name;
    }
    EXPECT_EQ(screen->get_DeckEditor()->get_Model()->get_Mode(), DeckEditorModel::kOverviewMode);
    // From the list there is no earlier tab, so back leaves the screen altogether. The home view
    // arrives over several frames, hence the wait of up to 20 ticks, and the tab itself stays on
    // the list.
    panel->SetState(FighterCollectionScreen::kListState);
    back();
    for (int i = 0; i < 20 && !stack->IsShown(FighterNames::kHomeView); ++i) tick(1);
    EXPECT_TRUE(stack->IsShown(FighterNames::kHomeView));
    EXPECT_EQ(Tab(), FighterCollectionScreen::kListState);
}

TEST_F(CollectionScreenTest, ThePagesActionsLeadToTheDetailAndDeckStates) {
    Enter();
    ASSERT_EQ(driver.Tap(ItemPath("sora")).ToString(), "done");
    tick(2);
    // The page is a copy whose name was chosen when the state panel built it, so its path is asked
    // for rather than written out.
    const std::string page = platform::UiDriver::PathOf(Page().gameObject());
    ASSERT_EQ(driver.Tap(page + "/DetailsButton").ToString(), "done");
    EXPECT_EQ(Tab(), FighterCollectionScreen::kDetailState);
    // The details tap left the page, so its state is put back before the next button on it can be
    // tapped.
    panel->SetState(FighterCollectionScreen::kFighterPageState);
    tick(1);
    ASSERT_EQ(driver.Tap(page + "/DeckButton").ToString(), "done");
    EXPECT_EQ(Tab(), FighterCollectionScreen::kDeckState);
    // No preview shows a fighter: the deck action selects the page's fighter first.
    EXPECT_EQ(screen->get_DeckEditor()->get_Model()->get_Unit()->get_FighterId(), 1002);
}

TEST_F(CollectionScreenTest, RebindingAFighterWithoutAListItemLogsAndStillShowsIt) {
    Enter();
    const auto stranger = std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(1001),
                                                           OwnedUnitModel::Preview);
    // Built from the definition of 1001 but renumbered to 77, which matches neither list item, so
    // the rebind finds no item to update.
    stranger->FighterId = 77;
    screen->RebindUnit(stranger);
    EXPECT_EQ(screen->get_DetailScreen()->get_Fighter(), stranger);
    // A listed fighter's item gets the new model.
    const auto again = OwnedUnitModel::CreateOwned(MasterDataStore::Instance().Fighters.TryGet(1002),
                                                   std::make_shared<InventoryItem>("fighter-2"));
    screen->RebindUnit(again);
    // Item 1 is the shard fighter, 1002, after the owned one. Its entry and its view must both
    // hold the new model, or a later tap would use the old one.
    const auto* item = dynamic_cast<UnitCollectionItemView*>(list->ItemAt(1).get());
    ASSERT_TRUE(item && item->get_Entry());
    EXPECT_EQ(item->get_Entry()->Unit, again);
    EXPECT_EQ(item->get_Unit(), again);
}

// The shipped document, opened by name as the home panel opens it.
class ShippedCollectionTest : public CollectionWorldTest {
protected:
    // The shipped document uses component types beyond those of the base fixture, and they must be
    // registered before the document is loaded.
    ShippedCollectionTest() { RegisterScreenComponentTypes(platform::TypeRegistry::instance()); }
};

TEST_F(ShippedCollectionTest, TheHomesCollectionViewOpensAndItsFighterTapShowsThePage) {
    const Ref<GameObject> root = platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
    root->setName("UI");
    GameObject* shown = nullptr;
    // The view arrives through the callback on some later tick, so the loop below polls the
    // captured pointer for up to 20 ticks.
    stack->Show(HomeNames::kPanel2, true, [&](GameObject* panel) { shown = panel; });
    for (int i = 0; i < 20 && !shown; ++i) tick(1);
    ASSERT_TRUE(shown);
    screen = shown->GetComponent<FighterCollectionScreen>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->get_DeckEditor());
    EXPECT_TRUE(screen->get_DetailScreen());
    ASSERT_TRUE(screen->get_FighterPage());
    UnitCollectionList* list = screen->get_List();
    ASSERT_TRUE(list);
    // An empty list counts as not ready too, because right after the view opens the build may not
    // have begun and Building alone could end the wait too early.
    for (int i = 0; i < 100 && (list->Building() || list->get_Count() == 0); ++i) tick(1);
    tick(2);
    EXPECT_EQ(Tab(), FighterCollectionScreen::kListState);
    ASSERT_EQ(list->get_Count(), 2);
    ASSERT_EQ(driver.Tap(platform::UiDriver::PathOf(list->ItemAt(1)->gameObject())).ToString(), "done");
    tick(2);
    EXPECT_EQ(Tab(), FighterCollectionScreen::kFighterPageState);
    EXPECT_TRUE(activations.empty());
    EXPECT_EQ(screen->get_FighterPage()->ProgressText->text(), "3/10");
    // No tick follows the broadcast: back changes the tab within the call.
    MessageHub::Broadcast<>(FighterNames::kBackEvent);
    EXPECT_EQ(Tab(), FighterCollectionScreen::kListState);
}

// -- The fighter page over the local backend --

namespace world {

constexpr int kSora = 4;  // the fighter the world's "unlock.sora" grants
// Each level's row costs a different amount: the shortage dialog names the current row's.
int LevelCost(int level) { return 10 + level; }

class FighterPageTest : public LoadChainTest {
protected:
    // Fills the master data first, then installs the backend, grants the unlock item and runs the
    // load chain, so that the loaded player data already holds the item. The dialog recorder and
    // the page come last, and the call log is cleared so that it starts empty for the test.
    void SetUp() override {
        LoadChainTest::SetUp();
        MasterDataStore& store = MasterDataStore::Instance();
        FighterUnlockRow unlock;
        unlock.catalogItemId = "unlock.sora";
        unlock.fighterId = kSora;
        unlock.requiredCount = 10;
        store.FighterUnlocks.Set(unlock.catalogItemId, std::make_shared<FighterUnlockDefinition>(unlock));
        FighterClassRow striker;
        striker.id = static_cast<int>(FighterClass::Striker);
        striker.name = "Striker";
        striker.secondIconName = "StrikerEssence";
        store.FighterClasses.Set(striker.id, std::make_shared<FighterClassDefinition>(striker));
        // Level L: cost 10 + L, masteries 100 + L, 200 + L, 300 + L worth 1 + L / 100, and rarity r's
        // multiplier 1 + L (r + 1) / 100.
        for (int level = 1; level <= 60; ++level) {
            LevelRow row;
            row.level = level;
            row.levelUpCost = LevelCost(level);
            row.masteryIdA = 100 + level;
            row.masteryIdB = 200 + level;
            row.masteryIdC = 300 + level;
            row.multiplierA = 1.0f + level / 100.0f;
            row.multiplierB = 1.0f + 2 * level / 100.0f;
            row.multiplierC = 1.0f + 3 * level / 100.0f;
            row.multiplierD = 1.0f + 4 * level / 100.0f;
            store.Levels.Set(level, std::make_shared<LevelDefinition>(row));
            // The three masteries of a level differ in id but share one value. Level 3 gets 103,
            // 203 and 303, each worth 1.03.
            for (const int base : {100, 200, 300}) {
                MasteryRow mastery;
                mastery.id = base + level;
                mastery.name = "m" + std::to_string(mastery.id);
                mastery.nodeKind = "Stat";
                mastery.target = "Main";
                mastery.stat = "Power";
                mastery.bonusKind = "Multiplier";
                mastery.value = 1.0f + level / 100.0f;
                store.Masteries.Set(mastery.id, std::make_shared<MasteryDefinition>(mastery));
            }
        }
        Install();
        // A fatal assertion inside Install returns only from Install, so the set-up has to stop
        // here itself instead of going on with a half-built backend.
        if (HasFatalFailure()) return;
        backend->GrantItems(backend->PlayerId(), {"unlock.sora"});
        api->Init(false);
        ASSERT_TRUE(RunChain());
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box.title + ": " + box.message); });
        const Ref<platform::RectTransform> canvas = platform::testing::PointerScene();
        page = BuildFighterPage(*canvas);
        level = page->LevelPanel;
        tick(1);
        backend->ClearCallLog();
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture, so it is dropped before the rest is torn
        // down.
        SystemDialog::Reset();
        LoadChainTest::TearDown();
    }
    // Searches the loaded data and returns null when the player does not have the fighter, which
    // the unlock test uses as its starting condition.
    std::shared_ptr<OwnedUnitModel> Owned(int fighterId) const {
        for (const auto& unit : Data().Units)
            if (unit && unit->get_FighterId() == fighterId) return unit;
        return nullptr;
    }
    // Overwrites the Striker resource counter directly in the client's registry, without a backend
    // call, so it leaves nothing in the call log.
    void Hold(int amount) {
        MainDataService::Instance().Counters.get_Registry()[FighterClassDefinition::ResourceCounterKey(FighterClass::Striker)] =
            amount;
    }
    // Looks through the calls logged since the end of the set-up, or since the last clearing of
    // the log.
    bool Sent(const std::string& function) const {
        for (const auto& entry : backend->CallLog())
            if (entry.Function == function) return true;
        return false;
    }
    // Takes the path below the page, such as "Level/LevelUpButton", and runs one more tick so that
    // the click's effects show before the test goes on.
    platform::UiDriverResult Tap(const std::string& button) {
        const platform::UiDriverResult result = driver.Tap("Canvas/FighterPage/" + button);
        tick(1);
        return result;
    }

    std::vector<std::string> boxes;
    Ref<UnitUnlockPanel> page;
    Ref<UnitLevelPanel> level;
    platform::UiDriver driver{[this] { tick(1); }};
};

// Each row gives the fighter a rarity and a level and compares the panel's texts. For rarity 2 at
// level 3 the mastery is worth 1.03, shown as "3%", and 1.04 at level 4 gives "+1%". The
// multiplier is 1 + 3 x 3 / 100 = 1.09, shown as "9%", and 1.12 at the next level gives "+3%".
TEST_F(FighterPageTest, TheLevelPanelComparesTheCurrentLevelWithTheNext) {
    const std::shared_ptr<OwnedUnitModel> kaito = Owned(1);
    ASSERT_TRUE(kaito);
    struct Case {
        int rarity;
        int level;
        const char* next;
        const char* mastery1;
        const char* mastery1Delta;
        const char* multiplier;
        const char* multiplierDelta;
        const char* mastery3;  // unwritten while the rarity is 1 or less
    };
    const std::vector<Case> cases = {
        {2, 3, "4", "3%", "+1%", "9%", "+3%", "3%"},
        {1, 5, "6", "5%", "+1%", "10%", "+2%", ""},
        // At the maximum level (rarity x 15 + 15) the next level is the current one.
        {0, 15, "15", "15%", "+0%", "15%", "+0%", ""},
        {3, 60, "60", "60%", "+0%", "240%", "+0%", "60%"},
        // A rarity past the multipliers leaves their texts empty.
        {4, 3, "4", "3%", "+1%", "", "", "3%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The panel leaves this text alone at rarity 1 or less, so the value of the row before
        // must be wiped or it would still be there.
        level->Mastery3Text->setText("");
        // A marker that the panel has to overwrite: for rarity 4 the expected empty text proves
        // that it was cleared and not merely skipped.
        level->MultiplierText->setText("-");
        kaito->Rarity = c.rarity;
        kaito->set_Level(c.level);
        level->SetUnit(kaito, nullptr);
        EXPECT_EQ(level->NextLevelText->text(), c.next);
        EXPECT_EQ(level->CurrentLevelText->text(), std::to_string(c.level));
        EXPECT_EQ(level->Mastery1Text->text(), c.mastery1);
        EXPECT_EQ(level->Mastery1Delta->text(), c.mastery1Delta);
        // Masteries of the same level share one value, so the second delta equals the first.
        EXPECT_EQ(level->Mastery2Delta->text(), c.mastery1Delta);
        EXPECT_EQ(level->MultiplierText->text(), c.multiplier);
        EXPECT_EQ(level->MultiplierDelta->text(), c.multiplierDelta);
        EXPECT_EQ(level->Mastery3Text->text(), c.mastery3);
        EXPECT_EQ(level->RarityObject->activeSelf(), c.rarity > 1);
        EXPECT_EQ(level->PowerText->text(), std::to_string(kaito->GetPower()));
        EXPECT_EQ(level->PowerGainText->text(),
                  "+" + std::to_string(kaito->GetPowerAtLevel(c.level + 1) - kaito->GetPower()));
        // The cost comes from the current level's row, not the next one's: at level 3 it is 13,
        // and at a cap such as 15 it is still 25.
        EXPECT_EQ(level->RequiredAmountText->text(), std::to_string(LevelCost(c.level)));
    }
}

TEST_F(FighterPageTest, ALevelUpTheFighterCannotHaveOpensItsDialogAndSendsNothing) {
    const std::shared_ptr<OwnedUnitModel> kaito = Owned(1);
    ASSERT_TRUE(kaito);
    page->Unit = kaito;
    // held, level, the dialog
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {12, 3, "Not enough Striker essence: The next level takes 13 Striker essence."},
        {100, 15, std::string(FighterNames::kMaxLevelTitle) + ": " + FighterNames::kMaxLevelMessage},
    };
    for (const auto& [held, at, dialog] : cases) {
        boxes.clear();
        Hold(held);
        kaito->set_Level(at);
        // Hold and set_Level change the data but not the widgets, so the page is refreshed before
        // its texts are read.
        page->Refresh();
        EXPECT_EQ(level->HeldAmountText->text(), std::to_string(held));
        ASSERT_EQ(Tap("Level/LevelUpButton").ToString(), "done");
        // The extra ticks give a request time to appear in the call log before the test concludes
        // that none was sent.
        tick(4);
        EXPECT_EQ(boxes, std::vector<std::string>{dialog});
        EXPECT_FALSE(Sent(FighterLevelService::kFunction));
        EXPECT_EQ(kaito->get_Level(), at);
    }
}

TEST_F(FighterPageTest, ALevelUpGoesToTheServerAndThePageShowsTheNewLevel) {
    const std::shared_ptr<OwnedUnitModel> kaito = Owned(1);
    ASSERT_TRUE(kaito);
    const int before = kaito->get_Level();
    // Holds exactly the cost, the smallest amount that must still be enough.
    Hold(LevelCost(before));
    page->Unit = kaito;
    page->Refresh();
    ASSERT_EQ(Tap("Level/LevelUpButton").ToString(), "done");
    // The answer takes several ticks. The test waits for the model's level to change, then gives
    // the page two more ticks to show it.
    TickUntil([&] { return kaito->get_Level() == before + 1; });
    tick(2);
    EXPECT_TRUE(Sent(FighterLevelService::kFunction));
    EXPECT_EQ(level->CurrentLevelText->text(), std::to_string(before + 1));
    EXPECT_TRUE(boxes.empty());
}

// The unlock runs in two stages. The server's answer swaps in the owned fighter, calls the unlock
// callback and sends the unlocked event, but the page keeps its locked look. Only the unlock-shown
// event refreshes it, after which the page stops listening.
TEST_F(FighterPageTest, AnUnlockPreparesTheFighterAndRefreshesThePageOnceOnTheSecondEvent) {
    ASSERT_FALSE(Owned(kSora));
    // A preview model stands for the fighter while the player does not own it.
    page->Unit = std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(kSora),
                                                  OwnedUnitModel::Preview);
    std::vector<std::shared_ptr<OwnedUnitModel>> unlocked;
    page->Setup(nullptr, [&](std::shared_ptr<OwnedUnitModel> unit) { unlocked.push_back(unit); }, nullptr);
    page->Refresh();
    ASSERT_TRUE(page->FighterItem);
    EXPECT_EQ(page->ProgressText->text(), "10/10");
    EXPECT_TRUE(page->ReadyObject->activeSelf());
    EXPECT_FALSE(page->LevelPanel->gameObject().activeSelf());
    int notices = 0;
    // Kept in a named variable because the same callback is handed to RemoveListener at the end.
    const MessageCallback<std::string> onUnlocked = [&](const std::string& text) {
        EXPECT_TRUE(text.empty());
        ++notices;
    };
    MessageHub::AddListener<std::string>(FighterNames::kFighterUnlockedEvent, onUnlocked);

    ASSERT_EQ(Tap("UnlockButton").ToString(), "done");
    // Also ends on a dialog, so a failed unlock is reported at once with the dialog's text by the
    // assertion below.
    TickUntil([&] { return page->get_ListensForUnlockShown() || !boxes.empty(); });
    ASSERT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0], Owned(kSora));
    // The preview has been replaced by the very model object in the player's data, so later
    // changes to that model are what the page reads.
    EXPECT_EQ(page->Unit, Owned(kSora));
    EXPECT_EQ(notices, 1);
    // Nothing refreshed yet: the page still shows the locked fighter.
    EXPECT_FALSE(page->LevelPanel->gameObject().activeSelf());
    EXPECT_EQ(MessageHub::GetListenerCount(FighterNames::kUnlockShownEvent), 1);

    MessageHub::Broadcast<>(FighterNames::kUnlockShownEvent);
    EXPECT_TRUE(page->LevelPanel->gameObject().activeSelf());
    EXPECT_FALSE(page->LockedObject->gameObject().activeSelf());
    EXPECT_FALSE(page->get_ListensForUnlockShown());
    // A count of zero shows that the listener is used once: another unlock-shown event would not
    // reach this page.
    EXPECT_EQ(MessageHub::GetListenerCount(FighterNames::kUnlockShownEvent), 0);
    // The callback refers to this test's local counter, so it must leave the hub before the
    // function returns.
    MessageHub::RemoveListener<std::string>(FighterNames::kFighterUnlockedEvent, onUnlocked);
}

}  // namespace world

}  // namespace
