// The level-up service: a full reply sets level, skill points and maximum hit points; any reply that
// lacks a part changes nothing.
#include "game/backend/services/fighter_level_service.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "tests/game/backend/team_story_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// The unit starts at level 4 with 1 skill point, values that differ from the 12 and 3 in the
// replies, so both a change and a missing change are visible.
class FighterLevelServiceTest : public TeamStoryTest {
protected:
    FighterLevelServiceTest() {
        service = platform::GameObject::Create("Levels")->AddComponent<FighterLevelService>();
        service->Init(transport);
        fighter = AddOwned("inst-a");
        fighter->set_Level(4);
        fighter->set_SkillPoints(1);
    }
    // Stores the reply under the level-up function and then makes the call. Tests check the
    // results without ticking a frame, so they rely on the callbacks running before LevelUp
    // returns.
    void LevelUp(const std::string& reply) {
        transport.answers[FighterLevelService::kFunction] = reply;
        service->LevelUp(
            fighter, [this] { ++successes; }, [this](const std::string& e) { errors.push_back(e); });
    }

    platform::Ref<FighterLevelService> service;
    std::shared_ptr<OwnedUnitModel> fighter;
    int successes = 0;
    std::vector<std::string> errors;
};

TEST_F(FighterLevelServiceTest, AFullReplySetsAllThreeAndSucceedsOnce) {
    LevelUp(R"({"progression":{"level":12,"skillPoints":3},"cachedInfo":{"maxHp":950,"regenRate":2},
                "health":{"hp":10}})");
    // The request names just the unit; the new level is taken from the reply and not sent by the
    // client.
    EXPECT_EQ(transport.parameters.back(), (Json{{FighterLevelService::kInstanceMember, "inst-a"}}));
    EXPECT_EQ(fighter->get_Level(), 12);
    EXPECT_EQ(fighter->get_SkillPoints(), 3);
    EXPECT_EQ(fighter->get_MaxHp(), 950);
    EXPECT_EQ(fighter->get_Hp(), 300);  // hit points are not touched
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(errors.empty());
}

class FighterLevelReplyTest : public FighterLevelServiceTest,
                              public ::testing::WithParamInterface<const char*> {};

// Level, points and maximum are all checked because a service that wrote values while reading
// would pass with some of them. The second reply has a complete progression but no cachedInfo:
// writing early would leave level 12 behind an error.
TEST_P(FighterLevelReplyTest, AShortOrBrokenReplyChangesNothing) {
    LevelUp(GetParam());
    EXPECT_EQ(fighter->get_Level(), 4);
    EXPECT_EQ(fighter->get_SkillPoints(), 1);
    EXPECT_EQ(fighter->get_MaxHp(), 300);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(errors.size(), 1u);
}

// Besides missing parts, the replies cover a null part, a level given as text instead of a number,
// and a top level that is null or an array.
INSTANTIATE_TEST_SUITE_P(Replies, FighterLevelReplyTest,
                         ::testing::Values("null", R"({"progression":{"level":12,"skillPoints":3}})",
                                           R"({"cachedInfo":{"maxHp":950}})",
                                           R"({"progression":null,"cachedInfo":{"maxHp":950}})",
                                           R"({"progression":{"level":"12"},"cachedInfo":{"maxHp":950}})",
                                           "[]"));

TEST_F(FighterLevelServiceTest, AFailureReachesOnErrorWithItsMessage) {
    transport.failures[FighterLevelService::kFunction] = "no gold";
    service->LevelUp(
        fighter, [this] { ++successes; }, [this](const std::string& e) { errors.push_back(e); });
    EXPECT_EQ(errors, std::vector<std::string>{"no gold"});
}

}  // namespace
