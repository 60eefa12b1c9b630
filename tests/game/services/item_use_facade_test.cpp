/*
 * Uses an inventory item through the facade and checks what is sent, which callback runs and which
 * gain goes to analytics. The scripted use function changes the wallet while it answers, so the
 * facade sees one balance before the call and another after it. The fixture gives the facade and
 * the main data the same wallet, because the gain is worked out from both sides of the use.
 */
#include "game/services/item_use_facade.h"

#include <gtest/gtest.h>

#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/analytics/currency_gained_event3.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/analytics_tracker.h"
#include "tests/game/backend/analytics_test_services.h"
#include "game/data/inventory_item.h"
#include "game/data/catalog_item_def.h"
#include "game/data/i_wallet_balance_source.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/model_dialogs.h"
#include "game/data/wallet.h"
#include "tests/game/backend/backend_test_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// Never calls back, so a balance changes only where a test sets it.
class NoBalances : public IWalletBalanceSource {
public:
    void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
};

// The id and display name come back in the analytics report, and "inst-1" is the instance id sent
// to the server.
std::shared_ptr<InventoryItem> Item(ItemType type) {
    auto def = std::make_shared<CatalogItemDef>();
    def->ItemId = "potion";
    def->DisplayName = "Potion";
    def->Type = type;
    return std::make_shared<InventoryItem>("inst-1", def);
}

// Starts the third currency at 10, the value all expected gains are measured from.
class ItemUseFacadeTest : public BackendTest {
protected:
    ItemUseFacadeTest() {
        ServiceLocator::Register(balances);
        ServiceLocator::Register(tracker);
        analytics.emplace();
        // The reports read the balance after the use from the main data's wallet.
        auto& data = *ServiceLocator::Find<MainDataService>();
        data.Wallet = std::make_unique<Wallet>();
        // The main data owns the wallet; this pointer only borrows it for the facade and the
        // tests.
        wallet = data.Wallet.get();
        wallet->get_Balances().set_Item(Wallet::kCode3, 10);
        facade.set_Transport(&caller);
        facade.set_Wallet(wallet);
        ModelDialogs::SetOpeners(
            [this](const std::string& e, std::function<void()>) { dialogs.push_back(e); }, nullptr);
    }
    ~ItemUseFacadeTest() override { ModelDialogs::SetOpeners(nullptr, nullptr); }

    // The server's use changes the third currency to `after`.
    void Use(ItemType type, int after) {
        // The balance is set inside the handler, so it changes only if the call really reaches the
        // server function.
        backend->Functions().Add(ItemUseFacade::kUseFunction, [this, after](auto&, const Json& p) {
            parameters.push_back(p);
            wallet->get_Balances().set_Item(Wallet::kCode3, after);
            return Json();
        });
        facade.UseItem(
            Json("arg"), Item(type), [this] { ++done; },
            [this](const std::string& e) { errors.push_back(e); });
        tick(4);
    }
    // Picks the currency events out of the queue and parses their payloads, so tests can compare
    // single fields.
    std::vector<Json> Reports() const {
        std::vector<Json> reports;
        for (const auto& r : tracker.Queue)
            if (r->EventName == CurrencyGainedEvent3::kEventName) reports.push_back(Json::parse(r->Payload));
        return reports;
    }

    NoBalances balances;
    AnalyticsTracker tracker;
    std::optional<AnalyticsTestServices> analytics;
    Wallet* wallet = nullptr;
    CloudScriptCaller caller;
    ItemUseFacade facade;
    std::vector<Json> parameters;
    std::vector<std::string> errors;
    std::vector<std::string> dialogs;
    int done = 0;
};

// A fighter item is turned away silently: no request, no done and no error. The card that follows
// goes through the same facade and is sent.
TEST_F(ItemUseFacadeTest, OnlyItemsOfTypeOneAreUsed) {
    Use(ItemType::Fighter, 50);
    EXPECT_TRUE(parameters.empty());
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(errors.empty());
    Use(ItemType::Card, 50);
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0].dump(), R"({"argument":"arg","itemInstanceId":"inst-1"})");
    EXPECT_EQ(done, 1);
}

// The balance after the use and the gain expected from a start of 10.
struct GainCase {
    const char* name;
    int after;
    int gain;
};

class ItemUseGainTest : public ItemUseFacadeTest, public ::testing::WithParamInterface<GainCase> {};

// From 10 to 25 is a gain of 15, while a fall to 3 is reported as 0 and not as -7. A gain of 0
// still sends a report.
TEST_P(ItemUseGainTest, ReportsTheGainOfTheThirdCurrencyNeverBelowZero) {
    Use(ItemType::Card, GetParam().after);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["Amount"], GetParam().gain);
    EXPECT_EQ(reports[0]["ItemId"], "potion");
    EXPECT_EQ(reports[0]["ItemName"], "Potion");
    EXPECT_EQ(reports[0]["Context"], ItemUseFacade::kUseFunction);
}

INSTANTIATE_TEST_SUITE_P(Gains, ItemUseGainTest,
                         ::testing::Values(GainCase{"rise", 25, 15}, GainCase{"same", 10, 0},
                                           GainCase{"fall", 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The text of the server's failure is what the dialog shows, and neither done nor a report may
// follow.
TEST_F(ItemUseFacadeTest, AFailedUseOpensTheServerErrorDialogAndReportsNothing) {
    backend->FailNext(ItemUseFacade::kUseFunction, 503, "busy");
    Use(ItemType::Card, 20);
    EXPECT_EQ(dialogs, (std::vector<std::string>{"busy"}));
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
