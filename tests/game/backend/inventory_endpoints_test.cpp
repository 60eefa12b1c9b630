// The inventory endpoints against the local backend on the fixture world: chests opened with a key
// bought on the spot, offers bought with and without a refresh, items bought again, containers,
// the inventory refresh and quantity purchases.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/analytics/currency_spent_event1.h"
#include "game/backend/analytics_tracker.h"
#include "game/backend/api_service.h"
#include "game/data/stackable_item.h"
#include "game/data/inventory_index.h"
#include "game/data/inventory_item.h"
#include "game/backend/reward_summary.h"
#include "game/data/wallet.h"
#include "game/framework/message_hub.h"
#include "platform/backend/title_contract.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/game/backend/load_chain_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using Rewards = std::vector<RewardRecord>;
namespace chests = platform::backend::title_contract::chests;
using platform::backend::LocalBackend;
// The wallet read as the call log spells it. It closes the chest sequence below and has to come
// after the inventory read in a rebuy.
constexpr const char* kBalanceRead = "GetPlayerCombinedInfo";

// Callbacks and hub events are appended to one list, order, so a single comparison checks both
// which of them ran and in what sequence. The backend's call log gives the matching view of the
// requests, and the helpers below read either the client's data or the server's database.
class InventoryEndpointsTest : public LoadChainTest {
protected:
    void SetUp() override {
        LoadChainTest::SetUp();
        InstallAndLoad();
        // A fatal assertion inside InstallAndLoad leaves only that function, so the failure has to
        // be checked here before the player id is read.
        if (HasFatalFailure()) return;
        player = backend->PlayerId();
        // Listening starts after the load, so events broadcast while loading do not end up in
        // order.
        for (auto& [event, listener] : refreshListeners) MessageHub::AddListener<>(event, listener);
        MessageHub::AddListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent, onGranted);
        // Cleared last, so the call lists compared in the tests begin with the test's own first
        // request.
        backend->ClearCallLog();
    }
    // The callbacks capture this fixture, so they must leave the hub before the fixture is
    // destroyed. GoogleTest runs TearDown even when SetUp stopped early, in which case these
    // listeners had not been added.
    void TearDown() override {
        for (auto& [event, listener] : refreshListeners) MessageHub::RemoveListener<>(event, listener);
        MessageHub::RemoveListener<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent,
                                                                   onGranted);
        LoadChainTest::TearDown();
    }

    // The callback stores the pointer and not a copy of the text, so the event name has to outlive
    // the listener; the names passed here are constants of ApiService.
    MessageCallback<> Recorder(const char* event) {
        return [this, event] { order.push_back(event); };
    }
    // Settle recognises the exact word "success", so a callback written by hand in a test has to
    // push the same word.
    ApiService::DoneCallback Done() {
        return [this] { order.push_back("success"); };
    }
    // The "error" at the start is what Settle looks for; the text behind it lets a test compare
    // the whole message or just its beginning.
    ApiService::ErrorCallback Failed() {
        return [this](const std::string& error) { order.push_back("error: " + error); };
    }
    // Copies the list into bought, so the test can examine the records after the callback has
    // returned.
    ApiService::GrantedListCallback Bought() {
        return [this](const Rewards& list) {
            order.push_back("success");
            bought = list;
        };
    }
    // Frames until a callback ran, then a few more for what follows it.
    void Settle() {
        // Stops at the first entry that equals "success" or has "error" at position 0. Events such
        // as "rewards-granted" do not end the wait. Entries from an earlier call would end it at
        // once, so a test that settles twice clears order in between.
        TickUntil([&] {
            return std::any_of(order.begin(), order.end(), [](const std::string& entry) {
                return entry == "success" || entry.rfind("error", 0) == 0;
            });
        });
        // Refresh events and spending reports can follow the success callback; these eight frames
        // let them arrive, and also expose entries that should not have come.
        for (int i = 0; i < 8; ++i) tick();
    }

    // The player's first inventory item of that catalog id.
    std::shared_ptr<InventoryItem> Held(const std::string& itemId) const {
        // Searches the client's inventory, which learns of server changes through a refresh. Items
        // without a definition are skipped because asking them for their item id throws.
        for (const auto& item : Data().Inventory.get_Value()->All())
            if (item && item->Definition && item->get_ItemId() == itemId) return item;
        return nullptr;
    }
    // Counts instances in the server's database, not uses: a stack with several uses left counts
    // as one.
    std::size_t Count(const std::string& itemId) const {
        std::size_t n = 0;
        for (const auto& item : backend->Database().items(player)) n += item.ItemId == itemId;
        return n;
    }
    // A currency the player has no entry for reads as 0.
    int Balance(const char* code) const {
        const auto balances = backend->Database().balances(player);
        const auto it = balances.find(code);
        return it == balances.end() ? 0 : it->second;
    }
    // Function calls are listed by function name and other requests by operation name, in the
    // order of the log, so both kinds can stand in one expected list.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& entry : backend->CallLog())
            calls.push_back(entry.Function.empty() ? entry.Operation : entry.Function);
        return calls;
    }
    bool Called(const std::string& name) const {
        const std::vector<std::string> calls = Calls();
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    // Takes the first call of that function. Without such a call the result is JSON null, so a
    // comparison with an expected object fails instead of throwing.
    Json ParameterOf(const char* function) const {
        for (const auto& entry : backend->CallLog())
            if (entry.Function == function) return Json::parse(entry.Parameter);
        return nullptr;
    }
    // Matches at the start of the line, so a logged error may carry details after the constant
    // text.
    std::size_t Errors(const char* prefix) const {
        return static_cast<std::size_t>(
            std::count_if(logErrors.begin(), logErrors.end(),
                          [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }

    std::string player;
    // The timeline shared by the callbacks and the hub listeners.
    std::vector<std::string> order;
    Rewards bought;
    // The summary of the latest rewards broadcast; it stays null until one arrives, so tests
    // assert it before reading it.
    std::shared_ptr<RewardSummary> granted;
    // Kept as a member because TearDown has to hand the hub the same callbacks that SetUp
    // registered. The three names also give the order in which the chest tests expect the events.
    std::vector<std::pair<const char*, MessageCallback<>>> refreshListeners = {
        {ApiService::RefreshEventA, Recorder(ApiService::RefreshEventA)},
        {ApiService::RefreshEventB, Recorder(ApiService::RefreshEventB)},
        {ApiService::RefreshEventC, Recorder(ApiService::RefreshEventC)}};
    // Stored for the same reason as the refresh listeners: adding and removing must use one
    // callback object.
    MessageCallback<std::shared_ptr<RewardSummary>> onGranted =
        [this](const std::shared_ptr<RewardSummary>& s) {
            order.push_back("rewards-granted");
            granted = s;
        };
};

// -- Chests opened with a key bought on the spot. --

TEST_F(InventoryEndpointsTest, UsingAChestBuysItsKeyOpensItAndRefreshesBeforeTheRefreshEvents) {
    const auto chest = Held("chest_wood");
    ASSERT_TRUE(chest);
    api->UseInventoryItem(chest, Done(), Failed());
    Settle();

    // The rewards are announced once although two grants are processed: the key's purchase makes
    // no broadcast of its own. The success callback comes before the three refresh events.
    EXPECT_EQ(order, (std::vector<std::string>{"rewards-granted", "success", ApiService::RefreshEventA,
                                               ApiService::RefreshEventB, ApiService::RefreshEventC}));
    // The granted-items function runs twice, first for the purchased key and then for what the
    // chest gave. The inventory, character and balance reads come after both, so the client sees
    // the final state.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{ApiService::kChestKeyFunction, LocalBackend::kPurchaseItem,
                                        ApiService::kGrantedItemsFunction, ApiService::kOpenChestFunction,
                                        ApiService::kGrantedItemsFunction, LocalBackend::kGetUserInventory,
                                        LocalBackend::kGetAllUsersCharacters, kBalanceRead}));
    EXPECT_EQ(ParameterOf(ApiService::kChestKeyFunction), (Json{{chests::kChestMember, chest->InstanceId}}));
    // The key was paid in the key code and spent with the chest; the chest's potion arrived.
    EXPECT_EQ(Balance(ApiService::kKeyCurrencyCode), 10);
    // The key was granted and used up within the one call, so the server holds none at the end.
    EXPECT_EQ(Count("key_chest"), 0u);
    EXPECT_EQ(Count("chest_wood"), 0u);
    // One potion was already there and the chest adds a second, 1 + 1 = 2.
    EXPECT_EQ(Count("potion_health"), 2u);
    EXPECT_FALSE(Held("chest_wood"));
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->get_Source(), ApiService::kChestSource);
    // The context is a std::any holding a std::string; a cast to another type would throw
    // std::bad_any_cast.
    EXPECT_EQ(std::any_cast<std::string>(granted->get_Context()), "chest_wood");
}

TEST_F(InventoryEndpointsTest, TheFirstOfTwoPurchasedKeysOpensTheChest) {
    // Both keys are really granted, so that the instance ids in the scripted purchase reply below
    // exist on the server and one of them can open the chest.
    const std::vector<platform::backend::ItemInstance> keys =
        backend->GrantItems(player, {"key_chest", "key_chest"});
    platform::backend::PurchaseItemResult purchase;
    purchase.Items = keys;
    // Takes the place of the server's own purchase. The order of the list matters: keys[0] is the
    // one that must be sent with the chest.
    backend->AnswerNext(LocalBackend::kPurchaseItem, purchase);
    api->UseInventoryItem(Held("chest_silver"), Done(), Failed());
    Settle();
    // Checked first, because after a failure the parameter and key checks below would not tell
    // what went wrong.
    ASSERT_EQ(std::count(order.begin(), order.end(), "success"), 1);
    EXPECT_EQ(ParameterOf(ApiService::kOpenChestFunction)[chests::kKeyMember], keys[0].ItemInstanceId);
    // The second key is still the player's.
    EXPECT_TRUE(backend->Database().item(player, keys[1].ItemInstanceId));
    EXPECT_FALSE(backend->Database().item(player, keys[0].ItemInstanceId));
}

// One way for the key step to fail. The name becomes the test's suffix, and the error may be just
// the beginning of the expected text.
struct KeyFailureCase {
    const char* name;
    const char* itemId;
    std::optional<std::string> keyReply;  // the key query's answer, scripted; none: the server's own
    const char* error;                    // the on-error text, or its start
    // Serves twice: it scripts a purchase reply without items, and it states whether a purchase
    // request is expected at all.
    bool purchased;
};

class KeyFailureTest : public InventoryEndpointsTest, public ::testing::WithParamInterface<KeyFailureCase> {};

TEST_P(KeyFailureTest, ReachesOnErrorAndOpensNothing) {
    const KeyFailureCase& c = GetParam();
    // A raw reply is sent as written, which allows shapes that a typed answer could not express,
    // such as a list or a number as the key id.
    if (c.keyReply) backend->AnswerRawNext(ApiService::kChestKeyFunction, *c.keyReply);
    if (c.purchased)
        backend->AnswerNext(LocalBackend::kPurchaseItem, platform::backend::PurchaseItemResult{});
    api->UseInventoryItem(Held(c.itemId), Done(), Failed());
    Settle();
    // A single entry means that neither a rewards broadcast nor a refresh event went with the
    // error.
    ASSERT_EQ(order.size(), 1u);
    // Compares from position 0 with the start of the text, since messages about unreadable replies
    // go on after the part given in the case.
    EXPECT_EQ(order[0].rfind(std::string("error: ") + c.error, 0), 0u) << order[0];
    EXPECT_EQ(Called(LocalBackend::kPurchaseItem), c.purchased);
    EXPECT_FALSE(Called(ApiService::kOpenChestFunction));
    // The balance stays at 20 even in the case that reaches the purchase, because the scripted
    // reply replaces the server's sale and nothing is charged.
    EXPECT_EQ(Balance(ApiService::kKeyCurrencyCode), 20);
    EXPECT_EQ(Count(c.itemId), 1u);
}

// In ErrorMember the reply has both a key id and an error, and the error wins: nothing is bought.
// Cases without a scripted reply rely on the fixture world's answer. GoogleTest needs the
// generated names to be unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyFailureTest,
    ::testing::Values(
        KeyFailureCase{"ErrorMember", "chest_wood",
                       R"({"keyItemId":"key_chest","error":"the chest is locked"})", "the chest is locked",
                       false},
        KeyFailureCase{"NoKeyOpensTheItem", "potion_health", std::nullopt, "no key opens potion_health",
                       false},
        KeyFailureCase{"NoOfferSellsTheKey", "chest_gold", std::nullopt, ApiService::kNoKeyOffer, false},
        KeyFailureCase{"ReplyNotAnObject", "chest_wood", "[\"key_chest\"]", "ApiService: the reply of",
                       false},
        KeyFailureCase{"KeyOfTheWrongKind", "chest_wood", R"({"keyItemId":7})", "ApiService: the reply of",
                       false},
        KeyFailureCase{"PurchaseGrantsNothing", "chest_wood", std::nullopt, ApiService::kNoKeyBought, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryEndpointsTest, OpeningWithTheItemsPassesTheirIdsAndACheckedKey) {
    const std::vector<platform::backend::ItemInstance> keys =
        backend->GrantItems(player, {"key_chest", "key_gold"});
    // The keys exist on the server so far, and Held searches the client. The done callback is
    // empty on purpose: a "success" entry here would make the next Settle return early and would
    // spoil the comparison of order.
    api->RefreshInventory([] {}, Failed());
    TickUntil([&] { return Held("key_gold") != nullptr; });

    // The golden key does not open the wooden chest: the server refuses and nothing changes.
    api->OpenChestWithKey(Held("chest_wood"), Held("key_gold"), Done(), Failed());
    Settle();
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].rfind("error", 0), 0u);
    EXPECT_EQ(Count("key_gold"), 1u);
    EXPECT_EQ(Count("chest_wood"), 1u);

    // Without this the old error entry would end the next wait at once and would also appear in
    // the comparison.
    order.clear();
    api->OpenChestWithKey(Held("chest_wood"), Held("key_chest"), Done(), Failed());
    Settle();
    // The same sequence as when the key is bought on the spot, so listeners need not know which
    // way the chest was opened.
    EXPECT_EQ(order, (std::vector<std::string>{"rewards-granted", "success", ApiService::RefreshEventA,
                                               ApiService::RefreshEventB, ApiService::RefreshEventC}));
    // Just the key that was passed in is spent; the golden key stays with the player.
    EXPECT_EQ(Count("key_chest"), 0u);
    EXPECT_EQ(Count("key_gold"), 1u);
}

// What cannot be sent is refused before anything goes to the server.
TEST_F(InventoryEndpointsTest, AnOfferOrItemWithoutADefinitionReachesOnErrorUnsent) {
    // The offer has a price in HC, so it is the null definition and not a missing price that
    // causes the refusal.
    const StoreItem undefined(nullptr, PriceTable({{"HC", 10}}));
    const auto bare = std::make_shared<InventoryItem>("bare");
    // The calls are stored as functions so that each one runs in the loop with a cleared list,
    // next to the message it must produce.
    const std::vector<std::pair<std::function<void()>, std::string>> calls = {
        {[&] {
             api->PurchaseOffer(undefined, "HC", 3, true, Bought(), Failed(), ApiService::kPurchaseContext);
         },
         ApiService::kNoProductPrices},
        {[&] { api->PurchaseItemQuantity(undefined, 2, "HC", Bought(), Failed()); },
         ApiService::kNoProductPrices},
        {[&] { api->UseInventoryItem(bare, Done(), Failed()); },
         InventoryItem::kNoDefinition + std::string("bare")},
        {[&] { api->UnlockContainer(nullptr, Done(), Failed()); }, ApiService::kNoItem},
        {[&] { api->OpenChestWithKey(Held("chest_wood"), nullptr, Done(), Failed()); }, ApiService::kNoItem}};
    for (const auto& [call, error] : calls) {
        order.clear();
        call();
        // A fixed number of frames instead of Settle, so that a second entry arriving shortly
        // after the error would break the comparison.
        for (int i = 0; i < 4; ++i) tick();
        EXPECT_EQ(order, std::vector<std::string>{"error: " + error});
    }
    // The log is checked once after the loop and so covers all the calls.
    EXPECT_TRUE(Calls().empty());
}

// -- Offers. --

TEST_F(InventoryEndpointsTest, AnOfferBoughtWithoutRefreshCallsSuccessAtOnceAndReportsNothing) {
    // Set up before the purchase, so that a spending report, if one were made, would show in this
    // tracker's queue.
    const AnalyticsTestServices analytics;
    const StoreItem* offer = api->FindOffer("boost_xp");
    ASSERT_TRUE(offer);
    // The fourth argument turns the refresh off. With it go the rewards broadcast, the inventory
    // read and the spending report; the next test passes true and gets the broadcast and the
    // report.
    api->PurchaseOffer(*offer, "HC", 3, false, Bought(), Failed(), ApiService::kPurchaseContext);
    Settle();
    EXPECT_EQ(order, std::vector<std::string>{"success"});
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].ItemId, "boost_xp");
    EXPECT_FALSE(Called(LocalBackend::kGetUserInventory));
    EXPECT_TRUE(analytics.tracker->Queue.empty());
}

TEST_F(InventoryEndpointsTest, AnOfferBoughtWithRefreshReportsTheSpendingAfterSuccess) {
    const AnalyticsTestServices analytics;
    // Sets the server's balance directly. The offer costs 5, so 12 - 5 = 7 must be left at the
    // end.
    backend->Database().setBalance(player, Wallet::kCode1, 12);
    // A copy of the catalog definition, which lets the test build its own offer for the same item
    // with a price in this currency.
    auto gems = std::make_shared<CatalogItemDef>(*api->FindOffer("boost_xp")->get_Definition());
    const StoreItem offer(gems, PriceTable({{Wallet::kCode1, 5}}));
    // A start value that differs from the expected 0, so the check below also fails if the success
    // callback did not run.
    std::size_t reportsAtSuccess = 99;
    api->PurchaseOffer(
        offer, Wallet::kCode1, 3, true,
        [&](const Rewards& list) {
            order.push_back("success");
            bought = list;
            // The queue is measured inside the callback. Measured after Settle, it would hold the
            // report whether that was queued before or after success.
            reportsAtSuccess = analytics.tracker->Queue.size();
        },
        Failed(), ApiService::kPurchaseContext, std::string("gem_shop"));
    Settle();
    EXPECT_EQ(order, (std::vector<std::string>{"rewards-granted", "success"}));
    EXPECT_EQ(reportsAtSuccess, 0u);
    ASSERT_TRUE(granted);
    // The 3 passed to PurchaseOffer comes back as the source of the summary.
    EXPECT_EQ(granted->get_Source(), 3);
    std::vector<Json> spent;
    // Other events may share the queue, so the records are filtered by name before exactly one is
    // required.
    for (const auto& record : analytics.tracker->Queue)
        if (record->EventName == CurrencySpentEvent1::kEventName)
            spent.push_back(Json::parse(record->Payload));
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_NE(spent[0].dump().find("boost_xp"), std::string::npos);
    EXPECT_EQ(Balance(Wallet::kCode1), 7);
}

TEST_F(InventoryEndpointsTest, RebuyingAnItemNoOfferSellsReachesOnErrorAndBuysNothing) {
    api->PurchaseOfferForItem(Held("eq.gloves"), Done(), Failed());
    Settle();
    EXPECT_EQ(order, std::vector<std::string>{std::string("error: ") + ApiService::kNoItemOffer});
    // The missing offer is noticed on the client, before any request is made.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(InventoryEndpointsTest, ARebuyThatGrantsNothingLogsOneErrorAndCallsNothing) {
    backend->AnswerNext(LocalBackend::kPurchaseItem, platform::backend::PurchaseItemResult{});
    const auto offer = api->FindOffer("boost_xp");
    // The instance "any" is not in the inventory. A rebuy finds its offer through the item's
    // definition, so that is enough.
    api->PurchaseOfferForItem(std::make_shared<InventoryItem>("any", offer->get_Definition()), Done(),
                              Failed());
    // No callback is expected, so Settle would have nothing to stop on; forty frames give a wrong
    // callback or a refresh time to show up.
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(Errors(ApiService::kNothingRebought), 1u);
    EXPECT_FALSE(Called(LocalBackend::kGetUserInventory));
}

TEST_F(InventoryEndpointsTest, ARebuyRefreshesTheInventoryThenTheWallet) {
    const auto offer = api->FindOffer("boost_xp");
    api->PurchaseOfferForItem(std::make_shared<InventoryItem>("any", offer->get_Definition()), Done(),
                              Failed());
    Settle();
    // Unlike a chest, a rebuy announces no rewards and raises the first two refresh events, both
    // before success.
    EXPECT_EQ(order,
              (std::vector<std::string>{ApiService::RefreshEventA, ApiService::RefreshEventB, "success"}));
    const std::vector<std::string> calls = Calls();
    const auto inventory = std::find(calls.begin(), calls.end(), LocalBackend::kGetUserInventory);
    const auto wallet = std::find(calls.begin(), calls.end(), kBalanceRead);
    ASSERT_NE(inventory, calls.end());
    // Both are positions in the same list, so the smaller one is the earlier request.
    EXPECT_LT(inventory, wallet);
    EXPECT_TRUE(Held("boost_xp"));
    // Reads the client's wallet, not the server's database, which shows that the new balance was
    // applied on this side.
    EXPECT_EQ(api->MainData->get_Wallet()->get_Balances().get_Item("HC"), 15);
}

// -- Containers, the inventory and quantity purchases. --

TEST_F(InventoryEndpointsTest, UnlockingAContainerRefreshesThenBroadcastsTheSecondEventThenSucceeds) {
    api->UnlockContainer(Held("chest_gold"), Done(), Failed());
    Settle();
    // Just the second refresh event is raised, and it comes before success, whereas opening a
    // chest with a key raises all three after it.
    EXPECT_EQ(order, (std::vector<std::string>{"rewards-granted", ApiService::RefreshEventB, "success"}));
    // One record per use: the potion's three and the boost.
    EXPECT_EQ(ParameterOf(ApiService::kGrantedItemsFunction)["granted"].size(), 4u);
    EXPECT_FALSE(Held("chest_gold"));
    EXPECT_TRUE(Held("boost_xp"));
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->get_Source(), ApiService::kChestSource);
    EXPECT_EQ(std::any_cast<std::string>(granted->get_Context()), "chest_gold");
}

TEST_F(InventoryEndpointsTest, AConsumableSpendsOneUseAndTheInventoryIsReadAgainBeforeDone) {
    const auto potion = std::dynamic_pointer_cast<StackableItem>(Held("potion_health"));
    ASSERT_TRUE(potion);
    // Copied before the call, so the comparison at the end holds whether the refresh updates this
    // object or replaces it.
    const int uses = potion->RemainingUses;
    api->ConsumeItem(potion, Done(), Failed());
    Settle();
    EXPECT_EQ(Calls(), (std::vector<std::string>{LocalBackend::kConsumeItem, LocalBackend::kGetUserInventory,
                                                 LocalBackend::kGetAllUsersCharacters}))
        << "a consumable is no chest: no key query, no purchase";
    EXPECT_EQ(order, std::vector<std::string>{"success"});
    const auto after = std::dynamic_pointer_cast<StackableItem>(Held("potion_health"));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->RemainingUses, uses - 1);
}

TEST_F(InventoryEndpointsTest, TheInventoryRefreshAppliesTheServersItemsBeforeDone) {
    // Changes the server alone; the client cannot know of the boost before the refresh.
    backend->GrantItems(player, {"boost_xp"});
    bool seen = false;
    api->RefreshInventory(
        [&] {
            // Looked up inside the callback, because the extra frames in Settle would hide an item
            // that was applied too late.
            seen = Held("boost_xp") != nullptr;
            order.push_back("success");
        },
        Failed());
    Settle();
    EXPECT_TRUE(seen);
    EXPECT_EQ(Calls(), (std::vector<std::string>{LocalBackend::kGetUserInventory,
                                                 LocalBackend::kGetAllUsersCharacters}));
}

TEST_F(InventoryEndpointsTest, AQuantityPurchaseRefreshesWithoutProcessingAndReportsAfterSuccess) {
    const AnalyticsTestServices analytics;
    const StoreItem* offer = api->FindOffer("potion_health");
    api->PurchaseItemQuantity(*offer, 3, "SC", Bought(), Failed());
    Settle();
    EXPECT_EQ(order, (std::vector<std::string>{"rewards-granted", "success"}));
    // The price sent is that of one unit, 40, not the total. Json is the ordered variant, so the
    // order of the members counts in this comparison too.
    EXPECT_EQ(ParameterOf(ApiService::kQuantityPurchaseFunction),
              (Json{{"itemId", "potion_health"}, {"amount", 3}, {"price", 40}, {"currencyCode", "SC"}}));
    EXPECT_FALSE(Called(ApiService::kGrantedItemsFunction));
    // One record for each unit bought. The server adds three instances to the one already held,
    // which makes 4, and the cost is 3 * 40 = 120, leaving 380 of 500.
    EXPECT_EQ(bought.size(), 3u);
    EXPECT_EQ(Count("potion_health"), 4u);
    EXPECT_EQ(Balance("SC"), 500 - 3 * 40);
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->get_Source(), ApiService::kQuantitySource);
}

TEST_F(InventoryEndpointsTest, AQuantityPurchaseAtAnotherPriceIsRefused) {
    // A copy, so the changed price does not reach the offer the service holds.
    StoreItem offer = *api->FindOffer("potion_health");
    // The offer claims a price of 1 where the catalog asks 40. The purchase must fail as a whole:
    // no coins taken and no potion added.
    offer.set_Prices(PriceTable({{"SC", 1}}));
    api->PurchaseItemQuantity(offer, 3, "SC", Bought(), Failed());
    Settle();
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0].rfind("error", 0), 0u);
    EXPECT_EQ(Balance("SC"), 500);
    EXPECT_EQ(Count("potion_health"), 1u);
}

}  // namespace
