// The live events of the title's world: the list with the player's active event, and the fights a
// live-event battle result records into it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/local_backend.h"
#include "platform/backend/title_contract.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
using Json = nlohmann::ordered_json;
namespace live = title_contract::live_event;
namespace battle = title_contract::battle;

// Fights are reported as battle results, and the event's progress is then read back through the
// list function, so the tests cover the path between the two. The player has at most one active
// event, whose results grow by one with each fight.
class LiveEventFunctionsTest : public TitleFunctionsFixture {
protected:
    LiveEventFunctionsTest() : TitleFunctionsFixture("backend_world", "live-events") {
        for (const ItemInstance& item : backend->Database().items(player)) {
            // Keeps the first fighter found; the battle record needs the instance id of one the
            // player holds.
            if (item.ItemClass == "Fighter" && fighter.empty()) fighter = item.ItemInstanceId;
        }
    }

    // A live-event fight's battle result: outcome 0 is a win.
    Json Fight(const std::string& eventId, bool won) {
        Json record = {{"outcome", won ? 0 : 1},
                       {"mode", 2},
                       {"fighter", fighter},
                       {"liveEvent", {{"definitionId", 7}, {"liveEventId", eventId}}}};
        return answer(battle::kResultFunction, Json{{battle::kResultRecord, record}});
    }

    std::string fighter;
};

TEST_F(LiveEventFunctionsTest, TheListHoldsTheWorldsRunningEventAndNoActiveEventAtFirst) {
    const Json list = answer(live::kListFunction);
    ASSERT_EQ(list[live::kWorldEvents].size(), 1u);
    EXPECT_EQ(list[live::kWorldEvents][0][live::kEventId], "winter-cup");
    EXPECT_EQ(list[live::kWorldEvents][0]["metadataId"], 7);
    // Having no active event is shown by an empty id, 0 plays and an empty result list, not by a
    // missing member.
    EXPECT_EQ(list[live::kActive][live::kEventId], "");
    EXPECT_EQ(list[live::kActive][live::kPlays], 0);
    EXPECT_TRUE(list[live::kActive][live::kResults].empty());
}

TEST_F(LiveEventFunctionsTest, EachFightOfTheEventIsRecordedAndAnotherEventStartsAfresh) {
    // Without a fighter in the fixture data the battle records would name nobody, so the test
    // stops here.
    ASSERT_FALSE(fighter.empty());
    // The event stores 1 for a win and 0 for a loss, the reverse of the record's outcome, where 0
    // is the win.
    EXPECT_EQ(Fight("winter-cup", true)["liveEvent"]["results"], Json::array({1}));
    EXPECT_EQ(Fight("winter-cup", false)["liveEvent"]["results"], Json::array({1, 0}));
    Json active = answer(live::kListFunction)[live::kActive];
    EXPECT_EQ(active[live::kEventId], "winter-cup");
    EXPECT_EQ(active[live::kPlays], 2);
    // Progress holds one event at a time, so this fight replaces the two of winter-cup and the
    // list begins again at [1].
    EXPECT_EQ(Fight("spring-cup", true)["liveEvent"]["results"], Json::array({1}));
    active = answer(live::kListFunction)[live::kActive];
    EXPECT_EQ(active[live::kEventId], "spring-cup");
    EXPECT_EQ(active[live::kPlays], 1);
}

TEST_F(LiveEventFunctionsTest, DamagedProgressReadsAsNoneAndAFightStartsItAgain) {
    // Valid JSON of the wrong shape in three ways: not an object, an id that is not text, and
    // results that are not an array.
    for (const char* stored : {R"([1, 2])", R"({"liveEventId": 5, "results": []})",
                               R"({"liveEventId": "winter-cup", "results": "1"})"}) {
        // Written straight to the stored state, since the functions themselves would not produce
        // such text. It also replaces what the previous round's fight saved.
        backend->Database().setState(player, PlayerState::kStateFunction, live::kProgress, stored);
        EXPECT_EQ(answer(live::kListFunction)[live::kActive][live::kEventId], "") << stored;
        // Exactly one result shows that nothing of the damaged progress is carried over, even
        // where its event id matches.
        EXPECT_EQ(Fight("winter-cup", true)["liveEvent"]["results"], Json::array({1})) << stored;
    }
}

}  // namespace
