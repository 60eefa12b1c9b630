/*
 * Finds the particle system that a track's events work on and records its particles over a whole
 * sequence, so that a moment can be shown by copying a snapshot back. Building needs the track's
 * Init to have found the system. It drives the track's own events frame by frame, so it stops the
 * sequence around the recording and then returns it to its earlier time.
 */
#include "game/battle_fx/sequencer/sequence_particle_track.h"

#include <algorithm>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

void SequenceParticleTrack::Init() {
    platform::Transform* owner = Owner();
    system_ = owner ? owner->gameObject().GetComponentInChildren<platform::ParticleSystem>() : nullptr;
    SequenceTrack::Init();
}

void SequenceParticleTrack::RegisterType(platform::TypeRegistry& registry) {
    registry.add<SequenceParticleTrack>("SequenceParticleTrack").base<SequenceTrack>();
}

bool ParticleRecordingCache::OnBuild() {
    SequenceParticleTrack* track = Owner();
    CutsceneSequence* sequence = track->Sequence();
    platform::ParticleSystem* system = track->System();
    if (!sequence || !system) return false;
    const float saved = sequence->CurrentTime();
    // A negative time means there is no position to leave or to restore afterwards.
    if (saved >= 0.0f) sequence->Stop(false);
    frames_.clear();
    const float frameDuration = sequence->InverseFrameRate();
    // Both ends are included: a length of 60 gives 61 snapshots, 0 to 60.
    for (int f = 0; f <= sequence->Length(); ++f) {
        track->UpdateEvents(f, static_cast<float>(f) * frameDuration);
        Frame frame;
        // Sized for the maximum because the live number is known only after the call; count tells
        // how many entries are valid.
        frame.particles.resize(static_cast<std::size_t>(system->maxParticles()));
        frame.count = system->GetParticles(frame.particles);
        frames_.push_back(std::move(frame));
    }
    sequence->Stop(false);
    if (saved >= 0.0f) sequence->SetCurrentTime(saved);
    return true;
}

bool ParticleRecordingCache::OnClear() {
    frames_.clear();
    return true;
}

void ParticleRecordingCache::Apply(float time) {
    SequenceParticleTrack* track = Owner();
    CutsceneSequence* sequence = track->Sequence();
    platform::ParticleSystem* system = track->System();
    if (!sequence || !system || frames_.empty()) return;
    const float frames = static_cast<float>(sequence->FrameRate()) * time;
    const int last = static_cast<int>(frames_.size()) - 1;
    // Compared as float before the cast, so a huge time cannot overflow the int. At 30 frames per
    // second, 0.5 s gives snapshot 15; negative times give 0.
    const int index = frames >= static_cast<float>(last) ? last : std::max(static_cast<int>(frames), 0);
    const Frame& frame = frames_[static_cast<std::size_t>(index)];
    system->SetParticles(frame.particles, frame.count);
}

std::size_t ParticleRecordingCache::HeldBytes() const {
    // Capacity is counted, not live particles, as each snapshot keeps room for the system's
    // maximum.
    std::size_t bytes = frames_.capacity() * sizeof(Frame);
    for (const Frame& frame : frames_) bytes += frame.particles.capacity() * sizeof(platform::Particle);
    return bytes;
}
