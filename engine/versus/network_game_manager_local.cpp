#include "versus/network_game_manager_local.h"

#include <cstring>
#include <optional>

#include "presentation/event_manager.h"
#include "versus/player_battle_info.h"

namespace {

// Sync points that only a key press of the local player passes; the CPU side never sends them.
constexpr int32_t kSyncCutShortA = 2;
constexpr int32_t kSyncCutShortB = 3;

constexpr int32_t kSide0 = 0;
constexpr int32_t kSide1 = 1;

}  // namespace

NetworkGameManagerLocal::~NetworkGameManagerLocal() {
    if (EventManager* events = EventManager::getInstance()) {
        events->removeHandlersByOwner(kSetPlayerHandlerName);
        events->removeHandlersByOwner(kSetStageHandlerName);
    }
}

bool NetworkGameManagerLocal::ConsumeSyncPoint(int32_t syncId) {
    return syncId != kSyncCutShortA && syncId != kSyncCutShortB;
}

void NetworkGameManagerLocal::RegisterDelegate() {
    registerMessageHandlers(kSetPlayerHandlerName, kSetStageHandlerName);
}

// A missing or short message, or one for a side that does not exist, is ignored: the records
// stay as they were.
void NetworkGameManagerLocal::onSetPlayer(const void* data, uint32_t size) {
    const std::optional<PlayerSetupRecord> record = PlayerSetupRecord::fromPayload(data, size);
    if (!record || (record->playerIndex() != kSide0 && record->playerIndex() != kSide1)) return;
    auto info = std::make_shared<PlayerBattleInfo>();
    if (record->playerIndex() == GetLocalPlayerIndex()) {
        info->inputKind = PlayerBattleInfo::kInputHost;
        localPlayer_ = info;
    } else {
        info->cpuManagementGroup = record->cpuManagementGroup();
        info->cpuActionSet = record->cpuActionSet();
        info->inputKind = PlayerBattleInfo::kInputCpu;
        remotePlayer_ = info;
    }
    info->applySetup(*record);
}

// A missing or short message keeps the stage.
void NetworkGameManagerLocal::onSetStage(const void* data, uint32_t size) {
    int32_t values[2] = {0, 0};
    if (data == nullptr || size < sizeof(values)) return;
    std::memcpy(values, data, sizeof(values));
    stageId_ = values[0];
    stageParam_ = values[1];
}
