/*
 * Runs a battle between two devices over a NetworkSession. Update is the pump: it moves the
 * session on, then sorts arrived packets into the key queue, the sync flags and the remote
 * player's record, which the getters and Receive or Consume calls hand to the battle. The host
 * flag, set by BeginOperation, decides the local player index and which side owns the stage.
 * Between battles, ResetForRematch clears the state and ReleaseBattle drops the old records, with
 * matchEnded_ guarding a record that came early.
 */
#include "versus/network_game_manager_network.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>

#include "base/debug_trace.h"
#include "base/sys/thread.h"
#include "presentation/event_manager.h"
#include "versus/battle_info_packet.h"
#include "versus/byte_block_packet.h"
#include "versus/key_packet.h"
#include "versus/player_battle_info.h"
#include "versus/sync_packet.h"
#include "versus/value_packet.h"

namespace {

std::optional<NetworkPathConfig>& chosenPaths() {
    static std::optional<NetworkPathConfig> chosen;
    return chosen;
}

// The choice is used up by the manager that takes it, so a later manager without a new choosePaths
// call gets the Bluetooth path.
NetworkPathConfig takeChosenPaths() {
    std::optional<NetworkPathConfig>& chosen = chosenPaths();
    NetworkPathConfig paths;
    if (chosen) {
        paths = *chosen;
        chosen.reset();
    } else {
        paths.kinds = {NetworkPathConfig::kBluetooth};
    }
    return paths;
}

}  // namespace

void NetworkGameManagerNetwork::choosePaths(const NetworkPathConfig& paths) {
    chosenPaths() = paths;
}

NetworkGameManagerNetwork::NetworkGameManagerNetwork() : NetworkGameManagerNetwork(takeChosenPaths()) {}

// Members are initialised in declaration order, so m_network_manager has to be declared ahead of
// session_, which takes its pointer.
NetworkGameManagerNetwork::NetworkGameManagerNetwork(const NetworkPathConfig& paths)
    : packets_(std::make_unique<PacketPool>()),
      m_network_manager(std::make_unique<NetworkSession>()),
      session_(m_network_manager.get()),
      outgoingKeys_(std::make_unique<KeyPacket>()) {
    session_->Setup(paths);
    // The factory holds a bare pointer to the pool, so the pool must outlive any packet creation
    // by the session.
    session_->SetPacketFactory(
        [pool = packets_.get()](const uint8_t* payload, uint16_t length, uint16_t type) {
            return pool->create(payload, length, type);
        });
}

NetworkGameManagerNetwork::~NetworkGameManagerNetwork() {
    stopFlag = false;
    // Only a link that is still up gets the orderly ending.
    if (session_ && session_->IsConnected() && !session_->IsDisconnected()) {
        session_->Disconnect();
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(kTeardownLimitMilliseconds);
        // Pumping goes on while waiting so the session can finish the disconnect. The deadline
        // bounds the wait when the peer never answers, and the steady clock keeps it unaffected by
        // changes of the system time.
        while (!session_->IsDisconnected() && std::chrono::steady_clock::now() < deadline) {
            session_->Pump();
            KV::sleepMilliseconds(kTeardownPollMilliseconds);
        }
        session_->Close();
    }
    removeHandlers();
    localPlayer_.reset();
    remotePlayer_.reset();
    statusCallback = nullptr;
    dataCallback = nullptr;
    matchEndCallback = nullptr;
    ClearSyncPoints();
    keyQueue_.clear();
}

void NetworkGameManagerNetwork::removeHandlers() {
    if (EventManager* events = EventManager::getInstance()) {
        events->removeHandlersByOwner(kSetPlayerHandlerName);
        events->removeHandlersByOwner(kSetStageHandlerName);
    }
}

bool NetworkGameManagerNetwork::IsConnected() const {
    // A refused record turns this false, and IsDisconnected true, at once, without waiting for the
    // session to finish disconnecting.
    return session_ && !recordRefused_ && session_->IsConnected();
}

bool NetworkGameManagerNetwork::IsDisconnected() const {
    return !session_ || recordRefused_ || session_->IsDisconnected();
}

void NetworkGameManagerNetwork::Disconnect() {
    if (session_) session_->Disconnect();
}

int32_t NetworkGameManagerNetwork::GetLocalPlayerIndex() const {
    if (!session_) return 0;
    return hostFlag_ ? 0 : 1;
}

void NetworkGameManagerNetwork::SendBattleInfo() {
    // Cleared before the checks, so from here on ReleaseBattle drops the remote record again even
    // if nothing could be sent.
    matchEnded_ = false;
    if (!localPlayer_) {
        BattleCore::debugTrace("Not my info");
        return;
    }
    if (!session_) {
        BattleCore::debugTrace("Not m_network_manager");
        return;
    }
    session_->Send(BattleInfoPacket(*localPlayer_, stageId_, stageParam_));
}

void NetworkGameManagerNetwork::Update() {
    if (!session_) return;
    const int32_t status = session_->GetErrorCode();
    // Read before the pump, so the host hears the status as it stood at the start of this update;
    // -1 is not reported.
    if (status != -1 && statusCallback) statusCallback(status);
    const bool pumped = session_->Pump();
    // linked_ stays set after the first successful pump, so packets are still collected on updates
    // where Pump answers false, and raw data is no longer polled for the host.
    if (pumped || linked_) {
        linked_ = true;
        takeKeys();
        takeSyncPoints();
        takeBattleInfo();
    } else {
        int32_t flag = 0;
        int32_t size = 0;
        const void* bytes = session_->PollData(&flag, &size);
        if (flag == 1 && dataCallback) dataCallback(bytes, size);
    }
    if (IsDisconnected()) sessionEnded = 1;
}

void NetworkGameManagerNetwork::takeKeys() {
    // Both sides compare only the low 8 bits: a tag of 300 is sent as 44 and matches 44 here.
    const auto tag = static_cast<int8_t>(GetKeyTag() & 0xFF);
    while (const auto packet = std::static_pointer_cast<KeyPacket>(session_->TakePacket(KeyPacket::kType))) {
        // Packets with another tag are discarded, not kept for later, so keys left from another
        // round never enter the queue.
        if (static_cast<int8_t>(packet->keyTag()) != tag) continue;
        for (const KeyEntry& entry : packet->entries()) {
            // A full queue gives up its oldest entry to make room for the newest.
            if (keyQueue_.full()) keyQueue_.pop_front();
            keyQueue_.push_back(entry);
        }
    }
}

void NetworkGameManagerNetwork::takeSyncPoints() {
    while (const auto packet =
               std::static_pointer_cast<SyncPacket>(session_->TakePacket(SyncPacket::kType))) {
        const int32_t id = packet->syncId();
        // The range test must come before the id is used as an index. Points of another group are
        // dropped.
        if (packet->group() != syncGroup_ || id < kFirstSyncId || id > kLastSyncId) continue;
        // A flag, not a counter: the same id arriving twice before it is consumed counts once.
        receivedSyncIds_[static_cast<size_t>(id)] = true;
    }
}

// One record per battle, checked whole: a short or refused record drops the link, so the battle
// ends as for a lost one.
void NetworkGameManagerNetwork::takeBattleInfo() {
    const auto packet =
        std::static_pointer_cast<BattleInfoPacket>(session_->TakePacket(BattleInfoPacket::kType));
    // The packet has already been taken, so a record that arrives while one is held is dropped.
    if (!packet || remotePlayer_) return;
    const PlayerBattleInfo::VersusPayload& payload = packet->payload();
    // Only the joining side takes the stage from the record; the host's is its own.
    const bool stageValid = hostFlag_ || (payload.stageId >= 0 && payload.stageId < kStageIdLimit);
    if (!packet->complete() || !stageValid) {
        refuseRecord();
        return;
    }
    // Filled apart from remotePlayer_, so a refused record is never visible to the battle.
    auto record = std::make_shared<PlayerBattleInfo>();
    if (record->applyPacket(&payload, sizeof(payload)) != PlayerBattleInfo::PacketResult::Applied) {
        refuseRecord();
        return;
    }
    record->inputKind = PlayerBattleInfo::kInputVersusReceiver;
    remotePlayer_ = std::move(record);
    if (!hostFlag_) {
        stageId_ = payload.stageId;
        stageParam_ = payload.stageSubId;
    }
}

void NetworkGameManagerNetwork::refuseRecord() {
    BattleCore::debugTrace("versus record refused");
    recordRefused_ = true;
    session_->Disconnect();
}

void NetworkGameManagerNetwork::SendKeys(const KeyEntry* entries, int32_t count) {
    if (!session_ || entries == nullptr || count <= 0) return;
    // The packet object is reused for every send; without the reset, the entries of the previous
    // call would go out again.
    outgoingKeys_->reset(0, static_cast<uint8_t>(GetKeyTag() & 0xFF));
    for (int32_t i = 0; i < count; ++i) outgoingKeys_->append(entries[i]);
    session_->Send(*outgoingKeys_);
}

int32_t NetworkGameManagerNetwork::ReceiveKeys(KeyEntry* out, int32_t capacity) {
    if (out == nullptr || capacity <= 0) return 0;
    const size_t count = keyQueue_.copy_front(out, static_cast<size_t>(capacity));
    // What did not fit stays queued: with 5 entries and room for 3, this call returns 3 and the
    // next one 2.
    keyQueue_.pop_front(count);
    return static_cast<int32_t>(count);
}

void NetworkGameManagerNetwork::SendSync(int32_t syncId) {
    if (session_) session_->Send(SyncPacket(syncGroup_, syncId));
}

bool NetworkGameManagerNetwork::ConsumeSyncPoint(int32_t syncId) {
    if (syncId < kFirstSyncId || syncId > kLastSyncId) return false;
    const bool arrived = receivedSyncIds_[static_cast<size_t>(syncId)];
    // Reading clears the flag, so each arrival lets a sync point pass once.
    receivedSyncIds_[static_cast<size_t>(syncId)] = false;
    return arrived;
}

void NetworkGameManagerNetwork::RegisterDelegate() {
    // Lets isRematchAgreed look for a fresh packet in the coming battle; ResetForRematch does not
    // touch this state.
    rematchState_ = 0;
    registerMessageHandlers(kSetPlayerHandlerName, kSetStageHandlerName);
}

void NetworkGameManagerNetwork::Start(int32_t /*argument*/) {
    Update();
    if (session_) session_->Start();
}

int32_t NetworkGameManagerNetwork::GetSessionState() const {
    return session_ ? session_->GetSessionState() : 0;
}

int32_t NetworkGameManagerNetwork::GetPathState() const {
    return session_ ? static_cast<int32_t>(session_->GetState()) : 0;
}

const void* NetworkGameManagerNetwork::GetPathData(int32_t index, int32_t* size) {
    if (!session_) return NetworkGameManager::GetPathData(index, size);
    return session_->GetPeerData(index, size);
}

void NetworkGameManagerNetwork::SetPathData(const void* bytes, int32_t length) {
    if (session_) session_->SetPathData(bytes, length);
}

void NetworkGameManagerNetwork::BeginOperation(int32_t argument) {
    // Set even without a session. From here the local index is 0 and onSetStage is obeyed, so this
    // has to come before the host's stage message.
    hostFlag_ = true;
    if (session_) session_->BeginOperation(argument);
}

void NetworkGameManagerNetwork::EndOperation() {
    if (session_) session_->EndOperation();
    hostFlag_ = false;
}

void NetworkGameManagerNetwork::ResetPaths() {
    if (session_) session_->ResetPaths();
}

// The count is tested before it is narrowed to the wire's 16 bits.
void NetworkGameManagerNetwork::SendFreeString(const void* bytes, int32_t count) {
    // Without this test a count of 65537 would narrow to 1. A count of 0 may come with null bytes,
    // but the receiving side reports an empty packet as nothing.
    if (!session_ || count < 0 || count >= NetworkSession::kMaxPayload) return;
    if (bytes == nullptr && count > 0) return;
    session_->Send(FreeStringPacket(bytes, static_cast<uint16_t>(count)));
}

const void* NetworkGameManagerNetwork::ReceiveFreeString(int32_t* flag, int32_t* size) {
    const auto packet =
        session_ ? std::static_pointer_cast<FreeStringPacket>(session_->TakePacket(FreeStringPacket::kType))
                 : nullptr;
    if (!packet || packet->bytes().empty()) return NetworkGameManager::ReceiveFreeString(flag, size);
    // Copied because the packet may be released on return, while the caller's pointer must last
    // until the following call.
    freeString_.assign(packet->bytes().begin(), packet->bytes().end());
    if (flag != nullptr) *flag = 1;
    if (size != nullptr) *size = static_cast<int32_t>(freeString_.size());
    return freeString_.data();
}

void NetworkGameManagerNetwork::SendRematch() {
    if (!session_) return;
    rematchAsked_ = true;
    session_->Send(RematchInfoPacket(0));
}

bool NetworkGameManagerNetwork::isRematchAgreed() {
    // The peer's packet is taken once and remembered as state 2, so the two requests may come in
    // either order. Agreement also needs SendRematch on this side.
    if (rematchState_ == 0) {
        if (!session_ || !session_->TakePacket(RematchInfoPacket::kType)) return false;
        rematchState_ = 2;
    }
    return rematchState_ == 2 && rematchAsked_;
}

void NetworkGameManagerNetwork::closeSession() {
    NetworkGameManager::closeSession();
    if (session_) session_->Close();
    sessionEnded = 1;
}

void NetworkGameManagerNetwork::ResetForRematch() {
    stopFlag = false;
    sessionEnded = 0;
    rematchAsked_ = false;
    localPlayer_.reset();
    remotePlayer_.reset();
    // No stage is known until onSetStage on the host side or the peer's record on the joining side
    // supplies one.
    stageId_ = -1;
    stageParam_ = 0;
    keyQueue_.clear();
    syncGroup_ = 0;
    ClearSyncPoints();
    // Makes a following ReleaseBattle keep remotePlayer_, which an Update in between may have
    // filled with the next battle's record. SendBattleInfo ends this.
    matchEnded_ = true;
}

// A peer that restarted first may have sent its next record already; that one is the next battle's.
void NetworkGameManagerNetwork::ReleaseBattle() {
    removeHandlers();
    localPlayer_.reset();
    if (!matchEnded_) remotePlayer_.reset();
}

// Only this device's player comes from the host; the peer's record arrives over the link. A missing
// or short message is ignored.
void NetworkGameManagerNetwork::onSetPlayer(const void* data, uint32_t size) {
    const std::optional<PlayerSetupRecord> record = PlayerSetupRecord::fromPayload(data, size);
    // Index 0 in the message means this device's player on both sides, even on the joining side,
    // where GetLocalPlayerIndex answers 1.
    if (!record || record->playerIndex() != 0) return;
    auto info = std::make_shared<PlayerBattleInfo>();
    info->inputKind = PlayerBattleInfo::kInputVersusSender;
    // localPlayer_ shares the object with info, so the set-up applied below reaches it too.
    localPlayer_ = info;
    info->applySetup(*record);
}

// The host side decides the stage; the other side takes it from the host's battle record. A
// missing or short message keeps the stage.
void NetworkGameManagerNetwork::onSetStage(const void* data, uint32_t size) {
    int32_t values[2] = {0, 0};
    if (!hostFlag_ || data == nullptr || size < sizeof(values)) return;
    std::memcpy(values, data, sizeof(values));
    stageId_ = values[0];
    stageParam_ = values[1];
}
