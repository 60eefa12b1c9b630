// The shop purchase endpoint against a transport the test answers: the call, the granted items sent
// back for processing, and the refresh only when asked for, before the caller hears.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/data/catalog_item_def.h"
#include "tests/game/backend/team_story_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// Answers both server functions in advance and notes each refresh and success in `order`, so a
// test can compare the sequence as texts. The callbacks capture the fixture, which outlives the
// calls made in a test body.
class ShopPurchaseTest : public TeamStoryTest {
protected:
    ShopPurchaseTest() {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->set_ItemId("potion_health");
        // Two prices that differ, 40 SC and 3 GM, show that the price sent follows the currency
        // code asked for.
        offer = std::make_unique<StoreItem>(definition, PriceTable({{"SC", 40}, {"GM", 3}}));
        transport.answers[ApiService::kShopFunction] = kGranted;
        // The server keeps only the first of the two.
        transport.answers[ApiService::kGrantedItemsFunction] =
            R"([{"ItemInstanceId": "p1", "ItemId": "potion_health", "ItemClass": "Consumable"}])";
        // Takes the place of the real inventory and wallet read. It calls `done` at once, so the
        // purchase finishes inside the PurchaseShopItem call and the tests need no waiting.
        api.set_RefreshInventoryThenWalletHandler([this](const std::any& value, int kind,
                                                         ApiService::DoneCallback done,
                                                         ApiService::ErrorCallback) {
            // Notes the kind passed through and the number of items handed over: "refresh 3 1" is
            // kind 3 with one item.
            order.push_back("refresh " + std::to_string(kind) + " " +
                            std::to_string(ApiService::GrantedListOf(value).size()));
            done();
        });
    }
    ApiService::GrantedListCallback Success() {
        return [this](const std::vector<RewardRecord>& granted) {
            order.push_back("success " + std::to_string(granted.size()));
        };
    }

    static constexpr const char* kGranted =
        R"([{"ItemInstanceId": "p1", "ItemId": "potion_health", "ItemClass": "Consumable"},
            {"ItemInstanceId": "p2", "ItemId": "potion_health", "ItemClass": "Consumable"}])";
    std::unique_ptr<StoreItem> offer;
    std::vector<std::string> order;
    std::vector<std::string> errors;
};

// The shop grants two potions and both go back for processing, but the second answer keeps one.
// Refresh and success must both see that one, not the shop's two.
TEST_F(ShopPurchaseTest, WithRefreshTheInventoryAndWalletAreReadBeforeSuccess) {
    api.PurchaseShopItem(*offer, 2, "SC", true, 3, Success(),
                         [this](const std::string& e) { errors.push_back(e); });
    EXPECT_EQ(transport.sent,
              (std::vector<std::string>{ApiService::kShopFunction, ApiService::kGrantedItemsFunction}));
    // The price sent is that of a single unit: 40 for a count of 2, not 80.
    EXPECT_EQ(transport.parameters[0],
              (Json{{"count", 2}, {"price", 40}, {"currency", "SC"}, {"itemId", "potion_health"}}));
    EXPECT_EQ(transport.parameters[1]["granted"].size(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"refresh 3 1", "success 1"}));
    EXPECT_TRUE(errors.empty());
}

// The refresh handler is still set, so the lack of a "refresh" entry in `order` comes from the
// false flag alone. The error callback may be null when nothing fails.
TEST_F(ShopPurchaseTest, WithoutRefreshSuccessRunsAtOnce) {
    api.PurchaseShopItem(*offer, 1, "GM", false, 3, Success(), nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"success 1"});
    EXPECT_EQ(transport.parameters[0]["price"], 3);
}

// Three ways to fail, one after the other: the call itself, an answer that is no list, and an
// offer without a definition. All of them pass true for the refresh, so an empty `order` shows
// that neither refresh nor success followed.
TEST_F(ShopPurchaseTest, FailuresReachTheErrorCallbackAndNothingFollows) {
    transport.failures[ApiService::kShopFunction] = "InsufficientFunds";
    api.PurchaseShopItem(*offer, 1, "GM", true, 3, Success(),
                         [this](const std::string& e) { errors.push_back(e); });
    // Removes the first failure so that the second purchase gets an answer, this time an object
    // where a list is expected.
    transport.failures.clear();
    transport.answers[ApiService::kShopFunction] = R"({"not": "a list"})";
    api.PurchaseShopItem(*offer, 1, "GM", true, 3, Success(),
                         [this](const std::string& e) { errors.push_back(e); });
    // Without a definition there is no item id to send, so the purchase ends with its own error
    // text.
    const StoreItem bare(nullptr, PriceTable({}));
    api.PurchaseShopItem(bare, 1, "GM", true, 3, Success(),
                         [this](const std::string& e) { errors.push_back(e); });
    // Each attempt reports exactly one error. The text of the second is left open, since it
    // describes a malformed answer.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "InsufficientFunds");
    EXPECT_EQ(errors[2], ApiService::kNoOfferDefinition);
    EXPECT_TRUE(order.empty());
    // None of the three got as far as sending granted items back.
    EXPECT_EQ(transport.Count(ApiService::kGrantedItemsFunction), 0);
}

}  // namespace
