/*
 * Carries one battle from the host's start message to its end as a chain of states, where the
 * current state method runs on each update() until changeState() names another. Host messages set
 * fields or release stateWaitStart; the states read those fields later, so a message's effect
 * depends on when it arrives. stateLoad takes the player records, and stateSetup hands them with
 * the stage to the round controller, which stateBattle then steps while watching the link. Waits
 * on a versus peer share one clock, and a closed or overdue link goes through stateAbort to the
 * same final states as a normal end.
 */
#include "battle/battle_sequencer.h"

#include <atomic>
#include <cstring>

#include "base/battle_type.h"
#include "battle/battle_controller.h"
#include "battle/battle_statistics.h"
#include "base/debug_trace.h"
#include "battle/game_info_interface_impl.h"
#include "battle_core_messages.h"
#include "combat/hit/hit_check_manager.h"
#include "fighter/common_resource_set.h"
#include "presentation/battle_voice_director.h"
#include "presentation/event_manager.h"
#include "presentation/event_queue.h"
#include "presentation/voice_controller.h"
#include "versus/network_game_manager.h"
#include "versus/network_game_manager_network.h"
#include "versus/player_battle_info.h"
#include "versus/player_interface_impl.h"

namespace {

// The sequencer's own events carry -1.
constexpr int32_t kEventValue = -1;
// Two wins decide a versus match, so it takes at most three rounds when none is drawn; stateSetup
// gives the other modes 1.
constexpr int32_t kVersusRoundsToWin = 2;

// Two int32 from a payload; zeros for a null or short one.
void readTwoInts(const void* data, uint32_t size, int32_t& a, int32_t& b) {
    // Zeroed first because the handlers pass uninitialised variables. The payload counts whole or
    // not at all: 4 bytes give 0 and 0, not the first value alone. For the battle parameters that
    // means 0 seconds, which the controller takes as no time limit.
    a = b = 0;
    if (!data || size < 8) return;
    std::memcpy(&a, data, 4);
    std::memcpy(&b, static_cast<const uint8_t*>(data) + 4, 4);
}

// Mode 2 gets the network manager and mode 6 the alternative local one; any other value,
// kModeNoIntro included, gets the plain local manager.
int managerKindForMode(int32_t mode) {
    if (mode == BattleSequencer::kModeVersus) return NetworkGameManager::kTypeNetwork;
    if (mode == BattleSequencer::kModeLocalKind2) return NetworkGameManager::kTypeLocalAlt;
    return NetworkGameManager::kTypeLocal;
}

// The type check is what makes the static_cast valid. Callers also use the null result as the test
// for "not a versus link".
NetworkGameManagerNetwork* versusManager(NetworkGameManager* manager) {
    if (!manager || manager->managerType() != NetworkGameManager::kTypeNetwork) return nullptr;
    return static_cast<NetworkGameManagerNetwork*>(manager);
}

// The versus link's session has told it is over. A local manager has no session to wait for.
bool sessionEnded(NetworkGameManager* manager) {
    // A null manager counts as ended too, so stateAbort can finish without one.
    const NetworkGameManagerNetwork* versus = versusManager(manager);
    return !versus || versus->sessionEnded != 0;
}

}  // namespace

BattleSequencer::BattleSequencer(Config config)
    : utilStateMachine(&BattleSequencer::stateInit), mode_(config.mode) {
    HitCheckManager::createInstance();
    EventQueue::createInstance();
    BattleStatistics::createInstance();
    gameInfo_ = std::make_unique<GameInfoInterfaceImpl>();
    registerHandlers();
    // Must be read before createInstance: afterwards an instance exists either way, and
    // madeByBattle could no longer tell whose it is.
    const bool hostMadeOne = NetworkGameManager::getInstance() != nullptr;
    NetworkGameManager::createInstance(managerKindForMode(mode_));
    if (NetworkGameManager* manager = NetworkGameManager::getInstance()) {
        if (!hostMadeOne) manager->madeByBattle = true;
        manager->RegisterDelegate();
    }
    VoiceController::initEventTable();
    BattleVoiceDirector::initVoiceDirector();
    battleType = -1;
}

BattleSequencer::~BattleSequencer() {
    // Dropped before the stage is released, because the controller was given a raw pointer to
    // stage_.
    controller_.reset();
    battleType = -1;
    localPlayer_.reset();
    remotePlayer_.reset();
    stage_.release();
    // Events still queued go out now, while the handlers are registered and before the queue is
    // destroyed below.
    if (EventQueue* queue = EventQueue::getInstance()) queue->flush();
    if (NetworkGameManager* manager = NetworkGameManager::getInstance()) {
        // A versus manager outlives the battle for a further match.
        if (NetworkGameManagerNetwork* versus = versusManager(manager)) {
            versus->ReleaseBattle();
        } else {
            NetworkGameManager::destroyInstance();
        }
    }
    EventQueue::destroyInstance();
    HitCheckManager::destroyInstance();
    if (EventManager* events = EventManager::getInstance()) {
        // The handlers capture this, so none may stay registered once the sequencer is gone.
        for (uint32_t handle : handlerHandles_) events->removeHandler(handle);
    }
    BattleStatistics::destroyInstance();
    VoiceController::clearEventTable();
    BattleVoiceDirector::clearVoiceDirector();
    handlerHandles_.clear();
    gameInfo_.reset();
}

void BattleSequencer::registerHandlers() {
    EventManager* events = EventManager::getInstance();
    // With nothing registered the start message cannot arrive, and the sequence stays in
    // stateWaitStart.
    if (!events) return;
    auto add = [&](int32_t id, EventManager::Handler handler) {
        handlerHandles_.push_back(events->registerHandler(id, nullptr, std::move(handler)));
    };
    add(BATTLE_MESSAGE_START, [this](int32_t, const void*, uint32_t) {
        // A start that comes before stateWaitStart is reached, or a second one later, is ignored
        // rather than remembered.
        if (isState(&BattleSequencer::stateWaitStart)) changeState(&BattleSequencer::stateStart);
    });
    add(BATTLE_MESSAGE_SET_BATTLE_PARAMS, [this](int32_t, const void* data, uint32_t size) {
        int32_t type, seconds;
        readTwoInts(data, size, type, seconds);
        battleType = type;
        // stateSetup copies this into the controller's Config, so a message that comes after that
        // no longer changes the running battle's time limit.
        roundSeconds_ = seconds;
    });
    add(BATTLE_MESSAGE_NOTIFY_SCENE_READY, [this](int32_t, const void*, uint32_t) { sceneReady_ = 1; });
    // Player mode and switch act on the records the battle has taken; before that nothing.
    add(BATTLE_MESSAGE_SET_PLAYER_MODE, [this](int32_t, const void* data, uint32_t size) {
        int32_t side, value;
        readTwoInts(data, size, side, value);
        if (PlayerBattleInfo* record = recordOfSide(side)) {
            // One value drives two opposite fields: 1 gives fixedHand 1 and shuffleFlag false, 0
            // gives fixedHand 0 and shuffleFlag true.
            record->fixedHand = value;
            record->shuffleFlag = value == 0;
        }
    });
    add(BATTLE_MESSAGE_SET_PLAYER_SWITCH, [this](int32_t, const void* data, uint32_t size) {
        int32_t side, value;
        readTwoInts(data, size, side, value);
        if (PlayerBattleInfo* record = recordOfSide(side)) record->refillHp = value != 0;
    });
}

// Translates an absolute side into local or remote: with localIndex_ 1, side 0 is the remote
// record. Without the range check a side such as 5 would fall through to the remote record as
// well.
PlayerBattleInfo* BattleSequencer::recordOfSide(int32_t side) const {
    if (side != 0 && side != 1) return nullptr;
    return side == localIndex_ ? localPlayer_.get() : remotePlayer_.get();
}

namespace {
// Atomic so that the limit can be set from another thread than the one stepping the battle;
// relaxed order is enough because no other data is published with it.
std::atomic<int32_t> gPeerWaitMilliseconds{BattleSequencer::kDefaultPeerWaitMilliseconds};
}  // namespace

void BattleSequencer::setPeerWaitLimit(int32_t milliseconds) {
    gPeerWaitMilliseconds.store(milliseconds > 0 ? milliseconds : kDefaultPeerWaitMilliseconds,
                                std::memory_order_relaxed);
}

int32_t BattleSequencer::peerWaitLimit() {
    return gPeerWaitMilliseconds.load(std::memory_order_relaxed);
}

// In time, not steps: a host may step fast while it waits.
bool BattleSequencer::waitedTooLong(NetworkGameManager* manager, int (BattleSequencer::*state)()) {
    // Only a versus battle on a network manager can run out of time; for the others this stays
    // false however long they wait.
    if (mode_ != kModeVersus || !versusManager(manager)) return false;
    const auto now = std::chrono::steady_clock::now();
    // The clock belongs to one state at a time. The first call from a different state restarts it
    // and reports false, so every waiting state gets the full limit for itself.
    if (waitingState_ != state) {
        waitingState_ = state;
        waitStart_ = now;
        return false;
    }
    // The limit is read at each check, so a change also applies to a wait already running. With
    // 60000 ms, a check 59.9 s after the first waiting step is false and one at 60 s is true.
    if (now - waitStart_ < std::chrono::milliseconds(peerWaitLimit())) return false;
    BattleCore::debugTrace("versus peer wait ran out: the link is dropped");
    waitingState_ = nullptr;
    return true;
}

void BattleSequencer::abortWhenWaitedTooLong(NetworkGameManager* manager, int (BattleSequencer::*state)()) {
    if (!waitedTooLong(manager, state)) return;
    // No null check is needed: waitedTooLong returns true only for a network manager. The host is
    // told before the session closes.
    if (manager->statusCallback) manager->statusCallback(kStatusLinkClosed);
    manager->closeSession();
    changeState(&BattleSequencer::stateAbort);
}

// On true the state has already been changed, so the caller has to return at once; a later
// changeState would replace the abort.
bool BattleSequencer::abortWhenClosed(NetworkGameManager& manager) {
    if (!manager.IsDisconnected()) return false;
    if (manager.statusCallback) manager.statusCallback(kStatusLinkClosed);
    changeState(&BattleSequencer::stateAbort);
    return true;
}

void BattleSequencer::update() {
    // The link is pumped first so that the states see what has just arrived, and the queue is
    // flushed last so that events they post go out in the same step. The manager is looked up anew
    // each step because some states destroy it.
    if (NetworkGameManager* manager = NetworkGameManager::getInstance()) manager->Update();
    utilStateMachine::update();
    if (EventQueue* queue = EventQueue::getInstance()) queue->flush();
}

BattleCore::PlayerInterface* BattleSequencer::getPlayerInterface(int side) const {
    // Null until stateLoad has taken the records.
    const PlayerBattleInfo* record = side == localIndex_ ? localPlayer_.get() : remotePlayer_.get();
    return record ? record->getPlayerInterface() : nullptr;
}

BattleCore::GameInfoInterface* BattleSequencer::getGameInfo() const {
    return gameInfo_.get();
}

void BattleSequencer::getCameraData(float* position, float* rotation, float* fieldOfView) {
    // Without a controller, before stateSetup or after an abort, the outputs are left untouched;
    // the caller has to supply its own starting values.
    if (controller_) controller_->getCameraData(position, rotation, fieldOfView);
}

void BattleSequencer::playCameraAnimation(const char* name, int a, int b, int c) {
    if (controller_) controller_->playCameraAnimation(name, a, b, c);
}

void BattleSequencer::shakeCamera(float a, float b) {
    if (controller_) controller_->shakeCamera(a, b);
}

void BattleSequencer::forceGameCamera(int frames) {
    if (controller_) controller_->forceGameCamera(frames);
}

int BattleSequencer::stateInit() {
    CommonResourceSet* common = CommonResourceSet::getInstance();
    // The common set is shared, so it may already be loaded or on its way; it is requested only
    // when neither holds. stateWaitLoad waits for the result.
    if (common && !common->complete && !common->requested) common->load();
    changeState(&BattleSequencer::stateWaitStart);
    return kContinue;
}

int BattleSequencer::stateWaitStart() {
    return kDone;
}

int BattleSequencer::stateStart() {
    NetworkGameManager* manager = NetworkGameManager::createInstance(NetworkGameManager::kTypeLocal);
    if (manager) {
        // Settled before stateLoad takes the records, since recordOfSide and stateSetup sort them
        // by this index.
        localIndex_ = manager->GetLocalPlayerIndex();
        manager->SendBattleInfo();
    }
    changeState(&BattleSequencer::stateWaitPlayers);
    return kContinue;
}

int BattleSequencer::stateWaitPlayers() {
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    // The null test must come first, as abortWhenClosed takes a reference.
    if (!manager || abortWhenClosed(*manager)) return kDone;
    if (!manager->GetRemotePlayerInfo()) {
        abortWhenWaitedTooLong(manager, &BattleSequencer::stateWaitPlayers);
        return kDone;
    }
    changeState(&BattleSequencer::stateLoad);
    return kContinue;
}

int BattleSequencer::stateLoad() {
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    if (!manager) return kDone;
    localPlayer_ = manager->GetLocalPlayerInfo();
    remotePlayer_ = manager->GetRemotePlayerInfo();
    if (!localPlayer_) BattleCore::debugTrace("1P側の情報がありません");
    if (!remotePlayer_) BattleCore::debugTrace("2P側の情報がありません");
    // Later states use both records without a null check, so this is the gate that guarantees
    // them.
    if (!localPlayer_ || !remotePlayer_) {
        changeState(&BattleSequencer::stateNoPlayer);
        return kDone;
    }
    stage_.setStage(manager->GetStageId());
    localPlayer_->loadCharacterResources();
    remotePlayer_->loadCharacterResources();
    EventQueue::post("gamesys_load_character_start", kEventValue);
    // A scene-ready notice from before this point does not count. The start event posted above
    // leaves with the flush at the end of the step, so a host that answers it is heard after the
    // reset.
    sceneReady_ = 0;
    changeState(&BattleSequencer::stateWaitLoad);
    return kDone;
}

// No transition leads out of here, so isReady() stays false.
int BattleSequencer::stateNoPlayer() {
    return kDone;
}

int BattleSequencer::stateWaitLoad() {
    CommonResourceSet* common = CommonResourceSet::getInstance();
    // An absent common set counts as nothing to wait for. Loading on this device has no time
    // limit; only waits on the peer do.
    if (common && !common->checkLoadComplete()) return kDone;
    if (!localPlayer_->isLoaded() || !remotePlayer_->isLoaded() || !stage_.isLoaded()) return kDone;
    BattleCore::debugTrace("Load Complete");
    if (NetworkGameManager* manager = NetworkGameManager::getInstance()) manager->SendSync(kSyncLoaded);
    changeState(&BattleSequencer::stateWaitPeerLoad);
    return kDone;
}

int BattleSequencer::stateWaitPeerLoad() {
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    if (!manager || abortWhenClosed(*manager)) return kDone;
    // This side has finished loading by now, so the limit measures only how much longer the peer
    // takes.
    if (!manager->ConsumeSyncPoint(kSyncLoaded)) {
        abortWhenWaitedTooLong(manager, &BattleSequencer::stateWaitPeerLoad);
        return kDone;
    }
    EventQueue::post("gamesys_load_character_finish", kEventValue);
    changeState(&BattleSequencer::stateLoaded);
    return kDone;
}

int BattleSequencer::stateLoaded() {
    changeState(&BattleSequencer::stateSetup);
    return kContinue;
}

int BattleSequencer::stateSetup() {
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    if (!manager || abortWhenClosed(*manager)) return kDone;
    // The link is checked before this wait, so a peer that leaves while the host prepares its
    // scene still ends the battle.
    if (!sceneReady_) return kDone;
    // Set before the controller is created, which reads it through config.stage to select the
    // stage buff.
    stage_.stageParam = manager->GetStageParam();
    EventQueue::post("gamesys_setup_stage_effect", kEventValue,
                     std::make_unique<EventManager::Holder<int>>(manager->GetStageId()));

    BattleController::Config config;
    config.localIndex = localIndex_;
    // Players are stored by side: with localIndex_ 1 the local record goes to slot 1 and the
    // remote one to slot 0. Any index other than 1 counts as side 0, keeping both subscripts in
    // range.
    const size_t local = localIndex_ == 1 ? 1 : 0;
    config.players[local] = localPlayer_;
    config.players[1 - local] = remotePlayer_;
    config.repeatAfterWin = repeatAfterWin_ != 0 ? 1 : 0;
    config.flags = mode_ == kModeNoIntro ? BattleController::kFlagSkipIntro : 0;
    config.stage = &stage_;
    config.roundSeconds = roundSeconds_;
    config.roundsToWin = mode_ == kModeVersus ? kVersusRoundsToWin : 1;
    controller_ = std::make_shared<BattleController>(std::move(config));
    gameInfo_->setController(controller_);
    changeState(&BattleSequencer::stateBattle);
    return kDone;
}

int BattleSequencer::stateBattle() {
    controller_->update();
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    // Checked before isEnded(), so a link that closes in the very step the battle ends leads to
    // the abort, not to the match end.
    if (manager && abortWhenClosed(*manager)) return kDone;
    if (!controller_->isEnded()) return kDone;
    if (mode_ == kModeVersus) {
        if (manager) {
            // The manager lives on for a further match, where sync points left from this one could
            // pass for new ones. The link is reset before the host hears of the match end.
            manager->ClearSyncPoints();
            if (NetworkGameManagerNetwork* versus = versusManager(manager)) versus->ResetForRematch();
            if (manager->matchEndCallback) manager->matchEndCallback();
        }
        changeState(&BattleSequencer::stateMatchEnd);
    } else {
        if (manager) manager->Disconnect();
        changeState(&BattleSequencer::stateFinalize);
    }
    return kDone;
}

int BattleSequencer::stateMatchEnd() {
    if (controller_) controller_->update();
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    if (manager) {
        // Once the peer is gone and its session over, no rematch can follow: the controller goes
        // first, then the manager. The local pointer is dead after destroyInstance, and
        // stateFinalize finds no manager and passes straight on.
        if (manager->IsDisconnected() && sessionEnded(manager)) {
            if (NetworkGameManagerNetwork* versus = versusManager(manager)) versus->ResetForRematch();
            manager->closeSession();
            controller_.reset();
            NetworkGameManager::destroyInstance();
        } else if (!manager->isRematchAgreed()) {
            abortWhenWaitedTooLong(manager, &BattleSequencer::stateMatchEnd);
            // Returning here also protects a state change to stateAbort, which the changeState
            // below would overwrite.
            return kDone;
        }
    }
    changeState(&BattleSequencer::stateFinalize);
    return kDone;
}

int BattleSequencer::stateAbort() {
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    if (!sessionEnded(manager)) {
        // This wait has a clock of its own. A peer that never sends its record can thus cost the
        // limit twice, 60 s in stateWaitPlayers and up to 60 s here by default. The manager cannot
        // be null here, as sessionEnded is true for null.
        if (!waitedTooLong(manager, &BattleSequencer::stateAbort)) return kDone;
        manager->closeSession();  // the host has heard status 99 already
    }
    controller_.reset();
    NetworkGameManager::destroyInstance();
    changeState(&BattleSequencer::stateFinalize);
    return kDone;
}

int BattleSequencer::stateFinalize() {
    BattleCore::debugTrace("state_finalize");
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    // Holds only a versus battle whose link is still open without an agreed rematch; after an
    // abort the manager is gone and this passes at once.
    if (manager && mode_ == kModeVersus && !manager->isRematchAgreed() && !manager->IsDisconnected()) {
        abortWhenWaitedTooLong(manager, &BattleSequencer::stateFinalize);
        return kDone;
    }
    BattleCore::debugTrace("state_finalize_finished");
    changeState(&BattleSequencer::stateDone);
    return kDone;
}

int BattleSequencer::stateDone() {
    // After a local battle or an agreed rematch the controller still exists and keeps being
    // stepped until the sequencer is destroyed; after an abort there is none.
    if (controller_) controller_->update();
    return kDone;
}
