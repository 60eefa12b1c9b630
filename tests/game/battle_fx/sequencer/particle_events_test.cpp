// Particle events and the particle recording: the system runs by itself when played forward and is
// simulated to the wanted time when scrubbed or played backward.
#include <memory>

#include "game/battle_fx/sequencer/play_particle_event.h"
#include "game/battle_fx/sequencer/sequence_particle_track.h"
#include "tests/game/battle_fx/sequencer/sequencer_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace sequencer_test {
namespace {

using platform::ParticleSystem;
using platform::Ref;

class ParticleEventsTest : public SequencerTest {
protected:
    // The lifetime of 10 s is longer than the 5 s duration, so no particle dies at the times
    // tested and the counts grow with time alone.
    ParticleEventsTest() {
        system = actor->AddComponent<ParticleSystem>();
        system->setDuration(5.0f);
        system->setLoop(false);
        system->setStartLifetime(10.0f);
        system->setEmissionRate(10.0f);
        track = AddTrack<SequenceParticleTrack>();
    }
    // The particles a fresh copy holds after simulating t from its start.
    int CountAt(float t) {
        Ref<ParticleSystem> copy = platform::GameObject::Create("Copy")->AddComponent<ParticleSystem>();
        copy->setDuration(system->duration());
        copy->setLoop(false);
        copy->setStartLifetime(system->startLifetime());
        copy->setEmissionRate(system->emissionRate());
        // A separate system is simulated, so asking for the expected count leaves the tested one
        // as it was.
        copy->Simulate(t, true, true, true);
        return copy->particleCount();
    }

    Ref<ParticleSystem> system;
    Ref<SequenceParticleTrack> track;
};

// Six ticks of 0.25 s make 1.5 s. At ten a second that is 15 births after the one at time 0, hence
// 16.
TEST_F(ParticleEventsTest, SimulatingToATimeFromARestartEqualsPlayingToIt) {
    system->Play();
    tick(6, 0.25f);
    const int played = system->particleCount();
    EXPECT_EQ(played, CountAt(system->time()));
    EXPECT_EQ(played, 16);  // ten a second, born at 0, 0.1 ... 1.5 s, none dead yet
}

// Unscaled, the system's time equals the event's time of 1 s. Scaled, the system's 5 s are
// squeezed into the event's 2 s, so 1 s becomes 1 * 5 / 2 = 2.5 s.
TEST_F(ParticleEventsTest, ScrubbingBackRestartsAndSimulatesToTheEventTime) {
    struct Case {
        bool scale;
        float expectedTime;
    };
    Ref<PlayParticleEvent> event = AddEvent<PlayParticleEvent>(*track, 0, 120);  // 2 s
    for (const Case c : {Case{false, 1.0f}, Case{true, 2.5f}}) {
        SCOPED_TRACE(c.scale);
        event->scaleToEventLength = c.scale;
        // Each case starts from a fresh initialisation, so nothing simulated under the other scale
        // setting remains.
        sequence->Stop(true);
        sequence->Init();
        sequence->SetCurrentTimeEditor(2.0f);
        sequence->SetCurrentTimeEditor(1.0f);
        EXPECT_FLOAT_EQ(system->time(), c.expectedTime);
        EXPECT_TRUE(system->isPaused());
    }
}

// Particles cannot be run in reverse, so each step back has to match a fresh simulation from 0 to
// that time, in both clock and count.
TEST_F(ParticleEventsTest, BackwardPlayTakesTheRestartPathOnEveryUpdate) {
    AddEvent<PlayParticleEvent>(*track, 0, 120);
    sequence->SetSpeed(-1.0f);
    sequence->Play(2.0f);
    for (float t : {1.75f, 1.5f, 1.0f}) {
        sequence->SetCurrentTime(t);
        EXPECT_FLOAT_EQ(system->time(), t);
        EXPECT_EQ(system->particleCount(), CountAt(t));
    }
}

TEST_F(ParticleEventsTest, PlayedForwardTheSystemRunsAtTheSequenceSpeedAndStopsAtTheEnd) {
    Ref<PlayParticleEvent> event = AddEvent<PlayParticleEvent>(*track, 0, 60);
    event->randomSeed = 7;
    sequence->SetSpeed(2.0f);
    sequence->Play(0.0f);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->randomSeed(), 7u);
    EXPECT_FLOAT_EQ(system->simulationSpeed(), 2.0f);
    tick(1, 0.25f);
    EXPECT_TRUE(system->isEmitting());
    // Reaching the end stops the emission; the particles are checked to be gone once the sequence
    // itself has been stopped.
    sequence->SetCurrentFrame(60);
    EXPECT_FALSE(system->isEmitting());
    sequence->Stop(false);
    EXPECT_EQ(system->particleCount(), 0);
}

// Both end frames are recorded, so a length of 30 gives 31 entries. Applying 10 s, far past the
// 0.5 s recorded, falls back to the last entry.
TEST_F(ParticleEventsTest, ARecordingHoldsEveryFrameAndAppliesTheLastBeyondTheEnd) {
    AddEvent<PlayParticleEvent>(*track, 0, 30);
    sequence->SetLength(30);
    sequence->Init();
    ParticleRecordingCache recording(track.get());
    ASSERT_TRUE(recording.Build());
    ASSERT_EQ(recording.Frames().size(), 31u);
    EXPECT_TRUE(sequence->IsStopped());
    recording.Apply(10.0f);
    EXPECT_EQ(system->particleCount(), recording.Frames().back().count);
    EXPECT_GT(recording.HeldBytes(), 0u);

    // This owner has no particle system, so there is nothing to record and Build reports failure.
    Ref<SequenceParticleTrack> empty =
        AddTrack<SequenceParticleTrack>(&platform::GameObject::Create("Bare")->transform());
    empty->Init();
    ParticleRecordingCache none(empty.get());
    EXPECT_FALSE(none.Build());
}

// The actor does have a particle system, but the event sits on a plain track. The error is logged
// once although the sequence is stopped with a reset and played again.
TEST_F(ParticleEventsTest, AParticleEventOnAnotherTrackKindDoesNothingAndLogsOnce) {
    AddEvent<PlayParticleEvent>(*AddTrack(), 0, 60);
    platform::testing::LogCapture log;
    sequence->Play(0.0f);
    sequence->Stop(true);
    sequence->Play(0.0f);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_FALSE(system->isPlaying());
}

}  // namespace
}  // namespace sequencer_test
