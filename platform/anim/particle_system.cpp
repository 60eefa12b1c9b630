#include "platform/anim/particle_system.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace platform {

void ParticleSystem::RegisterType(TypeRegistry& registry) {
    if (registry.find<ParticleSystem>()) return;
    registry.add<MainModule>("ParticleSystemMainModule")
        .field("duration", &MainModule::duration)
        .field("loop", &MainModule::loop)
        .field("simulationSpeed", &MainModule::simulationSpeed)
        .field("playOnAwake", &MainModule::playOnAwake);
    registry.add<EmissionModule>("ParticleSystemEmissionModule")
        .field("enabled", &EmissionModule::enabled)
        .field("rateOverTime", &EmissionModule::rateOverTime);
    registry.add<ParticleSystem>("ParticleSystem")
        .base<Behaviour>()
        .field("main", &ParticleSystem::main)
        .field("emission", &ParticleSystem::emission);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Systems(bool withChildren) {
    if (!withChildren) return {Ref<ParticleSystem>(this)};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Start() {
    if (main.playOnAwake && !playing_ && !paused_) playing_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Systems(withChildren)) {
        if (system->isStopped()) system->time_ = 0.0f;
        system->playing_ = true;
        system->paused_ = false;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Systems(withChildren)) {
        system->playing_ = false;
        system->paused_ = true;
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (const Ref<ParticleSystem>& system : Systems(withChildren)) {
        system->playing_ = false;
        system->paused_ = false;
        if (clear) system->time_ = 0.0f;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Systems(withChildren)) system->time_ = 0.0f;
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (const Ref<ParticleSystem>& system : Systems(withChildren)) {
        if (restart) system->time_ = 0.0f;
        system->Advance(seconds);
        system->playing_ = false;
        system->paused_ = true;
    }
}

void ParticleSystem::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    time_ += seconds;
    if (time_ < main.duration) return;
    if (main.loop && main.duration > 0.0f) {
        time_ = std::fmod(time_, main.duration);
    } else {
        time_ = main.duration;
        playing_ = false;
        paused_ = false;
    }
}

void ParticleSystem::Update() {
    if (isPlaying()) Advance(Time::deltaTime() * main.simulationSpeed);
}

}  // namespace platform
