#pragma once

// Plays the track's particle system over the event. Played forward the system runs by itself at the
// sequence's speed; scrubbed or played backward it is simulated to the wanted time instead (from its
// start again whenever time goes back), optionally stretched so its duration fills the event.

#include "game/battle_fx/sequencer/sequence_event_base.h"
#include "platform/anim/particle_system.h"

class PlayParticleEvent : public SequenceEventBase {
public:
    bool scaleToEventLength = false;
    // 0 draws a fresh seed on every restart.
    unsigned randomSeed = 1;

    platform::ParticleSystem* System() const { return system_.get(); }
    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void OnInit() override;
    void OnTrigger(float timeSinceStart) override;
    void OnUpdateEvent(float timeSinceStart) override;
    void OnFinish() override;
    void OnPause() override;
    void OnResume() override;
    void OnStop() override;

private:
    platform::Ref<platform::ParticleSystem> system_;
    float lastUpdateTime_ = 0.0f;
    float lastSpeed_ = 1.0f;
    bool reportedWrongTrack_ = false;
};
