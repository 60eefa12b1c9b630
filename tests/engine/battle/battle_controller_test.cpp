// The round controller on its own: the round timer, its construction defaults, and the game query
// object that reads it.
#include "battle/battle_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/chronometer.h"
#include "battle/battle_statistics.h"
#include "battle/game_info_interface_impl.h"
#include "presentation/event_manager.h"

namespace {

// The first two fields are the constructor's arguments, the last two what the timer must make of
// them.
struct TimerCase {
    int32_t seconds;
    float rate;
    float limit;
    float framesPerSecond;
};

class RoundTimerLimitTest : public testing::TestWithParam<TimerCase> {};

TEST_P(RoundTimerLimitTest, LimitAndRateFollowTheSecondsAndTheRate) {
    const TimerCase& c = GetParam();
    const RoundTimer timer(c.seconds, c.rate);
    EXPECT_EQ(timer.limitFrames, c.limit);
    EXPECT_EQ(timer.remainingFrames, c.limit);
    EXPECT_EQ(timer.framesPerSecond, c.framesPerSecond);
    EXPECT_EQ(timer.isUnlimited(), c.limit == RoundTimer::kUnlimited);
    // A new timer is paused, whatever its limit, and counts nothing until paused is cleared.
    EXPECT_EQ(timer.paused, 1);
}

// The limit is seconds times rate: 60 * 60 = 3600 frames, 99 * 30 = 2970. A zero or negative value
// in either argument makes the timer unlimited, and a rate that isn't positive is also replaced by
// 60.
INSTANTIATE_TEST_SUITE_P(Cases, RoundTimerLimitTest,
                         testing::Values(TimerCase{60, 60.0f, 3600.0f, 60.0f},
                                         TimerCase{99, 30.0f, 2970.0f, 30.0f},
                                         TimerCase{0, 60.0f, RoundTimer::kUnlimited, 60.0f},
                                         TimerCase{-5, 60.0f, RoundTimer::kUnlimited, 60.0f},
                                         TimerCase{60, 0.0f, RoundTimer::kUnlimited, 60.0f},
                                         TimerCase{60, -1.0f, RoundTimer::kUnlimited, 60.0f}));

TEST(RoundTimer, RunsOnlyUnpausedAndStopsAtZero) {
    RoundTimer timer(60, 60.0f);
    timer.tick(100.0f);
    EXPECT_EQ(timer.remainingFrames, 3600.0f) << "paused";
    timer.paused = 0;
    // 3600 ticks of one frame use up the limit exactly, as whole numbers of this size are exact in
    // a float. The further tick must stay at zero and not go negative.
    for (int i = 0; i < 3600; ++i) timer.tick(1.0f);
    EXPECT_EQ(timer.remainingFrames, 0.0f);
    EXPECT_EQ(timer.remainingSeconds(), 0.0f);
    timer.tick(1.0f);
    EXPECT_EQ(timer.remainingFrames, 0.0f);
    // Restart refills the timer and pauses it again, so the next round has to clear paused itself.
    timer.restart();
    EXPECT_EQ(timer.remainingFrames, 3600.0f);
    EXPECT_EQ(timer.paused, 1);
}

// The limit is a marker here and not a frame count, so ticking must leave it untouched even when
// unpaused; remainingSeconds reports it as -1.
TEST(RoundTimer, AnUnlimitedTimerNeverRuns) {
    RoundTimer timer(0, 60.0f);
    timer.paused = 0;
    timer.tick(5.0f);
    EXPECT_EQ(timer.remainingFrames, RoundTimer::kUnlimited);
    EXPECT_EQ(timer.remainingSeconds(), -1.0f);
}

// Both managers are process-wide, so each test begins by dropping what an earlier one left. The
// event manager is created for the controller's handlers; the game time is left absent, so that a
// test can see who creates it.
class BattleControllerTest : public testing::Test {
protected:
    void SetUp() override {
        ChronometerManager::destroyInstance();
        EventManager::destroyInstance();
        EventManager::createInstance();
    }
    void TearDown() override {
        ChronometerManager::destroyInstance();
        EventManager::destroyInstance();
    }
};

TEST_F(BattleControllerTest, OwnsTheGameTimeAndItsHandlersForItsLifetime) {
    {
        // Zero rounds to win is raised to 1, and zero seconds gives the unlimited timer.
        BattleController::Config config;
        config.roundsToWin = 0;
        config.roundSeconds = 0;
        BattleController controller(std::move(config));
        EXPECT_NE(ChronometerManager::getInstance(), nullptr);
        EXPECT_EQ(EventManager::getInstance()->handlerCount(), 5u);
        EXPECT_EQ(controller.roundsToWin, 1);
        EXPECT_TRUE(controller.roundTimer->isUnlimited());
        EXPECT_TRUE(controller.isState(&BattleController::stateCreateFighters));

        static int flag = 1;
        // Message 12 sets the hold from its payload: a pointer to 1 requests it and a null pointer
        // clears it. Message 13 needs no payload.
        EventManager::getInstance()->dispatch(12, &flag, 0);
        EXPECT_EQ(controller.holdRequested, 1);
        EventManager::getInstance()->dispatch(12, nullptr, 0);
        EXPECT_EQ(controller.holdRequested, 0);
        EventManager::getInstance()->dispatch(13, nullptr, 0);
        EXPECT_EQ(controller.retireRequested, 1);
        // Before the fighters exist the fighter messages reach nothing.
        const int32_t card[3] = {0, 5, 1};
        EventManager::getInstance()->dispatch(16, card, sizeof card);
    }
    // Leaving the scope destroys the controller, which takes the game time and its five handlers
    // with it. The event manager isn't the controller's and remains.
    EXPECT_EQ(ChronometerManager::getInstance(), nullptr);
    EXPECT_EQ(EventManager::getInstance()->handlerCount(), 0u);
}

TEST_F(BattleControllerTest, WithoutBothRecordsTheBattleEndsAtOnceWithoutAWinner) {
    BattleController controller(BattleController::Config{});
    // The empty config holds no player records, so the first update ends the battle before any
    // fighter is made. Side 2 is out of range and gives null as well.
    controller.update();
    EXPECT_TRUE(controller.isEnded());
    EXPECT_EQ(controller.winner, BattleController::kNoWinner);
    EXPECT_EQ(controller.fighter(0), nullptr);
    EXPECT_EQ(controller.fighter(2), nullptr);
}

TEST_F(BattleControllerTest, GameInfoReadsTheControllerWhileItLivesAndKeepsTheLastWinner) {
    GameInfoInterfaceImpl info;
    // Without a controller the round time and the winner read -1 and the flags read false.
    EXPECT_EQ(info.getRoundTime(), -1.0f);
    EXPECT_EQ(info.getWinner(), -1);
    EXPECT_FALSE(info.isStalled());

    BattleController::Config config;
    config.roundSeconds = 99;
    auto controller = std::make_shared<BattleController>(std::move(config));
    info.setController(controller);
    EXPECT_EQ(info.getRoundTime(), 99.0f);
    controller->winner = 1;
    controller->roundIndex = 2;
    controller->stalled = 1;
    controller->battleActive = 1;
    EXPECT_EQ(info.getWinner(), 1);
    EXPECT_EQ(info.getRoundNumber(), 2);
    EXPECT_TRUE(info.isStalled());
    EXPECT_TRUE(info.isBattleActive());

    // This drops the last owner. The info object must not keep the controller alive: round number,
    // time and flags fall back to their defaults.
    controller.reset();
    EXPECT_EQ(info.getWinner(), 1) << "the last winner stays readable";
    EXPECT_EQ(info.getRoundNumber(), 0);
    EXPECT_EQ(info.getRoundTime(), -1.0f);
    EXPECT_FALSE(info.isStalled());
    EXPECT_FALSE(info.isBattleActive());
}

TEST_F(BattleControllerTest, GameSpeedNeedsOnlyTheGameTime) {
    GameInfoInterfaceImpl info;
    EXPECT_EQ(info.getGameSpeed(), 1.0f);
    // With no game time this call has no effect and isn't remembered: the speed is still 1 after
    // the instance is created. The second call is taken up by the next update, not at once.
    info.setGameSpeed(0.5f);
    ChronometerManager::createInstance();
    info.setGameSpeed(0.5f);
    EXPECT_EQ(info.getGameSpeed(), 1.0f);
    ChronometerManager::getInstance()->update();
    EXPECT_EQ(info.getGameSpeed(), 0.5f);
}

TEST_F(BattleControllerTest, StatisticsAreSideZerosCountersAndNothingWithoutThem) {
    GameInfoInterfaceImpl info;
    // The sevens show whether the array was written. A null array must be tolerated too.
    int out[5] = {7, 7, 7, 7, 7};
    info.getStatistics(nullptr);
    info.getStatistics(out);
    EXPECT_EQ(out[0], 7) << "no statistics object: untouched";

    BattleStatistics* statistics = BattleStatistics::createInstance();
    statistics->setRecording(true);
    statistics->recordHitLanded(0);
    // A hit for side 1, which must not show: out[1] stays at side 0's single hit, and out[2] holds
    // its combo of 6.
    statistics->recordHitLanded(1);
    statistics->recordComboEnded(0, 6);
    info.getStatistics(out);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], 6);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(out[4], 0);
    // The fixture's TearDown doesn't cover the statistics, so they are destroyed here to keep them
    // out of later tests.
    BattleStatistics::destroyInstance();
}

}  // namespace
