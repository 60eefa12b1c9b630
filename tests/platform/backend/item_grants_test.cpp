// What a grant stores: one instance per item, and a bundle given with what it holds (its items, bundles
// in it likewise, and its currency amounts), whichever path grants it.
#include "platform/backend/item_grants.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/player_database.h"
#include "platform/backend/title_data.h"

namespace {

using namespace platform::backend;

// A small catalog with one entry for each case: plain items, an item with uses, a bundle with a
// repeated item, a bundle of currency only, a bundle inside a bundle with a negative amount, and a
// bundle naming an item that is not in the catalog.
constexpr const char* kCatalog = R"({"defaultVersion":"main","versions":{"main":[
  {"itemId":"gloves","itemClass":"Gear"},
  {"itemId":"potion","itemClass":"Consumable","usageCount":3},
  {"itemId":"gloves.pack","itemClass":"Bundle","bundle":{"items":["gloves","gloves"]}},
  {"itemId":"gems","itemClass":"CurrencyPack","bundle":{"currencies":{"HC":10}}},
  {"itemId":"mega","itemClass":"Bundle","bundle":{"items":["gloves.pack","potion"],"currencies":{"HC":5,"SC":-3}}},
  {"itemId":"broken","itemClass":"Bundle","bundle":{"items":["gloves","nowhere"],"currencies":{"HC":1}}}
]}})";

// Holds the parsed catalog and an in-memory database with one player, so a test passes these
// straight to ItemGrants::Grant.
class ItemGrantsTest : public ::testing::Test {
protected:
    std::vector<std::string> ids(const std::vector<ItemInstance>& items) const {
        std::vector<std::string> found;
        for (const ItemInstance& item : items) found.push_back(item.ItemId);
        return found;
    }
    const TitleData title = TitleData::Parse(kCatalog, "", "");
    PlayerDatabase database{PlayerDatabase::kInMemory};
    // Must stay below database: members are initialised in declaration order, and this one calls
    // into it.
    const std::string player = database.createPlayer("device");
};

// Items to grant in one call, with the items and balances expected afterwards.
struct GrantCase {
    std::vector<std::string> granted;
    std::vector<std::string> stored;  // in grant order
    std::map<std::string, int> balances;
};

TEST_F(ItemGrantsTest, ABundleIsGrantedWithWhatItHolds) {
    // A bundle is stored first and then its contents in depth: mega gives itself, gloves.pack with
    // its two gloves, then the potion. Two gems add 10 HC each, making 20, and a negative amount
    // may take a balance below zero.
    const std::vector<GrantCase> cases = {
        {{"gloves"}, {"gloves"}, {}},
        {{"gloves.pack"}, {"gloves.pack", "gloves", "gloves"}, {}},
        {{"gems", "gems"}, {"gems", "gems"}, {{"HC", 20}}},
        {{"mega"}, {"mega", "gloves.pack", "gloves", "gloves", "potion"}, {{"HC", 5}, {"SC", -3}}},
    };
    for (const GrantCase& c : cases) {
        // A new database for each case, so items and balances do not add up across cases.
        PlayerDatabase fresh(PlayerDatabase::kInMemory);
        const std::string owner = fresh.createPlayer("device");
        const std::vector<ItemInstance> answered = ItemGrants::Grant(fresh, title, owner, c.granted);
        EXPECT_EQ(ids(answered), c.stored) << c.granted.front();
        // The returned list and the stored items must agree in content and in order.
        EXPECT_EQ(ids(fresh.items(owner)), c.stored) << c.granted.front();
        EXPECT_EQ(fresh.balances(owner), c.balances) << c.granted.front();
    }
}

TEST_F(ItemGrantsTest, ABundleItemKeepsItsUsesAndAddsToAHeldBalance) {
    database.setBalance(player, "HC", 7);
    const std::vector<ItemInstance> granted = ItemGrants::Grant(database, title, player, {"mega"});
    ASSERT_EQ(granted.size(), 5u);
    // Index 4 is the potion, the last item of mega, with its 3 uses from the catalog.
    EXPECT_EQ(granted[4].RemainingUses, 3);
    // 7 held plus 5 from the bundle.
    EXPECT_EQ(database.balances(player).at("HC"), 12);
}

TEST_F(ItemGrantsTest, ABundleHoldingAnUnknownItemGrantsNothingOfIt) {
    database.setBalance(player, "HC", 7);
    // The valid gloves come first in the list, yet they are not stored either: one unknown item,
    // even deep in a bundle, cancels the whole call, currency included.
    EXPECT_THROW(ItemGrants::Grant(database, title, player, {"gloves", "broken"}), UnknownItemError);
    EXPECT_TRUE(database.items(player).empty());
    EXPECT_EQ(database.balances(player).at("HC"), 7);
}

TEST_F(ItemGrantsTest, ABalanceStopsAtTheLargestAmount) {
    database.setBalance(player, "HC", INT_MAX - 4);
    // INT_MAX - 4 plus 10 would pass the limit by 6, and signed overflow is undefined in C++, so
    // the sum is capped at INT_MAX.
    ItemGrants::Grant(database, title, player, {"gems"});
    EXPECT_EQ(database.balances(player).at("HC"), INT_MAX);
}

}  // namespace
