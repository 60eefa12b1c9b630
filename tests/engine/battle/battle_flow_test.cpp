// A whole local battle through the C entry points: the events the host receives in each phase, how
// rounds end (knock-out, time-up, retirement, a held or stalled frame), and what the game queries
// answer during and after the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/character_input.h"
#include "battle/battle_statistics.h"
#include "battle_core_messages.h"
#include "battle_flow_fixture.h"
#include "fighter/motion/player_status.h"
#include "presentation/event_sequence_player.h"
#include "versus/player_battle_info.h"

namespace {

using battle_flow::BattleFlowTest;
using Controller = BattleController;

// These lists hold event names in the order the host logs them, and tests compare them by exact
// equality, so a reordered, extra or absent event fails.
const std::vector<std::string> kLoadEvents = {"gamesys_load_character_start", "gamesys_load_character_finish",
                                              "gamesys_setup_stage_effect"};
const std::vector<std::string> kCreationEvents = {"evt_light_stage_capt", "gamesys_battle_bgm_end"};
const std::vector<std::string> kIntroSelfEvents = {"evt_intro_self", "gamesys_battle_bgm_start",
                                                   "evt_ui_hide", "evt_light_character",
                                                   "evt_stop_screeneffect3d"};
const std::vector<std::string> kIntroOpponentEvents = {"evt_intro_stopsound", "evt_intro_opponent",
                                                       "evt_ui_hide", "evt_light_character",
                                                       "evt_stop_screeneffect3d"};
// The camera's animation end comes from ending the intro camera.
const std::vector<std::string> kRoundStartEvents = {"evt_intro_end",           "evt_intro_stopsound",
                                                    "evt_cameraanim_end",      "evt_ui_show",
                                                    "evt_stop_screeneffect3d", "gamesys_battle_start"};
const std::vector<std::string> kKoEvents = {"gamesys_ko", "gamesys_ko_ef", "evt_surgeblow_end"};
const std::vector<std::string> kWinEvents = {"evt_win", "gamesys_win", "evt_ui_hide",
                                             "evt_light_character_win", "evt_stop_screeneffect3d"};

// Joins the phase lists in the order given and keeps repeats, so evt_ui_hide, which belongs to
// three of the phases, stands three times in the expected log of a full battle.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The flow's own events: the model, item and voice instancing of the fighters is left out.
bool isFlowEvent(const std::string& name) {
    return name.find("instance_") == std::string::npos;
}

// Reads the payload as one int through memcpy, which needs no alignment. A payload of another size
// gives 0, so a match with a nonzero constant also proves that the size was right.
int payloadInt(const TestHost::Event& event) {
    int value = 0;
    if (event.payload.size() == sizeof value) std::memcpy(&value, event.payload.data(), sizeof value);
    return value;
}

class BattleFlowEventsTest : public BattleFlowTest {
protected:
    // Filters a copy of the names: the order is kept, and the host's log still holds the
    // instancing events.
    std::vector<std::string> flowEvents() const {
        std::vector<std::string> names = eventNames();
        std::erase_if(names, [](const std::string& name) { return !isFlowEvent(name); });
        return names;
    }
    // Returns the first event of that name, or null when the log has none, so callers that
    // dereference the result rely on the event having been sent. The match is copied into a
    // function static: the pointer stays valid after the log is cleared, but the next successful
    // call overwrites it, so read one result before asking for another.
    const TestHost::Event* findEvent(const std::string& name) const {
        static TestHost::Event found;
        for (const TestHost::Event& event : host_->events()) {
            if (event.name == name) return &(found = event);
        }
        return nullptr;
    }
    // Counts exact matches in the unfiltered log, so it also sees the instancing events that
    // flowEvents() leaves out.
    int count(const std::string& name) const {
        const std::vector<std::string> names = eventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // The default budget of 3000 frames is 50 seconds at 60 frames a second. Tests of a quick
    // ending pass a smaller one, so that a wait which should have been skipped makes them fail.
    bool runUntilDone(int budget = 3000) {
        return runUntil([] { return BattleCoreEngineIsTaskReady() != 0; }, budget);
    }
};

TEST_F(BattleFlowEventsTest, AKnockOutEndsTheBattleWithEveryPhaseInOrder) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    EXPECT_EQ(BattleCoreEngineIsTaskReady(), 0);
    // Writing the hit points directly takes the place of a hit: the fight finds the value on a
    // later frame and ends the round from it.
    fighter(1)->hp = 0.0f;
    ASSERT_TRUE(runUntilDone());

    EXPECT_EQ(flowEvents(), concat({kLoadEvents,
                                    kCreationEvents,
                                    kIntroSelfEvents,
                                    kIntroOpponentEvents,
                                    kRoundStartEvents,
                                    {"evt_light_stage"},
                                    kKoEvents,
                                    kWinEvents}));
    EXPECT_EQ(findEvent("gamesys_load_character_start")->value, -1);
    EXPECT_EQ(findEvent("gamesys_setup_stage_effect")->value, -1);
    EXPECT_EQ(payloadInt(*findEvent("gamesys_setup_stage_effect")), kStage);
    EXPECT_EQ(payloadInt(*findEvent("evt_intro_self")), kCharacter0);
    EXPECT_EQ(payloadInt(*findEvent("evt_intro_opponent")), kCharacter1);
    // In gamesys_ko the value names the winning side, 0 here because fighter 1 is down, and it is
    // 2 for a draw. The payload of evt_win carries the winner's character instead of the side.
    EXPECT_EQ(findEvent("gamesys_ko")->value, 0);
    EXPECT_EQ(findEvent("gamesys_win")->value, 0);
    EXPECT_EQ(findEvent("evt_win")->value, 0);
    EXPECT_EQ(payloadInt(*findEvent("evt_win")), kCharacter0);
    EXPECT_EQ(payloadInt(*findEvent("evt_light_character_win")), kCharacter0);

    EXPECT_EQ(BattleCoreGameGetWinner(), 0);
    // Rounds are numbered from 0, so a battle decided in its first round still answers 0.
    EXPECT_EQ(BattleCoreGameGetRoundNumber(), 0);
    EXPECT_EQ(BattleCorePlayerGetRoundsWon(0), 1);
    EXPECT_EQ(BattleCorePlayerGetRoundsWon(1), 0);
    // The battle stays held on the winner until the host ends it.
    EXPECT_EQ(BattleCoreGameIsStalled(), 1);
    EXPECT_EQ(BattleCoreGameIsBattleActive(), 1);

    // Requesting mode -1 ends the battle, and the queries go back to their answers without one.
    BattleCoreEngineRequestMode(-1);
    EXPECT_EQ(BattleCoreGameGetWinner(), -1);
    EXPECT_EQ(BattleCoreEngineIsTaskReady(), 0);
}

TEST_F(BattleFlowEventsTest, ATimeUpOutsideVersusIsLostByTheLocalSideWhateverTheHitPoints) {
    // The arguments are current and maximum hit points. Side 0 leads by 500 to 10, so a decision
    // by hit points would name side 0, and the expected winner 1 has to come from the rule for
    // local battles.
    player0_.hitPoints(500.0f, 500.0f);
    player1_.hitPoints(10.0f, 500.0f);
    setUpBattle(2);
    startBattle();
    ASSERT_TRUE(runUntilDone());

    const std::vector<std::string> names = flowEvents();
    ASSERT_NE(std::find(names.begin(), names.end(), "gamesys_timeup"), names.end());
    EXPECT_EQ(findEvent("gamesys_timeup")->value, 1);
    EXPECT_EQ(count("gamesys_ko"), 0);
    EXPECT_EQ(findEvent("gamesys_win")->value, 1);
    EXPECT_EQ(payloadInt(*findEvent("evt_win")), kCharacter1);
    EXPECT_EQ(BattleCoreGameGetWinner(), 1);
    EXPECT_EQ(BattleCoreGameGetRoundTime(), 0.0f);
}

TEST_F(BattleFlowEventsTest, ATimeUpOfTheLocalPlayerOfAVersusMatchGoesByHitPoints) {
    player0_.hitPoints(500.0f, 500.0f);
    player1_.hitPoints(10.0f, 500.0f);
    setUpBattle(2);
    startBattle();
    // Set after startBattle() because the controller exists only from then on. With the same 500
    // against 10 as in the test above, this one field turns the result from side 1 to side 0.
    controller()->players[0]->inputKind = PlayerBattleInfo::kInputVersusSender;
    ASSERT_TRUE(runUntilDone());
    EXPECT_EQ(findEvent("gamesys_timeup")->value, 0);
    EXPECT_EQ(BattleCoreGameGetWinner(), 0);
}

TEST_F(BattleFlowEventsTest, ARetirementEndsTheBattleWithoutKnockOutTimeUpOrWinPose) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    // Drops the load, intro and round start events, so the empty list below speaks only of what
    // follows the retirement.
    host_->clearLogs();
    send(BATTLE_MESSAGE_REQUEST_RETIRE, nullptr, 0);
    // Ten frames are far fewer than the 300 of the wait after a knock-out, so passing shows that a
    // retirement reaches the end without such a wait.
    ASSERT_TRUE(runUntilDone(10));
    EXPECT_EQ(flowEvents(), std::vector<std::string>{});
    EXPECT_EQ(BattleCoreGameGetWinner(), 1);
    // Side 1 is named the winner, yet neither side is credited with a round, so the winner cannot
    // be worked out from the rounds won.
    EXPECT_EQ(BattleCorePlayerGetRoundsWon(0), 0);
    EXPECT_EQ(BattleCorePlayerGetRoundsWon(1), 0);
}

TEST_F(BattleFlowEventsTest, ARetireRequestBeforeTheFightIsHonouredWhenTheFightStarts) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateCountdown));
    send(BATTLE_MESSAGE_REQUEST_RETIRE, nullptr, 0);
    // Five frames later the countdown still runs, so the request does not cut it short. That side
    // 1 wins afterwards shows that the request was kept until the fight.
    host_->runFrames(5);
    EXPECT_TRUE(controller()->isState(&Controller::stateCountdown));
    ASSERT_TRUE(runUntilDone(200));
    EXPECT_EQ(count("gamesys_ko"), 0);
    EXPECT_EQ(BattleCoreGameGetWinner(), 1);
}

// A knock-out hit deals all its damage, so both fighters can end below 0: whatever their values,
// both down is a draw, shown as side 0, and neither fighter takes input any more.
struct DoubleKnockOut {
    float hp0;
    float hp1;
    // In the case -200, -1, 50 the hit points and barrier of side 1 add up to 49, yet the round is
    // still a draw, because the hit points alone are below 0.
    float barrier1;
};

class BattleFlowDoubleKnockOut : public BattleFlowEventsTest,
                                 public testing::WithParamInterface<DoubleKnockOut> {};

TEST_P(BattleFlowDoubleKnockOut, IsADrawShownAsSideZero) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    fighter(0)->hp = GetParam().hp0;
    fighter(1)->hp = GetParam().hp1;
    fighter(1)->barrier = GetParam().barrier1;
    // Stops at the knock-out wait first, so that the input lock is checked as the wait begins and
    // not after the battle has run to its end.
    ASSERT_TRUE(runUntilState(&Controller::stateKoWait));
    EXPECT_EQ(fighter(0)->inputEnabled, 0);
    EXPECT_EQ(fighter(1)->inputEnabled, 0);
    ASSERT_TRUE(runUntilDone());
    // A draw is 2 in the knock-out event and in the winner query, but the win event shows side 0,
    // so the result must not be read from gamesys_win. Both sides are credited with the round.
    EXPECT_EQ(findEvent("gamesys_ko")->value, 2);
    EXPECT_EQ(findEvent("gamesys_win")->value, 0);
    EXPECT_EQ(BattleCoreGameGetWinner(), 2);
    EXPECT_EQ(BattleCorePlayerGetRoundsWon(0), 1);
    EXPECT_EQ(BattleCorePlayerGetRoundsWon(1), 1);
}

// The pair -38 and -39 runs in both orders, so a rule that favoured the side nearer to 0, or the
// side with the lower index, would fail.
INSTANTIATE_TEST_SUITE_P(BattleFlow, BattleFlowDoubleKnockOut,
                         testing::Values(DoubleKnockOut{0.0f, 0.0f, 0.0f}, DoubleKnockOut{-38.0f, -39.0f, 0.0f},
                                         DoubleKnockOut{-39.0f, -38.0f, 0.0f},
                                         DoubleKnockOut{-200.0f, -1.0f, 50.0f},
                                         // Exactly 0 is down: against a fighter below 0, still a draw.
                                         DoubleKnockOut{0.0f, -5.0f, 0.0f}, DoubleKnockOut{-5.0f, 0.0f, 0.0f}));

// One hit point left is standing: the knock-out of the other goes to this side.
TEST_F(BattleFlowEventsTest, AFighterWithOneHitPointLeftWinsTheKnockOut) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    // Side 1 alone is down here. Together with the draw of 0 against -5, this puts the border
    // between 0 and 1, with 0 itself counted as down.
    fighter(0)->hp = 1.0f;
    fighter(1)->hp = -5.0f;
    ASSERT_TRUE(runUntilDone());
    EXPECT_EQ(findEvent("gamesys_ko")->value, 0);
    EXPECT_EQ(BattleCoreGameGetWinner(), 0);
    EXPECT_EQ(BattleCorePlayerGetRoundsWon(0), 1);
    EXPECT_EQ(BattleCorePlayerGetRoundsWon(1), 0);
}

TEST_F(BattleFlowEventsTest, EqualHitPointsPlusBarrierAtAKnockOutIsADraw) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    // Side 0 adds up to -5 + 5 = 0 and side 1 to 0 + 0 = 0. Both hit point values are also at or
    // below 0, so the barrier does not lift side 0 back into the fight.
    fighter(0)->hp = -5.0f;
    fighter(0)->barrier = 5.0f;
    fighter(1)->hp = 0.0f;
    ASSERT_TRUE(runUntilDone());
    EXPECT_EQ(findEvent("gamesys_ko")->value, 2);
}

// The knock-out wait holds on while either fighter is held or holding (status bits 12 and 13).
TEST_F(BattleFlowEventsTest, TheKnockOutWaitLastsWhileAFighterIsHeldOrHolding) {
    // Two bits on two sides make four battles, and the trace tells which of them a failure belongs
    // to.
    for (const uint32_t bit : {PlayerStatus::kHeld, PlayerStatus::kHolding}) {
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(testing::Message() << "bit " << bit << " on side " << side);
            setUpBattle(99);
            startBattle();
            ASSERT_TRUE(runUntilState(&Controller::stateFight));
            fighter(1)->hp = 0.0f;
            ASSERT_TRUE(runUntilState(&Controller::stateKoWait));
            // Set after the wait has begun, so it prolongs a wait in progress. By the time the bit
            // is cleared the 300 frames are used up, so the win wait follows within 5 frames
            // instead of after a fresh count.
            fighter(side)->getStatus()->setBit(bit, true);
            host_->runFrames(400);  // past the wait's 300 frames
            EXPECT_TRUE(controller()->isState(&Controller::stateKoWait));
            fighter(side)->getStatus()->setBit(bit, false);
            EXPECT_TRUE(runUntilState(&Controller::stateWinWait, 5));
            // Each pass needs a fresh host for its own battle. The last createHost() leaves a live
            // one for the TearDown() that the framework calls after the test body.
            TearDown();
            createHost();
        }
    }
}

// A time-up while a fighter holds the other (status bit 13) waits with 0.01 s left on the clock.
TEST_F(BattleFlowEventsTest, ATimeUpWhileAFighterHoldsWaitsWithAHundredthLeft) {
    setUpBattle(1);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    fighter(0)->getStatus()->setBit(PlayerStatus::kHolding, true);
    // The limit of 1 second is 60 frames, so 120 frames go well past it while the holding bit
    // keeps the round open.
    host_->runFrames(120);
    ASSERT_TRUE(controller()->isState(&Controller::stateFight));
    EXPECT_GT(BattleCoreGameGetRoundTime(), 0.0f);
    EXPECT_LE(BattleCoreGameGetRoundTime(), 0.01f);
    EXPECT_EQ(count("gamesys_timeup"), 0);
    fighter(0)->getStatus()->setBit(PlayerStatus::kHolding, false);
    // Once the bit is cleared the time-up follows within 5 frames, and the count of 1 shows that
    // the postponed frames did not pile up further events.
    ASSERT_TRUE(runUntilState(&Controller::stateTimeUpWait, 5));
    EXPECT_EQ(count("gamesys_timeup"), 1);
}

// Message 12 holds the battle only while the fight is on: a hold asked for during the intro is
// forgotten, one asked for during the countdown waits for the fight.
TEST_F(BattleFlowEventsTest, TheHoldMessageStallsOnlyWhileTheFightIsOn) {
    // The message goes out with size 0, and a null pointer of the same size releases the hold in a
    // later test, so the pointer itself is the switch. Being static, the flag stays valid in the
    // frames after the send.
    static int flag = 1;
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateIntroSelfWait));
    send(BATTLE_MESSAGE_SET_AUTO_PLAY, &flag, 0);
    ASSERT_TRUE(runUntilState(&Controller::stateCountdown)) << "the intro goes on";
    EXPECT_EQ(BattleCoreGameIsStalled(), 0);

    send(BATTLE_MESSAGE_SET_AUTO_PLAY, &flag, 0);
    // waitFrames counts up by one a frame, so 10 frames of a countdown that is not held add
    // exactly 10.
    const int32_t countdown = controller()->waitFrames;
    host_->runFrames(10);
    EXPECT_EQ(BattleCoreGameIsStalled(), 0);
    EXPECT_EQ(controller()->waitFrames, countdown + 10) << "the countdown goes on";
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    host_->runFrames(5);
    EXPECT_EQ(BattleCoreGameIsStalled(), 1) << "the fight is held";
    const int32_t frame = controller()->battleFrame;
    host_->runFrames(10);
    EXPECT_EQ(controller()->battleFrame, frame);
}

TEST_F(BattleFlowEventsTest, WithTwoRoundsToWinAFirstKnockOutStartsANewRoundWithoutTheIntro) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    // One round wins by default, so both limits are raised before the knock-out; otherwise the
    // first one would decide the battle.
    fighter(0)->roundsToWin = 2;
    fighter(1)->roundsToWin = 2;
    fighter(0)->hp = 0.0f;
    ASSERT_TRUE(runUntilState(&Controller::stateKoWait));
    // Side 1 has one of its two rounds, so there is no winner yet and the query answers -1.
    EXPECT_EQ(BattleCoreGameGetWinner(), -1);
    // Cleared once the knock-out has been announced, so the list below holds just what the change
    // to the next round sends.
    host_->clearLogs();

    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    EXPECT_EQ(BattleCoreGameGetRoundNumber(), 1);
    EXPECT_EQ(fighter(0)->hp, fighter(0)->startHp) << "a new round refills the hit points";
    EXPECT_EQ(flowEvents(), concat({{"gamesys_battle_next_round"}, kRoundStartEvents}))
        << "no intro and no stage light in a further round";

    fighter(0)->hp = 0.0f;
    ASSERT_TRUE(runUntilDone());
    EXPECT_EQ(BattleCoreGameGetWinner(), 1);
    EXPECT_EQ(BattleCorePlayerGetRoundsWon(1), 2);
    EXPECT_EQ(findEvent("gamesys_win")->value, 1);
}

TEST_F(BattleFlowEventsTest, ModeThreeSkipsTheIntro) {
    setUpBattle(99, BattleSequencer::kModeNoIntro);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateCountdown));
    EXPECT_EQ(count("evt_intro_self"), 0);
    EXPECT_EQ(count("evt_intro_opponent"), 0);
    // gamesys_battle_bgm_start belongs to the first intro pose and is skipped with it, while the
    // round start still sends gamesys_battle_start.
    EXPECT_EQ(count("gamesys_battle_bgm_start"), 0);
    EXPECT_EQ(count("gamesys_battle_start"), 1);
}

TEST_F(BattleFlowEventsTest, AKeyPressDuringTheFirstIntroPoseSkipsTheWholeIntro) {
    setUpBattle(99);
    startBattle();
    // The first intro pose runs in the frame after the set-up; the local player presses a key then.
    std::vector<uint32_t> keys(static_cast<size_t>(host_->frameCount()) + 1, 0);
    // The script has one entry more than the frames already run, so its last index is the next
    // frame: after 12 frames it has 13 entries and the key stands at index 12. The zeros before it
    // leave the past frames without a key.
    keys.back() = 0x10;
    host_->setKeyScript(0, keys);
    ASSERT_TRUE(runUntilState(&Controller::stateCountdown));
    EXPECT_EQ(count("evt_intro_self"), 1);
    EXPECT_EQ(count("evt_intro_opponent"), 0);
    EXPECT_EQ(count("evt_cameraanim_end"), 2) << "ended by the skip and again at the round start";
}

TEST_F(BattleFlowEventsTest, TheRecordsOnlyTakeTheRoundToTheirLimit) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    fighter(1)->roundsWon = 1;  // already at its one round to win
    fighter(0)->hp = 0.0f;
    // Both down is a draw, which would credit each side and take side 1 from 1 to 2. Its count
    // stays at the limit of 1, and the result is still the draw.
    fighter(1)->hp = 0.0f;
    ASSERT_TRUE(runUntilDone());
    EXPECT_EQ(BattleCorePlayerGetRoundsWon(1), 1);
    EXPECT_EQ(BattleCoreGameGetWinner(), 2);
}

TEST_F(BattleFlowEventsTest, RepeatAfterWinStartsANewRoundAfterTheWinPose) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    controller()->repeatAfterWin = 1;
    fighter(1)->hp = 0.0f;
    // The win wait has to be reached first, so that the countdown found after it is that of the
    // new round.
    ASSERT_TRUE(runUntilState(&Controller::stateWinWait));
    ASSERT_TRUE(runUntilState(&Controller::stateCountdown));
    EXPECT_EQ(BattleCoreGameGetRoundNumber(), 1);
    EXPECT_EQ(count("gamesys_battle_next_round"), 1);
    EXPECT_EQ(BattleCoreEngineIsTaskReady(), 0);
}

class BattleFlowQueriesTest : public BattleFlowEventsTest {};

TEST_F(BattleFlowQueriesTest, RoundTimeCountsDownFromTheFightStartAndStandsStillBefore) {
    setUpBattle(99);
    EXPECT_EQ(BattleCoreGameGetRoundTime(), -1.0f) << "no controller yet";
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateCountdown));
    EXPECT_EQ(BattleCoreGameGetRoundTime(), 99.0f);
    EXPECT_EQ(BattleCoreGameIsBattleActive(), 0);
    host_->runFrames(60);
    EXPECT_EQ(BattleCoreGameGetRoundTime(), 99.0f) << "paused during the countdown";

    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    EXPECT_EQ(BattleCoreGameIsBattleActive(), 1);
    // The first fight frame ran with the fight start.
    host_->runFrames(5909);
    // The limit is 99 * 60 = 5940 frames. One fight frame had run before the 5909, which makes
    // 5910, so 30 frames or 0.5 seconds are left.
    EXPECT_FLOAT_EQ(BattleCoreGameGetRoundTime(), 0.5f);
    EXPECT_EQ(BattleCoreGameGetRoundNumber(), 0);
}

TEST_F(BattleFlowQueriesTest, TheCameraAnswersOnceTheBattleRuns) {
    // The value 9 marks outputs that have not been written, so a call that leaves them alone can
    // be told from one that fills them.
    float position[4] = {9, 9, 9, 9}, rotation[4] = {9, 9, 9, 9}, fov = 9.0f;
    setUpBattle(99);
    BattleCoreEngineGetCameraData(position, rotation, &fov);
    EXPECT_EQ(fov, 9.0f) << "no camera before the round controller";
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateCountdown));
    BattleCoreEngineGetCameraData(position, rotation, nullptr);
    EXPECT_EQ(position[0], 9.0f) << "every out-pointer is needed";
    BattleCoreEngineGetCameraData(position, rotation, &fov);
    EXPECT_EQ(position[3], 1.0f);
    // A rotation quaternion has length 1, so the squares of its four parts add up to 1 whichever
    // way the camera faces.
    EXPECT_FLOAT_EQ(rotation[0] * rotation[0] + rotation[1] * rotation[1] + rotation[2] * rotation[2] +
                        rotation[3] * rotation[3],
                    1.0f);
    EXPECT_FLOAT_EQ(fov, 36.000004f);
}

TEST_F(BattleFlowQueriesTest, WithoutATimeLimitTheRoundTimeIsMinusOneAndTheRoundGoesOn) {
    setUpBattle(0);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    // A limit of 0 seconds means no clock. The answer -1 is the same as without a controller, so a
    // caller cannot tell the two apart by the time alone.
    EXPECT_EQ(BattleCoreGameGetRoundTime(), -1.0f);
    host_->runFrames(600);
    EXPECT_TRUE(controller()->isState(&Controller::stateFight));
}

TEST_F(BattleFlowQueriesTest, TheHoldMessageFreezesTheFightAndItsClock) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    host_->runFrames(10);
    const float before = BattleCoreGameGetRoundTime();
    const int32_t frame = controller()->battleFrame;

    static int flag = 1;
    send(BATTLE_MESSAGE_SET_AUTO_PLAY, &flag, 0);
    host_->runFrames(30);
    EXPECT_EQ(BattleCoreGameIsStalled(), 1);
    EXPECT_EQ(BattleCoreGameGetRoundTime(), before);
    EXPECT_EQ(controller()->battleFrame, frame);
    EXPECT_EQ(EventSequencePlayer::getInstance()->lastTimeScale(), 0.0f) << "event sequences freeze too";

    // A null pointer releases the hold. The 30 held frames are not caught up: the frame count goes
    // on from where it stopped, by exactly the 30 frames run since.
    send(BATTLE_MESSAGE_SET_AUTO_PLAY, nullptr, 0);
    host_->runFrames(30);
    EXPECT_EQ(BattleCoreGameIsStalled(), 0);
    EXPECT_LT(BattleCoreGameGetRoundTime(), before);
    EXPECT_EQ(controller()->battleFrame, frame + 30);
    EXPECT_EQ(EventSequencePlayer::getInstance()->lastTimeScale(), 1.0f);
}

TEST_F(BattleFlowQueriesTest, TheGameSpeedAppliesFromTheFollowingFrameAndSlowsTheClock) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    EXPECT_EQ(BattleCoreGameGetSpeed(), 1.0f);
    // Both calls come before the next frame, so 0.5 is replaced by 2 without ever being in force.
    BattleCoreGameSetSpeed(0.5f);
    BattleCoreGameSetSpeed(2.0f);
    EXPECT_EQ(BattleCoreGameGetSpeed(), 1.0f) << "in force from the following frame";
    const float before = BattleCoreGameGetRoundTime();
    host_->runFrames(1);
    EXPECT_EQ(BattleCoreGameGetSpeed(), 2.0f) << "the newest call wins";
    // One frame at speed 2 takes 2/60 of a second, about 0.0333, off the clock. The tolerance is
    // needed because floats near 99 are about 0.0000076 apart, so the difference of two of them is
    // not exact.
    EXPECT_NEAR(before - BattleCoreGameGetRoundTime(), 2.0f / 60.0f, 1e-5f);
    EXPECT_EQ(EventSequencePlayer::getInstance()->lastTimeScale(), 2.0f);
}

TEST_F(BattleFlowQueriesTest, AKnockOutSlowsTheBattleTimeForItsAftermath) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    fighter(1)->hp = 0.0f;
    ASSERT_TRUE(runUntilState(&Controller::stateKoWait));
    // A speed change comes into force on a following frame, so two frames pass before the slowed
    // value is read.
    host_->runFrames(2);
    EXPECT_FLOAT_EQ(BattleCoreGameGetSpeed(), 0.2f);
    host_->runFrames(200);
    EXPECT_FLOAT_EQ(BattleCoreGameGetSpeed(), 1.0f);
}

TEST_F(BattleFlowQueriesTest, StatisticsRecordOnlyDuringTheFight) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateCountdown));
    BattleStatistics* statistics = BattleStatistics::getInstance();
    ASSERT_NE(statistics, nullptr);
    statistics->recordHitLanded(0);
    // Starts at -1, so that the 0 read from out[1] proves a write and not an untouched array.
    int out[5] = {-1, -1, -1, -1, -1};
    BattleCoreGameGetSettings(out);
    EXPECT_EQ(out[1], 0) << "not recording before the fight";

    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    // out[1] becomes 1 and not 2, so the hit recorded in the countdown was dropped and not kept
    // for later. out[2] takes the combo length of 4.
    statistics->recordHitLanded(0);
    statistics->recordComboEnded(0, 4);
    BattleCoreGameGetSettings(out);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], 4);

    fighter(1)->hp = 0.0f;
    ASSERT_TRUE(runUntilState(&Controller::stateKoWait));
    statistics->recordHitLanded(0);
    BattleCoreGameGetSettings(out);
    EXPECT_EQ(out[1], 1) << "recording stops at the knock-out";
}

TEST_F(BattleFlowQueriesTest, HandsAreDealtAtTheRoundStartWithTheirFirstCardReady) {
    player0_.skillIds({21, 22, 23, 24});
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateCountdown));
    const PlayerCharacter& f = *fighter(0);
    ASSERT_EQ(f.hand.size(), 3u);
    for (const PlayerCharacter::SkillSlot& slot : f.hand) EXPECT_NE(slot.skill.id, 0);
    // Three of the four cards are dealt, so position 3 points at the one card that is still to be
    // drawn.
    EXPECT_EQ(f.deckReadPosition, 3);
    EXPECT_TRUE(f.hand[0].isReady());
    EXPECT_EQ(BattleCorePlayerGetSkillCount(0), 3);
}

TEST_F(BattleFlowQueriesTest, FighterMessagesActOnTheFighterOfTheirSide) {
    player1_.skillIds({31, 32});
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateFight));
    PlayerCharacter& f0 = *fighter(0);
    PlayerCharacter& f1 = *fighter(1);
    ASSERT_EQ(f1.hand.size(), 3u);
    ASSERT_EQ(f1.hand[2].skill.id, 0) << "two cards for three slots";

    // Message 16 carries the side, the skill id and a flag for a charged card. It is sent again
    // under changed conditions, so that each refusal has a single cause: first the hand is not
    // fixed, then the card is unknown.
    sendInts(16, {1, 31, 1});
    EXPECT_EQ(f1.hand[2].skill.id, 0) << "only a fixed hand takes cards";
    sendInts(15, {1, 1});
    EXPECT_EQ(f1.fixedHand, 1);
    sendInts(16, {1, 99, 1});
    EXPECT_EQ(f1.hand[2].skill.id, 0) << "a card the deck does not hold";
    sendInts(16, {1, 32, 1});
    EXPECT_EQ(f1.hand[2].skill.id, 32);
    // The record's seed shuffled the deck.
    const auto inDeck =
        std::find_if(f1.deck.begin(), f1.deck.end(), [](const SkillInfo& s) { return s.id == 32; });
    // The index refers to the shuffled deck, so it is looked up here and cannot be taken as 1 from
    // the order given to skillIds().
    EXPECT_EQ(f1.hand[2].deckIndex, inDeck - f1.deck.begin());
    EXPECT_EQ(f1.hand[2].charge, 0x1FFFFFFF) << "charged: ready at once";
    sendInts(16, {1, 31, 0});
    EXPECT_EQ(f1.hand[2].skill.id, 32) << "a full hand takes nothing";

    sendInts(17, {0, 1});
    EXPECT_EQ(f0.refillHp, 1);
    // The value 0 would clear the flag if side 2 were treated as side 0, so the unchanged 1 proves
    // that the message was ignored.
    sendInts(17, {2, 0});
    EXPECT_EQ(f0.refillHp, 1) << "no side 2";
    const int32_t shortPayload = 1;
    // Four bytes are sent where two ints are expected. The 1 is not taken as a side: both values
    // read as 0, so side 0 is addressed and its flag is cleared.
    send(17, &shortPayload, sizeof shortPayload);
    EXPECT_EQ(f0.refillHp, 0) << "a short payload acts on side 0 with zeros";
}

// An input whose keys for the frame never arrive, as a versus peer that went silent.
class SilentInput final : public BattleCore::CharacterInput {
public:
    void update() override {}
    uint32_t getKeyLevel() const override { return 0; }
    uint32_t getKeyTrigger() const override { return 0; }
    uint32_t getKeyOffTrigger() const override { return 0; }
    // This answer is what stalls the battle, since a frame is not played while the keys of one
    // side are not there.
    bool isFrameAvailable() const override { return false; }
    // Counts the calls, so the test can check for one flush in each stalled frame.
    void flush() override { ++flushes; }
    int32_t getInputType() const override { return kTypeNetworkReceiver; }
    int flushes = 0;
};

TEST_F(BattleFlowQueriesTest, SixHundredStalledFramesEndTheBattleWithoutAWinner) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&Controller::stateCountdown));
    auto silent = std::make_shared<SilentInput>();
    // Replaced during the countdown, so the stall stops that phase too, unlike the hold message,
    // which waits for the fight. The test keeps its own shared pointer to read the flush count
    // afterwards.
    fighter(1)->setInput(silent);
    const int32_t frame = controller()->battleFrame;

    host_->runFrames(599);
    EXPECT_EQ(BattleCoreGameIsStalled(), 1);
    EXPECT_EQ(controller()->stallFrames, 599);
    EXPECT_EQ(silent->flushes, 599);
    EXPECT_EQ(controller()->battleFrame, frame);
    EXPECT_TRUE(controller()->isState(&Controller::stateCountdown));
    host_->runFrames(1);
    // The 600th stalled frame only requests the error state. The next frame runs it and moves on
    // to its wait, so the error state itself is not seen as current between the two checks.
    EXPECT_EQ(controller()->getPendingState(), &Controller::stateNetworkError);
    host_->runFrames(1);
    EXPECT_TRUE(controller()->isState(&Controller::stateNetworkErrorWait));

    ASSERT_TRUE(runUntilState(&Controller::stateEnd, 700));
    EXPECT_EQ(BattleCoreGameGetWinner(), -1);
    ASSERT_TRUE(runUntilDone(5));
}

}  // namespace
