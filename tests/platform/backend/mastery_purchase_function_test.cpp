// The mastery purchase on the title's side: a skill point buys an option or one more rank of it, another
// option of a held group is a switch paid in the fighter's class currency, and every refusal leaves the
// stored records as they were.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/local_backend.h"
#include "platform/backend/title_contract.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
using Json = nlohmann::ordered_json;
namespace items = title_contract::fighter_items;

// The world's fighter_kaito holds masteries 3 and 5 (group 1) with 3 skill points; fighter_mira has
// none and no skill point. Options 5 and 7 (group 1) cost 100 and rise to rank 3; 9 (group 2) costs 50
// and has one rank. The player starts with 500 SC.
class MasteryPurchaseFunctionTest : public TitleFunctionsFixture {
protected:
    MasteryPurchaseFunctionTest() : TitleFunctionsFixture("backend_world", "masteries") {}

    std::string InstanceOf(const std::string& itemId) {
        for (const ItemInstance& item : backend->Database().items(player))
            if (item.ItemId == itemId) return item.ItemInstanceId;
        ADD_FAILURE() << "no " << itemId;
        return {};
    }
    Json Parameter(const std::string& fighter, const std::string& group, const std::string& option) {
        return {{items::kBuyMasteryFighter, InstanceOf(fighter)},
                {items::kBuyMasteryGroup, group},
                {items::kBuyMasteryOption, option}};
    }
    Json Held(const std::string& fighter) {
        return answer(items::kMasteriesFunction,
                      {{items::kMasteriesFighter, InstanceOf(fighter)}})["masteryIds"];
    }
    int Soft() { return backend->Database().balances(player).at("SC"); }
};

TEST_F(MasteryPurchaseFunctionTest, SkillPointsBuyAndUpgradeAndTheRecordsAreKept) {
    const Json bought = answer(items::kBuyMasteryFunction, Parameter("fighter_kaito", "2", "9"));
    EXPECT_EQ(bought[items::kBoughtMasteries]["masteryIds"], Json({"3", "5", "9"}));
    EXPECT_EQ(bought[items::kBoughtMasteries]["guid"], "masteries-" + InstanceOf("fighter_kaito"));
    EXPECT_EQ(bought[items::kBoughtUnit]["progression"]["skillPoints"], 2);
    EXPECT_EQ(bought[items::kBoughtUnit]["cachedInfo"]["maxHp"], 1000);
    // One more rank of the held 5: its id is listed once per rank.
    const Json upgraded = answer(items::kBuyMasteryFunction, Parameter("fighter_kaito", "1", "5"));
    EXPECT_EQ(upgraded[items::kBoughtMasteries]["masteryIds"], Json({"3", "5", "9", "5"}));
    EXPECT_EQ(upgraded[items::kBoughtUnit]["progression"]["skillPoints"], 1);
    EXPECT_EQ(Held("fighter_kaito"), Json({"3", "5", "9", "5"}));
    EXPECT_EQ(Soft(), 500);
}

TEST_F(MasteryPurchaseFunctionTest, ASwitchKeepsTheRankAndCostsTheClassCurrencyDownToExactlyTheCost) {
    answer(items::kBuyMasteryFunction, Parameter("fighter_kaito", "1", "5"));
    backend->Database().setBalance(player, "SC", 100);
    const Json switched = answer(items::kBuyMasteryFunction, Parameter("fighter_kaito", "1", "7"));
    EXPECT_EQ(switched[items::kBoughtMasteries]["masteryIds"], Json({"3", "7", "7"}));
    // A switch spends no skill point.
    EXPECT_EQ(switched[items::kBoughtUnit]["progression"]["skillPoints"], 2);
    EXPECT_EQ(Soft(), 0);
    EXPECT_EQ(errorOf(items::kBuyMasteryFunction, Parameter("fighter_kaito", "1", "5")), "InsufficientFunds");
    EXPECT_EQ(Held("fighter_kaito"), Json({"3", "7", "7"}));
}

TEST_F(MasteryPurchaseFunctionTest, RefusalsNameTheirErrorAndChangeNothing) {
    // Mira has no skill point; 9 has a single rank.
    answer(items::kBuyMasteryFunction, Parameter("fighter_kaito", "2", "9"));
    const Json instance = InstanceOf("fighter_kaito");
    struct Case {
        const char* name;
        Json parameter;
        const char* error;
    };
    const std::vector<Case> cases{
        {"HighestRank", Parameter("fighter_kaito", "2", "9"), "InvalidParameter"},
        {"NoSkillPoint", Parameter("fighter_mira", "2", "9"), "InvalidParameter"},
        {"OtherGroup", Parameter("fighter_kaito", "2", "5"), "InvalidParameter"},
        {"UnknownOption", Parameter("fighter_kaito", "1", "8"), "ItemNotFound"},
        {"LeadingZero", Parameter("fighter_kaito", "1", "07"), "InvalidParameter"},
        {"NotANumber", Parameter("fighter_kaito", "x", "7"), "InvalidParameter"},
        {"Signed", Parameter("fighter_kaito", "1", "-7"), "InvalidParameter"},
        {"NotAnObject", Json::array(), "InvalidParameter"},
        {"NotOwnFighter",
         {{items::kBuyMasteryFighter, "someone-else"},
          {items::kBuyMasteryGroup, "1"},
          {items::kBuyMasteryOption, "7"}},
         "AccessDenied"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf(items::kBuyMasteryFunction, c.parameter), c.error) << c.name;
    }
    EXPECT_EQ(Held("fighter_kaito"), Json({"3", "5", "9"}));
    EXPECT_EQ(Held("fighter_mira"), Json::array());
    EXPECT_EQ(Soft(), 500);
    EXPECT_EQ(instance, InstanceOf("fighter_kaito"));
}

}  // namespace
