#include "versus/network_game_manager_network.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "presentation/event_manager.h"
#include "versus/player_battle_info.h"

NetworkGameManagerNetwork::~NetworkGameManagerNetwork() {
    stopFlag = false;
    removeHandlers();
    localPlayer_.reset();
    remotePlayer_.reset();
    statusCallback = nullptr;
    dataCallback = nullptr;
    matchEndCallback = nullptr;
}

void NetworkGameManagerNetwork::removeHandlers() {
    if (EventManager* events = EventManager::getInstance()) {
        events->removeHandlersByOwner(kSetPlayerHandlerName);
        events->removeHandlersByOwner(kSetStageHandlerName);
    }
}

int32_t NetworkGameManagerNetwork::ReceiveKeys(KeyEntry* out, int32_t capacity) {
    if (out == nullptr || capacity <= 0) return 0;
    const auto count =
        static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(capacity), keyQueue_.size()));
    std::copy_n(keyQueue_.begin(), count, out);
    keyQueue_.erase(keyQueue_.begin(), keyQueue_.begin() + count);
    return count;
}

bool NetworkGameManagerNetwork::ConsumeSyncPoint(int32_t syncId) {
    return receivedSyncIds_.erase(syncId) != 0;
}

void NetworkGameManagerNetwork::RegisterDelegate() {
    rematchState_ = 0;
    registerMessageHandlers(kSetPlayerHandlerName, kSetStageHandlerName);
}

void NetworkGameManagerNetwork::BeginOperation(int32_t /*argument*/) {
    hostFlag_ = true;
}

void NetworkGameManagerNetwork::EndOperation() {
    hostFlag_ = false;
}

// Without a session no rematch packet can arrive, so the answer stays "not yet".
bool NetworkGameManagerNetwork::isRematchAgreed() {
    return rematchState_ == 2 && rematchAsked_;
}

void NetworkGameManagerNetwork::ResetForRematch() {
    stopFlag = false;
    sessionEnded = 0;
    rematchAsked_ = false;
    localPlayer_.reset();
    remotePlayer_.reset();
    stageId_ = -1;
    stageParam_ = 0;
    keyQueue_.clear();
    receivedSyncIds_.clear();
}

void NetworkGameManagerNetwork::ReleaseBattle() {
    removeHandlers();
    localPlayer_.reset();
    remotePlayer_.reset();
}

// Only this device's player comes from the host; the peer's record arrives over the link. A missing
// or short message is ignored.
void NetworkGameManagerNetwork::onSetPlayer(const void* data, uint32_t size) {
    const std::optional<PlayerSetupRecord> record = PlayerSetupRecord::fromPayload(data, size);
    if (!record || record->playerIndex() != 0) return;
    auto info = std::make_shared<PlayerBattleInfo>();
    info->inputKind = PlayerBattleInfo::kInputVersusSender;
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
