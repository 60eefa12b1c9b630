/*
 * Runs one battle between two fighters as a chain of states, each of which does its work and names
 * its successor through changeState. The usual path is creation, camera wait, optional intro
 * poses, round start, countdown and fight, then a knock-out or time-up that leads to a new round
 * or the win pose. States that let time pass call advanceFrame, which moves inputs, clocks,
 * fighters and camera by one frame, or stalls when a needed input has not arrived. Event handlers
 * run outside this chain: they set flags that the states poll, or change a fighter directly. Setup
 * states reset waitFrames, and the wait states after them count it up.
 */
#include "battle/battle_controller.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "base/character_input.h"
#include "base/chronometer.h"
#include "base/sys/random_instances.h"
#include "battle/battle_statistics.h"
#include "base/debug_trace.h"
#include "battle/game_parameter_manager.h"
#include "battle/script_diagnostics.h"
#include "battle_core_messages.h"
#include "fighter/common_resource_set.h"
#include "fighter/fighter_pair.h"
#include "fighter/player_character.h"
#include "fighter/motion/player_status.h"
#include "fighter/motion/script_engine.h"
#include "presentation/battle_camera_manager.h"
#include "presentation/battle_voice_director.h"
#include "presentation/event_manager.h"
#include "presentation/event_queue.h"
#include "presentation/event_sequence_player.h"
#include "presentation/stage_model_controller.h"
#include "versus/network_game_manager.h"
#include "versus/player_battle_info.h"

namespace {

constexpr float kTurn = 6.2831855f;
// The yaw of a fighter posing alone for the local player on side 1: just short of half a turn.
constexpr float kSoloYawSide1 = 0.49999997f;
// A round whose clock ran out while a fighter holds the other waits with this much time left.
constexpr float kHoldOnSeconds = 0.01f;
// Milliseconds per frame of a camera transition.
constexpr float kFrameMilliseconds = 16.683350f;

constexpr const char* kIntroMotion = "EV_TOJO";
constexpr const char* kWinMotion = "EV_WIN";

// count int32 of a payload; zeros when it is null or shorter than that.
void readInts(const void* data, uint32_t size, int32_t* out, size_t count) {
    // The output is cleared before the size check, so a handler never reads uninitialised ints. A
    // payload longer than needed is accepted and its tail ignored.
    std::fill(out, out + count, 0);
    if (!data || size < count * sizeof(int32_t)) return;
    std::memcpy(out, data, count * sizeof(int32_t));
}

void queue(const char* name, int32_t value = 0) {
    EventQueue::post(name, value);
}

// An event whose payload is the fighter's character id.
void queueWithId(const char* name, const PlayerCharacter& fighter, int32_t value = 0) {
    EventQueue::post(name, value, std::make_unique<EventManager::Holder<int>>(fighter.characterId));
}

// Turns wrapped into [-0.5, 0.5).
float wrapTurn(float turns) {
    // trunc leaves a rest between -1 and 1, so one correction by a whole turn is enough. 0.75
    // becomes -0.25, -0.75 becomes 0.25, and exactly 0.5 becomes -0.5.
    float rest = turns - std::trunc(turns);
    if (rest < -0.5f) rest += 1.0f;
    if (rest >= 0.5f) rest -= 1.0f;
    return rest;
}

// A missing manager or an empty slot counts as speed 1, so timers and camera transitions run
// unscaled instead of stopping.
float chronometerSpeed(int slot) {
    const ChronometerManager* clocks = ChronometerManager::getInstance();
    if (!clocks) return 1.0f;
    const std::shared_ptr<Chronometer> chronometer = clocks->getChronometer(slot);
    return chronometer ? chronometer->getSpeed() : 1.0f;
}

// The facing travels to the versus sources as the bits of its float.
void setFacing(BattleCore::CharacterInput* input, float turns) {
    // A numeric conversion would cut a facing of 0.25 to 0. The bit copy keeps it as 0x3E800000,
    // so whoever reads the command value must cast the bits back to float.
    if (input) input->setCommandValue(std::bit_cast<int32_t>(turns));
}

// A fighter without a status object counts as having no bit set.
bool hasStatus(const PlayerCharacter& fighter, uint32_t bit) {
    const PlayerStatus* status = fighter.getStatus();
    return status && status->checkStatus(bit);
}

}  // namespace

// Fighters, camera and pair step do not exist yet after construction; the first state,
// stateCreateFighters, builds them. Any localIndex other than 1 becomes 0, which keeps both
// localIndex and 1 - localIndex valid as array indices.
BattleController::BattleController(Config config)
    : utilStateMachine(&BattleController::stateCreateFighters),
      localIndex(config.localIndex == 1 ? 1 : 0),
      players(std::move(config.players)),
      repeatAfterWin(config.repeatAfterWin),
      flags(config.flags),
      stage(config.stage),
      roundSeconds(config.roundSeconds),
      roundsToWin(config.roundsToWin) {
    ChronometerManager::createInstance();
    registerHandlers();
    // awardRound relies on at least 1 here. With 0, a first win by side 0 would be capped to
    // min(1, 0) = 0, both sides would pass the 0 >= 0 test, and the battle would end as a draw.
    if (roundsToWin <= 0) roundsToWin = 1;
    // A round length of 0 or less reaches the timer as -1. stateFight asks the timer's isUnlimited
    // before it looks at the remaining time.
    roundTimer = std::make_unique<RoundTimer>(roundSeconds > 0 ? roundSeconds : -1, kFramesPerSecond);
}

BattleController::~BattleController() {
    // The pair step goes first because it was built from raw pointers to both fighters and to the
    // camera, all of which are released further down.
    pairStep.reset();
    ChronometerManager::destroyInstance();
    if (EventManager* events = EventManager::getInstance()) {
        // The handlers capture this, so they must be gone before the controller is; a message
        // arriving later would otherwise run on a destroyed object.
        for (uint32_t handle : handlerHandles) events->removeHandler(handle);
    }
    if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance()) {
        sequences->unloadSequences(sequenceDataId);
        // The sequence player was handed both fighters in stateCreateFighters, so it gives them up
        // before their own references are dropped below.
        sequences->clearCharacters();
    }
    handlerHandles.clear();
    roundTimer.reset();
    camera.reset();
    // The fighters point into their records: they go first.
    for (std::shared_ptr<PlayerCharacter>& f : fighters) f.reset();
    for (std::shared_ptr<PlayerBattleInfo>& p : players) p.reset();
}

// Keeps the handle of each registration for the destructor. Handlers that name a side go through
// fighter(), so a message for a side other than 0 or 1, or one that comes before the fighters
// exist, has no effect.
void BattleController::registerHandlers() {
    EventManager* events = EventManager::getInstance();
    if (!events) return;
    auto add = [&](int32_t id, EventManager::Handler handler) {
        handlerHandles.push_back(events->registerHandler(id, nullptr, std::move(handler)));
    };
    // Only the presence of a payload counts, not its content: any non-null pointer asks for a hold
    // and null lifts it. holdCheck applies the request.
    add(BATTLE_MESSAGE_SET_AUTO_PLAY,
        [this](int32_t, const void* data, uint32_t) { holdRequested = data != nullptr ? 1 : 0; });
    // The flag is only read in stateFight, so a request made earlier stays pending until the fight
    // begins.
    add(BATTLE_MESSAGE_REQUEST_RETIRE, [this](int32_t, const void*, uint32_t) { retireRequested = 1; });
    add(BATTLE_MESSAGE_SET_PLAYER_MODE, [this](int32_t, const void* data, uint32_t size) {
        int32_t v[2];
        readInts(data, size, v, 2);
        if (PlayerCharacter* f = fighter(v[0])) f->fixedHand = v[1];
    });
    add(BATTLE_MESSAGE_ADD_PLAYER_CARD, [this](int32_t, const void* data, uint32_t size) {
        int32_t v[3];
        readInts(data, size, v, 3);
        if (PlayerCharacter* f = fighter(v[0])) f->addCardToHand(v[1], v[2] != 0);
    });
    add(BATTLE_MESSAGE_SET_PLAYER_SWITCH, [this](int32_t, const void* data, uint32_t size) {
        int32_t v[2];
        readInts(data, size, v, 2);
        if (PlayerCharacter* f = fighter(v[0])) f->refillHp = v[1] != 0 ? 1 : 0;
    });
}

// Returns null for a side out of range and also for a slot not yet filled, so callers must test
// the result.
PlayerCharacter* BattleController::fighter(int side) const {
    if (side != 0 && side != 1) return nullptr;
    return fighters[static_cast<size_t>(side)].get();
}

BattleCore::CharacterInput* BattleController::localInput() const {
    const PlayerCharacter* f = fighter(localIndex);
    return f ? f->input.get() : nullptr;
}

BattleCore::CharacterInput* BattleController::otherInput() const {
    const PlayerCharacter* f = fighter(1 - localIndex);
    return f ? f->input.get() : nullptr;
}

bool BattleController::isVersus() const {
    const NetworkGameManager* manager = NetworkGameManager::getInstance();
    return manager && manager->managerType() == NetworkGameManager::kTypeNetwork;
}

float BattleController::soloYaw() const {
    return localIndex == 0 ? 0.0f : kSoloYawSide1;
}

// A handler the fighter's step stopped as a runaway goes to the host's diagnostics.
void BattleController::reportStoppedHandlers(PlayerCharacter& fighter) const {
    // Drains all pending stops, since one step can leave more than one. Strings are moved out of
    // stop, which the next takeStop fills again. The frame recorded is that of the step just made,
    // because advanceFrame raises battleFrame only afterwards.
    if (!fighter.motHead) return;
    CharacterMotHead::ScriptEngine::StoppedHandler stop;
    while (fighter.motHead->engine().takeStop(stop)) {
        ScriptDiagnostic diagnostic;
        diagnostic.player = fighter.playerIndex;
        diagnostic.script = std::move(stop.script);
        diagnostic.handler = std::move(stop.handler);
        diagnostic.budget = stop.budget;
        diagnostic.frame = battleFrame;
        scriptDiagnostics().report(std::move(diagnostic));
    }
}

// Moves the battle by one frame and returns true, or returns false without moving anything when
// waitForInput is set and an input lacks its frame. Frame number, view angle and facing are handed
// to the inputs before that test, so they are current even on a stalled pass. Callers that pass
// false always get a step, but battleFrame then stands still.
bool BattleController::advanceFrame(bool waitForInput) {
    stalled = 0;
    BattleCore::CharacterInput* l = localInput();
    BattleCore::CharacterInput* r = otherInput();
    for (BattleCore::CharacterInput* input : {l, r}) {
        if (input) input->setFrame(static_cast<uint32_t>(battleFrame));
    }

    static constexpr std::array<float, 16> kNoView{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                                   0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    const std::array<float, 16>& view = camera ? camera->component.viewMatrix() : kNoView;
    // The camera yaw in turns, taken from the depth terms of the view matrix. Without a camera the
    // identity matrix gives atan2(0, -1), which is half a turn, or 0.5.
    const float yaw = std::atan2(view[2], -view[10]) / kTurn;
    for (BattleCore::CharacterInput* input : {l, r}) {
        if (input) input->setViewAngle(yaw);
    }

    const float facing = fighters[0] ? fighters[0]->facing : 0.0f;
    setFacing(l, facing);
    // The second input gets the direction opposite to side 0's facing, wrapped. A facing of 0.25
    // gives 0.75, which is sent as -0.25.
    setFacing(r, wrapTurn(facing + 0.5f));

    const bool available = !waitForInput || ((!l || l->isFrameAvailable()) && (!r || r->isFrameAvailable()));
    if (!available) {
        // Counts stalled passes in a row, since the next successful frame sets it back to 0.
        // battleFrame is left alone, so the next call asks for the same frame again. The states
        // compare the count with kStallLimit to give up on the connection.
        ++stallFrames;
        if (l) l->flush();
        if (r) r->flush();
        stalled = 1;
        BattleCore::debugTrace("Network Pause!", 0xffff00ffu);
        return false;
    }

    stallFrames = 0;
    if (l) l->update();
    if (r) r->update();
    // The clocks update before the round timer ticks, so the timer reads its speed after this
    // frame's update. A slowed round clock therefore also slows the countdown of the round.
    if (ChronometerManager* clocks = ChronometerManager::getInstance()) clocks->update();
    roundTimer->tick(chronometerSpeed(ChronometerManager::kRoundClockSlot));
    if (pairStep) pairStep->step(0);
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        if (f) reportStoppedHandlers(*f);
    }
    if (camera) camera->update();
    BattleVoiceDirector::updateVoiceDirector(fighters[0].get(), fighters[1].get());
    if (const BattleStatistics* statistics = BattleStatistics::getInstance())
        statistics->onFrame(fighters[0].get(), fighters[1].get());
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        if (f) f->requestGarbageStep();
    }
    // Only frames that waited for input are numbered. Poses and the pauses after a round run with
    // waitForInput false and leave the number where it was, and stateRoundStart sets it back to 0.
    if (waitForInput) ++battleFrame;
    return true;
}

// Without a camera the three outputs are left untouched, so the caller must give them usable
// values beforehand.
void BattleController::getCameraData(float* position, float* rotation, float* fieldOfView) const {
    if (camera) camera->getCameraOutput(position, rotation, fieldOfView);
}

void BattleController::playCameraAnimation(const char* name, int a, int b, int c) {
    if (camera) camera->startCameraAnimation(name, a != 0 ? 1 : 0, b != 0 ? 1 : 0, c != 0);
}

void BattleController::shakeCamera(float a, float b) {
    if (camera) camera->startShake(BattleCameraManager::shakeAmount(a), BattleCameraManager::shakeAmount(b));
}

// Asks the camera for mode 0 with a transition of the given number of frames, unless the camera is
// locked. The time follows the battle clock: 30 frames last about 500.5 ms at speed 1 and about
// 250.25 ms at speed 0.5.
void BattleController::forceGameCamera(int frames) {
    if (!camera || camera->lockFlag != 0) return;
    const float milliseconds =
        static_cast<float>(frames) * kFrameMilliseconds * chronometerSpeed(ChronometerManager::kBattleSlot);
    camera->component.requestMode(0, milliseconds);
}

// Puts side 0 at -start and side 1 at +start on the x axis, facing each other. fabs keeps side 0
// on the negative side whatever the sign of the parameter, and a default record stands in when
// there is no manager. With start = 1.5 the offset is (3, 0), so yaw is a quarter turn: side 0
// gets 0.25 and side 1 gets 0.75. Both fighters must exist.
void BattleController::placeFighters() {
    const GameParameterManager* parameters = GameParameterManager::getInstance();
    const float start = std::fabs(parameters ? parameters->getParam()->player_start_position
                                             : GameParameterRecord{}.player_start_position);
    PlayerCharacter& a = *fighters[0];
    PlayerCharacter& b = *fighters[1];
    a.setPosition({-start, 0.0f, 0.0f, 1.0f});
    b.setPosition({start, 0.0f, 0.0f, 1.0f});
    const BattleCore::Vector pa = a.getPosition();
    const BattleCore::Vector pb = b.getPosition();
    const float yaw = std::atan2(pb.x - pa.x, pb.z - pa.z) / kTurn;
    a.setRotation({0.0f, yaw, 0.0f, 0.0f});
    b.setRotation({0.0f, yaw + 0.5f, 0.0f, 0.0f});
    a.facing = yaw;
    b.facing = yaw + 0.5f;
}

// A missing table or an id it lacks adds nothing.
void BattleController::applyStageBuff() {
    if (!stage) return;
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        if (f) f->buffs.add(stage->stageParam, f->attribute);
    }
}

// A hold needs both the request and an active battle. A request made during the countdown stays
// pending and takes effect once stateFightStart sets battleActive. States that call this return
// before advanceFrame, so nothing moves while held.
bool BattleController::holdCheck() {
    if (holdRequested && battleActive) {
        stalled = 1;
        return true;
    }
    return false;
}

void BattleController::setBothActive(uint8_t value) {
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) f->active = value;
}

// Shows one fighter at the origin and freezes the other out of sight. The hidden fighter keeps its
// position, so the distance limit and the pushing between the two are switched off for the pose.
// stateRoundStart turns these settings back for both fighters. Needs pairStep; hidden may be null.
void BattleController::poseAlone(PlayerCharacter& shown, PlayerCharacter* hidden, const char* motion) {
    shown.setModelVisible(true);
    if (hidden) {
        hidden->setModelVisible(false);
        hidden->active = 0;
    }
    pairStep->timeStopLocked = 1;
    shown.active = 1;
    shown.setModelFlag2(true);
    shown.autoTurn = 0;
    shown.changeMotHead(motion);
    pairStep->distanceLimitOn = 0;
    pairStep->pushEnabled = 0;
    shown.rootFacing = 0;
    shown.setPosition({0.0f, 0.0f, 0.0f, 1.0f});
    shown.setRotation({0.0f, soloYaw(), 0.0f, 0.0f});
}

// Besides ending the active phase, this zeroes waitFrames, from which the following wait state
// counts its pose or pause.
void BattleController::leaveRoundActive() {
    holdRequested = 0;
    battleActive = 0;
    waitFrames = 0;
}

// Compares hit points plus barrier, so 40 with a barrier of 10 beats 45 without one. Equal sums
// are a draw.
int32_t BattleController::resultByHp() const {
    const float a = fighters[0]->hp + fighters[0]->barrier;
    const float b = fighters[1]->hp + fighters[1]->barrier;
    if (a > b) return 0;
    if (b > a) return 1;
    return kDraw;
}

// A knock-out hit deals all its damage, so both can end below 0; both down is a draw whatever
// their values.
int32_t BattleController::resultByKnockOut() const {
    // Tested before any comparison: with -5 against -20, resultByHp would name side 0 the winner
    // although both are down.
    if (fighters[0]->hp <= 0.0f && fighters[1]->hp <= 0.0f) return kDraw;
    return resultByHp();
}

// Gives the round to the winning side, or to both on a draw, and sets winner once a side has
// enough rounds. Otherwise winner keeps its value, and the wait states read a negative one as a
// sign to play on. With two rounds needed and a score of 1 to 1, a drawn round brings both to 2
// and makes the whole battle a draw.
void BattleController::awardRound(int32_t result) {
    for (int side = 0; side < 2; ++side) {
        if (result != side && result != kDraw) continue;
        PlayerCharacter& f = *fighters[static_cast<size_t>(side)];
        f.roundsWon = std::min(f.roundsWon + 1, f.roundsToWin);
    }
    const bool done0 = fighters[0]->roundsWon >= fighters[0]->roundsToWin;
    const bool done1 = fighters[1]->roundsWon >= fighters[1]->roundsToWin;
    if (done0 && done1) {
        winner = kDraw;
    } else if (done0) {
        winner = 0;
    } else if (done1) {
        winner = 1;
    }
}

// Takes back what stateFightStart switched on for card points, buffs and the round clock. Player
// input is left to the caller, because a knock-out and a time-up treat it differently.
void BattleController::stopRound() {
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        f->timeCardPoints = 0;
        f->buffsEnabled = 0;
    }
    roundTimer->paused = 1;
}

bool BattleController::isHeldOrHolding(const PlayerCharacter& f) const {
    return hasStatus(f, PlayerStatus::kHolding) || hasStatus(f, PlayerStatus::kHeld);
}

int BattleController::stateCreateFighters() {
    CommonResourceSet* common = CommonResourceSet::getInstance();
    for (int side = 0; side < 2; ++side) {
        PlayerBattleInfo* record = players[static_cast<size_t>(side)].get();
        std::shared_ptr<PlayerCharacter> created = record ? record->createCharacter(side) : nullptr;
        if (!created) {
            // Without both fighters there is no battle to run: it ends at once, without a winner.
            BattleCore::debugTrace("fighter not created");
            changeState(&BattleController::stateEnd);
            // When side 1 fails, side 0 has already been stored, so one slot can be filled while
            // the other is null. The camera and pairStep are not built on this path either, which
            // is why advanceFrame tests them.
            return kContinue;
        }
        if (common)
            created->hitReactionData = common->hitReaction;
        created->roundsToWin = roundsToWin;
        fighters[static_cast<size_t>(side)] = std::move(created);
    }

    PlayerCharacter& a = *fighters[0];
    PlayerCharacter& b = *fighters[1];
    // The fighters can be linked only after the loop, when both exist. Each also receives the
    // resources from the other side's record.
    a.opponent = &b;
    b.opponent = &a;
    a.adoptOpponentResources(players[1]->characterResources);
    b.adoptOpponentResources(players[0]->characterResources);

    a.resetState();
    b.resetState();
    placeFighters();
    applyStageBuff();
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        // The stage buff has been added by now but stays without effect, like the player's input,
        // until stateFightStart enables both.
        f->buffsEnabled = 0;
        f->inputEnabled = 0;
    }

    camera = std::make_shared<BattleCameraManager>(
        fighters[0], fighters[1], common ? common->cameraParam : CameraParamDataResourceHandle{},
        common ? common->cameraBone : vesk::BoneResourceHandle{}, localIndex != 0);
    pairStep = std::make_unique<FighterPair>(&a, &b, localIndex, camera.get());

    if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance()) {
        const EventSequenceDataResource* data = common ? common->eventSequence.get() : nullptr;
        // Kept because the destructor unloads the sequences by this id; -1 marks that there was no
        // data to load.
        sequenceDataId = data ? sequences->loadSequences(data->getData(), data->getSize()) : -1;
        sequences->setCharacter(0, fighters[0]);
        sequences->setCharacter(1, fighters[1]);
    }
    if (BattleStatistics* statistics = BattleStatistics::getInstance()) statistics->reset();

    queue("evt_light_stage_capt");
    queue("gamesys_battle_bgm_end");
    changeState(&BattleController::stateWaitCamera);
    return kContinue;
}

int BattleController::stateWaitCamera() {
    // The camera is updated inside advanceFrame, so these steps are what let it get running while
    // the state waits. No input is awaited here.
    advanceFrame(false);
    if (!camera->isRunning()) return kDone;
    changeState((flags & kFlagSkipIntro) ? &BattleController::stateRoundStart
                                         : &BattleController::stateIntroSelf);
    return kContinue;
}

int BattleController::stateIntroSelf() {
    PlayerCharacter& l = local();
    poseAlone(l, &other(), kIntroMotion);
    queueWithId("evt_intro_self", l);
    queue("gamesys_battle_bgm_start");
    queue("evt_ui_hide");
    queueWithId("evt_light_character", l);
    queue("evt_stop_screeneffect3d");
    leaveRoundActive();
    changeState(&BattleController::stateIntroSelfWait);
    return kContinue;
}

// Runs the local fighter's intro until its motion ends, then goes on to the opponent's. A key
// press here or a skip received from the other machine jumps straight to the round start and
// leaves out the opponent's intro too.
int BattleController::stateIntroSelfWait() {
    if (holdCheck()) return kDone;
    advanceFrame(false);
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    BattleCore::CharacterInput* input = localInput();
    bool skip = false;
    if (input && input->isAnyKeyTriggered()) {
        // Tells the other machine to skip as well, where ConsumeSyncPoint picks it up. Without a
        // network manager only the local key can skip.
        if (manager) manager->SendSync(kSyncIntroSkipped);
        skip = true;
    } else if (manager && manager->ConsumeSyncPoint(kSyncIntroSkipped)) {
        skip = true;
    } else if (static_cast<float>(++waitFrames) >= local().currentMotionLength()) {
        local().rootFacing = 1;
        changeState(&BattleController::stateIntroOpponent);
    }
    if (skip) {
        camera->endCameraAnimation();
        local().rootFacing = 1;
        changeState(&BattleController::stateRoundStart);
    }
    return kDone;
}

int BattleController::stateIntroOpponent() {
    PlayerCharacter& o = other();
    poseAlone(o, &local(), kIntroMotion);
    queue("evt_intro_stopsound");
    queueWithId("evt_intro_opponent", o);
    queue("evt_ui_hide");
    queueWithId("evt_light_character", o);
    queue("evt_stop_screeneffect3d");
    leaveRoundActive();
    changeState(&BattleController::stateIntroOpponentWait);
    return kContinue;
}

// Works like the wait for the local intro, but each way out leads to the round start. Only a skip
// ends the camera animation here; stateRoundStart ends it in any case.
int BattleController::stateIntroOpponentWait() {
    if (holdCheck()) return kDone;
    advanceFrame(false);
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    BattleCore::CharacterInput* input = localInput();
    bool done = false;
    if (input && input->isAnyKeyTriggered()) {
        if (manager) manager->SendSync(kSyncIntroSkipped);
        camera->endCameraAnimation();
        done = true;
    } else if (manager && manager->ConsumeSyncPoint(kSyncIntroSkipped)) {
        camera->endCameraAnimation();
        done = true;
    } else {
        done = static_cast<float>(++waitFrames) >= other().currentMotionLength();
    }
    if (done) {
        local().rootFacing = 1;
        changeState(&BattleController::stateRoundStart);
    }
    return kDone;
}

// Prepares both fighters for each round, the first one included. It undoes the settings of the
// intro or win pose, puts the fighters back at their start positions and leaves input switched off
// for the countdown.
int BattleController::stateRoundStart() {
    // The battle's generator starts over from the seed in side 0's record, so its sequence depends
    // on that seed and not on what earlier rounds drew.
    battleRandom.seed(players[0]->randomSeed);
    queue("evt_intro_end");
    queue("evt_intro_stopsound");
    camera->endCameraAnimation();
    queue("evt_ui_show");

    for (const std::shared_ptr<PlayerCharacter>& f : fighters) f->setModelVisible(true);
    pairStep->timeStopLocked = 0;
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        f->active = 1;
        f->setModelFlag2(false);
        f->autoTurn = 1;
        f->specialEnabled = 1;
        f->dealHand();
    }

    queue("evt_stop_screeneffect3d");
    queue("gamesys_battle_start");
    waitFrames = 0;
    if (roundIndex == 0) queue("evt_light_stage");

    roundTimer->restart();
    battleFrame = 0;

    // The reset comes before placeFighters, so the start positions and facings are the last ones
    // written before the round.
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) f->resetState();
    placeFighters();
    camera->resetHistories();
    pairStep->distanceLimitOn = 1;
    pairStep->pushEnabled = 1;
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) f->rootFacing = 1;

    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        // Inputs and the network key tag get the same round index, which stateNewRound has already
        // raised for later rounds. The two must stay in step.
        if (f->input) f->input->reset(roundIndex);
    }
    if (NetworkGameManager* manager = NetworkGameManager::getInstance()) manager->SetKeyTag(roundIndex);
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        // Off for the length of the countdown; stateFightStart turns it on again together with the
        // player's input.
        if (f->input) f->input->setFlushEnabled(false);
    }

    for (const std::shared_ptr<PlayerCharacter>& f : fighters) f->inputEnabled = 0;
    holdRequested = 0;
    battleActive = 0;
    changeState(&BattleController::stateCountdown);
    return kContinue;
}

int BattleController::stateCountdown() {
    if (holdCheck()) return kDone;
    // waitFrames grows only on frames that really ran, so stalls lengthen the countdown in real
    // time but not in battle frames. Too many stalls in a row end the battle through the network
    // error states.
    if (advanceFrame(true)) {
        const int32_t frames = isVersus() ? kVersusCountdownFrames : kCountdownFrames;
        if (++waitFrames >= frames) changeState(&BattleController::stateFightStart);
    } else if (stallFrames >= kStallLimit) {
        changeState(&BattleController::stateNetworkError);
    }
    return kDone;
}

// Opens the round: input, card points, buffs, body groups, clock and statistics all start on the
// same pass, after the countdown frames have run. Setting battleActive also lets a pending hold
// request take effect.
int BattleController::stateFightStart() {
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        f->inputEnabled = 1;
        if (f->input) f->input->setFlushEnabled(true);
        f->timeCardPoints = 1;
    }
    roundTimer->paused = 0;
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        f->buffsEnabled = 1;
        f->setBodyGroupsEnabled(true);
    }
    if (BattleStatistics* statistics = BattleStatistics::getInstance()) statistics->setRecording(true);
    battleActive = 1;
    changeState(&BattleController::stateFight);
    return kContinue;
}

int BattleController::stateFight() {
    // Checked before the hold, so a held battle can still be given up. The other side wins the
    // battle at once, without a round being awarded or a win pose shown.
    if (retireRequested) {
        winner = 1 - localIndex;
        if (BattleStatistics* statistics = BattleStatistics::getInstance()) statistics->setRecording(false);
        changeState(&BattleController::stateEnd);
        return kDone;
    }
    if (holdCheck()) return kDone;
    if (advanceFrame(true)) {
        // Hit points are tested before the clock, so a knock-out on the frame in which time runs
        // out counts as a knock-out.
        if (fighters[0]->hp <= 0.0f || fighters[1]->hp <= 0.0f) {
            changeState(&BattleController::stateKo);
        } else if (!roundTimer->isUnlimited() &&
                   roundTimer->remainingFrames / roundTimer->framesPerSecond <= 0.0f) {
            if (!hasStatus(*fighters[0], PlayerStatus::kHolding) &&
                !hasStatus(*fighters[1], PlayerStatus::kHolding)) {
                changeState(&BattleController::stateTimeUp);
            } else {
                // Puts a sliver of time back so that the round goes on until neither fighter is
                // holding the other. At 60 frames per second this is 0.6 of a frame, so the clock
                // soon runs out again and the hold is tested anew.
                roundTimer->remainingFrames = roundTimer->framesPerSecond * kHoldOnSeconds;
            }
        }
    } else if (stallFrames >= kStallLimit) {
        changeState(&BattleController::stateNetworkError);
    }
    return kDone;
}

int BattleController::stateKo() {
    stopRound();
    const int32_t result = resultByKnockOut();
    awardRound(result);
    for (int side = 0; side < 2; ++side) {
        // The winner of the round keeps control during the pause that follows. A draw matches
        // neither side, so both lose it.
        if (result != side) fighters[static_cast<size_t>(side)]->inputEnabled = 0;
    }
    queue("gamesys_ko", result);
    queue("gamesys_ko_ef", result);
    queue("evt_surgeblow_end");
    if (ChronometerManager* clocks = ChronometerManager::getInstance())
        clocks->addEventSpeedEntry(kKoSlowOwner, kKoSlowSpeed, kKoSlowFrames, kKoSlowDelay);
    if (BattleStatistics* statistics = BattleStatistics::getInstance()) statistics->setRecording(false);
    leaveRoundActive();
    changeState(&BattleController::stateKoWait);
    return kContinue;
}

int BattleController::stateTimeUp() {
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) f->inputEnabled = 0;
    stopRound();
    // Only the local player of a versus match is judged by hit points; anywhere else the local side
    // loses on time.
    const PlayerBattleInfo* record = players[static_cast<size_t>(localIndex)].get();
    const int32_t result =
        record && record->inputKind == PlayerBattleInfo::kInputVersusSender ? resultByHp() : 1 - localIndex;
    awardRound(result);
    queue("gamesys_timeup", result);
    if (BattleStatistics* statistics = BattleStatistics::getInstance()) statistics->setRecording(false);
    leaveRoundActive();
    changeState(&BattleController::stateTimeUpWait);
    return kContinue;
}

int BattleController::stateKoWait() {
    if (holdCheck()) return kDone;
    advanceFrame(false);
    ++waitFrames;
    // The minimum pause must have passed and neither fighter may be in a hold, so a throw is
    // played out before the scene changes. A winner still negative means nobody has enough rounds
    // yet.
    if (waitFrames >= kKoWaitFrames && !isHeldOrHolding(*fighters[0]) && !isHeldOrHolding(*fighters[1]))
        changeState(winner < 0 ? &BattleController::stateNewRound : &BattleController::stateWin);
    return kDone;
}

int BattleController::stateTimeUpWait() {
    // Repeated on each pass, even a held one, so the body groups stay off until stateFightStart
    // enables them for the next round.
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) f->setBodyGroupsEnabled(false);
    if (holdCheck()) return kDone;
    advanceFrame(false);
    ++waitFrames;
    if (waitFrames >= kTimeUpWaitFrames && !isHeldOrHolding(*fighters[0]) && !isHeldOrHolding(*fighters[1]))
        changeState(winner < 0 ? &BattleController::stateNewRound : &BattleController::stateWin);
    return kDone;
}

// Stages the win pose much as poseAlone does, but also resets the loser and switches off turning
// and specials for both. The loser is hidden and inactive, and the winner is moved to the origin.
int BattleController::stateWin() {
    // A draw shows side 0.
    const int32_t shown = winner == kDraw ? 0 : winner;
    PlayerCharacter& w = *fighters[static_cast<size_t>(shown)];
    PlayerCharacter& x = *fighters[static_cast<size_t>(1 - shown)];
    w.setPosition({0.0f, 0.0f, 0.0f, 1.0f});
    w.setRotation({0.0f, soloYaw(), 0.0f, 0.0f});
    x.resetState();
    x.active = 0;
    x.setModelVisible(false);
    pairStep->timeStopLocked = 1;
    pairStep->distanceLimitOn = 0;
    pairStep->pushEnabled = 0;
    w.rootFacing = 0;
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        f->autoTurn = 0;
        f->specialEnabled = 0;
    }
    w.setModelFlag2(true);
    w.changeMotHead(kWinMotion);

    queueWithId("evt_win", w, shown);
    queue("gamesys_win", shown);
    queue("evt_ui_hide");
    queueWithId("evt_light_character_win", w);
    queue("evt_stop_screeneffect3d");
    leaveRoundActive();
    changeState(&BattleController::stateWinWait);
    return kContinue;
}

int BattleController::stateWinWait() {
    if (holdCheck()) return kDone;
    advanceFrame(false);
    const int32_t n = ++waitFrames;
    const int32_t shown = winner == kDraw || winner < 0 ? 0 : winner;
    const PlayerCharacter& w = *fighters[static_cast<size_t>(shown)];
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    // The pose ends kWinPoseTail frames before its motion does, or earlier when the other machine
    // has skipped it.
    bool ended = static_cast<float>(n) >= w.currentMotionLength() - kWinPoseTail ||
                 (manager && manager->ConsumeSyncPoint(kSyncWinSkipped));
    // The local key counts only from kWinKeyFrames on, so a press left over from the fight does
    // not cut the pose short.
    if (!ended && n >= kWinKeyFrames) {
        BattleCore::CharacterInput* input = localInput();
        if (input && input->isAnyKeyTriggered()) {
            if (manager) manager->SendSync(kSyncWinSkipped);
            ended = true;
        }
    }
    if (!ended) return kDone;
    if (repeatAfterWin == 1) {
        local().rootFacing = 1;
        changeState(&BattleController::stateNewRound);
    } else {
        // The battle stays held on the winner until the sequencer ends it.
        holdRequested = 1;
        stalled = 1;
        battleActive = 1;
        changeState(&BattleController::stateEnd);
    }
    return kDone;
}

// Readies fighters and records for another round, then hands over to stateRoundStart. Opponent
// links, decks, seeds and buffs are all set again here.
int BattleController::stateNewRound() {
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) {
        f->resetForRound();
        f->active = 1;
    }
    pairStep->timeStopLocked = 0;
    placeFighters();
    fighters[0]->opponent = fighters[1].get();
    fighters[1]->opponent = fighters[0].get();
    for (size_t side = 0; side < 2; ++side) {
        PlayerBattleInfo& record = *players[side];
        PlayerCharacter& f = *fighters[side];
        // The deal comes before the seed is read, so the fighter gets the seed the record holds
        // after dealing. The deck has to be in place before stateRoundStart calls dealHand.
        const SkillDeck deck = record.dealForRound();
        f.random.seed(record.randomSeed);
        f.setDeck(deck);
        // Clearing first keeps buffs from piling up over the rounds. The record's own buff is
        // added next, and applyStageBuff adds the stage's after the loop.
        f.buffs.clear();
        f.buffs.add(record.buffValue, f.attribute);
    }
    applyStageBuff();
    for (const std::shared_ptr<PlayerCharacter>& f : fighters) f->buffsEnabled = 0;
    ++roundIndex;
    holdRequested = 0;
    battleActive = 0;
    queue("gamesys_battle_next_round");
    changeState(&BattleController::stateRoundStart);
    return kDone;
}

// Starts a fresh count for the message below. No winner is set on this path.
int BattleController::stateNetworkError() {
    waitFrames = 0;
    changeState(&BattleController::stateNetworkErrorWait);
    return kContinue;
}

// Shows the message for kNetworkErrorFrames passes. advanceFrame is not called, so the battle
// stands still meanwhile.
int BattleController::stateNetworkErrorWait() {
    BattleCore::debugTrace("Network Error!", BattleCore::kTraceWhite, 100, 100);
    if (++waitFrames >= kNetworkErrorFrames) changeState(&BattleController::stateEnd);
    return kDone;
}

// The last state: it steps nothing and names no successor, so the flags and the winner stay as the
// previous state left them.
int BattleController::stateEnd() {
    return kDone;
}
