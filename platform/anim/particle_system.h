#pragma once
// The particle system stand-in: no particles are drawn, but its clock runs as a real one's does. While
// playing and not paused, Update advances the particle time by the frame's scaled delta times the
// simulation speed; a looping system wraps at its duration, another stops there. Play, Pause, Stop,
// Clear and Simulate reach the systems of the children too when asked.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"

namespace platform {

class ParticleSystem : public Behaviour {
public:
    static void RegisterType(TypeRegistry& registry);

    // The main module's settings.
    struct MainModule {
        float duration = 5.0f;
        bool loop = false;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };

    MainModule main;
    EmissionModule emission;

    float time() const { return time_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops emitting; with clear, the particle time goes back to 0 too.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Moves the particle time on by `seconds` (from 0 with restart), leaving the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

protected:
    void Start() override;
    void Update() override;

private:
    // This system and, with children, those below it (inactive ones too).
    std::vector<Ref<ParticleSystem>> Systems(bool withChildren);
    void Advance(float seconds);

    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace platform
