/*
 * Derives the live particles from a clock instead of moving them step by step: particle k is born
 * at k / rate, and its motion follows from the run's seed and k. Play, Pause, Stop and Simulate
 * set the flags and note when emission was off. Update feeds scaled frame time to Advance, which
 * moves the clock, ends emission or the run when due, and has Refresh rebuild the list. Anything
 * that must affect particles across frames therefore has to go into the state Refresh reads.
 */
#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace platform {

namespace {

// A well-mixed number from a seed and an index (splitmix32), as a float in [0, 1).
float Draw(std::uint32_t seed, std::uint32_t index, std::uint32_t salt) {
    std::uint32_t x = seed * 0x9E3779B9u + index * 0x85EBCA6Bu + salt * 0xC2B2AE35u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    // The top 24 bits fit a float exactly; dividing all 32 could round up to 1.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

// Needed before the limits below, because std::max and std::clamp hand back a NaN given as their
// first argument.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

void ParticleSystem::RegisterType(TypeRegistry& registry) {
    // Makes repeated registration harmless. The properties go through the setters, so values set
    // by name meet the same limits.
    if (registry.find<ParticleSystem>()) return;
    registry.add<ParticleSystem>("ParticleSystem")
        .base<Behaviour>()
        .property<float>(
            "duration", [](const ParticleSystem& p) { return p.duration(); },
            [](ParticleSystem& p, float v) { p.setDuration(v); })
        .property<bool>(
            "loop", [](const ParticleSystem& p) { return p.loop(); },
            [](ParticleSystem& p, bool v) { p.setLoop(v); })
        .property<bool>(
            "playOnAwake", [](const ParticleSystem& p) { return p.playOnAwake(); },
            [](ParticleSystem& p, bool v) { p.setPlayOnAwake(v); })
        .property<float>(
            "simulationSpeed", [](const ParticleSystem& p) { return p.simulationSpeed(); },
            [](ParticleSystem& p, float v) { p.setSimulationSpeed(v); })
        .property<float>(
            "startLifetime", [](const ParticleSystem& p) { return p.startLifetime(); },
            [](ParticleSystem& p, float v) { p.setStartLifetime(v); })
        .property<float>(
            "emissionRate", [](const ParticleSystem& p) { return p.emissionRate(); },
            [](ParticleSystem& p, float v) { p.setEmissionRate(v); })
        .property<bool>(
            "emissionEnabled", [](const ParticleSystem& p) { return p.emissionEnabled(); },
            [](ParticleSystem& p, bool v) { p.setEmissionEnabled(v); })
        .property<int>(
            "maxParticles", [](const ParticleSystem& p) { return p.maxParticles(); },
            [](ParticleSystem& p, int v) { p.setMaxParticles(v); });
}

void ParticleSystem::setDuration(float seconds) {
    // The lower limit keeps time() from taking a remainder by zero.
    duration_ = std::max(Finite(seconds, 5.0f), 0.05f);
}
void ParticleSystem::setStartLifetime(float seconds) {
    startLifetime_ = std::max(Finite(seconds, 1.0f), 0.0f);
}
void ParticleSystem::setEmissionRate(float perSecond) {
    // Births are counted as k / rate from the start of the run, so a change while playing re-times
    // the whole run, not just later particles.
    rate_ = std::clamp(Finite(perSecond, 0.0f), 0.0f, kMaxRate);
}
void ParticleSystem::setMaxParticles(int count) {
    maxParticles_ = std::clamp(count, 0, kMaxParticlesLimit);
}
void ParticleSystem::setSimulationSpeed(float speed) {
    // The sign is kept, but Update uses the magnitude: -2 runs forward at double speed.
    simulationSpeed_ = Finite(speed, 1.0f);
}

void ParticleSystem::setEmissionEnabled(bool enabled) {
    // Without this, disabling twice would open a second gap that enabling never closes.
    if (enabled == emissionEnabled_) return;
    emissionEnabled_ = enabled;
    if (!playing_) return;  // the next run starts with the setting
    if (!enabled) {
        // Gaps that ended before the oldest live particle was born no longer matter.
        const float oldest = clock_ - startLifetime_;
        std::erase_if(gaps_, [&](const Gap& gap) { return gap.to >= 0.0f && gap.to < oldest; });
        if (gaps_.size() >= kEmissionGapLimit) gaps_.erase(gaps_.begin());
        // An end of -1 marks a gap as still open. Disabling at 2 and enabling at 3 leaves {2, 3},
        // and a particle due at 2.5 is never born.
        gaps_.push_back({clock_, -1.0f});
    } else if (!gaps_.empty() && gaps_.back().to < 0.0f) {
        gaps_.back().to = clock_;
    }
}

float ParticleSystem::time() const {
    // With a duration of 5, a clock of 7 reads 2 when looping and 5 otherwise.
    if (loop_) return std::fmod(clock_, duration_);
    return std::min(clock_, duration_);
}

bool ParticleSystem::BornInGap(float born) const {
    for (const Gap& gap : gaps_) {
        // Both ends are exclusive, so a particle due at the very moment of a switch is still born.
        if (born > gap.from && (gap.to < 0.0f || born < gap.to)) return true;
    }
    return false;
}

// Runs one action on this system alone or on those found through its object, so the public calls
// share their handling of children. Null handles are skipped.
template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& visit) {
    if (!withChildren) {
        visit(*this);
        return;
    }
    for (const Ref<ParticleSystem>& system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (system) visit(*system);
    }
}

// Resets the run but not the playing, paused and emitting flags, which each caller sets to suit
// itself.
void ParticleSystem::Restart() {
    clock_ = 0.0f;
    stoppedAt_ = -1.0f;
    gaps_.clear();
    // Starts before 0 because the gap test is exclusive: from 0, the particle born at 0 would slip
    // through.
    if (!emissionEnabled_) gaps_.push_back({-1.0f, -1.0f});
    // A seed of 0 asks for a new one each run; any other repeats the same velocities every time.
    runSeed_ = randomSeed_ != 0 ? randomSeed_ : 0x2545F491u + ++autoSeeds_;
    particles_.clear();
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // Only a stopped system starts over. A paused one keeps its clock and particles and goes
        // on.
        if (!system.playing_ && !system.paused_) system.Restart();
        if (!system.emitting_ && system.stoppedAt_ >= 0.0f) {
            // Emission resumes now: nothing is born for the time it was stopped.
            if (system.gaps_.size() >= kEmissionGapLimit) system.gaps_.erase(system.gaps_.begin());
            // After Stop at 2 and Play at 3 this adds the gap {2, 3}. Forgetting stoppedAt_ then
            // lets Refresh emit up to the clock again.
            system.gaps_.push_back({system.stoppedAt_, system.clock_});
            system.stoppedAt_ = -1.0f;
        }
        system.playing_ = true;
        system.paused_ = false;
        system.emitting_ = true;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) {
    bool alive = false;
    ForSelfAndChildren(withChildren, [&alive](ParticleSystem& system) {
        // A paused system counts as alive, since pausing leaves playing_ set.
        alive = alive || system.playing_ || !system.particles_.empty();
    });
    return alive;
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) {
        // A stopped system is not marked paused, or the next Play would resume it instead of
        // starting over.
        if (system.playing_) system.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& system) {
        // Only the first Stop sets the time; a later one must not stretch emission up to its own
        // moment. Without clear, live particles age out and Advance then ends the run.
        if (system.emitting_) system.stoppedAt_ = system.clock_;
        system.emitting_ = false;
        if (!clear) return;
        system.Restart();
        system.playing_ = false;
        system.paused_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    (void)fixedTimeStep;  // the model does not depend on the step
    const float seconds = std::max(Finite(t, 0.0f), 0.0f);
    ForSelfAndChildren(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            system.Restart();
            // Without this, a system that was stopped would emit nothing after the restart.
            system.emitting_ = true;
        }
        system.playing_ = true;
        // Left paused so that Update does not move the simulated state on; Play resumes from it.
        system.paused_ = true;
        system.Advance(seconds);
    });
}

void ParticleSystem::Start() {
    if (playOnAwake_ && !playing_) Play(false);
}

void ParticleSystem::Update() {
    // Play without children, in Start, leaves each system to its own setting; here too each one
    // advances only itself.
    if (playing_ && !paused_) Advance(Time::deltaTime() * std::fabs(simulationSpeed_));
}

void ParticleSystem::Advance(float seconds) {
    clock_ += seconds;
    // A system that does not loop emits for its duration only.
    if (!loop_ && clock_ >= duration_ && emitting_) {
        // The duration, not the clock: a step from 4.9 to 5.3 with duration 5 must not emit after
        // 5. An earlier Stop keeps its time.
        if (stoppedAt_ < 0.0f) stoppedAt_ = duration_;
        emitting_ = false;
    }
    Refresh();
    // Tested after Refresh, so the run lasts until its last particle has died.
    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        paused_ = false;
    }
}

void ParticleSystem::Refresh() {
    particles_.clear();
    if (rate_ <= 0.0f || maxParticles_ == 0) return;
    float emitEnd = loop_ ? clock_ : std::min(clock_, duration_);
    if (stoppedAt_ >= 0.0f) emitEnd = std::min(emitEnd, stoppedAt_);
    // The first particle that can still be alive. With clock 3, lifetime 1 and rate 10 the range
    // is 20 to 30. Doubles keep the indices exact when clock times rate outgrows a float's 24
    // bits.
    const double first = std::max(0.0, std::ceil((static_cast<double>(clock_) - startLifetime_) * rate_));
    const double last = std::floor(static_cast<double>(emitEnd) * rate_);
    // The cap keeps the newest: a maximum of 4 starts that range at 27. Particles lost to gaps
    // still count towards it.
    for (double k = std::max(first, last - maxParticles_ + 1); k <= last; k += 1.0) {
        const float born = static_cast<float>(k / rate_);
        if (BornInGap(born)) continue;
        const float age = clock_ - born;
        // Drops number 20 of that range, whose age is exactly its lifetime, leaving ten. A
        // lifetime of 0 leaves none.
        if (age < 0.0f || age >= startLifetime_) continue;
        const auto index = static_cast<std::uint32_t>(k);
        Particle particle;
        // Drawn from the index, so a particle gets the same velocity at every rebuild. Sideways
        // parts lie in [-1, 1) and the upward one in [0.5, 1.5).
        particle.velocity = {Draw(runSeed_, index, 1) * 2.0f - 1.0f, Draw(runSeed_, index, 2) + 0.5f,
                             Draw(runSeed_, index, 3) * 2.0f - 1.0f};
        particle.position = particle.velocity * age;
        particle.startLifetime = startLifetime_;
        particle.remainingLifetime = startLifetime_ - age;
        particle.randomSeed = index;
        particles_.push_back(particle);
    }
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    // Copies what fits, from the front of the list; the rest of a larger buffer is left untouched.
    const std::size_t count = std::min(buffer.size(), particles_.size());
    std::copy_n(particles_.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> buffer, int count) {
    // A negative count is taken as 0 before the cast, which would otherwise turn it into a huge
    // size.
    const std::size_t n = std::min(buffer.size(), static_cast<std::size_t>(std::max(count, 0)));
    particles_.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace platform
