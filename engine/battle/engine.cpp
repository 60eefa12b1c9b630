/*
 * Builds and tears down the engine's services in a fixed order and drives the current mode. Each
 * update() first applies a pending mode change, then runs at most one fixed-length step, then lets
 * the resource manager work. A step updates the task between the host's frame callbacks and
 * afterwards the event sequences. Battle queries and camera calls reach the sequencer through a
 * weak reference, so they have no effect, or give a default, when no battle runs.
 */
#include "battle/engine.h"

#include <cstdio>

#include "base/chronometer.h"
#include "base/ext_interface.h"
#include "base/object_registry.h"
#include "base/resource/resource_manager.h"
#include "base/sys/memory_manager.h"
#include "base/sys/random_generator.h"
#include "base/sys/random_instances.h"
#include "battle/battle_sequencer.h"
#include "battle/data_file_factories.h"
#include "battle/game_info_interface.h"
#include "battle/game_parameter_manager.h"
#include "battle/tiny_task.h"
#include "battle/viewer_sequencer.h"
#include "combat/attack/player_shot_generator_interval.h"
#include "fighter/common_resource_set.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/event_manager.h"
#include "presentation/event_sequence_player.h"
#include "presentation/voice_controller.h"
#include "versus/cpu_random_seed.h"
#include "versus/network_game_manager.h"

namespace BattleCore {

namespace {

Engine* g_engine = nullptr;

constexpr size_t kAnimationHeapSize = 0x400000;
// Equals the initial current and requested modes, so a new engine starts no task until a mode is
// requested.
constexpr int kModeNone = -1;
constexpr int kModeViewer = 1;
constexpr int kModeInit = 4;

}  // namespace

// Hands the host interface back through the function registered with it. Engine's destructor has
// already dropped the task by then, so the task never outlives the interface.
EngineState::~EngineState() {
    if (hostInterface && releaseFunction) releaseFunction(hostInterface);
    battleSequencer.reset();
    currentTask.reset();
    releaseFunction = nullptr;
}

void Engine::createInstance() {
    if (g_engine) return;
    // Made before the engine and destroyed after it, so that it spans the whole of the engine's
    // construction and destruction.
    vesk::MemoryManager::createInstance();
    g_engine = new Engine();
    // The lookup asks getInstance() on each call instead of capturing a pointer, so it answers
    // null once the engine is gone.
    BattleCoreExtInterface::setCurrentLookup([]() -> BattleCoreExtInterface* {
        const Engine* engine = getInstance();
        return engine ? engine->getInterfaceObject() : nullptr;
    });
}

Engine* Engine::getInstance() { return g_engine; }

void Engine::destroyInstance() {
    if (g_engine) {
        delete g_engine;
        g_engine = nullptr;
    }
    vesk::MemoryManager::destroyInstance();
}

Engine::Engine() {
    // The system's random device, unless the host fixed the seeds; without a device the start-up
    // seed stays in force.
    const int32_t seed = CpuRandomSeed::draw();
    // Both generators get the same seed but advance separately, so draws from one do not shift the
    // other.
    engineRandom.seed(seed);
    recordRandom.seed(seed);
    kvAnimation::initialize();
    kvAnimation::createHeap(kAnimationHeapSize, nullptr);
    // Must come before registerDataFileFactories(), which does nothing without a manager.
    vesk::ResourceManager::createInstance();
    registerDataFileFactories();
    // Attacks of the shot kinds are made by the shot generator.
    PlayerShotGeneratorInterval::registerFactory();
    // Must exist before GameParameterManager is created, because that constructor registers its
    // message handler only if it finds an event manager.
    EventManager::createInstance();
    // The engine passes itself because g_engine is still null until this constructor returns.
    EventSequencePlayer::createInstance()->setEngine(this);
    ObjectRegistry::createInstance();
    CommonResourceSet::createInstance();
    GameParameterManager::createInstance();
    state_ = std::make_unique<EngineState>();
    VoiceController::buildVoiceTables();
}

Engine::~Engine() {
    // The task goes first, while the services it may use still exist.
    if (state_) state_->currentTask.reset();
    // Its destructor removes its handler from the event manager, so it has to go before
    // EventManager does.
    GameParameterManager::destroyInstance();
    CommonResourceSet::destroyInstance();
    // A loader may be waiting on the host: fail its request so the loader threads can be joined.
    if (state_ && state_->hostInterface) state_->hostInterface->abortPendingLoads();
    vesk::ResourceManager::destroyInstance();
    EventManager::destroyInstance();
    EventSequencePlayer::destroyInstance();
    VoiceController::clearVoiceTables();
    ObjectRegistry::destroyInstance();
    // The resource manager's load and release functions hold the raw host pointer, so the
    // interface may be given back only after that manager is destroyed.
    state_.reset();
    // A versus manager outlives its battles for a rematch, but one the host did not make ends here.
    if (const NetworkGameManager* manager = NetworkGameManager::getInstance(); manager && manager->madeByBattle)
        NetworkGameManager::destroyInstance();
    kvAnimation::finalize();
}

bool Engine::update(bool /*stepFlag: has no effect*/, float deltaSeconds) {
    state_->inUpdate = true;
    applyModeChange();
    bool stepped = false;
    state_->accumulator += deltaSeconds;
    // With a step of 1/60 s (about 0.0167), an empty accumulator and a delta of 0.04, two lengths
    // are subtracted, one step runs and about 0.0067 stays for the next call. A delta of 0.01
    // alone runs none.
    if (state_->accumulator >= state_->stepLength) {
        // Whole steps beyond the first are dropped, not caught up.
        while (state_->accumulator >= state_->stepLength) state_->accumulator -= state_->stepLength;
        step();
        stepped = true;
    }
    // Runs even when no step was due, so loading does not depend on the step rate.
    if (vesk::ResourceManager* resources = vesk::ResourceManager::getInstance()) resources->update();
    state_->inUpdate = false;
    return stepped;
}

void Engine::step() {
    if (state_->hostInterface) state_->hostInterface->onFrameBegin();
    if (state_->currentTask) state_->currentTask->update();
    if (state_->hostInterface) state_->hostInterface->onFrameEnd();

    float timeScale = 1.0f;
    // Read after the task's update, so a stall that begins in this step already holds the
    // sequences. A stall gives scale 0, otherwise the battle clock's speed applies, such as 0.5
    // for half speed; without a battle or a clock it stays 1.
    if (std::shared_ptr<BattleSequencer> sequencer = lockSequencer()) {
        GameInfoInterface* info = sequencer->getGameInfo();
        if (info && info->isStalled()) {
            timeScale = 0.0f;
        } else if (const ChronometerManager* clocks = ChronometerManager::getInstance()) {
            const std::shared_ptr<Chronometer> battle = clocks->getChronometer(ChronometerManager::kBattleSlot);
            if (battle) timeScale = battle->getSpeed();
        }
    }
    if (EventSequencePlayer* sequences = EventSequencePlayer::getInstance()) sequences->update(timeScale);
}

void Engine::requestMode(int mode) {
    state_->requestedMode = mode;
    // During update() the request is only stored and takes effect at the start of the next
    // update(), so a task cannot be destroyed while its own update runs. Of several requests made
    // meanwhile, the last one counts.
    if (!state_->inUpdate) applyModeChange();
}

void Engine::applyModeChange() {
    EngineState& s = *state_;
    const int mode = s.requestedMode;
    // Requesting the running mode does not restart it. A restart needs kModeNone to be applied in
    // between.
    if (mode == s.currentMode) return;
    // The old mode releases everything before the new one loads.
    s.currentTask.reset();
    s.battleSequencer.reset();
    if (mode == kModeViewer) {
        auto viewer = std::make_unique<ViewerSequencer>();
        viewer->update();
        s.currentTask = std::make_unique<TinyTaskViewer>(std::move(viewer));
    } else if (mode == kModeInit) {
        s.currentTask = std::make_unique<TinyTaskInit>();
        if (CommonResourceSet* set = CommonResourceSet::getInstance()) set->load();
    } else if (mode != kModeNone) {
        // Every number other than -1, 1 and 4 starts a battle, and the number itself goes into the
        // config.
        auto sequencer = std::make_shared<BattleSequencer>(BattleSequencer::Config{mode});
        // The first update runs before currentTask and battleSequencer are set, so during it the
        // engine's accessors still answer as if no battle existed.
        sequencer->update();
        s.currentTask = std::make_unique<TinyTaskBattle>(sequencer);
        // Assigned to a weak reference: once this block ends, the engine itself does not keep the
        // sequencer alive.
        s.battleSequencer = sequencer;
    }
    s.currentMode = mode;
}

void Engine::registerInterfaceObject(BattleCoreExtInterface* hostInterface, EngineState::ReleaseFunction release) {
    BattleCoreExtInterface* previous = state_->hostInterface;
    // A replaced interface must not keep a loader waiting on it.
    if (previous && previous != hostInterface) previous->abortPendingLoads();
    state_->hostInterface = hostInterface;
    state_->releaseFunction = std::move(release);
    vesk::ResourceManager* resources = vesk::ResourceManager::getInstance();
    if (!resources) return;
    if (hostInterface) {
        // Captures the raw pointer, so a host must register a replacement or null before it
        // destroys its interface; null clears both functions.
        resources->setLoadFunction([hostInterface](int typeCode, const std::string& path, int priority) {
            return hostInterface->LoadResource(typeCode, path, priority);
        });
        resources->setReleaseFunction(
            [hostInterface](int assetId) { hostInterface->releaseEngineResource(assetId); });
    } else {
        resources->setLoadFunction(nullptr);
        resources->setReleaseFunction(nullptr);
    }
}

BattleCoreExtInterface* Engine::getInterfaceObject() const { return state_->hostInterface; }

std::shared_ptr<BattleSequencer> Engine::lockSequencer() const { return state_->battleSequencer.lock(); }

GameInfoInterface* Engine::getGameInfo() const {
    std::shared_ptr<BattleSequencer> sequencer = lockSequencer();
    return sequencer ? sequencer->getGameInfo() : nullptr;
}

PlayerInterface* Engine::getPlayerInterface(int index) const {
    // The unsigned cast turns a negative index into a huge one, so a single comparison leaves only
    // 0 and 1.
    if (static_cast<unsigned>(index) > 1u || !state_->currentTask) return nullptr;
    return state_->currentTask->getPlayerInterface(index);
}

int Engine::isTaskReady() const { return state_->currentTask ? (state_->currentTask->isReady() ? 1 : 0) : 0; }

void Engine::setScreenSize(int width, int height) {
    state_->screenWidth = width;
    state_->screenHeight = height;
}

void Engine::sendMessage(int messageId, const void* data, int size) {
    if (EventManager* events = EventManager::getInstance()) {
        // Clamped first, since -1 cast straight to uint32_t would claim 4294967295 bytes.
        events->dispatch(messageId, data, static_cast<uint32_t>(size < 0 ? 0 : size));
    }
}

void* Engine::findObject(int id) {
    ObjectRegistry* registry = ObjectRegistry::getInstance();
    return registry ? registry->find(id) : nullptr;
}

void Engine::removeObject(int id) {
    if (ObjectRegistry* registry = ObjectRegistry::getInstance()) registry->remove(id);
}

int Engine::getNetworkState() const {
    NetworkGameManager* manager = NetworkGameManager::getInstance();
    // Without a manager this gives -1, whereas sequenceLocalPlayer() gives 0, so that sequences
    // have a valid player index offline.
    return manager ? manager->GetLocalPlayerIndex() : -1;
}

int32_t Engine::sequenceLocalPlayer() const {
    const NetworkGameManager* manager = NetworkGameManager::getInstance();
    return manager ? manager->GetLocalPlayerIndex() : 0;
}

void Engine::getCameraData(float* position, float* rotation, float* fov) const {
    // All three outputs are required. They are left untouched if one is null or no battle runs, so
    // callers should preset them.
    if (!position || !rotation || !fov) return;
    if (std::shared_ptr<BattleSequencer> sequencer = lockSequencer())
        sequencer->getCameraData(position, rotation, fov);
}

void Engine::playCameraAnimation(const char* name, int a, int b, int c) {
    if (std::shared_ptr<BattleSequencer> sequencer = lockSequencer()) sequencer->playCameraAnimation(name, a, b, c);
}

void Engine::shakeCamera(float a, float b) {
    if (std::shared_ptr<BattleSequencer> sequencer = lockSequencer()) sequencer->shakeCamera(a, b);
}

void Engine::forceGameCamera(int value) {
    if (std::shared_ptr<BattleSequencer> sequencer = lockSequencer()) sequencer->forceGameCamera(value);
}

}  // namespace BattleCore
