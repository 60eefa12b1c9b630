// The shipped match set-up panel and team dialog under the UI root's event system, tapped as a finger
// would: the filter tabs, the confirm button with and without fighters, and the dialog's close.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/backend/playfab/store_item.h"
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
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using Members = UnitListView::Members;

constexpr const char* kStrikerTab = "UI/MatchSetupPanel/FilterTabs/StrikerTab";
constexpr const char* kConfirm = "UI/MatchSetupPanel/ConfirmButton";
constexpr const char* kClose = "UI/DialogParent/TeamListDialog/CloseButton";
constexpr const char* kConfirmYes = "UI/DialogParent/SystemDialog/YesButton";

class NoBalances : public IWalletBalanceSource {
public:
    void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
};

using match_fighters::Member;

class MatchSetupTapsTest : public platform::testing::RuntimeTest {
protected:
    MatchSetupTapsTest() {
        restart(testing_ui::WithSampleResources(options()));
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        RegisterMatchTypes(registry);
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        match_fighters::AddRarities(3);
        const Ref<GameObject> root = platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
        root->setName("UI");
        const Ref<GameObject> panel = platform::Object::Instantiate(
            platform::Resources::Load<GameObject>("UI/MatchSetupPanel"), &root->transform(), false);
        panel->setName("MatchSetupPanel");
        screen = panel->GetComponent<MatchSetupScreenBase>();
        tick(1, kFrame);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }
    std::size_t OpenDialogs() const { return ViewStackManager::Instance()->OpenDialogs().size(); }

    static constexpr float kFrame = 1.0f / 60.0f;
    Ref<MatchSetupScreenBase> screen;
    platform::UiDriver driver{[this] { tick(1, kFrame); }};
};

TEST_F(MatchSetupTapsTest, TheCurrentFiltersTabChangesNothingAlsoWhenItTurnsOff) {
    ASSERT_TRUE(screen && screen->UnitList);
    const auto striker = Member(1, 1, "Striker");
    const auto grappler = Member(2, 3, "Grappler");
    screen->UnitList->SetUnits({striker, grappler}, 0, nullptr, -1);
    EXPECT_EQ(screen->UnitList->GetSelectedItems(), (Members{grappler, striker}));

    ASSERT_EQ(driver.Tap(kStrikerTab).ToString(), "done");
    EXPECT_EQ(screen->UnitList->CurrentFilter, 1);
    EXPECT_EQ(screen->UnitList->GetSelectedItems(), (Members{striker, nullptr}));
    ASSERT_EQ(driver.Tap(kStrikerTab).ToString(), "done");  // off again
    EXPECT_EQ(screen->UnitList->GetSelectedItems(), (Members{striker, nullptr}));
}

TEST_F(MatchSetupTapsTest, TheConfirmButtonOpensTheTeamDialogOnlyWithAFighterAndItsCloseClosesIt) {
    ASSERT_TRUE(screen && screen->UnitList);
    screen->UnitList->SetUnits({}, 3, nullptr, -1);
    ASSERT_EQ(driver.Tap(kConfirm).ToString(), "done");
    tick(3, kFrame);
    EXPECT_EQ(OpenDialogs(), 0u);

    const auto striker = Member(1, 1, "Striker");
    screen->UnitList->SetUnits({striker}, 3, nullptr, -1);
    ASSERT_EQ(driver.Tap(kConfirm).ToString(), "done");
    tick(3, kFrame);
    ASSERT_EQ(OpenDialogs(), 1u);
    EXPECT_TRUE(dynamic_cast<TeamListScreen*>(ViewStackManager::Instance()->OpenDialogs()[0].get()));

    ASSERT_EQ(driver.Tap(kClose).ToString(), "done");
    tick(1, kFrame);
    EXPECT_EQ(OpenDialogs(), 0u);
}

TEST_F(MatchSetupTapsTest, BuyingWithOneBelowThePriceAsksForTheStoreAndItsYesClosesTheDialog) {
    NoBalances balances;
    ServiceLocator::Register<IWalletBalanceSource>(balances);
    const Ref<MainDataService> data = GameObject::Create("MainData")->AddComponent<MainDataService>();
    data->Wallet = std::make_unique<Wallet>();
    data->Wallet->set_Balances({{Wallet::kCode1, 9}});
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
    auto item = std::make_shared<EquipmentItemModel>(std::make_shared<EquipmentDefinition>(row));
    auto bundle = std::make_shared<BundleItemDef>();
    bundle->set_ItemId("offer");
    item->StoreOffer = std::make_shared<StoreItem>(bundle, PriceTable({{MatchNames::kPremiumCurrency, 10u}}));
    EquipmentCardData cardData(item);
    const Ref<EquipmentCardView> card = GameObject::Create("Card")->AddComponent<EquipmentCardView>();
    card->Bind(&cardData);
    team->BuyItem(*card);
    tick(3, kFrame);
    ASSERT_EQ(OpenDialogs(), 2u);  // the store question over the team dialog
    ASSERT_EQ(driver.Tap(kConfirmYes).ToString(), "done");
    tick(2, kFrame);
    EXPECT_EQ(OpenDialogs(), 0u);
    platform::Object::DestroyImmediate(&card->gameObject());  // before the data it is bound to
}

}  // namespace
