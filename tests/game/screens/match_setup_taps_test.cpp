// The shipped match set-up panel and team dialog under the UI root's event system, tapped as a finger
// would: the filter tabs, the fighter cells copied from their prefab, the confirm button with and
// without fighters, the dialog's close, its team cells, tab pages and item rows (a revive used, an
// offer bought through the purchase dialog), and the versus view the battle transition shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/backend/api_service.h"
#include "game/backend/inventory_backend.h"
#include "game/backend/playfab/store_item.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/bundle_entry.h"
#include "game/data/stackable_item.h"
#include "game/screens/home/home_types.h"
#include "game/screens/home/unit_compare_view.h"
#include "game/screens/home/versus_panel.h"
#include "game/ui/animated_panel.h"
#include "platform/backend/title_contract.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/backend/team_story_fixture.h"
#include "tests/game/services/preview_fakes.h"
#include "game/backend/services/main_data_service.h"
#include "game/data/bundle_item_def.h"
#include "game/data/equipment_definition.h"
#include "game/data/i_wallet_balance_source.h"
#include "game/data/wallet.h"
#include "game/screens/match/match_names.h"
#include "game/ui/equipment/equipment_card_data.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/framework/service_locator.h"
#include "game/screens/match/match_types.h"
#include "game/screens/match/team_list_screen.h"
#include "game/screens/match_setup_screen_base.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/game/screens/match_fighters.h"
#include "tests/game/screens/match_setup_panel.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using Members = UnitListView::Members;

// Tap paths are object names from the root down. They rest on the names "UI" and "MatchSetupPanel"
// that Place gives its two copies, so changing either name there breaks every tap here.
constexpr const char* kStrikerTab = "UI/MatchSetupPanel/FilterTabs/StrikerTab";
constexpr const char* kConfirm = "UI/MatchSetupPanel/ConfirmButton";
constexpr const char* kClose = "UI/DialogParent/TeamListDialog/CloseButton";
constexpr const char* kConfirmYes = "UI/DialogParent/SystemDialog/YesButton";
constexpr const char* kDialog = "UI/DialogParent/TeamListDialog";
constexpr const char* kPurchaseYes = "UI/DialogParent/PurchaseConfirmDialog/PrimaryButton";

// Leaves both callbacks uncalled, so a refresh brings no new amounts and the balance a test puts
// in its wallet is the one the price is compared with.
class NoBalances : public IWalletBalanceSource {
public:
    void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
};

using match_fighters::Member;

// Tests tap through the driver and then read the screen, its views and the view stack. The
// constructor builds the panel, so a test only has to fill the unit list, and register services
// where it needs them, before tapping.
class MatchSetupTapsTest : public platform::testing::RuntimeTest {
protected:
    MatchSetupTapsTest() {
        // The runtime has to restart with the sample resources before Place, which loads both
        // prefabs from them.
        restart(testing_ui::WithSampleResources(options()));
        match_setup_panel::RegisterTypes();
        // The locator and the master data store are shared by the whole process, so both are
        // emptied before anything of this test goes in.
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        // Gives rows for rarities 0 to 3, which covers the fighters of rarity 1, 2 and 3 made
        // below.
        match_fighters::AddRarities(3);
        screen = match_setup_panel::Place();
        // One frame runs so that the placed components have started before a test touches them.
        tick(1, kFrame);
    }
    // The runtime goes down first, while the services are still registered; only then are the
    // shared locator and store emptied for the next test.
    void TearDown() override {
        RuntimeTest::TearDown();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }
    std::size_t OpenDialogs() const { return ViewStackManager::Instance()->OpenDialogs().size(); }

    // A step of one sixtieth of a second, so tick(30, kFrame) lets half a second of animation
    // pass.
    static constexpr float kFrame = 1.0f / 60.0f;
    Ref<MatchSetupScreenBase> screen;
    // The driver gets its frames through this callback, so a tap moves the same runtime forward
    // that the test ticks itself.
    platform::UiDriver driver{[this] { tick(1, kFrame); }};
};

// The first tap turns the Striker tab on and the second turns it off; only the first may change
// the list.
TEST_F(MatchSetupTapsTest, TheCurrentFiltersTabChangesNothingAlsoWhenItTurnsOff) {
    ASSERT_TRUE(screen && screen->UnitList);
    const auto striker = Member(1, 1, "Striker");
    const auto grappler = Member(2, 3, "Grappler");
    // A count of 0 asks for no empty entries and a filter of -1 lets both classes through, so the
    // list is the two fighters with rarity 3 before rarity 1.
    screen->UnitList->SetUnits({striker, grappler}, 0, nullptr, -1);
    EXPECT_EQ(screen->UnitList->GetSelectedItems(), (Members{grappler, striker}));

    ASSERT_EQ(driver.Tap(kStrikerTab).ToString(), "done");
    EXPECT_EQ(screen->UnitList->CurrentFilter, 1);
    // Filtering keeps the source's count of two: one Striker is left and the other place becomes a
    // null entry.
    EXPECT_EQ(screen->UnitList->GetSelectedItems(), (Members{striker, nullptr}));
    ASSERT_EQ(driver.Tap(kStrikerTab).ToString(), "done");  // off again
    // Turning the tab off does not bring the Grappler back, because the list stays on the filter
    // it already has.
    EXPECT_EQ(screen->UnitList->GetSelectedItems(), (Members{striker, nullptr}));
}

TEST_F(MatchSetupTapsTest, TheConfirmButtonOpensTheTeamDialogOnlyWithAFighterAndItsCloseClosesIt) {
    ASSERT_TRUE(screen && screen->UnitList);
    // Three entries without a fighter: the list is not empty, yet there is nobody to open the
    // dialog for.
    screen->UnitList->SetUnits({}, 3, nullptr, -1);
    ASSERT_EQ(driver.Tap(kConfirm).ToString(), "done");
    // The dialog gets the same three frames as in the successful case below; checked at once, a
    // count of zero would prove little.
    tick(3, kFrame);
    EXPECT_EQ(OpenDialogs(), 0u);

    const auto striker = Member(1, 1, "Striker");
    screen->UnitList->SetUnits({striker}, 3, nullptr, -1);
    ASSERT_EQ(driver.Tap(kConfirm).ToString(), "done");
    tick(3, kFrame);
    ASSERT_EQ(OpenDialogs(), 1u);
    // The count alone would accept any dialog, so the cast checks that the open one is the team
    // list.
    EXPECT_TRUE(dynamic_cast<TeamListScreen*>(ViewStackManager::Instance()->OpenDialogs()[0].get()));

    ASSERT_EQ(driver.Tap(kClose).ToString(), "done");
    tick(1, kFrame);
    EXPECT_EQ(OpenDialogs(), 0u);
}

// With 9 held against a price of 10, BuyItem has to ask about the store, and answering yes has to
// close the question and the team dialog together.
TEST_F(MatchSetupTapsTest, BuyingWithOneBelowThePriceAsksForTheStoreAndItsYesClosesTheDialog) {
    NoBalances balances;
    ServiceLocator::Register<IWalletBalanceSource>(balances);
    const Ref<MainDataService> data = GameObject::Create("MainData")->AddComponent<MainDataService>();
    data->Wallet = std::make_unique<Wallet>();
    // One less than the price of 10 set on the offer below, the closest balance that still falls
    // short.
    data->Wallet->set_Balances({{MatchNames::kPremiumCurrency, 9}});
    ServiceLocator::Register(data);

    screen->UnitList->SetUnits({Member(1, 1, "Striker")}, 1, nullptr, -1);
    ASSERT_EQ(driver.Tap(kConfirm).ToString(), "done");
    tick(3, kFrame);
    ASSERT_EQ(OpenDialogs(), 1u);
    auto* const team = dynamic_cast<TeamListScreen*>(ViewStackManager::Instance()->OpenDialogs()[0].get());
    ASSERT_TRUE(team);

    EquipmentRow row;
    row.id = 1;
    row.category = "Weapon";
    // The item is built by hand and is in neither the user data nor the master data, so the dialog
    // has no row for it; the purchase goes through a card made here.
    auto item = std::make_shared<EquipmentItemModel>(std::make_shared<EquipmentDefinition>(row));
    auto bundle = std::make_shared<BundleItemDef>();
    bundle->set_ItemId("offer");
    item->StoreOffer = std::make_shared<StoreItem>(bundle, PriceTable({{MatchNames::kPremiumCurrency, 10u}}));
    EquipmentCardData cardData(item);
    const Ref<EquipmentCardView> card = GameObject::Create("Card")->AddComponent<EquipmentCardView>();
    // The card is given the address of a local, so it must not outlive cardData.
    card->Bind(&cardData);
    // Called directly, since this card lies outside the dialog and has no path there to tap.
    team->BuyItem(*card);
    tick(3, kFrame);
    ASSERT_EQ(OpenDialogs(), 2u);  // the store question over the team dialog
    ASSERT_EQ(driver.Tap(kConfirmYes).ToString(), "done");
    tick(2, kFrame);
    // Two dialogs were open, so zero shows that the yes closed the team dialog as well as the
    // question.
    EXPECT_EQ(OpenDialogs(), 0u);
    platform::Object::DestroyImmediate(&card->gameObject());  // before the data it is bound to
}

// Cells are numbered in the list's order, not in the order the fighters are passed. With rarities
// 1, 3 and 2 passed, UnitItem0 is the grappler, UnitItem1 the defender and UnitItem2 the striker.
TEST_F(MatchSetupTapsTest, AFighterCellTapChoosesItsFighterAndCopiesBeyondTheRowsHide) {
    ASSERT_TRUE(screen && screen->UnitList && screen->PlayerView);
    const auto striker = Member(1, 1, "Striker");
    const auto grappler = Member(2, 3, "Grappler");
    auto out = Member(3, 2, "Defender", 0);
    out->set_IsKnockedOut(true);
    screen->UnitList->SetUnits({striker, grappler, out}, 0, nullptr, -1);
    // The cells made by SetUnits need a frame before a tap can find them in place.
    tick(1, kFrame);
    // Highest rarity first: grappler, the knocked-out defender, striker.
    ASSERT_EQ(driver.Tap("UI/MatchSetupPanel/UnitList/UnitItem2").ToString(), "done");
    EXPECT_EQ(screen->PlayerUnit, striker);
    // The choice has two results, the fighter to play and the fighter on view; they agree here and
    // part at the next tap.
    EXPECT_EQ(screen->PlayerView->get_UnitModel(), striker);
    ASSERT_EQ(driver.Tap("UI/MatchSetupPanel/UnitList/UnitItem1").ToString(), "done");
    EXPECT_EQ(screen->PlayerView->get_UnitModel(), out);  // shown, not chosen
    EXPECT_EQ(screen->PlayerUnit, striker);

    // The list shrinks from three fighters to one, so the cells at 1 and 2 are left over.
    screen->UnitList->SetUnits({grappler}, 0, nullptr, -1);
    tick(1, kFrame);
    // The answer "inactive" shows that the left-over cell still exists and is hidden, not
    // destroyed.
    EXPECT_EQ(driver.Tap("UI/MatchSetupPanel/UnitList/UnitItem2").ToString(),
              "inactive: UI/MatchSetupPanel/UnitList/UnitItem2");
    ASSERT_EQ(driver.Tap("UI/MatchSetupPanel/UnitList/UnitItem0").ToString(), "done");
    // The first cell still works after the shrink and moves the choice from the striker to the
    // grappler.
    EXPECT_EQ(screen->PlayerUnit, grappler);
}

// Follows the whole way by taps: a cell, the start button, the team dialog it opens, and that
// dialog's fight button.
TEST_F(MatchSetupTapsTest, TheFightButtonShowsBothFightersOnTheVersusViewAndStartsTheBattle) {
    // Stands in for the match host, keeping the record it is given and the calls made on it, so no
    // real battle has to run.
    preview_fakes::RecordingMatchHost host;
    ServiceLocator::Register(host);
    const auto striker = Member(1, 1, "Striker");
    // The list only picks the player's fighter, so the test sets the opponent and its view by
    // hand.
    screen->OpponentUnit = Member(2, 3, "Grappler");
    screen->OpponentView->SetUnit(screen->OpponentUnit);
    screen->UnitList->SetUnits({striker}, 0, nullptr, -1);
    tick(1, kFrame);  // the new cell is laid out
    ASSERT_EQ(driver.Tap("UI/MatchSetupPanel/UnitList/UnitItem0").ToString(), "done");
    ASSERT_EQ(driver.Tap("UI/MatchSetupPanel/StartButton").ToString(), "done");
    tick(3, kFrame);
    ASSERT_EQ(OpenDialogs(), 1u);
    ASSERT_EQ(driver.Tap(std::string(kDialog) + "/FightButton").ToString(), "done");
    tick(3, kFrame);

    // Comparing the whole call list also rules out a second start or any other recorded call.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"start 00"}));
    ASSERT_TRUE(host.get_PlayerControllers());
    EXPECT_EQ(host.get_PlayerControllers()->Entries.size(), 2u);
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    // The versus view is looked up by name as a panel of the stack, not taken from the open
    // dialogs.
    ASSERT_TRUE(stack->IsShown(IVersusView::kViewName));
    const platform::Ref<GameObject> versus(stack->FindPanel(IVersusView::kViewName));
    ASSERT_TRUE(versus);
    const Ref<VersusPanel> panel = versus->GetComponent<VersusPanel>();
    ASSERT_TRUE(panel && panel->LeftView && panel->RightView);
    // The player's fighter stands on the left and the opponent on the right; a swap would fail
    // here.
    EXPECT_EQ(panel->LeftView->get_UnitModel(), striker);
    EXPECT_EQ(panel->RightView->get_UnitModel(), screen->OpponentUnit);
}

namespace use = platform::backend::title_contract::use_on_fighter;

// The dialog's item half against a transport the test answers: the player's items and store offers.
class TeamDialogTapsTest : public MatchSetupTapsTest {
protected:
    // The base constructor has already cleared the locator, so what is registered here stays for
    // the test.
    TeamDialogTapsTest() {
        api.UserData = std::make_unique<UserDataStore>();
        api.Transport = &transport;
        ServiceLocator::Register(api);
        // The api and the inventory share one transport, so its count and parameters cover the
        // requests of both.
        inventory.set_Transport(&transport);
        ServiceLocator::Register(inventory);
        ServiceLocator::Register(account);
        // A ready reply for the use function, so that using an item succeeds without a server.
        transport.answers[use::kFunction] = R"({"success":true,"remainingUses":0,"timeStamp":1000})";
    }
    // An owned item of that category and value, held `held` times, with its master-data row.
    std::shared_ptr<EquipmentItemModel> Owned(int id, const std::string& category, int value, int held,
                                              const std::string& catalogId) {
        EquipmentRow row;
        row.id = id;
        row.category = category;
        row.value = value;
        row.catalogItemId = catalogId;
        auto definition = std::make_shared<EquipmentDefinition>(row);
        // The same definition goes into the master data under its id and into the item, so both
        // lead to one row.
        MasterDataStore::Instance().Equipment.Set(id, definition);
        auto item = std::make_shared<EquipmentItemModel>(definition);
        auto stack = std::make_shared<StackableItem>("item-" + std::to_string(id));
        // This is the number held. The purchase test depends on it: a limit of 4 with 1 held
        // leaves 3 to buy.
        stack->RemainingUses = held;
        item->Data = stack;
        // Both tests add their items before Open, so the user data is complete when the dialog
        // appears.
        api.UserData->Equipment.push_back(item);
        return item;
    }
    // Returns void because the fatal ASSERT macros need that; the dialog it finds is handed on
    // through the dialog field.
    void Open(const Members& team) {
        screen->UnitList->SetUnits(team, 0, nullptr, -1);
        tick(1, kFrame);
        ASSERT_EQ(driver.Tap(kConfirm).ToString(), "done");
        tick(3, kFrame);
        ASSERT_EQ(OpenDialogs(), 1u);
        dialog = dynamic_cast<TeamListScreen*>(ViewStackManager::Instance()->OpenDialogs()[0].get());
        ASSERT_TRUE(dialog);
    }
    // Rows are copies of a prefab and keep "(Clone)" in their names. The path carries no index,
    // which is enough while the page has a single row, as in both tests.
    std::string Row(const char* page, const char* part) const {
        return std::string(kDialog) + "/Pages/" + page + "/List/ItemRow(Clone)/" + part;
    }
    // Judges a page by its left anchor, not by its active flag: at 0 it counts as shown, at 1 it
    // waits off to the right. A page without a RectTransform counts as not shown.
    static bool Shown(const AnimatedPanel& page) {
        const auto* rect = dynamic_cast<const platform::RectTransform*>(&page.gameObject().transform());
        return rect && rect->anchorMin().x < 0.5f;
    }

    // Declared before the api and the inventory, which are given its address, so it is destroyed
    // after them.
    AnsweringTransport transport;
    ApiService api;
    InventoryBackend inventory;
    AccountBackend account;
    // Not owned: it points at the dialog on the view stack and is null until Open has run.
    TeamListScreen* dialog = nullptr;
};

TEST_F(TeamDialogTapsTest, ATeamCellTheReviveTabAndARowsUseReviveTheKnockedOutFighter) {
    // The value of 120 is above the fighters' maximum of 100 on purpose, so the test also sees the
    // cap.
    Owned(7, "Chest", 120, 2, "revive");
    auto out = Member(1, 1, "Striker", 0);
    out->set_IsKnockedOut(true);
    const auto fit = Member(2, 3, "Grappler", 60);
    // The fit fighter comes first and is therefore the one selected at the start; the revive has
    // to be aimed at the second cell.
    Open({fit, out});
    ASSERT_TRUE(dialog->TabPanel1 && dialog->TabPanel2 && dialog->TabPanel3);
    EXPECT_EQ(dialog->get_SelectedView()->get_UnitModel(), fit);
    EXPECT_TRUE(dialog->KnockedOutNotice->gameObject().activeSelf());

    // Cells share one name, so the index picks among them: [1] is the second.
    ASSERT_EQ(driver.Tap(std::string(kDialog) + "/TeamList/UnitCell(Clone)[1]").ToString(), "done");
    EXPECT_EQ(dialog->get_SelectedView()->get_UnitModel(), out);
    // The revive row sits on the second page, off the screen until its tab is tapped.
    EXPECT_NE(driver.Tap(Row("RevivePage", "PlusButton")).ToString(), "done");
    ASSERT_EQ(driver.Tap(std::string(kDialog) + "/Tabs/ReviveTab").ToString(), "done");
    // Half a second lets the pages finish sliding; their anchors are compared only after that.
    tick(30, kFrame);
    EXPECT_TRUE(Shown(*dialog->TabPanel2));
    EXPECT_FALSE(Shown(*dialog->TabPanel1));
    EXPECT_FALSE(Shown(*dialog->TabPanel3));
    // This single tap gives the count of 1 that the request is checked for.
    ASSERT_EQ(driver.Tap(Row("RevivePage", "PlusButton")).ToString(), "done");
    ASSERT_EQ(driver.Tap(Row("RevivePage", "UseButton")).ToString(), "done");
    tick(3, kFrame);

    ASSERT_EQ(transport.Count(use::kFunction), 1);
    EXPECT_EQ(transport.parameters.back()[use::kCountParameter], 1);
    EXPECT_FALSE(out->get_IsKnockedOut());
    EXPECT_EQ(out->get_Hp(), 100);  // 120 capped at the maximum
    // The other fighter keeps its 60, so the item went only to the selected one.
    EXPECT_EQ(fit->get_Hp(), 60);
    // The notice goes away because the only knocked-out fighter of the team is up again.
    EXPECT_FALSE(dialog->KnockedOutNotice->gameObject().activeSelf());
    tick(30, kFrame);
    EXPECT_TRUE(Shown(*dialog->TabPanel1));  // the refresh shows the first page again
}

TEST_F(TeamDialogTapsTest, AnOfferRowsBuyOpensThePurchaseDialogWhoseConfirmBuysUpToTheLimit) {
    NoBalances balances;
    ServiceLocator::Register<IWalletBalanceSource>(balances);
    const Ref<MainDataService> data = GameObject::Create("MainData")->AddComponent<MainDataService>();
    data->Wallet = std::make_unique<Wallet>();
    // Exactly the price of 10. It is enough for the purchase dialog, where 9 in the earlier test
    // led to the store question.
    data->Wallet->set_Balances({{MatchNames::kPremiumCurrency, 10}});
    ServiceLocator::Register(data);
    Owned(8, "Weapon", 50, 1, "potion");
    auto bundle = std::make_shared<BundleItemDef>();
    bundle->set_ItemId("potion.offer");
    bundle->set_ItemType(ItemType::Bundle);
    // The entry names "potion", the catalog id of the item owned above, which ties the offer to
    // the one already held.
    bundle->AddEntry(std::make_shared<BundleItemEntry>("potion"));
    api.UserData->StoreItems = std::make_shared<std::vector<StoreItem>>(
        std::vector<StoreItem>{StoreItem(bundle, PriceTable({{MatchNames::kPremiumCurrency, 10u}}))});
    Open({Member(1, 1, "Striker", 40)});

    ASSERT_EQ(driver.Tap(std::string(kDialog) + "/Tabs/StoreTab").ToString(), "done");
    tick(30, kFrame);
    ASSERT_TRUE(Shown(*dialog->TabPanel3));
    const std::vector<Ref<EquipmentCardView>> rows = dialog->StoreList->Items();
    ASSERT_EQ(rows.size(), 1u);
    rows[0]->set_MaxCount(4);  // the shipped lists leave the limit at 0
    // The limit changes after the row was filled, so the row is refreshed before its button is
    // tapped.
    rows[0]->Refresh();
    ASSERT_EQ(driver.Tap(Row("StorePage", "BuyButton")).ToString(), "done");
    tick(3, kFrame);
    ASSERT_EQ(OpenDialogs(), 2u);  // the purchase dialog over the team dialog, not the store question
    ASSERT_EQ(driver.Tap(kPurchaseYes).ToString(), "done");
    tick(3, kFrame);
    ASSERT_EQ(transport.Count(ApiService::kQuantityPurchaseFunction), 1);
    const auto& sent = transport.parameters.back();
    // The request names the offer's own id, not the id of the potion inside it.
    EXPECT_EQ(sent["itemId"], "potion.offer");
    EXPECT_EQ(sent["amount"], 3);  // the limit of 4 less the one held
    EXPECT_EQ(sent["currencyCode"], MatchNames::kPremiumCurrency);
}

}  // namespace
