#pragma once
// A particle system on a deterministic model: particle k of a run is born at k / rate seconds (while
// the emission runs), lives its lifetime and moves along a velocity drawn from the seed and k. The
// particles alive at a run's clock are therefore a function of that clock alone: simulating to t from
// a restart gives exactly what playing to t gives, whatever the frame steps. Update advances the
// clock by the frame's scaled delta times the simulation speed. A looping system's time wraps at its
// duration; another's stays at the duration, emission ends there and the system stops once its last
// particle has run out.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/type_registry.h"
#include "platform/math/vector3.h"

namespace platform {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    std::uint32_t randomSeed = 0;
};

class ParticleSystem final : public Behaviour {
public:
    // Authored limits: larger values are cut to them.
    static constexpr int kMaxParticlesLimit = 100000;
    static constexpr float kMaxRate = 10000.0f;
    // Emission switched off and on again keeps this many recent pauses (older ones no longer matter).
    static constexpr std::size_t kEmissionGapLimit = 64;

    // The document properties; registering twice is harmless.
    static void RegisterType(TypeRegistry& registry);

    // -- Main module. --
    float duration() const { return duration_; }
    void setDuration(float seconds);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float seconds);
    int maxParticles() const { return maxParticles_; }
    void setMaxParticles(int count);
    float simulationSpeed() const { return simulationSpeed_; }
    void setSimulationSpeed(float speed);
    // A stopped system starts playing on its first frame.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    // 0 draws a fresh seed on every restart.
    std::uint32_t randomSeed() const { return randomSeed_; }
    void setRandomSeed(std::uint32_t seed) { randomSeed_ = seed; }

    // -- Emission module: no births while switched off; the playback goes on. --
    float emissionRate() const { return rate_; }
    void setEmissionRate(float perSecond);
    bool emissionEnabled() const { return emissionEnabled_; }
    void setEmissionEnabled(bool enabled);

    // -- Playback; the child systems (inactive ones too) follow with `withChildren`. --
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops emitting and live particles run out; with clear, they go at once, the system stops and
    // its time goes back to 0.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Advances by t seconds (from the start again with restart) and leaves the system paused.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Still playing or with particles left, this system or (with `withChildren`) any below it.
    bool IsAlive(bool withChildren = true);
    // Seconds into the current cycle.
    float time() const;

    // Copies the live particles into the buffer (as many as fit); answers the count copied.
    int GetParticles(std::span<Particle> buffer) const;
    // Replaces the live particles by the first `count` of the buffer (until the system moves on).
    void SetParticles(std::span<const Particle> buffer, int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void Start() override;
    void Update() override;

private:
    struct Gap {
        // Births strictly between the two clocks are left out.
        float from = 0.0f;
        float to = -1.0f;  // negative while still switched off
    };
    void Advance(float seconds);
    void Restart();
    void Refresh();
    bool BornInGap(float born) const;
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& visit);

    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 1.0f;
    float rate_ = 10.0f;
    bool emissionEnabled_ = true;
    int maxParticles_ = 1000;
    float simulationSpeed_ = 1.0f;
    std::uint32_t randomSeed_ = 1;
    std::uint32_t runSeed_ = 1;
    std::uint32_t autoSeeds_ = 0;
    // Seconds since the run started (not wrapped).
    float clock_ = 0.0f;
    // Emission stopped at this clock (negative while emitting).
    float stoppedAt_ = -1.0f;
    // Spans of the run's clock with the emission module off.
    std::vector<Gap> gaps_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    std::vector<Particle> particles_;
};

}  // namespace platform
