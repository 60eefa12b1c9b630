/*
 * Builds a running mastery page for the tests, from the backend up to the widgets, and gives them
 * short ways to drive and inspect it. The constructor works in dependency order: the backend and
 * login come first, then master data and services, then the fighter, and last the page, which
 * reads them all. A test taps through the driver by element path, waits with Settle for the option
 * list, and answers confirmations with Answer. Results are read back from the fighter's ranks, the
 * backend's call log and the recorded dialog messages. Each test gets its own fixture object,
 * while the process-wide singletons are reset around it.
 */
#pragma once
// The mastery page built by its layout under a UI root with an event system, over a chain of thirteen
// groups (tiers 0-12) and their options, the local backend with the sample world behind the node-tree
// service, and the player's kaito (holding 3 and 5 of group 1) as the fighter.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/services/main_data_service.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/fighter_definition.h"
#include "game/data/i_wallet_balance_source.h"
#include "game/data/inventory_item.h"
#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/data/wallet.h"
#include "game/framework/service_locator.h"
#include "game/screens/masteries/mastery_option_list_view.h"
#include "game/screens/masteries/mastery_page_layout.h"
#include "game/screens/masteries/mastery_panels.h"
#include "game/screens/masteries/mastery_tree_view.h"
#include "game/screens/masteries/unit_detail_screen.h"
#include "game/services/node_tree_service.h"
#include "game/ui/message_dialog.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/screen.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/game/data/mastery_rows.h"
#include "tests/game/ui/dialog_root.h"

namespace mastery_testing {

using platform::GameObject;
using platform::Ref;
using Ranks = std::vector<std::pair<int, int>>;

// Groups: 1 (tier 0), 2 and 20 (tier 1), then 40 + t for tiers 2-12. Options: 3, 5, 7 of group 1, 9 of
// group 2, 100 + t of the group of tier t (2-12).
inline int GroupOfTier(int tier) { return tier == 0 ? 1 : tier == 1 ? 2 : 40 + tier; }
// Gives one option per tier, so options 3 and 7 of group 1 have to be named directly. Tier 2 gives
// 102 and tier 12 gives 112, each under GroupOfTier of the same tier.
inline int OptionOfTier(int tier) { return tier == 0 ? 5 : tier == 1 ? 9 : 100 + tier; }

// Calls neither callback, so a refresh brings no balances in and the wallet keeps the amounts a
// test sets.
class NoBalances : public IWalletBalanceSource {
public:
    void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
};

class MasteryPageTest : public BackendTest {
protected:
    MasteryPageTest() : BackendTest(false) {
        restart(testing_ui::WithSampleResources(options()));
        backend = std::make_unique<platform::backend::LocalBackend>(platform::backend::LocalBackendOptions{
            platform::backend::PlayerDatabase::kInMemory,
            std::filesystem::path(BATTLE_SOURCE_DIR) / "data" / "backend_world", 3, nullptr});
        // The client gets a raw pointer, so it must point at the replacement backend before LogIn
        // and the services use it.
        platform::backend::BackendClient::SetCurrent(backend.get());
        LogIn();
        StartManager();
        RegisterUiTypes(platform::TypeRegistry::instance());
        MasterDataStore::ResetInstance();
        SystemDialog::Reset();
        // The recorder captures this fixture and must not be called once it is gone; the
        // destructor resets SystemDialog.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box.message); });
        platform::Input::Reset();
        platform::Screen::SetResolution(1280, 720);
        testing_ui::CreateDialogRoot();
        stack = ViewStackManager::Instance();
        FillMasterData();

        ServiceLocator::Register(balances);
        mainDataObject = GameObject::Create("MainData");
        mainData = mainDataObject->AddComponent<MainDataService>();
        ServiceLocator::Register(mainData.get());
        mainData->Wallet = std::make_unique<Wallet>();
        analytics.emplace();

        serviceObject = GameObject::Create("NodeTree");
        service = serviceObject->AddComponent<NodeTreeService>();
        ServiceLocator::Register(service.get());
        // Needs the store already filled. The service is given a pointer to caller, which is
        // declared before the service reference and so is destroyed after it.
        service->Build(MasterDataStore::Instance().Masteries.Values(), &caller);

        fighter = OwnedUnitModel::CreateOwned(MasterDataStore::Instance().Fighters.TryGet(1001),
                                              std::make_shared<InventoryItem>(Kaito()));
        // Ids 3 and 5 once each mean rank 1 in both; a repeated id would raise the rank.
        fighter->SetMasteries({"3", "5"}, "masteries-" + Kaito());
        fighter->set_SkillPoints(3);

        uiRoot = platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
        // The element paths below start with this name, so renaming the root breaks each tap.
        uiRoot->setName("UI");
        page = MasteryPageLayout::Create(uiRoot->transform());
        page->Init();
        page->set_Fighter(fighter);
        page->ShowUnit();
        tick(2);
    }
    ~MasteryPageTest() override {
        analytics.reset();
        SystemDialog::Reset();
        platform::Input::Reset();
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
        MasterDataStore::ResetInstance();
    }

    static std::shared_ptr<MasteryDefinition> Mastery(int id, const char* target, std::vector<int> prerequisites,
                                                      int requiredRarity = 0, int cost = 100) {
        return mastery_rows::Make(id, target, std::move(prerequisites), requiredRarity, cost);
    }
    // Fills rarities 0-4, one fighter of rarity 1 and the whole mastery graph. Groups default to
    // required rarity 0, so a rarity lock appears only where a test raises it. Options cost 100
    // except option 9, which costs 50.
    void FillMasterData() {
        MasterDataStore& store = MasterDataStore::Instance();
        for (int rarity = 0; rarity <= 4; ++rarity) {
            RarityRow row;
            row.rarity = rarity;
            store.Rarities.Set(rarity, std::make_shared<RarityDefinition>(row));
        }
        FighterRow fighterRow;
        fighterRow.id = 1001;
        fighterRow.key = "kaito";
        fighterRow.fighterClass = "Striker";
        fighterRow.rarity = 1;
        store.Fighters.Set(1001, std::make_shared<FighterDefinition>(fighterRow));
        std::vector<std::shared_ptr<MasteryDefinition>> all{Mastery(1, "Main", {}), Mastery(2, "Main", {1}), Mastery(20, "Main", {1}),
                                                            Mastery(3, "Option", {1}), Mastery(5, "Option", {1}),
                                                            Mastery(7, "Option", {1}), Mastery(9, "Option", {2}, 0, 50)};
        // Each group requires the one a tier below: tier 2 adds group 42 requiring 2, tier 3 adds
        // 43 requiring 42. Group 20 leads nowhere further.
        for (int tier = 2; tier <= 12; ++tier) {
            all.push_back(Mastery(GroupOfTier(tier), "Main", {GroupOfTier(tier - 1)}));
            all.push_back(Mastery(OptionOfTier(tier), "Option", {GroupOfTier(tier)}));
        }
        for (const auto& d : all) store.Masteries.Set(d->Id, d);
    }
    // Needs a logged-in player. ADD_FAILURE is used because gtest's fatal assertions cannot stand
    // in a function that returns a value, so a missing item marks the test failed and yields an
    // empty id.
    std::string Kaito() {
        for (const auto& item : backend->Database().items(backend->PlayerId()))
            if (item.ItemId == "fighter_kaito") return item.ItemInstanceId;
        ADD_FAILURE() << "no fighter_kaito";
        return {};
    }
    // Pairs of mastery id and rank in the order the fighter holds them, so comparisons depend on
    // that order.
    Ranks RanksOf() const {
        Ranks ranks;
        for (const auto& held : fighter->HeldMasteries()) ranks.emplace_back(held->get_Definition()->Id, held->get_Count());
        return ranks;
    }
    // Mastery purchases the backend heard of.
    std::size_t Purchases() const {
        // Counts calls rather than successes: a refused purchase counts too. The log keeps growing
        // until ClearCallLog.
        std::size_t count = 0;
        for (const auto& entry : backend->CallLog())
            if (entry.Function == NodeTreeService::kPurchaseFunction) ++count;
        return count;
    }
    // A tier without a row throws from at(); a negative one does too, as the cast makes it huge.
    Ref<MasteryTierRowView> Row(int tier) const { return page->Tree->TierRows.at(static_cast<std::size_t>(tier)); }
    // Null when the list has no such option. Items without a node are skipped, and callers that
    // dereference the result must Settle first.
    Ref<MasteryOptionItemView> Option(int id) const {
        for (const auto& item : page->OptionList->Items())
            if (item->Node() && item->Node()->Id == id) return item;
        return nullptr;
    }
    // Until the option list has built.
    void Settle() {
        // Capped at 100 ticks, so a list that does not finish building leads to a failed
        // expectation instead of a hang.
        for (int i = 0; i < 100 && page->OptionList->Building(); ++i) tick(1);
        tick(1);
    }
    // The one open confirmation, answered.
    bool Answer(bool yes) {
        // The ticks let the dialog process the answer before the test goes on.
        return testing_ui::AnswerMessageDialog(*stack, yes, [this] { tick(3); });
    }
    static std::string RowPath(int tier) { return "UI/MasteryPage/Tree/Row" + std::to_string(tier); }
    static std::string OptionPath(int id, const char* button) {
        return "UI/MasteryPage/TierPanel/Options/Content/MasteryOption" + std::to_string(id) + "/" + button;
    }

    std::shared_ptr<NoBalances> balances = std::make_shared<NoBalances>();
    CloudScriptCaller caller;
    Ref<ViewStackManager> stack;
    Ref<GameObject> mainDataObject;
    Ref<MainDataService> mainData;
    std::optional<AnalyticsTestServices> analytics;
    Ref<GameObject> serviceObject;
    Ref<NodeTreeService> service;
    std::shared_ptr<OwnedUnitModel> fighter;
    Ref<GameObject> uiRoot;
    Ref<UnitDetailScreen> page;
    std::vector<std::string> boxes;
    platform::UiDriver driver{[this] { tick(1); }};
};

}  // namespace mastery_testing
