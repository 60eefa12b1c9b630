#pragma once
// The manager of versus battles. It has no packet session yet, so it answers every session
// question as a link that never came up: not connected, disconnected, nothing received.
#include <cstdint>
#include <deque>
#include <memory>
#include <set>

#include "versus/network_game_manager.h"

class NetworkGameManagerNetwork final : public NetworkGameManager {
public:
    static constexpr const char* kSetPlayerHandlerName = "NetworkGameManagerNetwork_SetPlayer";
    static constexpr const char* kSetStageHandlerName = "NetworkGameManagerNetwork_SetStage";

    NetworkGameManagerNetwork() = default;
    // Removes its message handlers by name and drops the records and the host callbacks.
    ~NetworkGameManagerNetwork() override;

    bool IsConnected() const override { return false; }
    bool IsDisconnected() const override { return true; }
    void Disconnect() override {}
    std::shared_ptr<PlayerBattleInfo> GetLocalPlayerInfo() const override { return localPlayer_; }
    std::shared_ptr<PlayerBattleInfo> GetRemotePlayerInfo() const override { return remotePlayer_; }
    int32_t GetLocalPlayerIndex() const override { return 0; }
    // The stage is the one agreed with the peer, which needs a session.
    int32_t GetStageId() const override { return 0; }
    int32_t GetStageParam() const override { return 0; }
    void SendBattleInfo() override {}
    void Update() override {}
    void SendKeys(const KeyEntry* /*entries*/, int32_t /*count*/) override {}
    int32_t ReceiveKeys(KeyEntry* out, int32_t capacity) override;
    void SendSync(int32_t /*syncId*/) override {}
    bool ConsumeSyncPoint(int32_t syncId) override;
    void ClearSyncPoints() override { receivedSyncIds_.clear(); }
    // Clears the rematch answer, then registers the message handlers.
    void RegisterDelegate() override;

    void BeginOperation(int32_t argument) override;
    void EndOperation() override;
    bool isRematchAgreed() override;

    // Forgets the finished match but keeps the link: stop flag, session end, rematch request,
    // records, stage, queued keys and sync points.
    void ResetForRematch();
    // The battle is over; the manager stays for the host.
    void ReleaseBattle();

    void onSetPlayer(const void* data, uint32_t size) override;
    void onSetStage(const void* data, uint32_t size) override;

    bool isHost() const { return hostFlag_; }

    // Set once the session reports that it is over.
    uint8_t sessionEnded = 0;

private:
    void removeHandlers();

    // The host side plays player 0 and decides the stage.
    bool hostFlag_ = true;
    std::shared_ptr<PlayerBattleInfo> localPlayer_;
    std::shared_ptr<PlayerBattleInfo> remotePlayer_;
    int32_t stageId_ = -1;
    int32_t stageParam_ = 0;
    std::deque<KeyEntry> keyQueue_;
    std::set<int32_t> receivedSyncIds_;
    bool rematchAsked_ = false;
    int32_t rematchState_ = 0;
};
