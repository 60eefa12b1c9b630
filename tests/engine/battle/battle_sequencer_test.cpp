/*
 * Checks the battle sequencer first on its own, then inside a running host. The first group builds
 * a sequencer on the stack, sends it numbered events through the C entry points and reads the
 * global state it sets up and releases: battle type, event queue and match manager. The second
 * group steps battles frame by frame from the start message through loading and the fight to the
 * last state, and checks when the task is reported as ready. A closed link is followed while
 * loading, in the fight and on a path that does not connect.
 */
#include "battle/battle_sequencer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle_core_messages.h"
#include "base/battle_type.h"
#include "battle/engine.h"
#include "battle_core.h"
#include "battle_flow_fixture.h"
#include "presentation/event_queue.h"
#include "versus/network_game_manager.h"

namespace {

class BattleSequencerTest : public ::testing::Test {
protected:
    void SetUp() override { BattleCoreEngineCreate(); }
    void TearDown() override { BattleCoreEngineDestroy(); }
};

TEST_F(BattleSequencerTest, BattleParamsSetBattleTypeAndRoundTimeAndShortPayloadsReadZeros) {
    BattleSequencer sequencer({5});
    EXPECT_EQ(battleType, -1);
    int32_t params[2] = {3, 99};
    BattleCoreEngineSendEvent(6, params, sizeof(params));
    EXPECT_EQ(battleType, 3);
    EXPECT_EQ(sequencer.roundSeconds(), 99);
    // One byte short of two ints: the whole payload is discarded, so even the type, whose four
    // bytes did arrive, reads as 0 and not as 3.
    BattleCoreEngineSendEvent(6, params, 7);
    EXPECT_EQ(battleType, 0);
    EXPECT_EQ(sequencer.roundSeconds(), 0);
    BattleCoreEngineSendEvent(6, nullptr, 8);
    EXPECT_EQ(sequencer.roundSeconds(), 0);
}

TEST_F(BattleSequencerTest, SetsUpTheQueueAndALocalManagerAndReleasesThemAtTheEnd) {
    {
        BattleSequencer sequencer({5});
        EXPECT_NE(EventQueue::getInstance(), nullptr);
        ASSERT_NE(NetworkGameManager::getInstance(), nullptr);
        EXPECT_EQ(NetworkGameManager::getInstance()->managerType(), NetworkGameManager::kTypeLocal);
        BattleCoreEngineSendEvent(14, nullptr, 0);
        // The scene message sets its own flag and nothing more, so a ready scene does not make the
        // sequencer ready.
        EXPECT_TRUE(sequencer.sceneReady());
        EXPECT_FALSE(sequencer.isReady());
        int32_t params[2] = {1, 30};
        BattleCoreEngineSendEvent(6, params, sizeof(params));
    }
    EXPECT_EQ(EventQueue::getInstance(), nullptr);
    EXPECT_EQ(NetworkGameManager::getInstance(), nullptr);
    // The type was 1 inside the scope. The destructor puts it back to -1, so a following battle
    // does not start with the old type.
    EXPECT_EQ(battleType, -1);
}

TEST_F(BattleSequencerTest, ModeSixUsesTheSecondLocalKindAndAHostVersusManagerIsKept) {
    {
        BattleSequencer sequencer({6});
        EXPECT_EQ(NetworkGameManager::getInstance()->managerType(), NetworkGameManager::kTypeLocalAlt);
    }
    // The manager is there before the sequencer, which then keeps it although mode 5 would create
    // a local one. As the sequencer does not release it either, the test has to destroy it.
    BattleCoreNetworkCreateManager();
    {
        BattleSequencer sequencer({5});
        EXPECT_EQ(NetworkGameManager::getInstance()->managerType(), NetworkGameManager::kTypeNetwork);
    }
    // A versus manager outlives the battle for a further match.
    ASSERT_NE(NetworkGameManager::getInstance(), nullptr);
    BattleCoreNetworkDestroyManager();
    EXPECT_EQ(NetworkGameManager::getInstance(), nullptr);
}

}  // namespace

namespace {

using battle_flow::BattleFlowTest;

class BattleSequenceTest : public BattleFlowTest {
protected:
    // The status callback is a plain function pointer with no context argument, so the values are
    // collected in a function static. They outlast a test, and each test that reads them has to
    // clear them first.
    static std::vector<int>& statuses() {
        static std::vector<int> values;
        return values;
    }
    static void onStatus(int status) { statuses().push_back(status); }
};

TEST_F(BattleSequenceTest, ASceneReadyMessageBeforeTheLoadsBeginIsForgotten) {
    setUpBattle(99);
    send(BATTLE_MESSAGE_NOTIFY_SCENE_READY, nullptr, 0);
    send(BATTLE_MESSAGE_START, nullptr, 0);
    // The budget of 200 frames covers the loading, so what still holds the battle back is the
    // scene message, which came before the start and was not kept.
    EXPECT_FALSE(runUntil([this] { return controller() != nullptr; }, 200, true));
    EXPECT_TRUE(sequencer()->isState(&BattleSequencer::stateSetup)) << "loaded, waiting for the scene";
    send(BATTLE_MESSAGE_NOTIFY_SCENE_READY, nullptr, 0);
    host_->runFrames(1);
    EXPECT_NE(controller(), nullptr);
}

TEST_F(BattleSequenceTest, BattleParamsAfterTheSetUpChangeTheTypeButNotTheRunningRoundTime) {
    setUpBattle(30);
    startBattle();
    sendInts(BATTLE_MESSAGE_SET_BATTLE_PARAMS, {9, 5});
    EXPECT_EQ(battleType, 9);
    EXPECT_EQ(controller()->roundSeconds, 30);
    // 30 seconds at 60 frames make 1800. With the new value of 5 the limit would be 300.
    EXPECT_EQ(controller()->roundTimer->limitFrames, 1800.0f);
}

TEST_F(BattleSequenceTest, ASecondStartMessageChangesNothing) {
    setUpBattle(99);
    startBattle();
    send(BATTLE_MESSAGE_START, nullptr, 0);
    host_->runFrames(3);
    int loads = 0;
    for (const std::string& name : eventNames()) loads += name == "gamesys_load_character_start";
    EXPECT_EQ(loads, 1);
}

TEST_F(BattleSequenceTest, WithoutTheLocalRecordTheBattleNeverFinishes) {
    BattleCoreEngineRequestMode(battle_flow::kModeBattle);
    // Only the record of side 1 is sent, so the start leads to the state for an absent local
    // player and the task does not become ready.
    const std::vector<uint8_t> bytes = player1_.bytes();
    send(BATTLE_MESSAGE_SET_PLAYER, bytes.data(), static_cast<int>(bytes.size()));
    send(BATTLE_MESSAGE_START, nullptr, 0);
    host_->runFrames(5);
    EXPECT_TRUE(sequencer()->isState(&BattleSequencer::stateNoPlayer));
    EXPECT_EQ(BattleCoreEngineIsTaskReady(), 0);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(1), kCharacter1) << "the record it has still answers";
}

TEST_F(BattleSequenceTest, AFinishedLocalBattleClosesItsLinkAndIsReadyOnlyInItsLastState) {
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&BattleController::stateFight));
    fighter(0)->hp = 0.0f;
    ASSERT_TRUE(runUntilState(&BattleController::stateEnd));
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsDisconnected());
    EXPECT_EQ(sequencer()->getPendingState(), &BattleSequencer::stateFinalize);
    // The end takes two frames: the first enters the finalize state with the task still not ready,
    // and the second reports it as ready.
    host_->runFrames(1);
    EXPECT_TRUE(sequencer()->isState(&BattleSequencer::stateFinalize));
    EXPECT_EQ(BattleCoreEngineIsTaskReady(), 0);
    host_->runFrames(1);
    EXPECT_EQ(BattleCoreEngineIsTaskReady(), 1);
    EXPECT_EQ(BattleCoreGameGetWinner(), 1);
    EXPECT_FLOAT_EQ(BattleCorePlayerGetHp(0), 0.0f);
    EXPECT_GT(BattleCorePlayerGetHp(1), 0.0f) << "the fighters answer until the battle mode ends";
}

TEST_F(BattleSequenceTest, ALinkClosedDuringTheFightTellsTheHostAndFinishesWithoutAResult) {
    setUpBattle(99);
    startBattle();
    // Cleared before the callback is installed, so that the comparison below sees the statuses of
    // this battle alone, in their order.
    statuses().clear();
    BattleCoreNetworkSetStatusCallback(onStatus);
    ASSERT_TRUE(runUntilState(&BattleController::stateFight));
    NetworkGameManager::getInstance()->Disconnect();
    ASSERT_TRUE(runUntil([] { return BattleCoreEngineIsTaskReady() != 0; }, 5));
    EXPECT_EQ(statuses(), (std::vector<int>{4, BattleSequencer::kStatusLinkClosed}));
    // A battle that ends normally still has its manager in the end state. After a lost link both
    // manager and controller are gone, which is why the queries below answer their defaults.
    EXPECT_EQ(NetworkGameManager::getInstance(), nullptr) << "the manager is dropped";
    EXPECT_EQ(controller(), nullptr);
    EXPECT_EQ(BattleCoreGameGetWinner(), -1);
    EXPECT_EQ(BattleCoreGameGetRoundTime(), -1.0f);
}

TEST_F(BattleSequenceTest, ALinkClosedWhileLoadingAborts) {
    setUpBattle(99);
    send(BATTLE_MESSAGE_START, nullptr, 0);
    // One frame after the start the battle is still loading, so the link closes before a
    // controller exists, and none is created afterwards.
    host_->runFrames(1);
    NetworkGameManager::getInstance()->Disconnect();
    ASSERT_TRUE(runUntil([] { return BattleCoreEngineIsTaskReady() != 0; }, 200, true));
    EXPECT_EQ(controller(), nullptr);
}

// The fixed path never connects: the sequence reports the closed link and finishes instead of
// waiting for a session end that nothing would report.
TEST_F(BattleSequenceTest, AVersusBattleOnTheFixedPathReportsTheClosedLinkAndFinishes) {
    // Created before the mode is requested, so that the sequencer finds a versus manager and keeps
    // it.
    BattleCoreNetworkCreateManager();
    statuses().clear();
    BattleCoreNetworkSetStatusCallback(onStatus);
    setUpBattle(99, BattleSequencer::kModeVersus);
    send(BATTLE_MESSAGE_START, nullptr, 0);
    ASSERT_TRUE(runUntil([] { return BattleCoreEngineIsTaskReady() != 0; }, 20));
    EXPECT_EQ(statuses(), (std::vector<int>{4, BattleSequencer::kStatusLinkClosed}));
    EXPECT_EQ(NetworkGameManager::getInstance(), nullptr) << "the manager is dropped";
}

}  // namespace
