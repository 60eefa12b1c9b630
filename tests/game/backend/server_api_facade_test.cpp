// The friend list facade against a transport the test answers: the cached lists, adding and removing
// friends against the free slots, buying a slot, cool-downs and the borrowed fighter.
#include "game/backend/services/server_api_facade.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/analytics/counter_event.h"
#include "game/data/inventory_index.h"
#include "game/data/catalog_item_def.h"
#include "game/data/stackable_item.h"
#include "game/data/wallet.h"
#include "tests/game/backend/analytics_test_services.h"
#include "tests/game/backend/team_story_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
namespace friends = platform::backend::title_contract::friends;
constexpr long long kFarFuture = 4102444800000;  // 2100

// Runs the facade against the scripted transport with three slot uses, which are two free slots,
// and five friends on the server. Nothing is read in the constructor, so a test can still change
// both numbers before its first call.
class ServerApiFacadeTest : public TeamStoryTest {
protected:
    ServerApiFacadeTest() {
        ServiceLocator::Register(api);
        facade.Init(api);
        facade.Transport = &transport;
        SetSlotUses(3);
        SetFriends(5);
    }

    // One friend as the server sends it. A cool-down end of 0 lies in the past, so by default the
    // friend is available; the fighter's instance id is made from the player id, as in
    // "friend-0-fighter".
    static Json Record(const std::string& id, long long coolDownEnd = 0) {
        return {{"playerId", id},
                {"name", "Name of " + id},
                {"level", 7},
                {"coolDownEnd", coolDownEnd},
                {"fighter", {{"productid", kFighterItem}, {"instanceid", id + "-fighter"}}}};
    }
    // Changes only what the server will answer next. A list the facade has already cached stays as
    // it is until the facade fetches again, which is how the tests tell a cached read from a new
    // one.
    void SetFriends(int count, long long coolDownEnd = 0) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) list.push_back(Record("friend-" + std::to_string(i), coolDownEnd));
        transport.answers[ServerApiFacade::kFriendsFunction] = list.dump();
    }
    void SetSlotUses(int uses) { SetFriendSlotUses(*api.UserData, uses); }
    void ReadFriends() {
        facade.GetFriends([](const FriendEntry::List&) {}, Errors());
    }
    // Errors and results are appended, not overwritten, so a test sees how often a callback ran
    // and in which order.
    ServerApiFacade::ErrorCallback Errors() {
        return [this](const std::string& error) { errors.push_back(error); };
    }
    ServerApiFacade::ResultCallback Results() {
        return [this](bool result) { results.push_back(result); };
    }

    ServerApiFacade facade;
    std::vector<std::string> errors;
    std::vector<bool> results;
};

// Two reads of five friends add up to 10 entries but cost one request. The same record shape is
// used for both lists, so whether an entry counts as a friend comes from the list it was read for,
// not from the data.
TEST_F(ServerApiFacadeTest, TheFriendListIsCachedUntilDropped) {
    int lists = 0;
    facade.GetFriends([&](const FriendEntry::List& list) { lists += static_cast<int>(list.size()); },
                      Errors());
    facade.GetFriends([&](const FriendEntry::List& list) { lists += static_cast<int>(list.size()); },
                      Errors());
    EXPECT_EQ(lists, 10);
    EXPECT_EQ(transport.Count(ServerApiFacade::kFriendsFunction), 1);
    ASSERT_TRUE(facade.Friends);
    const FriendEntry& first = *facade.Friends->front();
    EXPECT_EQ(first.get_IsFriend(), 1);
    EXPECT_EQ(first.get_Level(), 7);
    ASSERT_TRUE(first.get_Unit());
    EXPECT_TRUE(first.get_Unit()->get_IsBorrowed());
    EXPECT_EQ(first.get_Unit()->get_OwnerId(), "friend-0");
    EXPECT_EQ(first.get_Unit()->get_InstanceId(), "friend-0-fighter");

    transport.answers[ServerApiFacade::kSuggestionsFunction] = Json::array({Record("stranger")}).dump();
    facade.GetSuggestions([](const FriendEntry::List&) {}, Errors());
    ASSERT_TRUE(facade.Suggestions);
    EXPECT_EQ(facade.Suggestions->front()->get_IsFriend(), 0);
}

// Two slots are still free here, so it is the list of six friends alone that refuses the add. The
// refusal is a false result, not an error.
TEST_F(ServerApiFacadeTest, AFullListAddsNobodyAndSendsNothing) {
    SetFriends(6);
    ReadFriends();
    transport.sent.clear();
    facade.AddFriend("newcomer", Results(), Errors());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(transport.sent.empty());
}

// A successful add makes the facade fetch the friends again, drop the suggestions and take a slot.
// The cached list has five entries and the server's next answer six, so the 6 in the counter
// report shows that it is sent after the new list has arrived.
TEST_F(ServerApiFacadeTest, AnAddReadsTheFriendsAgainAndUsesASlot) {
    ReadFriends();
    // An empty list is set so that the check for null at the end can tell that the add dropped it.
    facade.Suggestions = std::make_shared<FriendEntry::List>();
    SetFriends(6);
    transport.sent.clear();
    const AnalyticsTestServices analytics;
    facade.AddFriend("newcomer", Results(), Errors());
    EXPECT_EQ(results, std::vector<bool>{true});
    // The counter report carries the new friend count; a slot is still free, so the flag is 0.
    ASSERT_EQ(analytics.tracker->Queue.size(), 1u);
    EXPECT_EQ(analytics.tracker->Queue[0]->EventName, CounterEvent::kEventName);
    const Json counter = Json::parse(analytics.tracker->Queue[0]->Payload);
    EXPECT_EQ(counter["Count"], 6);
    EXPECT_EQ(counter["Flag"], false);
    EXPECT_EQ(counter["Subject"], "newcomer");
    EXPECT_EQ(transport.sent,
              (std::vector<std::string>{ServerApiFacade::kAddFunction, ServerApiFacade::kFriendsFunction}));
    // The friends request comes last, so the add's own parameters are the last but one.
    EXPECT_EQ(transport.parameters[transport.parameters.size() - 2], (Json{{friends::kId, "newcomer"}}));
    EXPECT_EQ(facade.Friends->size(), 6u);
    // Three uses are two free slots; one is taken now.
    EXPECT_EQ(facade.GetFreeSlots(), 1);
    EXPECT_EQ(facade.Suggestions, nullptr);
}

// Without a cached list the facade cannot tell whether there is room, so it fetches first. The six
// friends that arrive leave no room, and the add itself is not sent.
TEST_F(ServerApiFacadeTest, AnAddBeforeAnyReadReadsTheFriendsFirst) {
    SetFriends(6);
    facade.AddFriend("newcomer", Results(), Errors());
    EXPECT_EQ(transport.sent, std::vector<std::string>{ServerApiFacade::kFriendsFunction});
    EXPECT_EQ(results, std::vector<bool>{false});
}

// No uses at all would be one less than none free, yet the count reads 0 and the add is refused
// without a request.
TEST_F(ServerApiFacadeTest, FreeSlotsNeverGoBelowZero) {
    SetSlotUses(0);
    EXPECT_EQ(facade.GetFreeSlots(), 0);
    ReadFriends();
    facade.AddFriend("newcomer", Results(), Errors());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(transport.Count(ServerApiFacade::kAddFunction), 0);
    EXPECT_EQ(facade.GetFreeSlots(), 0);

    // With the last slot taken the count stays at 0, however often it is asked.
    SetSlotUses(2);
    // The free slots were already worked out from 0 uses and are kept, so Init runs again to have
    // them worked out from the 2 uses. The transport is set after Init, as in the constructor.
    facade.Init(api);
    facade.Transport = &transport;
    facade.Friends.reset();
    results.clear();
    // The server keeps answering with five friends, so the list never fills up: the second add is
    // refused because the first one took the only slot.
    facade.AddFriend("a", Results(), Errors());
    facade.AddFriend("b", Results(), Errors());
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(facade.GetFreeSlots(), 0);
}

// The free slot is checked when an add is sent but taken when its answer arrives. With one slot
// and two answers the count would reach -1, and it has to stop at 0.
TEST_F(ServerApiFacadeTest, TwoAddsInFlightForTheLastSlotLeaveNoFreeSlot) {
    SetSlotUses(2);  // one free slot
    ReadFriends();
    ASSERT_EQ(facade.GetFreeSlots(), 1);
    // Both adds pass the check before either answer comes back; each answer takes a slot.
    transport.hold = true;
    facade.AddFriend("a", Results(), Errors());
    facade.AddFriend("b", Results(), Errors());
    ASSERT_EQ(transport.Count(ServerApiFacade::kAddFunction), 2);
    // Releasing an add's answer makes the facade send a friends request, which is held in turn, so
    // one round is not enough. The limit of four keeps the loop from running forever.
    for (int round = 0; round < 4 && !transport.held.empty(); ++round) transport.ReleaseHeld();
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(facade.GetFreeSlots(), 0);
}

// Two free slots become three. Unlike an add, a remove leaves the suggestions in place.
TEST_F(ServerApiFacadeTest, ARemoveFreesASlotAndKeepsTheSuggestions) {
    ReadFriends();
    facade.Suggestions = std::make_shared<FriendEntry::List>();
    SetFriends(4);
    bool done = false;
    facade.RemoveFriend(
        "friend-1", [&] { done = true; }, Errors());
    EXPECT_TRUE(done);
    EXPECT_EQ(facade.Friends->size(), 4u);
    EXPECT_EQ(facade.GetFreeSlots(), 3);
    EXPECT_NE(facade.Suggestions, nullptr);
}

// Adds what a purchase needs: a store that offers the slot for 50 and a wallet that holds 120 of
// the same currency. The facade gets a plain pointer to the wallet, which the fixture owns.
class BuySlotTest : public ServerApiFacadeTest {
protected:
    BuySlotTest() {
        api.UserData->StoreItems = std::make_shared<std::vector<StoreItem>>();
        api.UserData->StoreItems->push_back(Offer(ServerApiFacade::kSlotItemId, {{::Wallet::kCode1, 50}}));
        ServiceLocator::Register(balances);
        wallet = std::make_unique<::Wallet>();
        wallet->get_Balances().set_Item(::Wallet::kCode1, 120);
        facade.Wallet = wallet.get();
    }
    static StoreItem Offer(const std::string& id, std::map<std::string, std::uint32_t> prices) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->set_ItemId(id);
        return StoreItem(std::move(definition), PriceTable(std::move(prices)));
    }

    // Never calls back, so the wallet's balances change only where a test sets them.
    struct NoBalances : IWalletBalanceSource {
        void Refresh(const std::string&, BalancesCallback, ApiErrorCallback, RetryPolicy) override {}
    } balances;
    std::unique_ptr<::Wallet> wallet;
};

// Two refusals, each with one cause. Four friends and one free slot make five, which is the limit.
// Then one friend and one free slot are well below it, but a balance of 49 does not cover the
// price of 50. Both give false without an error or a shop call.
TEST_F(BuySlotTest, NoSlotIsBoughtAtTheLimitOrBeyondTheBalance) {
    SetFriends(4);
    SetSlotUses(2);
    facade.BuySlot(Results(), Errors());
    EXPECT_EQ(results, std::vector<bool>{false});

    wallet->get_Balances().set_Item(::Wallet::kCode1, 49);
    SetFriends(1);
    // Drops the cached four friends so that the next call reads the single one.
    facade.Friends.reset();
    facade.BuySlot(Results(), Errors());
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(transport.Count(ApiService::kShopFunction), 0);
    EXPECT_TRUE(errors.empty());
}

// The shop's answer goes to the handler for granted items, then to the one that refreshes
// inventory and wallet, and only then does the facade report true. Both handlers must call done,
// or the purchase would never finish. Two free slots become three.
TEST_F(BuySlotTest, ASlotIsBoughtThroughTheShopAndAddsAFreeSlot) {
    SetFriends(2);
    api.set_ProcessGrantedItemsHandler([](const std::vector<RewardRecord>& items,
                                          ApiService::GrantedCallback done, ApiService::ErrorCallback,
                                          const std::string&) { done(std::any(items)); });
    int kind = -1;
    api.set_RefreshInventoryThenWalletHandler(
        [&](const std::any&, int k, ApiService::DoneCallback done, ApiService::ErrorCallback) {
            kind = k;
            done();
        });
    transport.answers[ApiService::kShopFunction] =
        R"([{"ItemInstanceId": "slot-1", "ItemId": "friend_slot", "ItemClass": "Consumable"}])";
    facade.BuySlot(Results(), Errors());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(kind, ServerApiFacade::kSlotSource);
    EXPECT_EQ(facade.GetFreeSlots(), 3);
    // Price and currency are taken from the store's offer, not from the caller.
    EXPECT_EQ(transport.parameters.back(), (Json{{"count", 1},
                                                 {"price", 50},
                                                 {"currency", ::Wallet::kCode1},
                                                 {"itemId", ServerApiFacade::kSlotItemId}}));

    // Friends and free slots at the limit buy nothing; a purchase that grants nothing adds no slot.
    facade.BuySlot(Results(), Errors());
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    // Two friends and three free slots had reached the limit of five; with the free slots set to 0
    // the purchase goes ahead again and gets as far as the shop's empty answer.
    facade.FreeSlots = 0;
    transport.answers[ApiService::kShopFunction] = "[]";
    facade.BuySlot(Results(), Errors());
    EXPECT_EQ(errors, std::vector<std::string>{ServerApiFacade::kEmptyPurchase});
    EXPECT_EQ(facade.GetFreeSlots(), 0);
}

// An offer without a price is treated like a missing one: both give the same error, and neither
// the shop nor the friend list is asked.
TEST_F(BuySlotTest, AStoreWithoutTheSlotItemIsAnError) {
    api.UserData->StoreItems->clear();
    api.UserData->StoreItems->push_back(Offer("gems", {{::Wallet::kCode1, 5}}));
    facade.BuySlot(Results(), Errors());
    api.UserData->StoreItems->push_back(Offer(ServerApiFacade::kSlotItemId, {}));
    facade.BuySlot(Results(), Errors());
    EXPECT_EQ(errors, (std::vector<std::string>{ServerApiFacade::kNoSlotItem, ServerApiFacade::kNoSlotItem}));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(transport.sent.empty());
}

// The end is cut down to whole seconds, so 1999 ms becomes 1 s. At exactly 1 s the friend is
// available, at 999 ms not yet. The two filtered reads split one list between them and leave the
// cached one whole, with both friends in it.
TEST_F(ServerApiFacadeTest, ACoolDownEndsOnTheWholeSecondAndCountsFromThatMoment) {
    EXPECT_EQ(FriendEntry::CoolDownEndOf(1999), FriendEntry::Time{} + std::chrono::seconds(1));
    FriendEntry entry;
    entry.set_CoolDownEnd(FriendEntry::CoolDownEndOf(1999));
    EXPECT_TRUE(entry.IsAvailableAt(FriendEntry::Time{} + std::chrono::seconds(1)));
    EXPECT_FALSE(entry.IsAvailableAt(FriendEntry::Time{} + std::chrono::milliseconds(999)));

    Json list = Json::array({Record("ready", 0), Record("resting", kFarFuture)});
    transport.answers[ServerApiFacade::kFriendsFunction] = list.dump();
    std::vector<std::string> available;
    std::vector<std::string> cooling;
    facade.GetAvailableFriends(
        [&](const FriendEntry::List& l) {
            for (const auto& e : l) available.push_back(e->get_PlayerId());
        },
        Errors());
    facade.GetCoolingDownFriends(
        [&](const FriendEntry::List& l) {
            for (const auto& e : l) cooling.push_back(e->get_PlayerId());
        },
        Errors());
    EXPECT_EQ(available, std::vector<std::string>{"ready"});
    EXPECT_EQ(cooling, std::vector<std::string>{"resting"});
    EXPECT_EQ(facade.Friends->size(), 2u);
}

// A team of own fighters is accepted without asking the server. For a borrowed one the owner is
// looked up in the friend list, and a single resting owner is enough to refuse the whole team.
TEST_F(ServerApiFacadeTest, ABorrowedFighterFightsUnlessItsOwnerIsCoolingDown) {
    facade.CanUseBorrowedFighter({Unit(OwnedUnitModel::Own, "me")}, Results(), Errors());
    EXPECT_TRUE(transport.sent.empty());

    transport.answers[ServerApiFacade::kFriendsFunction] =
        Json::array({Record("resting", kFarFuture), Record("ready", 0)}).dump();
    facade.CanUseBorrowedFighter({Unit(OwnedUnitModel::Own, "me"), Unit(OwnedUnitModel::Borrowed, "resting")},
                                 Results(), Errors());
    facade.CanUseBorrowedFighter({Unit(OwnedUnitModel::Borrowed, "ready")}, Results(), Errors());
    EXPECT_EQ(results, (std::vector<bool>{true, false, true}));
}

TEST_F(ServerApiFacadeTest, AReportedChallengeEndMakesTheNextReadFetchTheFriends) {
    ReadFriends();
    facade.ReportChallengeEnd("challenge-1");
    ReadFriends();
    EXPECT_EQ(transport.sent, (std::vector<std::string>{ServerApiFacade::kFriendsFunction,
                                                        ServerApiFacade::kChallengeEndFunction,
                                                        ServerApiFacade::kFriendsFunction}));
    // A report that fails leaves the cache alone, so the read after it sends nothing and the count
    // stays at the two fetches from before.
    transport.failures[ServerApiFacade::kChallengeEndFunction] = "down";
    facade.ReportChallengeEnd("challenge-2");
    ReadFriends();
    EXPECT_EQ(transport.Count(ServerApiFacade::kFriendsFunction), 2);
}

}  // namespace
