/*
 * Controls the particle system of the event's track. OnInit fetches the system and sets its seed
 * and speed, and the other callbacks do nothing without it. OnUpdateEvent chooses between letting
 * the system run by itself and simulating it to a given time, with lastSpeed_ and lastUpdateTime_
 * carrying what was applied before into the next update.
 */
#include "game/battle_fx/sequencer/play_particle_event.h"

#include <algorithm>
#include <cmath>

#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_event_attribute.h"
#include "game/battle_fx/sequencer/sequence_particle_track.h"
#include "game/battle_fx/sequencer/sequencer_names.h"
#include "platform/core/debug.h"

void PlayParticleEvent::OnInit() {
    auto* track = dynamic_cast<SequenceParticleTrack*>(Track());
    // The flag outlives the init, so repeated inits on a wrong track log the error once per event.
    if (!track && !reportedWrongTrack_) {
        platform::Debug::LogError(gameObject().name() + SequencerNames::kParticleEventOffTrack);
        reportedWrongTrack_ = true;
    }
    system_ = track ? track->System() : nullptr;
    const CutsceneSequence* sequence = Sequence();
    const float speed = sequence ? sequence->Speed() : 1.0f;
    if (system_) {
        system_->setRandomSeed(randomSeed);
        system_->setSimulationSpeed(speed);
    }
    lastUpdateTime_ = 0.0f;
    lastSpeed_ = speed;
}

void PlayParticleEvent::OnTrigger(float) {
    if (system_) system_->Play(true);
}

void PlayParticleEvent::OnFinish() {
    if (system_) system_->Stop(true);
}

// Adds a Clear to what OnFinish does, so particles already emitted vanish when the event is
// undone.
void PlayParticleEvent::OnStop() {
    if (!system_) return;
    system_->Stop(true);
    system_->Clear(true);
}

void PlayParticleEvent::OnPause() {
    if (system_) system_->Pause(true);
}

void PlayParticleEvent::OnResume() {
    const CutsceneSequence* sequence = Sequence();
    if (system_ && sequence && sequence->IsPlayingForward()) system_->Play(true);
}

void PlayParticleEvent::OnUpdateEvent(float timeSinceStart) {
    const CutsceneSequence* sequence = Sequence();
    if (!system_ || !sequence) return;
    const bool forward = sequence->IsPlayingForward();
    if (sequence->IsPlaying() && forward) {
        // The speed is passed on only when it has changed since the last one applied.
        if (lastSpeed_ != sequence->Speed()) {
            lastSpeed_ = sequence->Speed();
            system_->setSimulationSpeed(std::fabs(lastSpeed_));
        }
        return;
    }
    // The simulated steps are in event time, so the sequence's speed must not scale them again.
    // Recording 1 here makes the next forward playing update notice a different speed, such as 2,
    // and apply it.
    lastSpeed_ = 1.0f;
    system_->setSimulationSpeed(1.0f);
    const float delta = timeSinceStart - lastUpdateTime_;
    lastUpdateTime_ = timeSinceStart;
    if (delta > 0.0f && forward) {
        // A step forward continues from the present state: going from 0.5 s to 0.7 s simulates 0.2
        // s more.
        system_->Simulate(delta, true, false, true);
        return;
    }
    const float length = LengthTime();
    const float duration = system_->duration();
    // With scaling, 1 s into a 4 s event puts a 2 s system at 0.5 s. Without it the time is only
    // limited to the duration, so 3 s becomes 2 s.
    const float target = scaleToEventLength && length > 0.0f ? timeSinceStart / length * duration
                                                             : std::clamp(timeSinceStart, 0.0f, duration);
    system_->Simulate(target, true, true, true);
}

void PlayParticleEvent::RegisterType(platform::TypeRegistry& registry) {
    auto builder = registry.add<PlayParticleEvent>("PlayParticleEvent").base<SequenceEventBase>();
    builder.field("scaleToEventLength", &PlayParticleEvent::scaleToEventLength)
        .field("randomSeed", &PlayParticleEvent::randomSeed);
    SequenceEventAttribute::Mark(builder, "Particle System/Play Particle", "SequenceParticleTrack");
}
