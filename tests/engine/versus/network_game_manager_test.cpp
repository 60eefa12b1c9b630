/*
 * Drives the versus manager singleton through its public calls and through messages dispatched on
 * the event manager, then checks what the getters answer. Types 0 and 2 give the local kind, type
 * 1 the network kind. The fixture clears both singletons around each case, because createInstance
 * hands back a manager that already exists. Messages reach a manager only after RegisterDelegate,
 * so a case creates, posts, and then reads the player records or the stage. Cases that run both
 * kinds in a loop destroy the manager at the end of each round.
 */
#include "versus/network_game_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "presentation/event_manager.h"
#include "tools/datatool/player_record_builder.h"
#include "versus/network_game_manager_local.h"
#include "versus/network_game_manager_network.h"
#include "versus/player_battle_info.h"

namespace {

// Message 1 carries a player's set-up record and message 7 two 32-bit stage values; a registered
// manager has a handler for each.
constexpr int32_t kSetPlayer = 1;
constexpr int32_t kSetStage = 7;

// A set-up payload for the player with the character; the CPU fields as given.
std::vector<uint8_t> setupPayload(int32_t player, int32_t character, int32_t cpuGroup = 0, int32_t cpuSet = 0,
                                  size_t size = PlayerSetupRecord::kSize) {
    // The size given to bytes() sets the payload's length, so a case can ask for one shorter or
    // longer than a whole record.
    return PlayerSetupBuilder().playerIndex(player).characterId(character).cpu(cpuGroup, cpuSet).bytes(size);
}

// Each case starts without a manager and with a fresh event manager.
class ManagerTest : public ::testing::Test {
protected:
    // The manager goes before the event manager, so that its deletion can still take its handlers
    // off the event manager they were registered with.
    void SetUp() override {
        NetworkGameManager::destroyInstance();
        EventManager::destroyInstance();
        events = EventManager::createInstance();
    }
    void TearDown() override {
        NetworkGameManager::destroyInstance();
        EventManager::destroyInstance();
    }

    // Registers the handlers as well, since a manager that is only created hears no messages. A
    // type without a manager gives null. If a manager already exists it is returned whatever the
    // type, so destroy the old one before asking for another kind.
    NetworkGameManager* create(int32_t type) {
        NetworkGameManager* manager = NetworkGameManager::createInstance(type);
        if (manager != nullptr) manager->RegisterDelegate();
        return manager;
    }
    // The handlers run inside dispatch, so a case can check the manager right after posting.
    void post(int32_t id, const std::vector<uint8_t>& payload) {
        events->dispatch(id, payload.data(), static_cast<uint32_t>(payload.size()));
    }

    // Borrowed from the EventManager singleton and never deleted through this pointer. A case that
    // destroys the event manager must assign it again before it is used.
    EventManager* events = nullptr;
};

// When created is false, local is not looked at, because the case ends after the null checks.
struct CreateCase {
    int32_t type;
    bool created;
    bool local;
};

class ManagerCreateTest : public ManagerTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(ManagerCreateTest, PicksTheKindByType) {
    const CreateCase& c = GetParam();
    NetworkGameManager* manager = NetworkGameManager::createInstance(c.type);
    // Fatal on a mismatch, so a null manager is not dereferenced below. For type 3 both sides are
    // false, and getInstance must then be null too.
    ASSERT_EQ(manager != nullptr, c.created);
    EXPECT_EQ(NetworkGameManager::getInstance(), manager);
    if (!c.created) return;
    EXPECT_EQ(manager->managerType(), c.type);
    EXPECT_EQ(dynamic_cast<NetworkGameManagerLocal*>(manager) != nullptr, c.local);
    EXPECT_EQ(dynamic_cast<NetworkGameManagerNetwork*>(manager) != nullptr, !c.local);
}

// Types 0 and 2 share the local class yet keep their own number in managerType(). 3 and -1 lie
// just outside the known range and create nothing.
INSTANTIATE_TEST_SUITE_P(Types, ManagerCreateTest,
                         ::testing::Values(CreateCase{0, true, true}, CreateCase{2, true, true},
                                           CreateCase{1, true, false}, CreateCase{3, false, false},
                                           CreateCase{-1, false, false}));

TEST_F(ManagerTest, CreateKeepsAnExistingManager) {
    NetworkGameManager* local = NetworkGameManager::createInstance(0);
    // The second call's type is ignored: asking for 1 while a type 0 manager lives returns that
    // manager, still of type 0.
    EXPECT_EQ(NetworkGameManager::createInstance(1), local);
    EXPECT_EQ(NetworkGameManager::getInstance()->managerType(), 0);
}

TEST_F(ManagerTest, LocalAgreesAtOnceExceptOnTheCutShortPoints) {
    NetworkGameManager* manager = create(0);
    // Ids that are not real points, such as -1 and 99, pass as well: the local kind refuses only 2
    // and 3, and does not check the range.
    for (int32_t id : {-1, 0, 1, 4, 99}) EXPECT_TRUE(manager->ConsumeSyncPoint(id)) << id;
    for (int32_t id : {2, 3}) {
        EXPECT_FALSE(manager->ConsumeSyncPoint(id)) << id;
        manager->SendSync(id);
        EXPECT_FALSE(manager->ConsumeSyncPoint(id)) << "sending does not pass the point: " << id;
    }
    EXPECT_TRUE(manager->ConsumeSyncPoint(1)) << "consuming does not use a point up";
}

// For the local kind the two questions are not opposites: after Disconnect() both answer true.
// Code that waits for a close must ask IsDisconnected() and not the negation of IsConnected().
TEST_F(ManagerTest, LocalIsConnectedAndClosesOnlyWhenAsked) {
    NetworkGameManager* manager = create(0);
    EXPECT_TRUE(manager->IsConnected());
    EXPECT_FALSE(manager->IsDisconnected());
    manager->Update();
    EXPECT_FALSE(manager->IsDisconnected());
    manager->Disconnect();
    EXPECT_TRUE(manager->IsDisconnected());
    EXPECT_TRUE(manager->IsConnected());
}

TEST_F(ManagerTest, LocalPlaysSideZeroOnStageZeroAndKeepsTheRoundBase) {
    NetworkGameManager* manager = create(0);
    EXPECT_EQ(manager->GetLocalPlayerIndex(), 0);
    EXPECT_EQ(manager->GetStageId(), 0);
    EXPECT_EQ(manager->GetStageParam(), 0);
    EXPECT_EQ(manager->GetKeyTag(), 0);
    manager->SetKeyTag(3);
    EXPECT_EQ(manager->GetKeyTag(), 3) << "the round base reads back";
    manager->SetUserValue(-7);
    EXPECT_EQ(manager->GetUserValue(), -7);

    // Nothing travels: no peer.
    manager->SendBattleInfo();
    const KeyEntry keys[2] = {{1, 0x10}, {2, 0x20}};
    manager->SendKeys(keys, 2);
    // Room for four entries, so the count of 0 comes from having nothing to receive and not from a
    // full buffer. Keys sent by the local kind do not loop back.
    KeyEntry out[4] = {};
    EXPECT_EQ(manager->ReceiveKeys(out, 4), 0);
    EXPECT_FALSE(manager->isRematchAgreed());
}

TEST_F(ManagerTest, LocalSetPlayerFillsTheRecordOfThePayloadsSide) {
    NetworkGameManager* manager = create(0);
    // The local player's index is 0, so a payload for side 1 fills the remote record, and the
    // local one stays null until its own message arrives.
    post(kSetPlayer, PlayerSetupBuilder().playerIndex(1).characterId(12).cpu(7, 9).recordType(3).bytes());
    std::shared_ptr<PlayerBattleInfo> remote = manager->GetRemotePlayerInfo();
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(manager->GetLocalPlayerInfo(), nullptr);
    EXPECT_EQ(remote->inputKind, PlayerBattleInfo::kInputCpu);
    EXPECT_EQ(remote->cpuManagementGroup, 7);
    EXPECT_EQ(remote->cpuActionSet, 9);
    EXPECT_EQ(remote->characterId, 12);
    EXPECT_EQ(remote->recordType, 3);

    // The same CPU values 7 and 9 are sent for side 0, where they must be dropped: the record
    // reads 0 for both and takes its input from the host.
    post(kSetPlayer, setupPayload(0, 21, 7, 9));
    std::shared_ptr<PlayerBattleInfo> local = manager->GetLocalPlayerInfo();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->inputKind, PlayerBattleInfo::kInputHost);
    EXPECT_EQ(local->cpuManagementGroup, 0) << "the CPU fields are only read for the other side";
    EXPECT_EQ(local->cpuActionSet, 0);
    EXPECT_EQ(local->characterId, 21);
    // Compares pointers: filling side 0 must not rebuild the record of side 1.
    EXPECT_EQ(manager->GetRemotePlayerInfo(), remote);
}

TEST_F(ManagerTest, LocalSetPlayerReplacesTheRecord) {
    NetworkGameManager* manager = create(0);
    post(kSetPlayer, setupPayload(1, 3));
    std::shared_ptr<PlayerBattleInfo> first = manager->GetRemotePlayerInfo();
    post(kSetPlayer, setupPayload(1, 5));
    // A pointer comparison. Holding first keeps the old record alive, so the new one cannot be
    // placed at the same address and pass for it.
    ASSERT_NE(manager->GetRemotePlayerInfo(), first);
    EXPECT_EQ(manager->GetRemotePlayerInfo()->characterId, 5);
    EXPECT_EQ(first->characterId, 3) << "a holder of the old record keeps it";
}

// A set-up message that cannot be a player's record: the size handed to the handler and the player
// index it names. A null payload is one of them.
struct MalformedSetPlayerCase {
    // Names the case in failure messages. The size is passed to dispatch as given even when null
    // is set, so a null pointer can come with a full size.
    const char* what;
    size_t size;
    int32_t player;
    bool null;
};

class ManagerMalformedSetPlayerTest : public ManagerTest,
                                      public ::testing::WithParamInterface<MalformedSetPlayerCase> {};

TEST_P(ManagerMalformedSetPlayerTest, IsIgnoredByBothKinds) {
    const MalformedSetPlayerCase& c = GetParam();
    for (int32_t type : {0, 1}) {
        NetworkGameManager* manager = create(type);
        // Sets a known state first, so that a message wrongly taken would show as a changed
        // pointer or a character other than 21.
        post(kSetPlayer, setupPayload(0, 21));
        // Only the local kind takes side 1 from this message. For type 1 the remote record is null
        // and must still be null afterwards.
        if (type == 0) post(kSetPlayer, setupPayload(1, 22));
        const std::shared_ptr<PlayerBattleInfo> local = manager->GetLocalPlayerInfo();
        const std::shared_ptr<PlayerBattleInfo> remote = manager->GetRemotePlayerInfo();

        // An exact-size heap copy, so an over-read shows under the address sanitizer.
        const std::vector<uint8_t> payload = setupPayload(c.player, 30, 0, 0, c.size);
        // Dispatched directly, because post() takes pointer and size from one vector and could not
        // pair null with a full size.
        events->dispatch(kSetPlayer, c.null ? nullptr : payload.data(), static_cast<uint32_t>(c.size));

        EXPECT_EQ(manager->GetLocalPlayerInfo(), local) << c.what << ", type " << type;
        EXPECT_EQ(manager->GetRemotePlayerInfo(), remote) << c.what << ", type " << type;
        // The pointer check alone would miss a record overwritten in place; character 30 would
        // then show here.
        EXPECT_EQ(local->characterId, 21) << c.what << ", type " << type;
        // Without this the next round's createInstance(1) would return the local manager, and the
        // network kind would go untested.
        NetworkGameManager::destroyInstance();
    }
}

// The limits are tried from just outside: one byte under a record, and sides -1 and 2 around the
// valid 0 and 1. Null with a full size shows that the pointer is checked apart from the size.
INSTANTIATE_TEST_SUITE_P(
    Messages, ManagerMalformedSetPlayerTest,
    ::testing::Values(MalformedSetPlayerCase{"one byte short", PlayerSetupRecord::kSize - 1, 0, false},
                      MalformedSetPlayerCase{"a few bytes", 64, 0, false},
                      MalformedSetPlayerCase{"no payload", PlayerSetupRecord::kSize, 0, true},
                      MalformedSetPlayerCase{"no payload, no size", 0, 0, true},
                      MalformedSetPlayerCase{"side 2", PlayerSetupRecord::kSize, 2, false},
                      MalformedSetPlayerCase{"side -1", PlayerSetupRecord::kSize, -1, false}));

TEST_F(ManagerTest, SetPlayerTakesALongerPayloadsLeadingRecord) {
    NetworkGameManager* manager = create(0);
    // The size check is a minimum: 16 extra bytes after the record are ignored, not refused.
    post(kSetPlayer, setupPayload(0, 21, 0, 0, PlayerSetupRecord::kSize + 16));
    ASSERT_NE(manager->GetLocalPlayerInfo(), nullptr);
    EXPECT_EQ(manager->GetLocalPlayerInfo()->characterId, 21);
}

TEST_F(ManagerTest, LocalSetStageTakesTwoValuesAndIgnoresAShortMessage) {
    NetworkGameManager* manager = create(0);
    const std::vector<int32_t> stage = {12, 34};
    // Eight bytes are two 32-bit values, the stage id first and its parameter second.
    events->dispatch(kSetStage, stage.data(), 8);
    EXPECT_EQ(manager->GetStageId(), 12);
    EXPECT_EQ(manager->GetStageParam(), 34);

    const std::vector<int32_t> other = {56, 78};
    // Seven bytes hold a whole id but not a whole parameter. Nothing is taken from them, so id and
    // parameter stay a matching pair, 12 and 34.
    events->dispatch(kSetStage, other.data(), 7);
    events->dispatch(kSetStage, nullptr, 8);
    EXPECT_EQ(manager->GetStageId(), 12);
    EXPECT_EQ(manager->GetStageParam(), 34);
}

TEST_F(ManagerTest, DeletionRemovesTheHandlersByName) {
    for (int32_t type : {0, 1}) {
        create(type);
        EXPECT_EQ(events->handlerCount(), 2u) << type;
        // A handler of someone else stays.
        const uint32_t other =
            events->registerHandler(kSetPlayer, nullptr, [](int32_t, const void*, uint32_t) {});
        NetworkGameManager::destroyInstance();
        EXPECT_EQ(events->handlerCount(), 1u) << type;
        // A dispatch after the deletion must not reach the deleted manager.
        post(kSetPlayer, setupPayload(1, 3));
        // Eight bytes are a full stage message, so a handler left behind would not turn it away
        // for its size but would run on the deleted manager.
        post(kSetStage, std::vector<uint8_t>(8, 1));
        // Brings the count back to zero, so that the next round again finds exactly the manager's
        // own two.
        events->removeHandler(other);
    }
}

// Both create(), which registers, and the deletion, which unregisters, must cope with an absent
// event manager, for either kind.
TEST_F(ManagerTest, ManagersLiveWithoutAnEventManager) {
    EventManager::destroyInstance();
    NetworkGameManager* manager = create(0);
    ASSERT_NE(manager, nullptr);
    NetworkGameManager::destroyInstance();
    create(1);
    NetworkGameManager::destroyInstance();
    // The pointer from SetUp died with the old event manager, so it is set to a live one again.
    events = EventManager::createInstance();
}

// On the fixed Bluetooth path; the stage stays unset until the host's message 7.
TEST_F(ManagerTest, NetworkOnTheFixedPathAnswersAsALinkThatNeverCameUp) {
    NetworkGameManager* manager = create(1);
    manager->Start(0);
    manager->Update();
    manager->SendBattleInfo();
    manager->SendSync(1);
    EXPECT_FALSE(manager->IsConnected());
    EXPECT_TRUE(manager->IsDisconnected());
    EXPECT_EQ(manager->GetLocalPlayerIndex(), 0);
    // Here an unset stage reads -1, while the local kind starts at 0, so 0 cannot be taken to mean
    // unset.
    EXPECT_EQ(manager->GetStageId(), -1);
    EXPECT_EQ(manager->GetStageParam(), 0);
    EXPECT_FALSE(manager->ConsumeSyncPoint(1));
    EXPECT_FALSE(manager->isRematchAgreed());
    // This side's request alone is no agreement; with no peer to answer, the state stays false.
    manager->SendRematch();
    EXPECT_FALSE(manager->isRematchAgreed());

    KeyEntry keys[8] = {};
    EXPECT_EQ(manager->ReceiveKeys(keys, 8), 0);
    // A null buffer is accepted even with a capacity of 8, and gives 0 entries.
    EXPECT_EQ(manager->ReceiveKeys(nullptr, 8), 0);

    // Starting from 7 shows that the call writes both outputs. With no data the returned pointer
    // is still not null, so callers must go by the size.
    int32_t flag = 7, size = 7;
    const void* text = manager->ReceiveFreeString(&flag, &size);
    EXPECT_NE(text, nullptr);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(size, 0);
    size = 7;
    EXPECT_NE(manager->GetPathData(0, &size), nullptr);
    EXPECT_EQ(size, 0);
}

TEST_F(ManagerTest, NetworkSetPlayerTakesOnlyThisDevicesPlayer) {
    NetworkGameManager* manager = create(1);
    // The local index is 0 here, so side 1 is the peer's. Unlike the local kind, this one leaves
    // both records empty on such a message.
    post(kSetPlayer, setupPayload(1, 12));
    EXPECT_EQ(manager->GetLocalPlayerInfo(), nullptr);
    EXPECT_EQ(manager->GetRemotePlayerInfo(), nullptr);

    post(kSetPlayer, setupPayload(0, 12, 7, 9));
    std::shared_ptr<PlayerBattleInfo> local = manager->GetLocalPlayerInfo();
    ASSERT_NE(local, nullptr);
    // The same message gives kInputHost on the local kind. Here the local player's keys go through
    // the versus sender.
    EXPECT_EQ(local->inputKind, PlayerBattleInfo::kInputVersusSender);
    EXPECT_EQ(local->characterId, 12);
    EXPECT_EQ(local->cpuManagementGroup, 0);
    EXPECT_EQ(manager->GetRemotePlayerInfo(), nullptr);
}

TEST_F(ManagerTest, NetworkOperatingSideFollowsBeginAndEnd) {
    create(1);
    // The cast holds because SetUp left no manager, so the create(1) above made the network kind.
    auto* manager = static_cast<NetworkGameManagerNetwork*>(NetworkGameManager::getInstance());
    // The manager counts as host before any BeginOperation(); only EndOperation() takes that away.
    EXPECT_TRUE(manager->isHost());
    manager->EndOperation();
    EXPECT_FALSE(manager->isHost());
    manager->BeginOperation(5);
    EXPECT_TRUE(manager->isHost());
}

TEST_F(ManagerTest, NetworkReleaseBattleDropsHandlersAndRecordsButStays) {
    create(1);
    auto* manager = static_cast<NetworkGameManagerNetwork*>(NetworkGameManager::getInstance());
    post(kSetPlayer, setupPayload(0, 1));
    ASSERT_NE(manager->GetLocalPlayerInfo(), nullptr);
    // Unlike destroyInstance(), this keeps the object: records and handlers go, and the instance
    // pointer stays valid for another match.
    manager->ReleaseBattle();
    EXPECT_EQ(manager->GetLocalPlayerInfo(), nullptr);
    EXPECT_EQ(events->handlerCount(), 0u);
    EXPECT_EQ(NetworkGameManager::getInstance(), manager);

    // Needed before the next match: until it is called, set-up messages reach no handler of this
    // manager.
    manager->RegisterDelegate();
    EXPECT_EQ(events->handlerCount(), 2u) << "a further match registers again";
}

TEST_F(ManagerTest, NetworkResetForRematchForgetsTheMatch) {
    create(1);
    auto* manager = static_cast<NetworkGameManagerNetwork*>(NetworkGameManager::getInstance());
    post(kSetPlayer, setupPayload(0, 1));
    // Both fields are set away from their cleared values first, so the checks below can fail if
    // the reset skips one.
    manager->stopFlag = true;
    manager->sessionEnded = 1;
    manager->ResetForRematch();
    EXPECT_FALSE(manager->stopFlag);
    EXPECT_EQ(manager->sessionEnded, 0);
    EXPECT_EQ(manager->GetLocalPlayerInfo(), nullptr);
}

}  // namespace
