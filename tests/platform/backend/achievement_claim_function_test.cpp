// The local backend's achievement claim on the teams title: the reward of a completed achievement is
// granted once, into the caller's own inventory; nobody claims what they have not completed.
#include "platform/backend/cloudscript/achievement_claim_function.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/player_database.h"
#include "platform/backend/title_contract.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
namespace claim = title_contract::achievement_claim;

// Builds claims and counts what an inventory holds, so the tests can judge a claim both by its
// answer and by what reached the player.
class AchievementClaimTest : public TitleFunctionsFixture {
protected:
    AchievementClaimTest() : TitleFunctionsFixture("backend_teams", "claim-player") {}

    static Json Claim(const std::string& id) { return {{claim::kAchievementId, id}}; }
    // Counts item instances, not their uses: a stack of several uses is one. The owner is a
    // parameter because one test looks into a second player's inventory.
    std::size_t Owned(const std::string& owner, const std::string& itemId) {
        std::size_t count = 0;
        for (const ItemInstance& item : backend->Database().items(owner))
            count += item.ItemId == itemId ? 1 : 0;
        return count;
    }
};

TEST_F(AchievementClaimTest, ACompletedAchievementGrantsItsRewardOnce) {
    // Taken before the claim, so the test does not depend on what the world already gives the
    // player.
    const std::size_t before = Owned(player, "gems.small");
    const Json granted = answer(claim::kFunction, Claim("first_win"))[claim::kGrantedItems];
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]["ItemId"], "gems.small");
    EXPECT_EQ(Owned(player, "gems.small"), before + 1);
    EXPECT_EQ(errorOf(claim::kFunction, Claim("first_win")), "AlreadyClaimed");
    EXPECT_EQ(Owned(player, "gems.small"), before + 1);
}

using Json = nlohmann::ordered_json;

struct RefusalCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and no name twice.
    const char* name;
    Json parameter;
    const char* error;
};

class AchievementClaimRefusalTest : public AchievementClaimTest,
                                    public ::testing::WithParamInterface<RefusalCase> {};

// Compares the size of the whole inventory, so a grant of some other item as a new instance would
// show too.
TEST_P(AchievementClaimRefusalTest, RefusesAndGrantsNothing) {
    const std::size_t before = backend->Database().items(player).size();
    EXPECT_EQ(errorOf(claim::kFunction, GetParam().parameter), GetParam().error);
    EXPECT_EQ(backend->Database().items(player).size(), before);
}

// An unknown id is refused just like one not completed. Claimed fails on its first try because the
// world starts with old_win claimed, and the array holds a claimable id so that only its shape is
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Claims, AchievementClaimRefusalTest,
    ::testing::Values(RefusalCase{"NotCompleted", {{claim::kAchievementId, "ten_wins"}}, "AccessDenied"},
                      RefusalCase{"Unknown", {{claim::kAchievementId, "nobodys"}}, "AccessDenied"},
                      RefusalCase{"Claimed", {{claim::kAchievementId, "old_win"}}, "AlreadyClaimed"},
                      RefusalCase{"NoReward", {{claim::kAchievementId, "lost_reward"}}, "ItemNotFound"},
                      RefusalCase{"Empty", {{claim::kAchievementId, ""}}, "InvalidParameter"},
                      RefusalCase{"NotText", {{claim::kAchievementId, 7}}, "InvalidParameter"},
                      RefusalCase{"NotAnObject", Json::array({"first_win"}), "InvalidParameter"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(AchievementClaimTest, TheClaimedStateIsKeptPerPlayer) {
    ASSERT_FALSE(answer(claim::kFunction, Claim("first_win")).empty());
    // A second player starts from the world's states: its own reward is still to claim.
    backend->LoginWithCustomId({"T", "second-player", true, false}, nullptr, nullptr);
    // The login gets a tick before the new player's id is read. From then on the answers are the
    // second player's, while the player member still holds the first one's id.
    tick();
    const std::string second = backend->PlayerId();
    ASSERT_NE(second, player);
    EXPECT_EQ(answer(claim::kFunction, Claim("first_win"))[claim::kGrantedItems].size(), 1u);
    EXPECT_EQ(Owned(second, "gems.small"), 1u);
}

}  // namespace
