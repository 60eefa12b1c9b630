#pragma once
// The manager of versus battles: owns the packet session, sends this side's battle record and
// keys, and collects the peer's record, keys, sync points, rematch answer and free strings. The
// peer is not trusted: its record is checked before it is applied, key and sync packets are
// bounded, and the session refuses frames no correct peer sends.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/ring_queue.h"
#include "versus/network_game_manager.h"
#include "versus/network_session.h"
#include "versus/packet_pool.h"

class KeyPacket;

class NetworkGameManagerNetwork final : public NetworkGameManager {
public:
    static constexpr const char* kSetPlayerHandlerName = "NetworkGameManagerNetwork_SetPlayer";
    static constexpr const char* kSetStageHandlerName = "NetworkGameManagerNetwork_SetStage";
    // Stage ids a peer's record may name.
    static constexpr int32_t kStageIdLimit = 1000;
    // The sync ids in use; others are dropped on arrival.
    static constexpr int32_t kFirstSyncId = 1;
    static constexpr int32_t kLastSyncId = 3;
    // A correct peer's keys are taken long before this many wait; past it the oldest go.
    static constexpr size_t kMaxQueuedKeys = 8192;
    // The destructor's wait for a requested disconnection.
    static constexpr int32_t kTeardownPollMilliseconds = 8;
    static constexpr int32_t kTeardownLimitMilliseconds = 1000;

    // Paths of the chosen kind (see choosePaths), else one Bluetooth path.
    NetworkGameManagerNetwork();
    explicit NetworkGameManagerNetwork(const NetworkPathConfig& paths);
    // Waits a bounded time for a requested disconnection, then closes the session; removes its
    // message handlers and drops the records and the host callbacks.
    ~NetworkGameManagerNetwork() override;
    NetworkGameManagerNetwork(const NetworkGameManagerNetwork&) = delete;
    NetworkGameManagerNetwork& operator=(const NetworkGameManagerNetwork&) = delete;

    // The paths the next manager gets, once; without a choice it gets one Bluetooth path.
    static void choosePaths(const NetworkPathConfig& paths);

    bool IsConnected() const override;
    bool IsDisconnected() const override;
    void Disconnect() override;
    std::shared_ptr<PlayerBattleInfo> GetLocalPlayerInfo() const override { return localPlayer_; }
    std::shared_ptr<PlayerBattleInfo> GetRemotePlayerInfo() const override { return remotePlayer_; }
    int32_t GetLocalPlayerIndex() const override;
    int32_t GetStageId() const override { return session_ ? stageId_ : 0; }
    int32_t GetStageParam() const override { return session_ ? stageParam_ : 0; }
    void SendBattleInfo() override;
    void Update() override;
    void SendKeys(const KeyEntry* entries, int32_t count) override;
    int32_t ReceiveKeys(KeyEntry* out, int32_t capacity) override;
    void SendSync(int32_t syncId) override;
    bool ConsumeSyncPoint(int32_t syncId) override;
    void ClearSyncPoints() override { receivedSyncIds_.fill(false); }
    // Clears the rematch answer, then registers the message handlers.
    void RegisterDelegate() override;

    void Start(int32_t argument) override;
    int32_t GetSessionState() const override;
    int32_t GetPathState() const override;
    const void* GetPathData(int32_t index, int32_t* size) override;
    void SetPathData(const void* bytes, int32_t length) override;
    void BeginOperation(int32_t argument) override;
    void EndOperation() override;
    void ResetPaths() override;
    // A negative count, or one of 1020 or more, sends nothing.
    void SendFreeString(const void* bytes, int32_t count) override;
    const void* ReceiveFreeString(int32_t* flag, int32_t* size) override;
    void SendRematch() override;
    bool isRematchAgreed() override;
    void closeSession() override;

    // Forgets the finished match but keeps the link: stop flag, session end, rematch request,
    // records, stage, queued keys and sync points. The peer's next record is taken from here on,
    // one per battle: a resend is taken only while the battle has none.
    void ResetForRematch();
    // The battle is over; the manager stays for the host. A peer record taken after the match end
    // is kept for the next battle.
    void ReleaseBattle();

    void onSetPlayer(const void* data, uint32_t size) override;
    void onSetStage(const void* data, uint32_t size) override;

    bool isHost() const { return hostFlag_; }
    bool isLinked() const { return linked_; }
    // The peer's battle record was refused and the link dropped for it.
    bool recordRefused() const { return recordRefused_; }
    NetworkSession* session() { return session_; }

    // Set once the session reports that it is over.
    uint8_t sessionEnded = 0;

private:
    void removeHandlers();
    void takeKeys();
    void takeSyncPoints();
    void takeBattleInfo();
    void refuseRecord();

    // Made before the session and gone after it: the session's packets come from here.
    std::unique_ptr<PacketPool> packets_;
    std::unique_ptr<NetworkSession> m_network_manager;
    NetworkSession* session_ = nullptr;
    // The host side plays player 0 and decides the stage.
    bool hostFlag_ = true;
    std::shared_ptr<PlayerBattleInfo> localPlayer_;
    std::shared_ptr<PlayerBattleInfo> remotePlayer_;
    int32_t stageId_ = -1;
    int32_t stageParam_ = 0;
    // The peer's keys, oldest first, on storage taken once.
    RingQueue<KeyEntry> keyQueue_{kMaxQueuedKeys};
    int32_t syncGroup_ = 0;
    std::array<bool, kLastSyncId + 1> receivedSyncIds_{};
    bool linked_ = false;
    bool rematchAsked_ = false;
    int32_t rematchState_ = 0;
    // Set at the match end until the next battle sends its record: a peer record taken meanwhile
    // belongs to the next battle.
    bool matchEnded_ = false;
    bool recordRefused_ = false;
    std::vector<uint8_t> freeString_;
    // Sent every frame: one packet whose storage stays.
    std::unique_ptr<KeyPacket> outgoingKeys_;
};
