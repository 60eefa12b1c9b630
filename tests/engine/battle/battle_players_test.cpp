// The player entry points during a battle: once started, the battle takes both records from the
// match link and the queries answer from them; a side outside 0..1 answers the defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle_core.h"
#include "test_host.h"
#include "tools/datatool/player_record_builder.h"
#include "versus/network_game_manager.h"
#include "versus/player_battle_info.h"
#include "versus/player_interface_impl.h"

namespace {

// The same mode number gives a sequencer of its own a local match manager, so these battles run
// without a network peer.
constexpr int kModeBattle = 5;
constexpr int kMessageSetPlayer = 1;
constexpr int kMessageStart = 2;
constexpr int kMessageSetPlayerMode = 15;
constexpr int kMessageSetPlayerSwitch = 17;

// Drives the C entry points with a synchronous host and a few frames, which is enough for the
// battle to take the records but not to create fighters. The answers therefore come from the
// records.
class BattlePlayersTest : public testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<TestHost>(TestHost::Mode::Synchronous);
        BattleCoreEngineRequestMode(kModeBattle);
        // One frame lets the requested mode start before a test sends it messages.
        host_->runFrames(1);
    }
    void TearDown() override {
        host_.reset();
        BattleCoreEngineDestroy();
    }

    // Serialises the builder and passes the exact byte count. The buffer lives only until this
    // method returns.
    void sendPlayer(const PlayerSetupBuilder& builder) {
        const std::vector<uint8_t> bytes = builder.bytes();
        BattleCoreEngineSendEvent(kMessageSetPlayer, bytes.data(), static_cast<int>(bytes.size()));
    }

    // Both records go out before the start message. Three frames then let the battle take them, so
    // tests can query at once.
    void startWithTwoPlayers() {
        sendPlayer(player0_);
        sendPlayer(player1_);
        BattleCoreEngineSendEvent(kMessageStart, nullptr, 0);
        host_->runFrames(3);
    }

    std::unique_ptr<TestHost> host_;
    // Current and maximum hit points differ, 300 and 450, so a query that answered with the wrong
    // one of the two would be caught.
    PlayerSetupBuilder player0_ =
        PlayerSetupBuilder().playerIndex(0).characterId(3).hitPoints(300.0f, 450.0f).skillIds({21, 22});
    PlayerSetupBuilder player1_ =
        PlayerSetupBuilder().playerIndex(1).characterId(8).hitPoints(500.0f, 500.0f).skillIds({31});
};

TEST_F(BattlePlayersTest, BeforeTheStartNoPlayerAnswers) {
    sendPlayer(player0_);
    sendPlayer(player1_);
    host_->runFrames(3);
    // Records that were sent but not yet taken do not count: without a start the queries give the
    // same defaults as for a side that does not exist.
    EXPECT_EQ(BattleCorePlayerGetCharacterId(0), -1);
    EXPECT_EQ(BattleCorePlayerGetMaxHp(1), 0.0f);
}

TEST_F(BattlePlayersTest, AfterTheStartThePlayersAnswerFromTheirRecords) {
    startWithTwoPlayers();
    EXPECT_EQ(BattleCorePlayerGetCharacterId(0), 3);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(1), 8);
    EXPECT_EQ(BattleCorePlayerGetMaxHp(0), 450.0f);
    EXPECT_EQ(BattleCorePlayerGetMaxHp(1), 500.0f);
    // No fighter is created yet: the hand is empty.
    EXPECT_EQ(BattleCorePlayerGetSkillCount(0), 0);

    int count = 0;
    const auto* list =
        static_cast<const PlayerInterfaceImpl::SkillRecord*>(BattleCorePlayerGetRecordList(0, &count));
    ASSERT_NE(list, nullptr);
    // The count is the fixed size of the record's skill table and not the number of cards set.
    // Player 0 has two cards, so entry 2 is present with id 0, and a reader has to skip such
    // entries.
    ASSERT_EQ(count, PlayerBattleInfo::kSkillCount);
    EXPECT_EQ(list[0].id, 21);
    EXPECT_EQ(list[1].id, 22);
    EXPECT_EQ(list[2].id, 0);
    list = static_cast<const PlayerInterfaceImpl::SkillRecord*>(BattleCorePlayerGetRecordList(1, &count));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0].id, 31);

    EXPECT_EQ(BattleCorePlayerGetCharacterId(2), -1);
    EXPECT_EQ(BattleCorePlayerGetMaxHp(2), 0.0f);
    EXPECT_EQ(BattleCorePlayerGetRecordList(2, &count), nullptr);
    // The count still held the table size from the call before, so 0 shows that the call resets it
    // along with returning null.
    EXPECT_EQ(count, 0);
}

TEST_F(BattlePlayersTest, WithoutTheSecondRecordTheBattleTakesNeither) {
    sendPlayer(player0_);
    BattleCoreEngineSendEvent(kMessageStart, nullptr, 0);
    host_->runFrames(3);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(0), -1);

    // The second record arrives after the start message and no second start is sent. The start was
    // remembered, and one frame is enough to take both records together.
    sendPlayer(player1_);
    host_->runFrames(1);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(0), 3);
    EXPECT_EQ(BattleCorePlayerGetCharacterId(1), 8);
}

// Player mode (15) and switch (17) act on the record of their side once the battle has taken it.
TEST_F(BattlePlayersTest, PlayerModeAndSwitchActOnTheTakenRecordOfTheirSide) {
    // If this were kept for later, side 1 would show a fixed hand of 4 after the start. The 0
    // expected below proves that it is dropped.
    const int32_t early[2] = {1, 4};
    BattleCoreEngineSendEvent(kMessageSetPlayerMode, early, sizeof(early));  // no records yet
    startWithTwoPlayers();
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    ASSERT_NE(manager, nullptr);
    // The local record is that of side 0 and the remote one that of side 1, also in a battle
    // without a network.
    const std::shared_ptr<PlayerBattleInfo> local = manager->GetLocalPlayerInfo();
    const std::shared_ptr<PlayerBattleInfo> remote = manager->GetRemotePlayerInfo();
    ASSERT_TRUE(local && remote);
    EXPECT_EQ(remote->fixedHand, 0);
    EXPECT_TRUE(remote->shuffleFlag);

    const int32_t mode[2] = {1, 4};
    BattleCoreEngineSendEvent(kMessageSetPlayerMode, mode, sizeof(mode));
    // The value is stored as sent, 4 and not just 1, and a fixed hand also turns the shuffling of
    // that record off. The other side keeps its 0.
    EXPECT_EQ(remote->fixedHand, 4);
    EXPECT_FALSE(remote->shuffleFlag);
    EXPECT_EQ(local->fixedHand, 0);

    const int32_t refill[2] = {0, 1};
    BattleCoreEngineSendEvent(kMessageSetPlayerSwitch, refill, sizeof(refill));
    EXPECT_TRUE(local->refillHp);
    EXPECT_FALSE(remote->refillHp);

    // The value 7 occurs nowhere else, so it would show up if side 2 were mapped onto one of the
    // two records.
    const int32_t otherSide[2] = {2, 7};
    BattleCoreEngineSendEvent(kMessageSetPlayerMode, otherSide, sizeof(otherSide));
    EXPECT_EQ(local->fixedHand, 0);
    EXPECT_EQ(remote->fixedHand, 4);
}

}  // namespace
