/*
 * Runs a one-character viewer as a chain of states that load a fighter, show it and step it on
 * each update. Host messages write the player record, request a state or act on the shown fighter.
 * A start leads through the wait for resources to the running state, and a new set-up leads from
 * there through a reload back to that wait. The constructor sets up the shared managers and the
 * destructor tears them down.
 */
#include "battle/viewer_sequencer.h"

#include <cstring>
#include <string>

#include "base/chronometer.h"
#include "base/resource/event_sequence_data_resource.h"
#include "battle/battle_statistics.h"
#include "battle/game_parameter_manager.h"
#include "combat/hit/hit_check_manager.h"
#include "fighter/common_resource_set.h"
#include "fighter/player_character.h"
#include "presentation/battle_voice_director.h"
#include "presentation/event_manager.h"
#include "presentation/event_queue.h"
#include "presentation/event_sequence_player.h"
#include "presentation/voice_controller.h"
#include "versus/player_interface_impl.h"

namespace {

ViewerSequencer* g_viewer = nullptr;

// The viewer's own events carry -1.
constexpr int32_t kEventValue = -1;
constexpr int32_t kViewerPlayerIndex = 0;

// Copies the bytes because a host payload need not be aligned; the caller must have checked the
// size first.
int32_t readInt(const void* data, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(data) + offset, sizeof value);
    return value;
}

// The name at the host's address, read no further than the limit.
std::string boundedName(const char* text, size_t limit) {
    size_t length = 0;
    while (length < limit && text[length] != '\0') ++length;
    return std::string(text, length);
}

}  // namespace

ViewerSequencer* ViewerSequencer::getInstance() {
    return g_viewer;
}

ViewerSequencer::ViewerSequencer() : ViewerSequencer(Config{}) {}

ViewerSequencer::ViewerSequencer(Config /*config*/) : utilStateMachine(&ViewerSequencer::stateInit) {
    EventQueue::createInstance();
    HitCheckManager::createInstance();
    BattleStatistics::createInstance();
    ChronometerManager::createInstance();
    VoiceController::initEventTable();
    BattleVoiceDirector::initVoiceDirector();
    registerHandlers();
    player_.inputKind = PlayerBattleInfo::kInputHostAlt;
    if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance()) sequences->setMode(true, 0);
    // Set last, so getInstance does not return this viewer while it is still being built.
    g_viewer = this;
}

ViewerSequencer::~ViewerSequencer() {
    // A viewer created later has already replaced the pointer, and this one must not clear it.
    if (g_viewer == this) g_viewer = nullptr;
    EventSequencePlayer* sequences = EventSequencePlayer::getInstance();
    // The sequence player must not keep the fighter once it is gone.
    if (sequences) sequences->clearCharacters();
    // The fighter was created from the player record, so the viewer's reference goes before the
    // record's resources.
    fighter_.reset();
    player_.releaseResources();
    stage_.release();
    // Sends the events still waiting, since the queue itself is destroyed below.
    if (EventQueue* queue = EventQueue::getInstance()) queue->flush();
    if (EventManager* events = EventManager::getInstance()) {
        // The handlers capture this viewer, so they must be gone before it is.
        for (uint32_t handle : handlerHandles_) events->removeHandler(handle);
    }
    if (sequences) {
        sequences->setMode(false, 0);
        sequences->unloadSequences(sequenceDataId_);
        sequences->clearCharacters();
    }
    BattleStatistics::destroyInstance();
    ChronometerManager::destroyInstance();
    HitCheckManager::destroyInstance();
    EventQueue::destroyInstance();
    VoiceController::clearEventTable();
    BattleVoiceDirector::clearVoiceDirector();
    handlerHandles_.clear();
}

void ViewerSequencer::registerHandlers() {
    EventManager* events = EventManager::getInstance();
    // Without an event manager no host message arrives and the destructor has no handlers to
    // remove.
    if (!events) return;
    auto add = [&](int32_t id, EventManager::Handler handler) {
        handlerHandles_.push_back(events->registerHandler(id, nullptr, std::move(handler)));
    };
    add(BATTLE_MESSAGE_START, [this](int32_t, const void*, uint32_t) {
        // A start in any other state is dropped, not remembered; that includes one sent before the
        // first update, while stateInit is still current.
        if (isState(&ViewerSequencer::stateWaitStart)) changeState(&ViewerSequencer::stateLoad);
    });
    add(BATTLE_MESSAGE_SET_PLAYER, [this](int32_t, const void* data, uint32_t size) { onSetPlayer(data, size); });
    add(BATTLE_MESSAGE_VIEWER_CHANGE_MOTION,
        [this](int32_t, const void* data, uint32_t size) { onChangeMotion(data, size); });
    add(BATTLE_MESSAGE_VIEWER_SET_MODEL_VISIBLE,
        [this](int32_t, const void* data, uint32_t size) { onSetModelVisible(data, size); });
}

// A missing or cut set-up reads as character 0, model variant 0; either way the viewer reloads.
void ViewerSequencer::onSetPlayer(const void* data, uint32_t size) {
    const bool whole = data && size >= PlayerSetupRecord::kSize;
    player_.characterId = whole ? readInt(data, kCharacterIdOffset) : 0;
    player_.modelVariant = whole ? readInt(data, kModelVariantOffset) : 0;
    // The flag is read only in stateRun. A set-up that arrives during stateWaitLoad therefore
    // stays pending until the fighter runs, then causes a reload; one that arrives before the
    // start is covered by stateLoad, which clears the flag.
    reloadRequested_ = 1;
}

void ViewerSequencer::onChangeMotion(const void* data, uint32_t size) {
    if (!isState(&ViewerSequencer::stateRun) || !fighter_ || !data || size < kChangeMotionSize) return;
    const char* text = nullptr;
    // The payload carries an address, not the text: bytes 8 to 15 of 16 with 8-byte pointers.
    std::memcpy(&text, static_cast<const uint8_t*>(data) + kMotionNameOffset, sizeof text);
    if (!text) return;
    // The bounded copy is terminated even when the host's text is not; 127 characters and the
    // terminator fill 128 bytes.
    fighter_->changeMotHead(boundedName(text, kMaxMotionNameLength).c_str());
}

// A missing or short payload means not visible.
void ViewerSequencer::onSetModelVisible(const void* data, uint32_t size) {
    if (!isState(&ViewerSequencer::stateRun) || !fighter_) return;
    const bool whole = data && size >= kSetModelVisibleSize;
    fighter_->setModelVisible(whole && readInt(data, kVisibleOffset) != 0);
}

void ViewerSequencer::update() {
    // The qualified call is needed: this update hides the base's, and a plain call would recurse
    // without end.
    utilStateMachine::update();
    if (ChronometerManager* clocks = ChronometerManager::getInstance()) clocks->update();
    // Flushed last, so events posted by the states in this step reach the host in the same step.
    if (EventQueue* queue = EventQueue::getInstance()) queue->flush();
}

BattleCore::PlayerInterface* ViewerSequencer::getPlayerInterface() const {
    return player_.getPlayerInterface();
}

int ViewerSequencer::stateInit() {
    CommonResourceSet* common = CommonResourceSet::getInstance();
    // Another mode may already have loaded or requested the common data, so it is requested only
    // once.
    if (common && !common->complete && !common->requested) common->load();
    changeState(&ViewerSequencer::stateWaitStart);
    return kContinue;
}

int ViewerSequencer::stateWaitStart() {
    return kDone;
}

void ViewerSequencer::startCharacterLoad() {
    player_.loadCharacterResources();
    EventQueue::post("gamesys_load_character_start", kEventValue);
}

int ViewerSequencer::stateLoad() {
    // This load uses the record as it stands now, so an earlier set-up needs no reload of its own.
    reloadRequested_ = 0;
    // An id of -1 means no character; the viewer goes back to waiting and needs another start.
    if (player_.characterId == -1) {
        changeState(&ViewerSequencer::stateWaitStart);
        return kContinue;
    }
    stage_.setStage(kStage);
    startCharacterLoad();
    changeState(&ViewerSequencer::stateWaitLoad);
    return kContinue;
}

bool ViewerSequencer::everythingLoaded() {
    // The game parameters are taken over by the common data once it has loaded.
    if (!GameParameterManager::getInstance()) return false;
    CommonResourceSet* common = CommonResourceSet::getInstance();
    if (common && !common->checkLoadComplete()) return false;
    return player_.isLoaded() && stage_.isLoaded();
}

int ViewerSequencer::stateWaitLoad() {
    if (!everythingLoaded()) return kDone;
    // A character that cannot be bound leaves the viewer waiting, as a load that never ends does.
    std::shared_ptr<PlayerCharacter> created = player_.createCharacter(kViewerPlayerIndex);
    if (!created) return kDone;
    fighter_ = std::move(created);
    fighter_->inputEnabled = 0;
    EventSequencePlayer* sequences = EventSequencePlayer::getInstance();
    if (sequences) {
        // The sequence data is shared by all characters shown: the id outlives a reload, and
        // loading is tried again only while it is still -1.
        if (sequenceDataId_ == -1) {
            const CommonResourceSet* common = CommonResourceSet::getInstance();
            const EventSequenceDataResource* data = common ? common->eventSequence.get() : nullptr;
            if (data) sequenceDataId_ = sequences->loadSequences(data->getData(), data->getSize());
        }
        sequences->setCharacter(0, fighter_);
    }
    EventQueue::post("gamesys_load_character_finish", kEventValue);
    changeState(&ViewerSequencer::stateShow);
    // Ending the update here lets the finish event go out before the next update shows the model.
    return kDone;
}

int ViewerSequencer::stateShow() {
    if (fighter_) {
        fighter_->setModelVisible(true);
        fighter_->autoTurn = 0;
        fighter_->setPosition({0.0f, 0.0f, 0.0f, 1.0f});
    }
    changeState(&ViewerSequencer::stateRun);
    return kContinue;
}

void ViewerSequencer::stepFighter(PlayerCharacter& fighter) {
    // Held at the origin horizontally; the height is the motion's.
    const PlayerCharacter::Vector p = fighter.getPosition();
    // At x 3 and z -2 this moves the fighter by -3 and 2, so sideways motion from one step is
    // taken back at the start of the next.
    fighter.translate({-p.x, 0.0f, -p.z, 1.0f});
    fighter.setRotation({0.0f, 0.0f, 0.0f, 0.0f});
    fighter.preUpdate(1.0f);
    fighter.update(1.0f);
    fighter.outputPose();
    fighter.requestGarbageStep();
    fighter.startQueuedSequences();
}

int ViewerSequencer::stateRun() {
    if (fighter_) stepFighter(*fighter_);
    // The old fighter has already made this step; the reload begins with the next update.
    if (reloadRequested_) changeState(&ViewerSequencer::stateReload);
    return kDone;
}

int ViewerSequencer::stateReload() {
    // The sequence player lets go of the fighter first, as it was handed a shared reference in
    // stateWaitLoad.
    if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance()) sequences->clearCharacters();
    fighter_.reset();
    reloadRequested_ = 0;
    // Without a character the state runs again at the following step; going on at once would
    // run it again and again within this one.
    if (player_.characterId == -1) return kDone;
    // The stage is kept from stateLoad. After an id of -1 this state stays current, so a later
    // set-up with a character loads without another start.
    startCharacterLoad();
    changeState(&ViewerSequencer::stateWaitLoad);
    return kContinue;
}
