// C entry points: engine lifetime, update, mode, messages, camera and the object registry.
#include "battle/engine.h"
#include "battle_core.h"
#include "versus/cpu_random_seed.h"

using BattleCore::Engine;

extern "C" {

// Forwards the host's engine calls to the one Engine instance, which is looked up again on each
// call. Without an engine, commands do nothing and queries answer a fixed default, so the host
// creates the engine first. The random seed is the exception: it goes to CpuRandomSeed and needs
// no engine.
void BattleCoreEngineCreate(void) { Engine::createInstance(); }

void BattleCoreEngineDestroy(void) { Engine::destroyInstance(); }

// A non-zero fixed pins the given seed; zero installs an empty source instead, and seed is then
// ignored.
void BattleCoreEngineSetRandomSeed(int fixed, uint32_t seed) {
    if (fixed) {
        CpuRandomSeed::setFixedSeed(seed);
    } else {
        CpuRandomSeed::setSource({});
    }
}

// 0 means either that there is no engine or that update returned false.
int BattleCoreEngineUpdate(int step_flag, int /*unused*/, float delta_seconds) {
    Engine* engine = Engine::getInstance();
    return engine && engine->update(step_flag != 0, delta_seconds) ? 1 : 0;
}

void BattleCoreEngineSetScreenSize(int width, int height) {
    if (Engine* engine = Engine::getInstance()) engine->setScreenSize(width, height);
}

void BattleCoreEngineRequestMode(int mode) {
    if (Engine* engine = Engine::getInstance()) engine->requestMode(mode);
}

int BattleCoreEngineIsTaskReady(void) {
    Engine* engine = Engine::getInstance();
    return engine ? engine->isTaskReady() : 0;
}

void BattleCoreEngineSendEvent(int message_id, const void* data, int size) {
    if (Engine* engine = Engine::getInstance()) engine->sendMessage(message_id, data, size);
}

void BattleCoreEngineGetCameraData(float* position4, float* rotation4, float* fov) {
    if (Engine* engine = Engine::getInstance()) engine->getCameraData(position4, rotation4, fov);
}

void* BattleCoreEngineFindObject(int id) {
    Engine* engine = Engine::getInstance();
    return engine ? engine->findObject(id) : nullptr;
}

void BattleCoreEngineRemoveObject(int id) {
    if (Engine* engine = Engine::getInstance()) engine->removeObject(id);
}

// -1 marks a missing engine here, while the task-ready query answers 0 for it.
int BattleCoreNetworkGetState(void) {
    Engine* engine = Engine::getInstance();
    return engine ? engine->getNetworkState() : -1;
}

}  // extern "C"
