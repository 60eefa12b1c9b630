/*
 * Runs the store page from a tap on an item to the finished purchase, along with its tab lists,
 * header and reward views. The fixture places the header and page on one object, connects a list
 * with an inactive template and prepares one tapped item that costs 10 in the primary currency.
 * Taps go through the busy flag, the balance check and the view stack; purchases go to the
 * recorded backend hooks. Reward and refresh tests send MessageHub broadcasts instead of calling
 * the page. Ticks between an action and its check let dialogs, lists and deferred destruction
 * settle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/ui/callback_relay.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/prefab_item_model.h"
#include "game/framework/message_hub.h"
#include "game/ui/four_state_button_view.h"
#include "game/ui/list_screen_model.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/message_dialog.h"
#include "game/ui/screen_services.h"
#include "game/ui/store/filtered_list_page.h"
#include "game/ui/store/purchase_confirm_dialog.h"
#include "game/ui/store/purchase_flow.h"
#include "game/ui/store/store_item_data.h"
#include "game/ui/store/store_item_view.h"
#include "game/ui/store/store_list_view.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/game/ui/store_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using store_testing::MakeItem;
using StoreNames::PrimaryCurrencyCode;
using StoreNames::RealMoneyCode;
using StoreNames::SecondaryCurrencyCode;

class StorePageTest : public store_testing::StoreTest {
protected:
    StorePageTest() {
        // Set before the page is created, so the page's model can pick up this user data.
        // ScreenServices gets a plain pointer to a member, which the destructor clears again.
        ScreenServices::set_UserData(&userData);
        const Ref<GameObject> object = GameObject::Create("Store");
        header = object->AddComponent<FourStateButtonView>();
        page = object->AddComponent<FilteredListPage>();

        const Ref<GameObject> listObject = GameObject::Create("List");
        list = listObject->AddComponent<StoreListView>();
        const Ref<GameObject> content = GameObject::Create("Content");
        content->transform().SetParent(&listObject->transform(), false);
        list->ContentParent = &content->transform();
        const Ref<GameObject> prototype = GameObject::Create("Item");
        // The template is inactive, so it does not appear as an item of its own beside the filled
        // views.
        prototype->SetActive(false);
        // The content parent and the template are both in place before Setup is called on the
        // list.
        list->SetTemplate(prototype->AddComponent<StoreItemView>());
        list->Setup();
        header->StoreList = list;
        tick();

        const Ref<GameObject> itemObject = GameObject::Create("Tapped");
        tapped = itemObject->AddComponent<StoreItemView>();
        tapped->SetData(
            StoreItemData::Create(MakeItem("gem_pack", ItemType::CurrencyPack, {{PrimaryCurrencyCode, 10}})));
    }
    ~StorePageTest() override { ScreenServices::set_UserData(nullptr); }

    // Counts by class and not by name, so a dialog under any object name is included as long as it
    // is a MessageDialog.
    std::size_t MessageDialogs() const {
        std::size_t count = 0;
        for (const auto& dialog : stack->OpenDialogs()) {
            if (dynamic_cast<MessageDialog*>(dialog.get())) ++count;
        }
        return count;
    }

    // Returns the ids in list order. A view without an item yields "none", so an unfilled view
    // shows up in a comparison and does not crash the test.
    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const Ref<StoreItemView>& view : list->Items()) {
            ids.push_back(view->Item() ? view->Item()->get_Definition()->get_ItemId() : "none");
        }
        return ids;
    }

    UserDataStore userData;
    Ref<FourStateButtonView> header;
    Ref<FilteredListPage> page;
    Ref<StoreListView> list;
    Ref<StoreItemView> tapped;
};

// A primary currency balance, and whether it is enough for the tapped item's price of 10.
struct BalanceCase {
    std::int64_t balance;
    bool opensPurchase;
};

// Joins the page fixture with a parameter, so the page is built anew for each balance.
class StoreBalanceTest : public StorePageTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(StoreBalanceTest, OnlyABalanceReachingThePriceOpensThePurchaseDialog) {
    // A balance equal to the price is enough: 10 and 11 pass, 9 does not. The value -4294967286 is
    // 10 less 2 to the power 32, so cutting it to 32 bits would give exactly 10 and wrongly pass.
    balances[PrimaryCurrencyCode] = GetParam().balance;
    page->BuyWithPrimary(*tapped);
    tick(2);
    EXPECT_EQ(stack->FindDialog(StoreNames::kPurchaseDialog) != nullptr, GetParam().opensPurchase);
    EXPECT_EQ(MessageDialogs(), GetParam().opensPurchase ? 0u : 1u);
    // Busy must be down after either outcome, or the next tap would be ignored.
    EXPECT_FALSE(page->get_Busy());
}

// A negative balance read as an unsigned number would pass any price.
INSTANTIATE_TEST_SUITE_P(Balances, StoreBalanceTest,
                         ::testing::Values(BalanceCase{10, true}, BalanceCase{11, true},
                                           BalanceCase{9, false}, BalanceCase{-1, false},
                                           BalanceCase{-4294967286LL, false}));

// The balance comes first and the price second, and equal values are no shortage. Read as
// unsigned, -1 would be a huge balance and pass. The second pair differs by one above the 32-bit
// range, a gap that single precision floating point would lose.
TEST(PurchaseFlowTest, ComparesSignedSixtyFourBitValues) {
    EXPECT_TRUE(PurchaseFlow::IsShortage(-1, 0));
    EXPECT_TRUE(PurchaseFlow::IsShortage(std::int64_t{1} << 32, (std::int64_t{1} << 32) + 1));
    EXPECT_FALSE(PurchaseFlow::IsShortage(7, 7));
}

TEST_F(StorePageTest, ASecondTapWhileOpeningDoesNothingAndOneWhileOpenOnlyClearsBusy) {
    balances[PrimaryCurrencyCode] = 100;
    // Raised by hand to stand for a dialog still on its way. The tap must then leave everything as
    // it was, including the flag itself.
    page->set_Busy(true);
    page->BuyWithPrimary(*tapped);
    EXPECT_EQ(stack->FindDialog(StoreNames::kPurchaseDialog), nullptr);
    EXPECT_TRUE(page->get_Busy());

    page->set_Busy(false);
    page->BuyWithPrimary(*tapped);
    ASSERT_NE(stack->FindDialog(StoreNames::kPurchaseDialog), nullptr);
    // The open dialog stops a second one, and the tap clears Busy again. The dialog also keeps the
    // primary currency from the first tap, as checked below.
    page->BuyWithSecondary(*tapped);
    EXPECT_EQ(OpenPurchaseDialogs(), 1u);
    EXPECT_FALSE(page->get_Busy());

    const Ref<PurchaseConfirmDialog> dialog =
        stack->FindDialog(StoreNames::kPurchaseDialog)->gameObject().GetComponent<PurchaseConfirmDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->get_Currency(), PrimaryCurrencyCode);
    EXPECT_TRUE(dialog->PrimaryButton->activeSelf());
    EXPECT_FALSE(dialog->SecondaryButton->activeSelf());
    // Confirming buys through the server with that currency and closes the dialog.
    dialog->ConfirmPrimary();
    tick();
    // The server purchase comes before the report. There is no "reload" entry, because a purchase
    // in the game's own currency does not take the real-money path.
    EXPECT_EQ(calls, (std::vector<std::string>{"server gem_pack " + std::string(PrimaryCurrencyCode),
                                               "report gem_pack"}));
    EXPECT_EQ(stack->FindDialog(StoreNames::kPurchaseDialog), nullptr);
}

TEST_F(StorePageTest, TheDialogShowsOnlyTheChosenCurrencysButtonAndTheRealMoneyTexts) {
    const Ref<GameObject> object = GameObject::Create("Dialog");
    const Ref<PurchaseConfirmDialog> dialog = object->AddComponent<PurchaseConfirmDialog>();
    const std::vector<Ref<GameObject>> buttons = {dialog->PrimaryButton, dialog->SecondaryButton,
                                                  dialog->RealMoneyButton};
    // A dialog on an object without children has no buttons to find, so its references stay empty
    // until they are assigned below.
    for (const Ref<GameObject>& button : buttons) EXPECT_FALSE(button) << "the bare object has no children";
    for (const char* name : {"PrimaryButton", "SecondaryButton", "RealMoneyButton"}) {
        GameObject::Create(name)->transform().SetParent(&object->transform(), false);
    }
    dialog->PrimaryButton = &object->transform().Find("PrimaryButton")->gameObject();
    dialog->SecondaryButton = &object->transform().Find("SecondaryButton")->gameObject();
    dialog->RealMoneyButton = &object->transform().Find("RealMoneyButton")->gameObject();
    dialog->NameText = object->AddComponent<platform::Text>();
    dialog->RealMoneyPriceText = GameObject::Create("rm")->AddComponent<platform::Text>();
    dialog->PrimaryPriceText = GameObject::Create("p")->AddComponent<platform::Text>();
    // A marker text that shows whether SetItem touched the name.
    dialog->NameText->setText("before");

    // A Bundle leaves the name alone but still writes its price; the CurrencyPack that follows
    // writes both.
    dialog->SetItem(MakeItem("gold", ItemType::Bundle, {{PrimaryCurrencyCode, 30}}));
    EXPECT_EQ(dialog->NameText->text(), "before");
    EXPECT_EQ(dialog->PrimaryPriceText->text(), "30");
    dialog->SetItem(MakeItem("pack", ItemType::CurrencyPack, {{RealMoneyCode, 199}}));
    EXPECT_EQ(dialog->NameText->text(), "name of pack");
    // The text comes from the product registry, so the 199 in the price table does not appear.
    EXPECT_EQ(dialog->RealMoneyPriceText->text(), "$ pack");
    // A missing primary price is written as 0, so the 30 of the previous item does not linger.
    EXPECT_EQ(dialog->PrimaryPriceText->text(), "0");

    dialog->SetCurrency(RealMoneyCode);
    EXPECT_FALSE(dialog->PrimaryButton->activeSelf());
    EXPECT_TRUE(dialog->RealMoneyButton->activeSelf());
    // An unknown currency code hides all three buttons, leaving nothing to confirm with.
    dialog->SetCurrency("XX");
    EXPECT_FALSE(dialog->PrimaryButton->activeSelf());
    EXPECT_FALSE(dialog->SecondaryButton->activeSelf());
    EXPECT_FALSE(dialog->RealMoneyButton->activeSelf());
}

TEST_F(StorePageTest, EachStoreTabListsItsItemTypeInStoredOrder) {
    // The types are mixed on purpose: a list that sorted or grouped items would not give these
    // results. The Card appears in none of the three tabs tested.
    userData.StoreItems = std::make_shared<std::vector<StoreItem>>(std::vector<StoreItem>{
        MakeItem("b1", ItemType::Bundle, {}), MakeItem("c1", ItemType::CurrencyPack, {}),
        MakeItem("k1", ItemType::Chest, {}), MakeItem("c2", ItemType::CurrencyPack, {}),
        MakeItem("x1", ItemType::Card, {}), MakeItem("b2", ItemType::Bundle, {})});
    // The model points at the fixture's own user data, so later edits to StoreItems are seen by
    // the next refresh.
    ASSERT_EQ(page->get_Model()->get_UserData(), &userData);

    page->RefreshList();
    tick(4);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_EQ(page->get_CurrentTab(), FilteredListPage::kCurrencyTab);
    page->RefreshBundleList();
    tick(4);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"b1", "b2"}));
    page->RefreshTab4List();
    tick(4);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"k1"}));

    // Takes out b2 at the end, then b1 at the front, which leaves c1, k1, c2, x1. Erasing the
    // second entry then removes k1, the sole chest, while both currency packs stay for the last
    // check.
    userData.StoreItems->pop_back();
    userData.StoreItems->erase(userData.StoreItems->begin());
    userData.StoreItems->erase(userData.StoreItems->begin() + 1);
    // A tab without matching items must clear the views left from its earlier fill.
    page->RefreshTab4List();
    tick(4);
    EXPECT_TRUE(ListedIds().empty());
    // Every filled view carries the page's buy handlers.
    page->RefreshList();
    tick(4);
    ASSERT_EQ(list->Items().size(), 2u);
    EXPECT_TRUE(list->Items()[0]->OnBuyPrimary);
}

TEST_F(StorePageTest, ARealMoneyBuyRunsTheStoreThenTheCounterReloadThenSuccess) {
    const StoreItem item = MakeItem("gems_100", ItemType::CurrencyPack, {{RealMoneyCode, 99}});
    // Purchase is static and takes its callbacks as arguments, so this test skips the tap, the
    // balance check and the dialog.
    FilteredListPage::Purchase(
        item, RealMoneyCode, [this] { calls.push_back("success"); },
        [this](const std::string& error) { calls.push_back("error " + error); });
    // Success is reported after the counter reload, so a caller sees refreshed balances by the
    // time its callback runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"buy gems_100", "reload", "success"}));

    calls.clear();
    products.fail = true;
    FilteredListPage::Purchase(
        item, RealMoneyCode, [this] { calls.push_back("success"); },
        [this](const std::string& error) { calls.push_back("error " + error); });
    // A declined purchase passes the store's message on and ends there, with neither a reload nor
    // a success.
    EXPECT_EQ(calls, (std::vector<std::string>{"buy gems_100", "error declined"}));
}

// No balance is set, so a lookup would give 0 against a price of 99. The dialog opens all the
// same, since real money is not held as a balance in the game.
TEST_F(StorePageTest, ARealMoneyItemSkipsTheBalanceCheck) {
    tapped->SetData(StoreItemData::Create(MakeItem("gems", ItemType::CurrencyPack, {{RealMoneyCode, 99}})));
    page->BuyWithFirstCurrency(*tapped);
    const DialogBase* opened = stack->FindDialog(StoreNames::kPurchaseDialog);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->gameObject().GetComponent<PurchaseConfirmDialog>()->get_Currency(), RealMoneyCode);
}

TEST_F(StorePageTest, TheHeaderSelectsAndTintsOnlyTheFourTabStates) {
    // Toggles and Graphics are parallel arrays: the same index stands for the same tab in both.
    for (int i = 0; i < 4; ++i) {
        header->Toggles[static_cast<std::size_t>(i)] =
            GameObject::Create("t")->AddComponent<platform::Toggle>();
        header->Graphics[static_cast<std::size_t>(i)] =
            GameObject::Create("g")->AddComponent<platform::Text>();
    }
    header->RootObject = GameObject::Create("root");
    const auto onStates = [&] {
        std::vector<bool> on;
        for (const auto& toggle : header->Toggles) on.push_back(toggle->isOn());
        return on;
    };
    header->SetState(3);
    // State numbers are not array indices. State 3 turns on Toggles[2] and, further down, state 2
    // turns on Toggles[1].
    EXPECT_EQ(onStates(), (std::vector<bool>{false, false, true, false}));
    // State 1 lies inside the range but has no toggle. Like the out-of-range 5 and -1, it must
    // turn off the toggle left on by state 3.
    for (const int state : {1, 5, -1}) {
        header->SetState(state);
        EXPECT_EQ(onStates(), (std::vector<bool>(4, false))) << state;
    }
    // Tinting works from its own argument: no toggle is on here, yet state 0 highlights the first
    // graphic.
    header->SetColors(0);
    EXPECT_EQ(header->Graphics[0]->color(), header->HighlightColor);
    EXPECT_EQ(header->Graphics[1]->color(), header->NormalColor);
    header->SetState(2);
    // Hides the root and disables the toggles but keeps the selection, so the same tab is still
    // chosen afterwards.
    header->SetInteractable(false);
    EXPECT_FALSE(header->RootObject->activeSelf());
    EXPECT_FALSE(header->Toggles[1]->enabled());
    EXPECT_TRUE(header->Toggles[1]->isOn());

    // Binding points the click relay at the header: a relayed click tints the tab that is on.
    header->ClickRelay = GameObject::Create("relay")->AddComponent<CallbackRelay>();
    header->Bind(std::string("model"), "model");
    header->ClickRelay->InvokeFirst();
    // The toggle for state 2 is still on, so the relayed click moves the highlight from the first
    // graphic, tinted by SetColors(0) above, to the second.
    EXPECT_EQ(header->get_RelayedClicks(), 1);
    EXPECT_EQ(header->Graphics[1]->color(), header->HighlightColor);
    EXPECT_EQ(header->Graphics[0]->color(), header->NormalColor);
}

// The prefab items are default-built, because the tests depend on how many there are and not on
// their content.
std::shared_ptr<RewardSummary> MakeSummary(const std::int32_t source, const std::size_t prefabItems) {
    auto summary = std::make_shared<RewardSummary>();
    summary->set_Source(source);
    for (std::size_t i = 0; i < prefabItems; ++i)
        summary->PrefabItems.push_back(std::make_shared<PrefabItemModel>());
    return summary;
}

// Sends the summary the way the page receives it, through the hub. A null summary is passed on as
// it is.
void BroadcastRewards(const std::shared_ptr<RewardSummary>& summary) {
    MessageHub::Broadcast<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent, summary);
}

// Describes one broadcast and the view it should open. When present is false the summary is null,
// and source and prefabItems are not used.
struct RewardCase {
    const char* name;
    bool present;
    std::int32_t source;
    std::size_t prefabItems;
    bool opensSummaryScreen;
    bool opensRewardDialog;
};

class StoreRewardsTest : public StorePageTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(StoreRewardsTest, OnlyStorePurchasesOpenARewardView) {
    const RewardCase& c = GetParam();
    const std::shared_ptr<RewardSummary> summary = c.present ? MakeSummary(c.source, c.prefabItems) : nullptr;
    BroadcastRewards(summary);
    tick(4);

    GameObject* screen = stack->FindPanel(MenuSceneBehaviour::kViewName);
    // Finding the panel is not enough: it may exist in the stack without being shown, so
    // visibility is checked as well.
    EXPECT_EQ(screen != nullptr && stack->IsVisible(screen), c.opensSummaryScreen);
    if (c.opensSummaryScreen && screen) {
        const Ref<MenuSceneBehaviour> behaviour = screen->GetComponent<MenuSceneBehaviour>();
        ASSERT_TRUE(behaviour);
        // Compares the pointers, so the screen must hold the very summary that was broadcast and
        // not a copy.
        EXPECT_EQ(behaviour->get_Summary(), summary);
        EXPECT_TRUE(behaviour->OnClosed);
    }
    const DialogBase* dialog = stack->FindDialog(StoreNames::kRewardDialog);
    EXPECT_EQ(dialog != nullptr, c.opensRewardDialog);
    if (dialog) {
        EXPECT_TRUE(dialog->gameObject().activeSelf());
    }
}

// For a store purchase the prefab items decide: none opens the summary screen, two open the reward
// dialog. Sources 1 and 2 open neither, even with an item. The case names become part of the test
// names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Summaries, StoreRewardsTest,
    ::testing::Values(RewardCase{"StoreWithoutPrefabItems", true, RewardSummary::kStoreSource, 0, true,
                                 false},
                      RewardCase{"StoreWithPrefabItems", true, RewardSummary::kStoreSource, 2, false, true},
                      RewardCase{"FightWithoutPrefabItems", true, 1, 0, false, false},
                      RewardCase{"ChestWithPrefabItems", true, 2, 1, false, false},
                      RewardCase{"NoSummary", false, 0, 0, false, false}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_F(StorePageTest, TheRewardsSubscriptionLastsWhileHiddenAndEndsWithThePage) {
    // An inactive page must still react, so the rewards subscription cannot be tied to the page
    // being enabled.
    page->gameObject().SetActive(false);
    BroadcastRewards(MakeSummary(RewardSummary::kStoreSource, 1));
    tick(2);
    DialogBase* dialog = stack->FindDialog(StoreNames::kRewardDialog);
    ASSERT_NE(dialog, nullptr);
    // The first dialog is closed and confirmed gone, or the final check could find it and say
    // nothing about the destroyed page.
    dialog->Close();
    tick(2);
    ASSERT_EQ(stack->FindDialog(StoreNames::kRewardDialog), nullptr);

    // Destroy is deferred, so the ticks let it take effect before the next broadcast.
    platform::Object::Destroy(page->gameObject());
    tick(2);
    BroadcastRewards(MakeSummary(RewardSummary::kStoreSource, 1));
    tick(2);
    EXPECT_EQ(stack->FindDialog(StoreNames::kRewardDialog), nullptr);
}

TEST_F(StorePageTest, TheRewardSummaryScreenKeepsTheOtherPanelsAndTakesTheCallback) {
    // A panel has to be open beforehand, so the test can see that the summary screen is added
    // beside it and does not replace it.
    stack->Show("Home", true, nullptr);
    tick(4);
    ASSERT_TRUE(stack->IsShown("Home"));
    int closed = 0;
    const std::shared_ptr<RewardSummary> summary = MakeSummary(RewardSummary::kStoreSource, 0);
    MenuSceneBehaviour::OpenDialog(summary, [&closed] { ++closed; });
    tick(4);
    EXPECT_TRUE(stack->IsShown("Home"));
    GameObject* screen = stack->FindPanel(MenuSceneBehaviour::kViewName);
    ASSERT_NE(screen, nullptr);
    const Ref<MenuSceneBehaviour> behaviour = screen->GetComponent<MenuSceneBehaviour>();
    ASSERT_TRUE(behaviour);
    EXPECT_EQ(behaviour->get_Summary(), summary);
    ASSERT_TRUE(behaviour->OnClosed);
    // Called by hand in place of closing the screen. The count of 1 proves that the function given
    // to OpenDialog is the one stored.
    behaviour->OnClosed();
    EXPECT_EQ(closed, 1);
}

TEST_F(StorePageTest, TheInventoryRefreshRefillsTheShownStoreTabWhileThePageIsEnabled) {
    userData.StoreItems = std::make_shared<std::vector<StoreItem>>(
        std::vector<StoreItem>{MakeItem("c1", ItemType::CurrencyPack, {})});
    page->RefreshList();
    tick(4);
    ASSERT_EQ(ListedIds(), (std::vector<std::string>{"c1"}));

    // Changing the stored list alone does not redraw anything; the broadcast makes the page fill
    // the current tab again.
    userData.StoreItems->push_back(MakeItem("c2", ItemType::CurrencyPack, {}));
    MessageHub::Broadcast<>(ApiService::RefreshEventA);
    tick(4);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"c1", "c2"}));

    // Unlike the rewards subscription, this one rests while the page is disabled: c3 is in the
    // user data, but the list still shows c1 and c2.
    page->gameObject().SetActive(false);
    userData.StoreItems->push_back(MakeItem("c3", ItemType::CurrencyPack, {}));
    MessageHub::Broadcast<>(ApiService::RefreshEventA);
    tick(4);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"c1", "c2"}));
}

}  // namespace
