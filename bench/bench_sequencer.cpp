// The cutscene sequencer: one UpdateSequence of 50 tracks of 10 events, played forward at 60 Hz, played
// backward and scrubbed backward; heap allocations per update; one Ease call.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_new_counter.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequence_container.h"
#include "game/battle_fx/sequencer/sequence_easing.h"
#include "game/battle_fx/sequencer/sequence_timeline.h"
#include "game/battle_fx/sequencer/sequence_track.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"

namespace {

using platform::Ref;

// Ten events of 50 frames, each with a gap of 10, fill 600 frames, which is ten seconds at kStep.
// The gap also bounds the start offsets in Scene, so it must not be zero.
constexpr int kTracks = 50;
constexpr int kEvents = 10;
constexpr int kEventFrames = 50;
constexpr int kGapFrames = 10;
constexpr float kStep = 1.0f / 60.0f;

// An event whose hooks touch a counter, so the walk and the protocol are all that is measured.
class CountingEvent : public SequenceEventBase {
public:
    static inline long long calls = 0;

protected:
    void OnTrigger(float) override { ++calls; }
    void OnUpdateEvent(float) override { ++calls; }
    void OnFinish() override { ++calls; }
    void OnStop() override { ++calls; }
};

struct Scene {
    Scene() : runtime(Options()) {
        sequence = CutsceneSequence::CreateSequence();
        sequence->SetLength(kEvents * (kEventFrames + kGapFrames));
        sequence->SetLoop(true);
        Ref<platform::GameObject> actor = platform::GameObject::Create("Actor");
        // Nothing here adds a container, so the new sequence must already hold one for front() to
        // be valid.
        SequenceContainer& container = *sequence->Containers().front();
        for (int t = 0; t < kTracks; ++t) {
            Ref<SequenceTimeline> timeline = SequenceTimeline::Create(&actor->transform());
            container.AddTimeline(*timeline);
            Ref<SequenceTrack> track = platform::GameObject::Create("Track")->AddComponent<SequenceTrack>();
            timeline->AddTrack(*track);
            for (int e = 0; e < kEvents; ++e) {
                // The t % 10 offset spreads the tracks' event edges over ten different frames,
                // with five tracks on each. Track 9 has the latest ones: its last event runs from
                // 9 * 60 + 9 = 549 to 599, still inside the 600 frames.
                const int start = e * (kEventFrames + kGapFrames) + t % kGapFrames;
                track->Add(
                    *SequenceEventBase::Create<CountingEvent>(FrameRange{start, start + kEventFrames}));
            }
        }
    }
    static platform::RuntimeOptions Options() {
        platform::RuntimeOptions options;
        options.clock = std::make_shared<platform::ManualClock>();
        return options;
    }
    // Declared ahead of sequence, so it is constructed before CreateSequence runs and destroyed
    // after the Ref is gone.
    platform::Runtime runtime;
    Ref<CutsceneSequence> sequence;
};

void Run(benchmark::State& state, float speed) {
    Scene scene;
    CutsceneSequence& sequence = *scene.sequence;
    sequence.SetSpeed(speed);
    sequence.Play();
    // The time passed in grows for both directions of play; the sign of speed alone turns the
    // sequence round.
    float now = 0.0f;
    // Warm up one whole pass, so the measured updates are the steady ones.
    for (int i = 0; i < sequence.Length(); ++i) sequence.UpdateSequence(now += kStep);
    long long updates = 0;
    // Cleared after the scene and the warm-up pass, so their allocations stay out of the figure.
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        sequence.UpdateSequence(now += kStep);
        ++updates;
    }
    // Counting stops before the result is stored, because adding an entry to state.counters can
    // itself allocate.
    bench::g_newCounting = false;
    state.counters["allocs_per_update"] = benchmark::Counter(
        static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(updates));
    benchmark::DoNotOptimize(CountingEvent::calls);
}

void BM_UpdateSequenceForward(benchmark::State& state) {
    Run(state, 1.0f);
}
BENCHMARK(BM_UpdateSequenceForward)->Unit(benchmark::kMicrosecond);

void BM_UpdateSequenceBackward(benchmark::State& state) {
    Run(state, -1.0f);
}
BENCHMARK(BM_UpdateSequenceBackward)->Unit(benchmark::kMicrosecond);

// A scrub to an earlier time replays every track from its start up to the new time.
void BM_ScrubBackward(benchmark::State& state) {
    Scene scene;
    CutsceneSequence& sequence = *scene.sequence;
    sequence.SetCurrentTime(sequence.LengthTime());
    float time = sequence.LengthTime();
    long long updates = 0;
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        time -= kStep;
        // Below zero the time jumps back to the end, a forward seek that is timed with the rest.
        // Since a later time replays more, a sweep over the whole length mixes dear updates near
        // the end with cheap ones near the start.
        if (time < 0.0f) time = sequence.LengthTime();
        sequence.SetCurrentTime(time);
        ++updates;
    }
    bench::g_newCounting = false;
    state.counters["allocs_per_update"] = benchmark::Counter(
        static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(updates));
}
BENCHMARK(BM_ScrubBackward)->Unit(benchmark::kMicrosecond);

void BM_Ease(benchmark::State& state) {
    int type = 0;
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SequenceEasing::Ease(static_cast<EasingType>(type), 0.0f, 10.0f, t));
        // Changing the curve and t on each call makes the result a mean over both. t is tested
        // before it is stepped, so it can pass 1 slightly before returning to zero.
        type = type == SequenceEasing::kCount - 1 ? 0 : type + 1;
        t = t >= 1.0f ? 0.0f : t + 0.01f;
    }
}
BENCHMARK(BM_Ease)->Unit(benchmark::kNanosecond);

}  // namespace

// Defines main, so this file has to be linked into a program of its own.
BENCHMARK_MAIN();
