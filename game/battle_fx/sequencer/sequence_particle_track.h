#pragma once

// A track of particle events on the first active particle system of the owner or its children. It
// asks for no cache; a particle recording (one copy of the particles per sequence frame) can be built
// for it all the same.

#include <vector>

#include "game/battle_fx/sequencer/sequence_track.h"
#include "game/battle_fx/sequencer/sequence_track_cache.h"
#include "platform/anim/particle_system.h"

class SequenceParticleTrack : public SequenceTrack {
public:
    void Init() override;
    platform::ParticleSystem* System() const { return system_.get(); }
    static void RegisterType(platform::TypeRegistry& registry);

private:
    platform::Ref<platform::ParticleSystem> system_;
};

class ParticleRecordingCache : public SequenceTrackCache {
public:
    struct Frame {
        int count = 0;
        std::vector<platform::Particle> particles;
    };

    explicit ParticleRecordingCache(SequenceParticleTrack* track) : SequenceTrackCache(track) {}
    // The particles of the frame at t (the last recorded frame beyond the end).
    void Apply(float time);
    const std::vector<Frame>& Frames() const { return frames_; }
    // Bytes the recorded particles hold.
    std::size_t HeldBytes() const;

protected:
    // False without a particle system; otherwise replays the track over every frame and stores them.
    bool OnBuild() override;
    bool OnClear() override;

private:
    SequenceParticleTrack* Owner() const { return static_cast<SequenceParticleTrack*>(Track()); }
    std::vector<Frame> frames_;
};
