#include "versus/network_game_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fighter/player_battle_info.h"
#include "presentation/event_manager.h"
#include "versus/network_game_manager_local.h"
#include "versus/network_game_manager_network.h"

namespace {

constexpr int32_t kSetPlayer = 1;
constexpr int32_t kSetStage = 7;

// A player-setup payload with the given int32 words written at their byte offsets.
std::vector<uint8_t> setupPayload(std::initializer_list<std::pair<uint32_t, int32_t>> words,
                                  size_t size = PlayerSetupRecord::kSize) {
    std::vector<uint8_t> bytes(size, 0);
    for (const auto& [offset, value] : words) {
        if (offset + sizeof(value) <= size) std::memcpy(bytes.data() + offset, &value, sizeof(value));
    }
    return bytes;
}

// Each case starts without a manager and with a fresh event manager.
class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkGameManager::destroyInstance();
        EventManager::destroyInstance();
        events = EventManager::createInstance();
    }
    void TearDown() override {
        NetworkGameManager::destroyInstance();
        EventManager::destroyInstance();
    }

    NetworkGameManager* create(int32_t type) {
        NetworkGameManager* manager = NetworkGameManager::createInstance(type);
        if (manager != nullptr) manager->RegisterDelegate();
        return manager;
    }
    void post(int32_t id, const std::vector<uint8_t>& payload) {
        events->dispatch(id, payload.data(), static_cast<uint32_t>(payload.size()));
    }

    EventManager* events = nullptr;
};

struct CreateCase {
    int32_t type;
    bool created;
    bool local;
};

class ManagerCreateTest : public ManagerTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(ManagerCreateTest, PicksTheKindByType) {
    const CreateCase& c = GetParam();
    NetworkGameManager* manager = NetworkGameManager::createInstance(c.type);
    ASSERT_EQ(manager != nullptr, c.created);
    EXPECT_EQ(NetworkGameManager::getInstance(), manager);
    if (!c.created) return;
    EXPECT_EQ(manager->managerType(), c.type);
    EXPECT_EQ(dynamic_cast<NetworkGameManagerLocal*>(manager) != nullptr, c.local);
    EXPECT_EQ(dynamic_cast<NetworkGameManagerNetwork*>(manager) != nullptr, !c.local);
}

INSTANTIATE_TEST_SUITE_P(Types, ManagerCreateTest,
                         ::testing::Values(CreateCase{0, true, true}, CreateCase{2, true, true},
                                           CreateCase{1, true, false}, CreateCase{3, false, false},
                                           CreateCase{-1, false, false}));

TEST_F(ManagerTest, CreateKeepsAnExistingManager) {
    NetworkGameManager* local = NetworkGameManager::createInstance(0);
    EXPECT_EQ(NetworkGameManager::createInstance(1), local);
    EXPECT_EQ(NetworkGameManager::getInstance()->managerType(), 0);
}

TEST_F(ManagerTest, LocalAgreesAtOnceExceptOnTheCutShortPoints) {
    NetworkGameManager* manager = create(0);
    for (int32_t id : {-1, 0, 1, 4, 99}) EXPECT_TRUE(manager->ConsumeSyncPoint(id)) << id;
    for (int32_t id : {2, 3}) {
        EXPECT_FALSE(manager->ConsumeSyncPoint(id)) << id;
        manager->SendSync(id);
        EXPECT_FALSE(manager->ConsumeSyncPoint(id)) << "sending does not pass the point: " << id;
    }
    EXPECT_TRUE(manager->ConsumeSyncPoint(1)) << "consuming does not use a point up";
}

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

TEST_F(ManagerTest, LocalSetPlayerFillsTheRecordOfThePayloadsSide) {
    NetworkGameManager* manager = create(0);
    post(kSetPlayer, setupPayload({{0, 1}, {4, 12}, {16, 7}, {20, 9}, {24, 3}}));
    std::shared_ptr<PlayerBattleInfo> remote = manager->GetRemotePlayerInfo();
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(manager->GetLocalPlayerInfo(), nullptr);
    EXPECT_EQ(remote->inputKind, PlayerBattleInfo::kInputCpu);
    EXPECT_EQ(remote->cpuManagementGroup, 7);
    EXPECT_EQ(remote->cpuActionSet, 9);
    EXPECT_EQ(remote->characterId, 12);
    EXPECT_EQ(remote->recordType, 3);

    post(kSetPlayer, setupPayload({{0, 0}, {4, 21}, {16, 7}, {20, 9}}));
    std::shared_ptr<PlayerBattleInfo> local = manager->GetLocalPlayerInfo();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->inputKind, PlayerBattleInfo::kInputHost);
    EXPECT_EQ(local->cpuManagementGroup, 0) << "the CPU fields are only read for the other side";
    EXPECT_EQ(local->cpuActionSet, 0);
    EXPECT_EQ(local->characterId, 21);
    EXPECT_EQ(manager->GetRemotePlayerInfo(), remote);
}

TEST_F(ManagerTest, LocalSetPlayerReplacesTheRecord) {
    NetworkGameManager* manager = create(0);
    post(kSetPlayer, setupPayload({{0, 1}, {4, 3}}));
    std::shared_ptr<PlayerBattleInfo> first = manager->GetRemotePlayerInfo();
    post(kSetPlayer, setupPayload({{0, 1}, {4, 5}}));
    ASSERT_NE(manager->GetRemotePlayerInfo(), first);
    EXPECT_EQ(manager->GetRemotePlayerInfo()->characterId, 5);
    EXPECT_EQ(first->characterId, 3) << "a holder of the old record keeps it";
}

TEST_F(ManagerTest, LocalSetPlayerTakesAShortPayloadAsZeros) {
    NetworkGameManager* manager = create(0);
    // Exactly 511 bytes on the heap, so an over-read would show under the address sanitizer.
    post(kSetPlayer, setupPayload({{0, 1}, {4, 12}}, PlayerSetupRecord::kSize - 1));
    EXPECT_EQ(manager->GetRemotePlayerInfo(), nullptr);
    ASSERT_NE(manager->GetLocalPlayerInfo(), nullptr);
    EXPECT_EQ(manager->GetLocalPlayerInfo()->characterId, 0);

    events->dispatch(kSetPlayer, nullptr, PlayerSetupRecord::kSize);
    EXPECT_EQ(manager->GetRemotePlayerInfo(), nullptr);
    EXPECT_EQ(manager->GetLocalPlayerInfo()->inputKind, PlayerBattleInfo::kInputHost);
}

TEST_F(ManagerTest, LocalSetStageTakesTwoValuesOrZeros) {
    NetworkGameManager* manager = create(0);
    const std::vector<int32_t> stage = {12, 34};
    events->dispatch(kSetStage, stage.data(), 8);
    EXPECT_EQ(manager->GetStageId(), 12);
    EXPECT_EQ(manager->GetStageParam(), 34);

    events->dispatch(kSetStage, stage.data(), 7);
    EXPECT_EQ(manager->GetStageId(), 0);
    EXPECT_EQ(manager->GetStageParam(), 0);

    events->dispatch(kSetStage, stage.data(), 8);
    events->dispatch(kSetStage, nullptr, 8);
    EXPECT_EQ(manager->GetStageId(), 0);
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
        post(kSetPlayer, setupPayload({{0, 1}}));
        post(kSetStage, std::vector<uint8_t>(8, 1));
        events->removeHandler(other);
    }
}

TEST_F(ManagerTest, ManagersLiveWithoutAnEventManager) {
    EventManager::destroyInstance();
    NetworkGameManager* manager = create(0);
    ASSERT_NE(manager, nullptr);
    NetworkGameManager::destroyInstance();
    create(1);
    NetworkGameManager::destroyInstance();
    events = EventManager::createInstance();
}

TEST_F(ManagerTest, NetworkWithoutSessionAnswersAsALinkThatNeverCameUp) {
    NetworkGameManager* manager = create(1);
    manager->Start(0);
    manager->Update();
    manager->SendBattleInfo();
    manager->SendSync(1);
    EXPECT_FALSE(manager->IsConnected());
    EXPECT_TRUE(manager->IsDisconnected());
    EXPECT_EQ(manager->GetLocalPlayerIndex(), 0);
    EXPECT_EQ(manager->GetStageId(), 0);
    EXPECT_EQ(manager->GetStageParam(), 0);
    EXPECT_FALSE(manager->ConsumeSyncPoint(1));
    EXPECT_FALSE(manager->isRematchAgreed());
    manager->SendRematch();
    EXPECT_FALSE(manager->isRematchAgreed());

    KeyEntry keys[8] = {};
    EXPECT_EQ(manager->ReceiveKeys(keys, 8), 0);
    EXPECT_EQ(manager->ReceiveKeys(nullptr, 8), 0);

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
    post(kSetPlayer, setupPayload({{0, 1}, {4, 12}}));
    EXPECT_EQ(manager->GetLocalPlayerInfo(), nullptr);
    EXPECT_EQ(manager->GetRemotePlayerInfo(), nullptr);

    post(kSetPlayer, setupPayload({{0, 0}, {4, 12}, {16, 7}}));
    std::shared_ptr<PlayerBattleInfo> local = manager->GetLocalPlayerInfo();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->inputKind, PlayerBattleInfo::kInputVersusSender);
    EXPECT_EQ(local->characterId, 12);
    EXPECT_EQ(local->cpuManagementGroup, 0);
    EXPECT_EQ(manager->GetRemotePlayerInfo(), nullptr);

    // A short payload counts as player 0 with zeros.
    post(kSetPlayer, setupPayload({{0, 1}, {4, 30}}, 64));
    ASSERT_NE(manager->GetLocalPlayerInfo(), local);
    EXPECT_EQ(manager->GetLocalPlayerInfo()->characterId, 0);
}

TEST_F(ManagerTest, NetworkOperatingSideFollowsBeginAndEnd) {
    create(1);
    auto* manager = static_cast<NetworkGameManagerNetwork*>(NetworkGameManager::getInstance());
    EXPECT_TRUE(manager->isHost());
    manager->EndOperation();
    EXPECT_FALSE(manager->isHost());
    manager->BeginOperation(5);
    EXPECT_TRUE(manager->isHost());
}

TEST_F(ManagerTest, NetworkReleaseBattleDropsHandlersAndRecordsButStays) {
    create(1);
    auto* manager = static_cast<NetworkGameManagerNetwork*>(NetworkGameManager::getInstance());
    post(kSetPlayer, setupPayload({{0, 0}}));
    ASSERT_NE(manager->GetLocalPlayerInfo(), nullptr);
    manager->ReleaseBattle();
    EXPECT_EQ(manager->GetLocalPlayerInfo(), nullptr);
    EXPECT_EQ(events->handlerCount(), 0u);
    EXPECT_EQ(NetworkGameManager::getInstance(), manager);

    manager->RegisterDelegate();
    EXPECT_EQ(events->handlerCount(), 2u) << "a further match registers again";
}

TEST_F(ManagerTest, NetworkResetForRematchForgetsTheMatch) {
    create(1);
    auto* manager = static_cast<NetworkGameManagerNetwork*>(NetworkGameManager::getInstance());
    post(kSetPlayer, setupPayload({{0, 0}}));
    manager->stopFlag = true;
    manager->sessionEnded = 1;
    manager->ResetForRematch();
    EXPECT_FALSE(manager->stopFlag);
    EXPECT_EQ(manager->sessionEnded, 0);
    EXPECT_EQ(manager->GetLocalPlayerInfo(), nullptr);
}

}  // namespace
