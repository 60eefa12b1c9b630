/*
 * Splits the engine into a singleton that offers the operations and an EngineState that holds the
 * data of the running mode. The host is expected to call update() regularly, which leads through
 * applyModeChange() to step(). The state exists from the end of construction, and the methods use
 * it without a null check.
 */
#pragma once
// The root object of the battle engine: one per process, created and destroyed through the C
// entry points. It owns the process-wide services and runs one task (mode) at a time.
#include <cstdint>
#include <functional>
#include <memory>

#include "presentation/event_sequence_engine.h"

class BattleCoreExtInterface;
class BattleSequencer;

namespace BattleCore {

class PlayerInterface;
class GameInfoInterface;

class TinyTask;

struct EngineState {
    using ReleaseFunction = std::function<void(BattleCoreExtInterface*)>;

    int currentMode = -1;
    int requestedMode = -1;
    float stepLength = 1.0f / 60.0f;
    // Seconds not yet used by a step; below stepLength whenever update() returns.
    float accumulator = 0.0f;
    // A raw pointer that is never deleted here; releaseFunction is what gives the object back.
    BattleCoreExtInterface* hostInterface = nullptr;
    ReleaseFunction releaseFunction;
    std::unique_ptr<TinyTask> currentTask;
    // Set in battle modes only, so locking it yields null in the viewer, init and empty modes.
    std::weak_ptr<BattleSequencer> battleSequencer;
    int screenWidth = 1280;
    int screenHeight = 720;
    // True while update() runs, which makes requestMode() defer the change.
    bool inUpdate = false;

    // Defined in the source file because TinyTask is incomplete here and unique_ptr needs the full
    // type to delete it.
    ~EngineState();
};

class Engine final : public EventSequenceEngine {
public:
    static void createInstance();
    static Engine* getInstance();
    static void destroyInstance();

    bool update(bool stepFlag, float deltaSeconds);
    void step();
    void requestMode(int mode);
    void applyModeChange();

    void registerInterfaceObject(BattleCoreExtInterface* hostInterface, EngineState::ReleaseFunction release);
    BattleCoreExtInterface* getInterfaceObject() const;

    GameInfoInterface* getGameInfo() const;
    PlayerInterface* getPlayerInterface(int index) const;
    int isTaskReady() const;
    void setScreenSize(int width, int height);
    void sendMessage(int messageId, const void* data, int size);
    void* findObject(int id);
    void removeObject(int id);
    int getNetworkState() const;

    void getCameraData(float* position, float* rotation, float* fov) const;
    void playCameraAnimation(const char* name, int a, int b, int c) override;
    void shakeCamera(float a, float b) override;
    void forceGameCamera(int value) override;
    int32_t sequenceLocalPlayer() const override;

    const EngineState& state() const { return *state_; }
    int currentMode() const { return state_->currentMode; }

private:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    std::shared_ptr<BattleSequencer> lockSequencer() const;

    std::unique_ptr<EngineState> state_;
};

}  // namespace BattleCore
