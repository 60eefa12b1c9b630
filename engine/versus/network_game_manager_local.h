#pragma once
// The manager of offline battles: both records come from the host's setup messages and every
// agreement is reached at once.
#include <cstdint>
#include <memory>

#include "versus/network_game_manager.h"

class NetworkGameManagerLocal final : public NetworkGameManager {
public:
    static constexpr const char* kSetPlayerHandlerName = "NetworkGameManagerLocal_SetPlayer";
    static constexpr const char* kSetStageHandlerName = "NetworkGameManagerLocal_SetStage";

    NetworkGameManagerLocal() = default;
    // Removes its message handlers by name.
    ~NetworkGameManagerLocal() override;

    bool IsConnected() const override { return true; }
    bool IsDisconnected() const override { return disconnected_; }
    void Disconnect() override { disconnected_ = true; }
    std::shared_ptr<PlayerBattleInfo> GetLocalPlayerInfo() const override { return localPlayer_; }
    std::shared_ptr<PlayerBattleInfo> GetRemotePlayerInfo() const override { return remotePlayer_; }
    int32_t GetLocalPlayerIndex() const override { return 0; }
    int32_t GetStageId() const override { return stageId_; }
    int32_t GetStageParam() const override { return stageParam_; }
    void SendBattleInfo() override {}
    void Update() override {}
    void SendKeys(const KeyEntry* /*entries*/, int32_t /*count*/) override {}
    int32_t ReceiveKeys(KeyEntry* /*out*/, int32_t /*capacity*/) override { return 0; }
    void SendSync(int32_t /*syncId*/) override {}
    bool ConsumeSyncPoint(int32_t syncId) override;
    void ClearSyncPoints() override {}
    void RegisterDelegate() override;

    // The host message handlers; public so they can be driven without an event manager.
    void onSetPlayer(const void* data, uint32_t size) override;
    void onSetStage(const void* data, uint32_t size) override;

private:
    std::shared_ptr<PlayerBattleInfo> localPlayer_;
    std::shared_ptr<PlayerBattleInfo> remotePlayer_;
    int32_t stageId_ = 0;
    int32_t stageParam_ = 0;
    bool disconnected_ = false;
};
