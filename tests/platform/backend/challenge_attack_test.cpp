// A dojo fight's battle result on the sample world: the attacker's outcome joins the offered opponent's
// results (one entry per member of the challenge team, -1 while a member has not fought) until the
// attack is completed, once every member fought, and a win grants the chest the dojo names for a win.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/local_backend.h"
#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
using Json = nlohmann::ordered_json;
namespace battle = title_contract::battle;
namespace challenge = title_contract::challenge;
namespace teams = title_contract::teams;

// The default opponent of a record. The unpaid renewal in the fixture must offer it, or
// OfferedResults finds nothing.
constexpr const char* kDojo = "rival-dojo-3";

class ChallengeAttackTest : public TitleFunctionsFixture {
protected:
    // Gathers the player's fighters in inventory order and renews the opponents without payment,
    // because a fight counts only against a dojo on offer.
    ChallengeAttackTest() : TitleFunctionsFixture("backend_world", "dojo-attacker") {
        for (const ItemInstance& item : backend->Database().items(player))
            if (item.ItemClass == "Fighter") fighters.push_back(item.ItemInstanceId);
        answer(challenge::kRenewFunction, Json{{challenge::kRenewFlag, false}});
    }

    // Saves the first size fighters as the team for mode 1, with no lent friend. size must not
    // exceed the number of fighters, since the iterators are not checked; the tests of a full
    // attack assert two first.
    void SaveTeam(std::size_t size) {
        const std::vector<std::string> members(fighters.begin(), fighters.begin() + static_cast<long>(size));
        answer(teams::kSaveFunction,
               Json{{teams::kMode, 1},
                    {teams::kPayload, {{teams::kOwnInstanceIds, members}, {teams::kFriendId, nullptr}}}});
    }
    // In a record 0 is a win and 1 a loss, as the chest shows. The outcome and opponent can be
    // varied to build records that must be refused.
    static Json Record(const std::string& fighter, int outcome, const std::string& opponent = kDojo) {
        return Json{{battle::kResultRecord,
                     {{"outcome", outcome},
                      {"mode", 1},
                      {"fighter", fighter},
                      {"challenge", {{"opponentId", opponent}}}}}};
    }
    Json Fight(const std::string& fighter, int outcome) {
        return answer(battle::kResultFunction, Record(fighter, outcome));
    }
    // Entries keep the order given, and JSON arrays compare in order, so the tests also fix the
    // order of the team.
    static Json Results(const std::vector<std::pair<std::string, int>>& entries) {
        Json list = Json::array();
        for (const auto& [id, result] : entries) list.push_back({{"attackerId", id}, {"result", result}});
        return list;
    }
    static std::vector<std::string> Granted(const Json& list) {
        std::vector<std::string> ids;
        for (const Json& item : list) ids.push_back(item["ItemId"].get<std::string>());
        return ids;
    }
    // Reads the attack's state from a fresh opponent list. A dojo missing from it gives null,
    // which does not equal the empty array of a dojo without results, so the two cannot be
    // mistaken.
    Json OfferedResults() {
        for (const Json& entry : answer(title_contract::load_chain::kOpponents))
            if (entry["playerid"] == kDojo) return entry["resultsAugmented"];
        return nullptr;
    }

    std::vector<std::string> fighters;
};

TEST_F(ChallengeAttackTest, AWonFightOfATeamOfOneCompletesTheAttackAndGrantsTheDojosChest) {
    ASSERT_GE(fighters.size(), 2u);
    SaveTeam(1);
    // The local answer hides the fixture's method of that name, so further calls go through Fight
    // and OfferedResults.
    const Json answer = Fight(fighters[0], 0);
    EXPECT_EQ(answer["challenge"]["challengeId"], kDojo);
    EXPECT_EQ(answer["challenge"]["results"], Results({{fighters[0], 0}}));
    EXPECT_TRUE(answer["completed"].get<bool>());
    EXPECT_EQ(Granted(answer["fightGranted"]), std::vector<std::string>{"chest_silver"});
    EXPECT_EQ(Granted(answer["granted"]), std::vector<std::string>{battle::kFurtherItem});
    // The attack is over: the next opponent list offers the dojo afresh.
    EXPECT_EQ(OfferedResults(), Json::array());
}

TEST_F(ChallengeAttackTest, ALostFightGrantsNothingAndATeamOfTwoCompletesOnlyAfterItsSecondFight) {
    ASSERT_GE(fighters.size(), 2u);
    SaveTeam(2);
    Json answer = Fight(fighters[0], 1);
    EXPECT_EQ(answer["challenge"]["results"], Results({{fighters[0], 1}, {fighters[1], -1}}));
    EXPECT_FALSE(answer["completed"].get<bool>());
    EXPECT_TRUE(answer["fightGranted"].empty());
    // The attack in progress, as the next opponent list gives it.
    EXPECT_EQ(OfferedResults(), Results({{fighters[0], 1}, {fighters[1], -1}}));

    // The first loss does not cost the chest: it follows this fight's own outcome.
    answer = Fight(fighters[1], 0);
    EXPECT_EQ(answer["challenge"]["results"], Results({{fighters[0], 1}, {fighters[1], 0}}));
    EXPECT_TRUE(answer["completed"].get<bool>());
    EXPECT_EQ(Granted(answer["fightGranted"]), std::vector<std::string>{"chest_silver"});
}

TEST_F(ChallengeAttackTest, AFightAgainstADojoNotOfferedOrWithANegativeOutcomeIsRefused) {
    SaveTeam(1);
    EXPECT_EQ(errorOf(battle::kResultFunction, Record(fighters[0], 0, "nobody")), "InvalidParameter");
    // A stored -1 would read as a member who has not fought, and the attack would stay open.
    EXPECT_EQ(errorOf(battle::kResultFunction, Record(fighters[0], -1)), "InvalidParameter");
    // Neither refused record left an entry behind.
    EXPECT_EQ(OfferedResults(), Json::array());
}

}  // namespace
