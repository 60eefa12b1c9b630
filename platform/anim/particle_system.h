#pragma once
// A particle system on a deterministic model: particle k of a run is born at k / rate seconds (while
// the emission runs), lives its lifetime and moves along a velocity drawn from the seed and k. The
// particles alive at a system time are therefore a function of that time alone: simulating to t from a
// restart gives exactly what playing to t gives, whatever the frame steps.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/behaviour.h"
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

    // -- Main module. --
    float duration() const { return duration_; }
    void setDuration(float seconds);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float seconds);
    float emissionRate() const { return rate_; }
    void setEmissionRate(float perSecond);
    int maxParticles() const { return maxParticles_; }
    void setMaxParticles(int count);
    float simulationSpeed() const { return simulationSpeed_; }
    void setSimulationSpeed(float speed);
    // 0 draws a fresh seed on every restart.
    std::uint32_t randomSeed() const { return randomSeed_; }
    void setRandomSeed(std::uint32_t seed) { randomSeed_ = seed; }

    // -- Playback; the child systems follow with `withChildren`. --
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops emitting; live particles run out.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by t seconds (from the start again with restart) and leaves the system paused.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Seconds into the current run.
    float time() const { return time_; }

    // Copies the live particles into the buffer (as many as fit); answers the count copied.
    int GetParticles(std::span<Particle> buffer) const;
    // Replaces the live particles by the first `count` of the buffer (until the system moves on).
    void SetParticles(std::span<const Particle> buffer, int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void Update() override;

private:
    void Advance(float seconds);
    void Restart();
    void Refresh();
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& visit);

    float duration_ = 5.0f;
    bool loop_ = true;
    float startLifetime_ = 1.0f;
    float rate_ = 10.0f;
    int maxParticles_ = 1000;
    float simulationSpeed_ = 1.0f;
    std::uint32_t randomSeed_ = 1;
    std::uint32_t runSeed_ = 1;
    std::uint32_t autoSeeds_ = 0;
    float time_ = 0.0f;
    // Emission stopped at this system time (negative while emitting).
    float stoppedAt_ = -1.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    std::vector<Particle> particles_;
};

}  // namespace platform
