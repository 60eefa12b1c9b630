/*
 * Runs the store service against a local backend and checks what it sends, what it hands to its
 * callbacks and who hears of a failure. Offers are read in two steps, the catalog first and then
 * the store, and the catalog is kept for later calls while the store is read each time. Requests
 * finish as the fixture ticks, so a test waits for a callback before it looks at the results. The
 * tests share the backend's call log and clear it where call positions should start again at 0.
 * Failures go either to the retry policy or to the error callback, and the tests check that the
 * other one stays silent.
 */
#include "game/backend/playfab/store_service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "tests/game/backend/title_backend_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::backend::LocalBackend;
using Json = nlohmann::json;

class StoreServiceTest : public TitleBackendTest {
protected:
    StoreServiceTest() {
        // Enough for one potion at 40 SC, which leaves 60; the tests on purchases rely on these
        // numbers.
        backend->Database().setBalance(player, "SC", 100);
        store.Configure(std::make_shared<CatalogItemFactory>(), "main", "shop");
    }
    // Reads a store and waits for its offers. An error or a policy retry ends the wait too, and
    // the result is then empty, so callers assert it before use. Without an id the configured
    // store is read.
    std::optional<std::vector<StoreItem>> Offers(std::optional<std::string> storeId = std::nullopt) {
        std::optional<std::vector<StoreItem>> offers;
        store.GetStoreItems([&](const std::vector<StoreItem>& got) { offers = got; }, Error(), Policy(),
                            storeId);
        TickUntil([&] { return offers || !errors.empty() || !retries.empty(); });
        return offers;
    }
    static std::vector<std::string> Ids(const std::vector<StoreItem>& offers) {
        std::vector<std::string> ids;
        for (const StoreItem& offer : offers) ids.push_back(offer.get_Definition()->get_ItemId());
        return ids;
    }
    // Parses the parameters of one logged call, counted from the last ClearCallLog. at() throws if
    // fewer calls were made.
    Json Asked(std::size_t call) const { return Json::parse(backend->CallLog().at(call).Parameter); }

    StoreService store;
};

TEST_F(StoreServiceTest, TheCatalogIsReadOnceAndRegistered) {
    ItemCatalog* first = nullptr;
    store.GetCatalog([&](ItemCatalog& catalog) { first = &catalog; }, Error(), Policy());
    ASSERT_TRUE(TickUntil([&] { return first != nullptr; }));
    EXPECT_FALSE(first->get_Items().empty());
    // Clears the log and the events so that anything found below belongs to the second request.
    backend->ClearCallLog();
    events.clear();
    ItemCatalog* second = nullptr;
    store.GetCatalog([&](ItemCatalog& catalog) { second = &catalog; }, Error(), Policy());
    // There is no tick between the request and this check: a catalog already read is handed over
    // inside the call, as the same object.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(backend->CallLog().empty());
    EXPECT_TRUE(events.empty());
    // Other code finds the catalog through its interface, and must get this very object rather
    // than a copy.
    EXPECT_EQ(ServiceLocator::Find<IItemCatalog>(), static_cast<IItemCatalog*>(first));
}

TEST_F(StoreServiceTest, NoStoreIdReadsTheConfiguredStoreAnotherIdThatStoreInTheSameCatalog) {
    const auto shop = Offers();
    ASSERT_TRUE(shop);
    EXPECT_EQ(Ids(*shop), (std::vector<std::string>{"potion_health", "chest_starter"}));
    EXPECT_EQ(shop->at(0).get_Prices().GetPrice("SC"), 40);
    const auto market = Offers("market");
    ASSERT_TRUE(market);
    EXPECT_EQ(Ids(*market), (std::vector<std::string>{"potion_health", "card_guard", "eq.gloves"}));
    EXPECT_EQ(market->at(2).get_Prices().get_CurrencyCodes(), (std::vector<std::string>{"HC", "SC"}));
    // Two stores but one catalog read: the second call to Offers goes straight to its store. The
    // catalog read is call 0, so the store calls are 1 and 2.
    EXPECT_EQ(Operations(), (std::vector<std::string>{"GetCatalogItems", "GetStoreItems", "GetStoreItems"}));
    EXPECT_EQ(Asked(1), (Json{{"StoreId", "shop"}, {"CatalogVersion", "main"}}));
    EXPECT_EQ(Asked(2), (Json{{"StoreId", "market"}, {"CatalogVersion", "main"}}));
}

TEST_F(StoreServiceTest, AnOfferTheCatalogLacksIsLeftOutAndTheRestKeepTheirOrder) {
    platform::backend::GetStoreItemsResult answer;
    // The unknown item sits between two known ones, so leaving it out must neither end the list
    // early nor reorder it.
    answer.Store = {
        {"boost_xp", {{"HC", 5}}}, {"not_in_catalog", {{"SC", 1}}}, {"potion_health", {{"SC", 40}}}};
    backend->AnswerNext(LocalBackend::kGetStoreItems, answer);
    const auto offers = Offers();
    ASSERT_TRUE(offers);
    EXPECT_EQ(Ids(*offers), (std::vector<std::string>{"boost_xp", "potion_health"}));
}

TEST_F(StoreServiceTest, AFailedCatalogReadReachesThePolicyAndItsRetryReadsCatalogThenStore) {
    // Fails one catalog read; the repeated one succeeds.
    backend->FailNext(LocalBackend::kGetCatalogItems, 503, "unavailable");
    std::optional<std::vector<StoreItem>> offers;
    store.GetStoreItems([&](const std::vector<StoreItem>& got) { offers = got; }, Error(), Policy());
    ASSERT_TRUE(TickUntil([&] { return !retries.empty(); }));
    EXPECT_EQ(policyErrors.at(0).get_Code(), 503);
    // The policy only keeps the retry, so nothing is sent again until the test runs it. The retry
    // resumes the whole request and still ends in the original success callback.
    retries[0]();
    ASSERT_TRUE(TickUntil([&] { return offers.has_value(); }));
    EXPECT_EQ(Operations(),
              (std::vector<std::string>{"GetCatalogItems", "GetCatalogItems", "GetStoreItems"}));
    // A failure that the policy took over must not reach the caller's error callback as well.
    EXPECT_TRUE(errors.empty());
}

struct PurchaseCase {
    const char* code;
    int priceSent;
    int status;  // 200 granted, else the error callback's code
};

// The base is already a fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class StorePurchaseTest : public StoreServiceTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(StorePurchaseTest, SendsTheOffersPriceInTheCodeAndA400EndsInTheErrorCallbackOnly) {
    const auto offers = Offers();
    ASSERT_TRUE(offers);
    // Drops the catalog and store reads from the log, which makes the purchase call 0.
    backend->ClearCallLog();
    std::optional<std::vector<GrantedItemEntry>> granted;
    store.PurchaseItem(
        offers->at(0), GetParam().code, [&](const std::vector<GrantedItemEntry>& g) { granted = g; }, Error(),
        Policy());
    ASSERT_TRUE(TickUntil([&] { return granted || !errors.empty(); }));
    // A few more ticks give a second, late callback the time to arrive; without them the checks
    // for silence would prove little.
    tick(4);
    EXPECT_EQ(Asked(0)["Price"], GetParam().priceSent);
    EXPECT_EQ(Asked(0)["VirtualCurrency"], GetParam().code);
    EXPECT_TRUE(policyErrors.empty());
    if (GetParam().status == 200) {
        ASSERT_TRUE(granted);
        ASSERT_EQ(granted->size(), 1u);
        EXPECT_EQ(granted->at(0).ItemId, "potion_health");
        // One entry with a count of 3, not three entries.
        EXPECT_EQ(granted->at(0).Count, 3);
        // 100 SC less the price of 40.
        EXPECT_EQ(backend->Database().balances(player).at("SC"), 60);
    } else {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].get_Code(), GetParam().status);
    }
}

// The offer has no HC price, so 0 is sent and the backend refuses the purchase with 400.
INSTANTIATE_TEST_SUITE_P(Codes, StorePurchaseTest,
                         ::testing::Values(PurchaseCase{"SC", 40, 200}, PurchaseCase{"HC", 0, 400}));

TEST_F(StoreServiceTest, TooLittleCurrencyIsRefusedWith400) {
    // Replaces the 100 from the constructor: 10 SC cannot pay for a potion at 40.
    backend->Database().setBalance(player, "SC", 10);
    const auto offers = Offers();
    ASSERT_TRUE(offers);
    store.PurchaseItem(offers->at(0), "SC", nullptr, Error(), Policy());
    ASSERT_TRUE(TickUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0].get_Code(), 400);
    EXPECT_TRUE(policyErrors.empty());
    // A refused purchase takes nothing from the balance.
    EXPECT_EQ(backend->Database().balances(player).at("SC"), 10);
}

// Empty settings are reported, not rejected: the service logs one message for the version and one
// for the store, then keeps the empty values. The capture must exist before Configure runs, as
// that is when the messages are written.
TEST_F(StoreServiceTest, EmptyVersionsAreLoggedAndStillUsed) {
    platform::testing::LogCapture log;
    StoreService blank;
    blank.Configure(std::make_shared<CatalogItemFactory>(), "", "");
    EXPECT_TRUE(log.contains(StoreService::kNoCatalogVersion));
    EXPECT_TRUE(log.contains(StoreService::kNoStoreId));
    EXPECT_EQ(blank.get_CatalogVersion(), "");
}

// GetPrice returns an int. 4000000000 is beyond its maximum, so the result stops at 2147483647
// instead of wrapping to a negative price.
TEST(PriceTableTest, AnUnpricedCodeIsZeroAndAHugePriceSaturates) {
    const PriceTable prices({{"SC", 40}, {"HC", 4000000000u}});
    EXPECT_EQ(prices.GetPrice("SC"), 40);
    EXPECT_EQ(prices.GetPrice("RM"), 0);
    EXPECT_EQ(prices.GetPrice("HC"), 2147483647);
}

}  // namespace
