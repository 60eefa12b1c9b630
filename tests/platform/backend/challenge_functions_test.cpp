// The local backend's shop purchase, challenge and friend functions and its achievement status route
// on the challenge title: prices are the store's, balances pay or refuse, every player's opponents,
// dojo, rewards and friends are their own.
#include "platform/backend/cloudscript/challenge_functions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/backend/cloudscript/friend_functions.h"
#include "platform/backend/cloudscript/shop_function.h"
#include "platform/backend/local_web_routes.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "platform/core/time.h"
#include "platform/net/local_http_router.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
namespace contract = title_contract;
namespace challenge = title_contract::challenge;
namespace friends = title_contract::friends;
namespace shop = title_contract::shop;
using Json = nlohmann::ordered_json;

// Builds the shop's parameter. price is what the caller believes one piece costs, not the total:
// two potions at 40 are sent as 2 and 40.
Json Purchase(int count, int price, const char* currency, const char* itemId) {
    return {{shop::kCount, count}, {shop::kPrice, price}, {shop::kCurrency, currency}, {shop::kItemId, itemId}};
}

class ChallengeFunctionsTest : public TitleFunctionsFixture {
protected:
    ChallengeFunctionsTest() : TitleFunctionsFixture("backend_challenge", "challenge-player") {}

    // A currency the player has no entry for reads as 0, the same as one spent to the end.
    int Balance(const char* code) {
        const auto balances = backend->Database().balances(player);
        const auto it = balances.find(code);
        return it == balances.end() ? 0 : it->second;
    }
    std::vector<ItemInstance> Owned(const std::string& itemId) {
        std::vector<ItemInstance> found;
        for (const ItemInstance& item : backend->Database().items(player))
            if (item.ItemId == itemId) found.push_back(item);
        return found;
    }
    // at throws if the player lacks the fighter, which ends the test at once instead of passing a
    // bad id on.
    std::string Fighter(const std::string& itemId) { return Owned(itemId).at(0).ItemInstanceId; }
    // Reduces a list to one member of its entries, in order. The lists spell it differently:
    // playerId for friends, playerid for opponents, instanceid for dojo fighters. The entries are
    // const, so the member must be present.
    static std::vector<std::string> Players(const Json& list, const char* member = "playerId") {
        std::vector<std::string> ids;
        for (const Json& entry : list) ids.push_back(entry[member].get<std::string>());
        return ids;
    }
};

TEST_F(ChallengeFunctionsTest, TheShopChargesTheStorePriceAndAHeldSlotGainsAUse) {
    ASSERT_EQ(Owned("friend_slot").size(), 1u);
    // One slot at 50 takes the GM balance from 120 to 70, and the slot already held goes from 3
    // uses to 4 instead of becoming a second item.
    const Json granted = answer(shop::kFunction, Purchase(1, 50, "GM", "friend_slot"));
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]["ItemId"], "friend_slot");
    EXPECT_EQ(Balance("GM"), 70);
    ASSERT_EQ(Owned("friend_slot").size(), 1u);
    EXPECT_EQ(Owned("friend_slot")[0].RemainingUses, 4);
    // Two potions: one stack of the catalog's uses, then one use more.
    EXPECT_EQ(answer(shop::kFunction, Purchase(2, 40, "SC", "potion_health")).size(), 2u);
    // Two at 40 cost 80, which leaves 420 of 500.
    EXPECT_EQ(Balance("SC"), 420);
}

struct ShopRefusal {
    const char* name;
    Json parameter;
    const char* error;
};

class ShopRefusalTest : public ChallengeFunctionsTest, public ::testing::WithParamInterface<ShopRefusal> {};

// The balance and uses are those of the untouched world, so a refusal that charged first or
// granted anyway would show.
TEST_P(ShopRefusalTest, RefusesAndTakesNothing) {
    EXPECT_EQ(errorOf(shop::kFunction, GetParam().parameter), GetParam().error);
    EXPECT_EQ(Balance("GM"), 120);
    EXPECT_EQ(Owned("friend_slot")[0].RemainingUses, 3);
}

// Three slots at 50 make 150, more than the 120 held. A million would be far dearer still, yet it
// is refused as a bad count: the count is judged before the funds. The slot has no price in SC at
// all, hence ItemNotFound and not WrongPrice.
INSTANTIATE_TEST_SUITE_P(
    Purchases, ShopRefusalTest,
    ::testing::Values(
        ShopRefusal{"ClientPrice", Purchase(1, 1, "GM", "friend_slot"), "WrongPrice"},
        ShopRefusal{"NotSoldForThatCode", Purchase(1, 50, "SC", "friend_slot"),
                    "ItemNotFound"},
        ShopRefusal{"TooDear", Purchase(3, 50, "GM", "friend_slot"),
                    "InsufficientFunds"},
        ShopRefusal{"NoCount", Purchase(0, 50, "GM", "friend_slot"),
                    "InvalidParameter"},
        ShopRefusal{"HugeCount", Purchase(1000000, 50, "GM", "friend_slot"),
                    "InvalidParameter"},
        ShopRefusal{"NotAnObject", Json::array(), "InvalidParameter"}),
    [](const ::testing::TestParamInfo<ShopRefusal>& info) { return std::string(info.param.name); });

TEST_F(ChallengeFunctionsTest, RenewalsOfferTheNextDojosAndAPaidOneCosts) {
    EXPECT_TRUE(answer(contract::load_chain::kOpponents).empty());
    answer(challenge::kRenewFunction, {{challenge::kRenewFlag, false}});
    EXPECT_EQ(Players(answer(contract::load_chain::kOpponents), "playerid"),
              (std::vector<std::string>{"rival-1", "rival-2", "rival-3"}));
    EXPECT_EQ(Balance(contract::currency::kPrimaryCode), 20);
    // The next three follow on from the last ones and wrap round: after rival-4 and rival-5 comes
    // rival-1 again.
    answer(challenge::kRenewFunction, {{challenge::kRenewFlag, true}});
    EXPECT_EQ(Players(answer(contract::load_chain::kOpponents), "playerid"),
              (std::vector<std::string>{"rival-4", "rival-5", "rival-1"}));
    EXPECT_EQ(Balance(contract::currency::kPrimaryCode), 20 - challenge::kRenewPrice);
    // Free and paid renewals are counted alike.
    EXPECT_EQ(answer(challenge::kCountsFunction)[challenge::kCounts][challenge::kRenewalsKey], 2);

    // One short of the price, the closest balance that must still be refused.
    backend->Database().setBalance(player, contract::currency::kPrimaryCode, challenge::kRenewPrice - 1);
    EXPECT_EQ(errorOf(challenge::kRenewFunction, {{challenge::kRenewFlag, true}}), "InsufficientFunds");
    // The balance is still too low here, but a flag that is no boolean is reported first.
    EXPECT_EQ(errorOf(challenge::kRenewFunction, {{challenge::kRenewFlag, "yes"}}), "InvalidParameter");
}

TEST_F(ChallengeFunctionsTest, TheDefendingTeamIsSavedFromOwnFightersOnly) {
    const std::string kaito = Fighter("fighter_kaito");
    const std::string mira = Fighter("fighter_mira");
    const Json saved = answer(challenge::kDefenceSaveFunction, {{challenge::kDefenceMembers, {kaito, mira}}});
    const std::string id = saved[challenge::kDefenceTeamId];
    EXPECT_FALSE(id.empty());
    const Json dojo = answer(contract::load_chain::kDojo);
    EXPECT_EQ(dojo["guid"], id);
    EXPECT_EQ(dojo["name"], "My dojo");
    // The team keeps the order in which the members were sent.
    EXPECT_EQ(Players(dojo["fighters"], "instanceid"), (std::vector<std::string>{kaito, mira}));

    // A fighter that exists but belongs to another player, so the refusal is about ownership and
    // not about an unknown id.
    const std::string stranger = backend->Database().createPlayer("stranger");
    const std::string theirs = backend->GrantItems(stranger, {"fighter_ren"}).at(0).ItemInstanceId;
    EXPECT_EQ(errorOf(challenge::kDefenceSaveFunction, {{challenge::kDefenceMembers, {kaito, theirs}}}),
              "AccessDenied");
    EXPECT_EQ(errorOf(challenge::kDefenceSaveFunction, {{challenge::kDefenceMembers, {kaito, kaito}}}),
              "InvalidParameter");
    EXPECT_EQ(errorOf(challenge::kDefenceSaveFunction, {{challenge::kDefenceMembers, Json::array()}}),
              "InvalidParameter");
    // None of the three refusals replaced the team saved before them.
    EXPECT_EQ(answer(contract::load_chain::kDojo)["guid"], id);
}

TEST_F(ChallengeFunctionsTest, DefenceRewardsAreCollectedOnce) {
    EXPECT_EQ(answer(challenge::kStatusFunction)["accumulatedPoints"], 40);
    // Collecting turns the 40 points into one potion and sets them to 0, so a second call has
    // nothing left to grant.
    const Json first = answer(challenge::kCollectFunction);
    ASSERT_EQ(first["granted"].size(), 1u);
    EXPECT_EQ(first["granted"][0]["ItemId"], "potion_health");
    EXPECT_EQ(answer(challenge::kStatusFunction)["accumulatedPoints"], 0);
    EXPECT_TRUE(answer(challenge::kCollectFunction)["granted"].empty());
    EXPECT_EQ(Owned("potion_health").size(), 1u);
}

TEST_F(ChallengeFunctionsTest, FriendsAreAddedFromTheSuggestionsAndRemoved) {
    EXPECT_EQ(Players(answer(friends::kFriendsFunction)),
              (std::vector<std::string>{"friend-1", "friend-2", "friend-3", "friend-4"}));
    // A friend already listed is not suggested again.
    EXPECT_EQ(Players(answer(friends::kSuggestionsFunction)),
              (std::vector<std::string>{"friend-5", "friend-6", "friend-7"}));
    answer(friends::kAddFunction, {{friends::kId, "friend-5"}});
    answer(friends::kAddFunction, {{friends::kId, "friend-6"}});
    // The list starts with four friends and is full at six. Room is judged before the suggestion,
    // so even nobody, who is not among the suggestions, gets FriendListFull here and NotOffered
    // only once the removal of friend-3 has made room.
    EXPECT_EQ(errorOf(friends::kAddFunction, {{friends::kId, "friend-7"}}), "FriendListFull");
    EXPECT_EQ(errorOf(friends::kAddFunction, {{friends::kId, "nobody"}}), "FriendListFull");
    answer(friends::kRemoveFunction, {{friends::kId, "friend-3"}});
    EXPECT_EQ(errorOf(friends::kAddFunction, {{friends::kId, "nobody"}}), "NotOffered");
    EXPECT_EQ(errorOf(friends::kRemoveFunction, {{friends::kId, "friend-3"}}), "NotAFriend");
    EXPECT_EQ(Players(answer(friends::kFriendsFunction)),
              (std::vector<std::string>{"friend-1", "friend-2", "friend-4", "friend-5", "friend-6"}));
}

TEST_F(ChallengeFunctionsTest, TheEndOfAChallengeCoolsTheLendingFriendDown) {
    const std::string kaito = Fighter("fighter_kaito");
    // The saved team is what names friend-1 as the lender; the call that ends the challenge names
    // just the challenge.
    answer(contract::teams::kSaveFunction,
           {{contract::teams::kMode, 1},
            {contract::teams::kPayload,
             {{contract::teams::kOwnInstanceIds, {kaito}}, {contract::teams::kFriendId, "friend-1"}}}});
    // Read before the call, so the end of the cool-down cannot be earlier than this plus its
    // length, however long the call takes.
    const long long now =
        std::chrono::duration_cast<std::chrono::milliseconds>(platform::Time::wallClock().time_since_epoch())
            .count();
    answer(friends::kChallengeEndFunction, {{friends::kId, "challenge-1"}});
    const Json list = answer(friends::kFriendsFunction);
    EXPECT_GE(list[0]["coolDownEnd"].get<long long>(), now + friends::kCoolDownMs);
    EXPECT_EQ(list[2]["coolDownEnd"], 0);
}

// Gets an issued session key by posting to an authentication route set up just for this. The
// router is handed the request directly, and the route is removed again because the router is
// shared by the whole process; the key is still accepted without it.
std::string IssuedSessionKey() {
    constexpr const char* kAuthPath = "/challenge-test/authenticate";
    LocalWebRoutes::Install(kAuthPath);
    platform::net::HttpRequestSpec login;
    login.method = "POST";
    login.url = std::string(platform::net::LocalHttpRouter::kScheme) + kAuthPath;
    const std::string body = R"({"player": "p"})";
    login.body.assign(body.begin(), body.end());
    login.hasBody = true;
    const auto answer = platform::net::LocalHttpRouter::Instance().Handle(login);
    platform::net::LocalHttpRouter::Instance().Remove("POST", kAuthPath);
    return Json::parse(std::string(answer.body.begin(), answer.body.end()))["response"]["sessionKey"];
}

TEST_F(ChallengeFunctionsTest, TheAchievementRouteAnswersTheStatesAsStatusCodes) {
    LocalWebRoutes::InstallAchievementStatus(*backend);
    platform::net::HttpRequestSpec request;
    request.url = std::string(platform::net::LocalHttpRouter::kScheme) + contract::achievement_sync::kPath;
    const auto anonymous = platform::net::LocalHttpRouter::Instance().Handle(request);
    EXPECT_EQ(anonymous.responseCode, 401);
    request.headers.push_back({LocalWebRoutes::kSessionHeader, "local-session-made-up"});
    EXPECT_EQ(platform::net::LocalHttpRouter::Instance().Handle(request).responseCode, 401)
        << "only a key the authentication route issued is served";
    // Replaces the made-up key in the same header, so the key is the only thing that differs from
    // the refused request.
    request.headers.back().second = IssuedSessionKey();
    const auto reply = platform::net::LocalHttpRouter::Instance().Handle(request);
    // Removed before the ASSERT, which would leave the test on failure and keep the route for
    // later tests.
    platform::net::LocalHttpRouter::Instance().Remove("GET", contract::achievement_sync::kPath);
    ASSERT_EQ(reply.responseCode, 200);
    const Json states = Json::parse(std::string(
        reply.body.begin(), reply.body.end()))["response"][contract::achievement_sync::kAchievements];
    ASSERT_EQ(states.size(), 3u);
    // ordered_json compares members in order too, so this fixes their sequence as well as their
    // values.
    EXPECT_EQ(states[0], (Json{{"metadata_id", "first_win"}, {"progress", 1}, {"status", 1}}));
    EXPECT_EQ(states[1]["status"], 0);
    EXPECT_EQ(states[2]["status"], 2);
}

}  // namespace
