// The team dialog over the fixture world on the local backend: the new player's item bag caps the
// store row's count, and a buy tapped through the purchase dialog is charged in the premium currency
// and granted in the player database, each bundle with the gloves it holds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/main_data_service.h"
#include "game/data/equipment_definition.h"
#include "game/data/master_param.h"
#include "game/screens/match/match_names.h"
#include "game/screens/match/team_list_screen.h"
#include "game/ui/equipment/equipment_names.h"
#include "game/ui/view_stack_manager.h"
#include "platform/backend/title_contract.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/backend/load_chain_fixture.h"
#include "tests/game/screens/match_setup_panel.h"
#include "tests/game/ui/dialog_root.h"

namespace {

using platform::Ref;

constexpr const char* kDialog = "UI/DialogParent/TeamListDialog";
constexpr const char* kStoreRow = "UI/DialogParent/TeamListDialog/Pages/StorePage/List/ItemRow(Clone)/";
constexpr const char* kPurchaseYes = "UI/DialogParent/PurchaseConfirmDialog/PrimaryButton";
// The world's item bag (3 uses), its bundle offer of the gloves (5 of the premium currency each) and
// the new player's premium balance.
constexpr const char* kBagItem = "100";
constexpr const char* kOffer = "gloves.pack";
constexpr const char* kGloves = "eq.gloves";  // the one item each pack holds
constexpr int kBagUses = 3;
constexpr int kOfferPrice = 5;
constexpr int kStartBalance = 20;

class TeamDialogWorldTest : public LoadChainTest {
protected:
    void SetUp() override {
        LoadChainTest::SetUp();
        // The shipped documents; the runtime restarts before anything of the backend lives in it.
        restart(testing_ui::WithSampleResources(options()));
        platform::PlayerPrefs::SetString(BackendInstaller::kLoginIdKey, kDevice);
        match_setup_panel::RegisterTypes();
        MasterDataStore& store = MasterDataStore::Instance();
        EquipmentRow gloves;  // as the shipped equipment table has it
        gloves.id = 1;
        gloves.category = "Weapon";
        gloves.value = 5;
        gloves.catalogItemId = "eq.gloves";
        store.Equipment.Set(gloves.id, std::make_shared<EquipmentDefinition>(gloves));
        store.GameParameters.Set(EquipmentNames::kMaxCountItemParameter,
                                 std::make_shared<MasterParam<float>>(
                                     EquipmentNames::kMaxCountItemParameter, std::vector<float>{100.0f}));
        InstallAndLoad();
        if (HasFatalFailure()) return;
        TickUntil([&] { return MainDataService::Instance().Wallet != nullptr; });
        screen = match_setup_panel::Place();
        UiTick(1);
        backend->ClearCallLog();
        logLines.clear();
        logErrors.clear();  // the load chain's own (no achievements, no story arcs)
    }
    void UiTick(int frames) { tick(frames, kUiFrame); }
    int PremiumBalance() const {
        const std::map<std::string, int> balances = backend->Database().balances(backend->PlayerId());
        const auto it = balances.find(MatchNames::kPremiumCurrency);
        return it == balances.end() ? 0 : it->second;
    }
    // The player's items of that id as the client's inventory holds them.
    std::size_t ClientHeld(const std::string& itemId) {
        const std::shared_ptr<InventoryIndex> inventory = Data().get_Inventory().get_Value();
        return inventory ? inventory->GetItemsById<InventoryItem>(itemId).size() : 0;
    }
    std::size_t Held(const std::string& itemId) const {
        std::size_t count = 0;
        for (const auto& item : backend->Database().items(backend->PlayerId()))
            if (item.ItemId == itemId) ++count;
        return count;
    }

    static constexpr float kUiFrame = 1.0f / 60.0f;
    Ref<MatchSetupScreenBase> screen;
    platform::UiDriver driver{[this] { UiTick(1); }};
};

TEST_F(TeamDialogWorldTest, TheBagCapsTheStoreRowAndItsBuyIsChargedAndGrantedByTheBackend) {
    ASSERT_TRUE(screen && screen->UnitList);
    ASSERT_EQ(PremiumBalance(), kStartBalance);
    ASSERT_FALSE(Data().Units.get_Count() == 0);
    screen->UnitList->SetUnits({*Data().Units.begin()}, 0, nullptr, -1);
    UiTick(1);
    ASSERT_EQ(driver.Tap("UI/MatchSetupPanel/ConfirmButton").ToString(), "done");
    UiTick(3);
    ASSERT_EQ(ViewStackManager::Instance()->OpenDialogs().size(), 1u);
    auto* const dialog = dynamic_cast<TeamListScreen*>(ViewStackManager::Instance()->OpenDialogs()[0].get());
    ASSERT_TRUE(dialog && dialog->StoreList);

    ASSERT_EQ(driver.Tap(std::string(kDialog) + "/Tabs/StoreTab").ToString(), "done");
    UiTick(30);
    const std::vector<Ref<EquipmentCardView>> rows = dialog->StoreList->Items();
    ASSERT_EQ(rows.size(), 1u);  // the gloves' bundle offer
    EXPECT_EQ(rows[0]->get_MaxCount(), kBagUses);
    const int held = rows[0]->Item() ? rows[0]->Item()->GetAmount() : 0;
    ASSERT_LT(held, kBagUses);
    const std::size_t glovesBefore = Held(kGloves);
    ASSERT_EQ(ClientHeld(kGloves), glovesBefore);
    ASSERT_EQ(driver.Tap(std::string(kStoreRow) + "BuyButton").ToString(), "done");
    UiTick(3);
    ASSERT_EQ(ViewStackManager::Instance()->OpenDialogs().size(), 2u);  // the purchase dialog
    ASSERT_EQ(driver.Tap(kPurchaseYes).ToString(), "done");
    TickUntil([&] { return Held(kOffer) > 0 && !logLines.empty() && logLines.back().starts_with("TeamListScreen"); });

    const int bought = kBagUses - held;
    EXPECT_EQ(Held(kOffer), static_cast<std::size_t>(bought));
    EXPECT_EQ(Held(kGloves), glovesBefore + static_cast<std::size_t>(bought));
    EXPECT_EQ(ClientHeld(kGloves), glovesBefore + static_cast<std::size_t>(bought))
        << "the refreshed inventory";
    EXPECT_EQ(PremiumBalance(), kStartBalance - bought * kOfferPrice);
    EXPECT_EQ(logLines.back(), "TeamListScreen: bought " + std::to_string(bought));
    EXPECT_TRUE(logErrors.empty()) << logErrors.front();
}

TEST_F(TeamDialogWorldTest, ThePurchaseOfAnOfferPricedAboveTheBalanceIsRefusedByTheBackend) {
    // Spend all but one unit of the premium balance, so even one copy is beyond it.
    backend->Database().setBalance(backend->PlayerId(), MatchNames::kPremiumCurrency, kOfferPrice - 1);
    const std::size_t glovesBefore = Held(kGloves);
    ASSERT_TRUE(screen && screen->UnitList);
    screen->UnitList->SetUnits({*Data().Units.begin()}, 0, nullptr, -1);
    UiTick(1);
    ASSERT_EQ(driver.Tap("UI/MatchSetupPanel/ConfirmButton").ToString(), "done");
    UiTick(3);
    auto* const dialog = dynamic_cast<TeamListScreen*>(ViewStackManager::Instance()->OpenDialogs()[0].get());
    ASSERT_TRUE(dialog && dialog->StoreList);
    ASSERT_EQ(driver.Tap(std::string(kDialog) + "/Tabs/StoreTab").ToString(), "done");
    UiTick(30);
    ASSERT_EQ(dialog->StoreList->Items().size(), 1u);
    // The wallet the dialog compares with still holds the loaded balance: the question goes to the
    // backend, which refuses it and grants nothing.
    dialog->PurchaseItem(*dialog->StoreList->Items()[0]);
    TickUntil([&] { return !logErrors.empty(); });
    ASSERT_FALSE(logErrors.empty());
    EXPECT_TRUE(logErrors.back().starts_with("TeamListScreen: the purchase failed: ")) << logErrors.back();
    EXPECT_EQ(Held(kOffer), 0u);
    EXPECT_EQ(Held(kGloves), glovesBefore);
    EXPECT_EQ(PremiumBalance(), kOfferPrice - 1);
}

}  // namespace
