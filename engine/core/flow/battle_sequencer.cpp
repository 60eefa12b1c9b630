/*
 * Runs the setup of a battle from event messages and repeated calls to update(). Message handlers
 * only record requests and values; update() then moves forward through the stages, each guarded by
 * a flag or a player record. takeStart fixes the local side and sends the battle info, takePlayers
 * takes both records and starts their loading, and createFighters waits for that loading before it
 * makes both characters. The constructor sets up the event queue, handlers and network manager
 * that these stages use, and the destructor takes them down.
 */
#include "core/flow/battle_sequencer.h"

#include <cstring>

#include "core/game_info_interface.h"
#include "core/resource/common_resource_set.h"
#include "fighter/player_battle_info.h"
#include "fighter/player_character.h"
#include "fighter/player_interface_impl.h"
#include "presentation/event_manager.h"
#include "presentation/event_queue.h"
#include "presentation/voice_controller.h"
#include "versus/network_game_manager.h"
#include "versus/network_game_manager_network.h"

// Global, so it outlives a sequencer: -1 until the battle parameters message sets it, and put back
// to -1 by both constructor and destructor.
int32_t battleType = -1;

namespace {

constexpr int32_t kMessageStart = 2;
constexpr int32_t kMessageSetBattleParams = 6;
constexpr int32_t kMessageRequestFinish = 14;
constexpr int32_t kMessageSetPlayerMode = 15;
constexpr int32_t kMessageSetPlayerSwitch = 17;

// Two int32 from a payload; zeros for a null or short one.
void readTwoInts(const void* data, uint32_t size, int32_t& a, int32_t& b) {
    a = b = 0;
    if (!data || size < 8) return;
    // Copied bytewise because a payload pointer need not be aligned for int32_t.
    std::memcpy(&a, data, 4);
    std::memcpy(&b, static_cast<const uint8_t*>(data) + 4, 4);
}

// Every mode other than the two named ones gets the plain local manager.
int managerKindForMode(int32_t mode) {
    if (mode == BattleSequencer::kModeVersus) return NetworkGameManager::kTypeNetwork;
    if (mode == BattleSequencer::kModeLocalKind2) return NetworkGameManager::kTypeLocalAlt;
    return NetworkGameManager::kTypeLocal;
}

}  // namespace

BattleSequencer::BattleSequencer(Config config) : mode_(config.mode) {
    EventQueue::createInstance();
    registerHandlers();
    NetworkGameManager::createInstance(managerKindForMode(mode_));
    if (NetworkGameManager* manager = NetworkGameManager::getInstance()) manager->RegisterDelegate();
    VoiceController::initEventTable();
    battleType = -1;
}

BattleSequencer::~BattleSequencer() {
    battleType = -1;
    localFighter_.reset();
    remoteFighter_.reset();
    localPlayer_.reset();
    remotePlayer_.reset();
    if (EventQueue* queue = EventQueue::getInstance()) queue->flush();
    if (NetworkGameManager* manager = NetworkGameManager::getInstance()) {
        // A versus manager outlives the battle for a further match.
        if (manager->managerType() == NetworkGameManager::kTypeNetwork) {
            // The type check above is what makes this static_cast valid.
            static_cast<NetworkGameManagerNetwork*>(manager)->ReleaseBattle();
        } else {
            NetworkGameManager::destroyInstance();
        }
    }
    EventQueue::destroyInstance();
    if (EventManager* events = EventManager::getInstance()) {
        // The handlers capture this, so they must be removed before the sequencer is gone.
        for (uint32_t handle : handlerHandles_) events->removeHandler(handle);
    }
    VoiceController::clearEventTable();
}

void BattleSequencer::registerHandlers() {
    EventManager* events = EventManager::getInstance();
    // Without an event manager no handler is there to set startRequested_, so update() gets no
    // start request from a message.
    if (!events) return;
    auto add = [&](int32_t id, EventManager::Handler handler) {
        handlerHandles_.push_back(events->registerHandler(id, nullptr, std::move(handler)));
    };
    add(kMessageStart, [this](int32_t, const void*, uint32_t) { startRequested_ = true; });
    add(kMessageSetBattleParams, [this](int32_t, const void* data, uint32_t size) {
        int32_t type, seconds;
        readTwoInts(data, size, type, seconds);
        // A null or short payload stores 0 for both values; it does not keep the earlier ones.
        battleType = type;
        roundSeconds_ = seconds;
    });
    add(kMessageRequestFinish, [this](int32_t, const void*, uint32_t) { sceneReady_ = 1; });
    // Player mode and switch act on the records the battle has taken; before that nothing.
    add(kMessageSetPlayerMode, [this](int32_t, const void* data, uint32_t size) {
        int32_t side, value;
        readTwoInts(data, size, side, value);
        if (PlayerBattleInfo* record = recordOfSide(side)) {
            // A value of 0 turns shuffling on and any other turns it off: (1, 3) with local side 0
            // gives the remote record fixedHand 3 and no shuffle.
            record->fixedHand = value;
            record->shuffleFlag = value == 0;
        }
    });
    add(kMessageSetPlayerSwitch, [this](int32_t, const void* data, uint32_t size) {
        int32_t side, value;
        readTwoInts(data, size, side, value);
        if (PlayerBattleInfo* record = recordOfSide(side)) record->refillHp = value != 0;
    });
}

void BattleSequencer::takeStart(NetworkGameManager& manager) {
    // Must be known before the later stages, since createFighters and recordOfSide tell the two
    // sides apart by it.
    localIndex_ = manager.GetLocalPlayerIndex();
    manager.SendBattleInfo();
    started_ = true;
}

void BattleSequencer::takePlayers(const NetworkGameManager& manager) {
    std::shared_ptr<PlayerBattleInfo> local = manager.GetLocalPlayerInfo();
    std::shared_ptr<PlayerBattleInfo> remote = manager.GetRemotePlayerInfo();
    // Both records are taken or neither, so a set localPlayer_ implies a set remotePlayer_;
    // update() tests only the local one and tries again on its next call.
    if (!local || !remote) return;
    localPlayer_ = std::move(local);
    remotePlayer_ = std::move(remote);
    localPlayer_->loadCharacterResources();
    remotePlayer_->loadCharacterResources();
}

void BattleSequencer::createFighters() {
    CommonResourceSet* common = CommonResourceSet::getInstance();
    // Returning early leaves fightersCreated_ false, so update() retries. With no common set there
    // is nothing to wait for, and the fighters get null CPU data.
    if (common && !common->checkLoadComplete()) return;
    if (!localPlayer_->isLoaded() || !remotePlayer_->isLoaded()) return;
    const CpuAIDataResource* cpuData = common ? common->cpuAiData.get() : nullptr;
    localFighter_ = localPlayer_->createCharacter(localIndex_, cpuData);
    // The sides are 0 and 1, so 1 - localIndex_ is the other one.
    remoteFighter_ = remotePlayer_->createCharacter(1 - localIndex_, cpuData);
    fightersCreated_ = true;
}

// Null for any other side and also until takePlayers has succeeded, so callers must check.
PlayerBattleInfo* BattleSequencer::recordOfSide(int32_t side) const {
    if (side != 0 && side != 1) return nullptr;
    return side == localIndex_ ? localPlayer_.get() : remotePlayer_.get();
}

void BattleSequencer::update() {
    if (NetworkGameManager* manager = NetworkGameManager::getInstance()) {
        manager->Update();
        // The stages run in order without else, so one call can pass through several: a start can
        // be followed at once by taking the players and, if everything is loaded, by creating the
        // fighters.
        if (startRequested_ && !started_) takeStart(*manager);
        if (started_ && !localPlayer_) takePlayers(*manager);
    }
    if (localPlayer_ && !fightersCreated_) createFighters();
    if (EventQueue* queue = EventQueue::getInstance()) queue->flush();
}

bool BattleSequencer::isReady() const {
    return false;
}

BattleCore::PlayerInterface* BattleSequencer::getPlayerInterface(int side) const {
    const PlayerBattleInfo* record = side == localIndex_ ? localPlayer_.get() : remotePlayer_.get();
    // Null until the players' records have been taken.
    return record ? record->getPlayerInterface() : nullptr;
}

BattleCore::GameInfoInterface* BattleSequencer::getGameInfo() const {
    return gameInfo_.get();
}

void BattleSequencer::getCameraData(float*, float*, float*) {}
void BattleSequencer::playCameraAnimation(const char*, int, int, int) {}
void BattleSequencer::shakeCamera(float, float) {}
void BattleSequencer::forceGameCamera(int) {}
