/*
 * Checks what a BattleSequencer sets up, how it takes messages and what it leaves behind. The
 * tests reach it through the engine's C interface, so the fixture creates the engine first and
 * destroys it last. The results are global: battleType, the event queue and the network manager.
 * Inner scopes end a sequencer early so that this state can be checked afterwards.
 */
#include "core/flow/battle_sequencer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "battle_core.h"
#include "core/engine.h"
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
    // Seven bytes are one short of two int32 values. The payload is dropped whole, so battleType
    // reads 0 although its own four bytes arrived.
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
        EXPECT_TRUE(sequencer.sceneReady());
        EXPECT_FALSE(sequencer.isReady());
        // Moves battleType off -1, so the last check shows a real reset.
        int32_t params[2] = {1, 30};
        BattleCoreEngineSendEvent(6, params, sizeof(params));
    }
    EXPECT_EQ(EventQueue::getInstance(), nullptr);
    EXPECT_EQ(NetworkGameManager::getInstance(), nullptr);
    EXPECT_EQ(battleType, -1);
}

TEST_F(BattleSequencerTest, ModeSixUsesTheSecondLocalKindAndAHostVersusManagerIsKept) {
    {
        BattleSequencer sequencer({6});
        EXPECT_EQ(NetworkGameManager::getInstance()->managerType(), NetworkGameManager::kTypeLocalAlt);
    }
    // Must come before the sequencer, which would otherwise create a local manager for mode 5. The
    // test then has to destroy this manager itself.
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
